#!/usr/bin/env python3
"""The check of generate_tolerance_tables.py notices a changed cell in every table."""

import copy
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import generate_tolerance_tables as generator  # noqa: E402
from tolerance_values import TABLE_FILES  # noqa: E402


def tables():
    return {name: copy.deepcopy(table) for name, _, table in TABLE_FILES}


class PublishedCheckTest(unittest.TestCase):
    def test_the_shipped_transcription_agrees(self):
        self.assertEqual(generator.published_problems(tables()), [])

    def test_every_changed_cell_is_named(self):
        for name, _, table in TABLE_FILES:
            for row, (_, upper, values) in enumerate(table):
                for grade in range(1, len(values) + 1):
                    with self.subTest(table=name, upper=upper, grade=grade):
                        changed = tables()
                        changed[name][row][2][grade - 1] += 1
                        problems = generator.published_problems(changed)
                        self.assertEqual(len(problems), 1, problems)
                        self.assertIn(f"{name}: grade {grade} up to {upper} is", problems[0])

    def test_a_range_missing_is_named(self):
        changed = tables()
        del changed["yd_yzd.csv"][-1]
        problems = generator.published_problems(changed)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("yd_yzd.csv: ranges", problems[0])


if __name__ == "__main__":
    unittest.main()
