#!/usr/bin/env python3
"""Writes the geometric tolerance tables install/configurations/SP_tolerance/*.csv.

Each file: line 1 the titles (the main-parameter column, then the grades 1 to 12), then one row
per main-parameter range, its label as the standard prints it ("≤10", ">10~16") and the values
in micrometres. Lines end with a line feed; no field holds a comma.

--check: the committed files must be what this script writes, and every transcribed value must
agree with the printed tables (roundness from grade 4 on with the ISO 286 standard tolerances of
the same size band) and rise along grades and sizes.
"""

import argparse
import functools
import pathlib
import sys
from decimal import Decimal

ROOT = pathlib.Path(__file__).resolve().parents[2]
# After this folder: tools/iso286 has a published_values module of its own.
sys.path.append(str(ROOT / "tools" / "iso286"))

from published_values import (IT_GRADE_OF_ROUNDNESS_FIRST, PUBLISHED_ROWS, ROUNDNESS_FILE,  # noqa: E402
                              ROUNDNESS_FINE_ROWS, ROUNDNESS_FIRST_IT_GRADE)
from size_ranges import MAIN_RANGE_BOUNDS  # noqa: E402
from standard_tolerances import standard_tolerance  # noqa: E402
from tolerance_values import GRADES, TABLE_FILES  # noqa: E402

OUTPUT = ROOT / "install" / "configurations" / "SP_tolerance"
MAX_COLUMNS = 14


def number_text(value):
    return f"{value:g}"


def range_label(lower, upper):
    return f"≤{upper}" if lower == 0 else f">{lower}~{upper}"


def render(title, table):
    titles = [title] + [str(grade) for grade in GRADES]
    lines = [",".join(titles)]
    for lower, upper, values in table:
        lines.append(",".join([range_label(lower, upper)] + [number_text(v) for v in values]))
    return "\n".join(lines) + "\n"


def table_problems(name, table):
    problems = []
    texts = [title for file, title, _ in TABLE_FILES if file == name]
    texts += [range_label(lower, upper) for lower, upper, _ in table]
    if any("," in text or "\n" in text for text in texts):
        problems.append(f"{name}: a title or range label holds a comma or a line feed")
    if len(GRADES) + 1 > MAX_COLUMNS:
        problems.append(f"{name}: more than {MAX_COLUMNS} columns")
    previous_upper = 0
    previous_values = None
    for lower, upper, values in table:
        if lower != previous_upper:
            problems.append(f"{name}: range up to {upper} does not start where the last one ended")
        previous_upper = upper
        if len(values) != len(GRADES):
            problems.append(f"{name}: range up to {upper} has {len(values)} grades")
            continue
        if any(b < a for a, b in zip(values, values[1:])):
            problems.append(f"{name}: values up to {upper} fall from one grade to the next")
        if previous_values and any(v < p for v, p in zip(values, previous_values)):
            problems.append(f"{name}: values up to {upper} fall below the smaller sizes'")
        previous_values = values
    return problems


@functools.lru_cache(maxsize=None)
def printed_rows():
    """Every table as printed: {file: [(upper bound, [grade 1 .. grade 12 as Decimal])]}.
    Worked out once; callers only read it."""
    rows = {name: [(upper, [Decimal(text) for text in values.split()]) for upper, values in table]
            for name, table in PUBLISHED_ROWS.items()}
    roundness = []
    for main_index, (upper, fine) in enumerate(ROUNDNESS_FINE_ROWS):
        values = [Decimal(text) for text in fine.split()]
        if len(values) != ROUNDNESS_FIRST_IT_GRADE - 1 or MAIN_RANGE_BOUNDS[main_index] != upper:
            raise SystemExit(f"{ROUNDNESS_FILE}: printed row up to {upper} does not fit the ISO 286 size bands")
        for grade in range(ROUNDNESS_FIRST_IT_GRADE, GRADES[-1] + 1):
            it_grade = grade - ROUNDNESS_FIRST_IT_GRADE + IT_GRADE_OF_ROUNDNESS_FIRST
            values.append(standard_tolerance(it_grade, main_index))
        roundness.append((upper, values))
    rows[ROUNDNESS_FILE] = roundness
    return rows


def published_problems(tables):
    problems = []
    printed = printed_rows()
    for name, table in tables.items():
        expected = printed[name]
        uppers = [upper for _, upper, _ in table]
        if uppers != [upper for upper, _ in expected]:
            problems.append(f"{name}: ranges {uppers} differ from the printed ones")
            continue
        for (_, upper, values), (_, printed_values) in zip(table, expected):
            if len(values) != len(printed_values):
                problems.append(f"{name}: range up to {upper} has {len(values)} grades, printed {len(printed_values)}")
                continue
            for grade, (value, printed_value) in enumerate(zip(values, printed_values), start=1):
                if Decimal(number_text(value)) != printed_value:
                    problems.append(f"{name}: grade {grade} up to {upper} is {number_text(value)}, printed {printed_value}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()

    tables = {name: table for name, _, table in TABLE_FILES}
    problems = published_problems(tables)
    for name, table in tables.items():
        problems += table_problems(name, table)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1

    for name, title, table in TABLE_FILES:
        path = OUTPUT / name
        text = render(title, table)
        if arguments.check:
            if not path.is_file() or path.read_bytes() != text.encode("utf-8"):
                print(f"{path} differs from what {pathlib.Path(__file__).name} writes", file=sys.stderr)
                return 1
        else:
            OUTPUT.mkdir(parents=True, exist_ok=True)
            path.write_bytes(text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
