#!/usr/bin/env python3
"""Writes the ISO 286 fit tables of the drafting wizard into the install folder.

    generate_fit_tables.py            write holeTol.csv, shaftTol.csv and the six grid layouts
    generate_fit_tables.py --check    verify the tables and the shipped files, write nothing

The values come from the standard's source tables (standard tolerance grades and fundamental
deviations) and its rules; see the modules beside this script. --check compares the tables with
published limit deviations and with the formulas of the standard, checks the files' format and
that every grid symbol has values in its table, and that the shipped files are up to date.
"""

import argparse
import os
import sys
import tempfile

import fit_files
import plausibility
import zone_selection
from limit_deviations import parse_zone
from published_values import PUBLISHED
from size_ranges import LARGEST_SIZE, table_ranges

DEFAULT_OUTPUT = os.path.normpath(os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "install", "configurations",
    "tolerance_fit"))

HOLE_TABLE = "holeTol.csv"
SHAFT_TABLE = "shaftTol.csv"

# Which grid pages hold which sizes, and sizes inside those ranges where every symbol of a page
# must have values (sizes where the standard defines every letter the page shows).
PAGE_SIZES = {
    "dmt_tol_hole_zone_500.csv": (HOLE_TABLE, None, [30, 40, 100, 250, 400, 500]),
    "dmt_tol_hole_zone_3150.csv": (HOLE_TABLE, None, [500.5, 600, 1000, 2000, 3150]),
    "dmt_tol_axis_zone_500.csv": (SHAFT_TABLE, None, [30, 40, 100, 250, 400, 500]),
    "dmt_tol_axis_zone_3150.csv": (SHAFT_TABLE, None, [500.5, 600, 1000, 2000, 3150]),
    "dmt_fit_hole_zone.csv": (HOLE_TABLE, SHAFT_TABLE, [30, 100, 500]),
    "dmt_fit_axis_zone.csv": (HOLE_TABLE, SHAFT_TABLE, [30, 100, 500]),
}


def build_files():
    """{file name: text} of every shipped file."""
    ranges = table_ranges()
    files = {
        HOLE_TABLE: fit_files.render_deviation_table(zone_selection.TABLE_HOLE_ZONES, ranges),
        SHAFT_TABLE: fit_files.render_deviation_table(zone_selection.TABLE_SHAFT_ZONES, ranges),
    }
    for name, grid in zone_selection.grid_layouts().items():
        files[name] = fit_files.render_grid(grid)
    return files


def write_files(files, folder):
    os.makedirs(folder, exist_ok=True)
    for name, text in files.items():
        # Write beside the target and rename, so a reader never sees half a file.
        handle, temporary = tempfile.mkstemp(dir=folder, prefix=f".{name}.")
        try:
            with os.fdopen(handle, "w", encoding="utf-8", newline="\n") as stream:
                stream.write(text)
            os.chmod(temporary, 0o644)
            os.replace(temporary, os.path.join(folder, name))
        except BaseException:
            os.unlink(temporary)
            raise


def _check_table_format(name, text, failures):
    lines = text.split("\n")
    if lines[-1] != "":
        failures.append(f"{name}: no line feed after the last line")
    lines = lines[:-1]
    for number, line in enumerate(lines, start=1):
        if len(line) > fit_files.LINE_LIMIT:
            failures.append(f"{name}:{number}: {len(line)} characters")
        if not line.endswith(","):
            failures.append(f"{name}:{number}: does not end with a comma")
    if len(lines) % 2 != 1:
        failures.append(f"{name}: the lines after the header do not pair up")
    table = fit_files.DeviationTable(text)
    previous_upper = 0
    for lower, upper in table.ranges:
        if lower != previous_upper or upper <= lower:
            failures.append(f"{name}: range {lower}-{upper} does not follow {previous_upper}")
        previous_upper = upper
    if previous_upper != LARGEST_SIZE:
        failures.append(f"{name}: the last range ends at {previous_upper}")
    for (lower, upper), row in zip(table.ranges, table.rows):
        for zone, values in row.items():
            if values is not None and values[0] < values[1]:
                failures.append(f"{name}: {zone} {lower}-{upper}: upper below lower")
    return table


def _check_published(tables, failures):
    for zone, size, upper, lower in PUBLISHED:
        letters, _ = parse_zone(zone)
        table = tables[SHAFT_TABLE if letters.islower() else HOLE_TABLE]
        if zone not in table.zones:
            failures.append(f"{zone}: not a column of the table")
            continue
        found = table.lookup(zone, size)
        expected = None if upper is None else (float(upper), float(lower))
        if found != expected:
            failures.append(f"{zone} at {size} mm: {found}, published {expected}")


def _check_grids(files, tables, failures):
    for name, (first_table, second_table, sizes) in PAGE_SIZES.items():
        rows = [line for line in files[name].split("\n") if line]
        if len(rows) != zone_selection.GRID_ROWS:
            failures.append(f"{name}: {len(rows)} rows")
        for row in rows:
            cells = fit_files.split_fields(row)
            if len(cells) != zone_selection.GRID_COLUMNS:
                failures.append(f"{name}: {len(cells)} cells in {row!r}")
            for cell in cells:
                if cell == "NA":
                    continue
                symbol, flag = cell.split("|")
                if flag not in ("0", "1", "2"):
                    failures.append(f"{name}: flag of {cell}")
                halves = symbol.split("/")
                pairs = ([(halves[0], first_table)] if second_table is None
                         else [(halves[0], first_table), (halves[1], second_table)])
                for zone, table_name in pairs:
                    for size in sizes:
                        if tables[table_name].lookup(zone, size) is None:
                            failures.append(f"{name}: {symbol}: no value of {zone} at {size} mm")


def _check_selection(failures):
    """The marks follow the standard's fits: preferred zones are the halves of the preferred fits,
    common zones the halves of the common fits."""
    selection = zone_selection
    preferred_holes = {fit.split("/")[0] for fit in selection.PREFERRED_SHAFT_BASIS_FITS}
    preferred_shafts = {fit.split("/")[1] for fit in selection.PREFERRED_HOLE_BASIS_FITS}
    common_holes = {fit.split("/")[0] for row in selection.SHAFT_BASIS_FIT_ROWS for fit in row}
    common_shafts = {fit.split("/")[1] for row in selection.HOLE_BASIS_FIT_ROWS for fit in row}
    expectations = [
        ("preferred holes", selection.PREFERRED_HOLES, preferred_holes),
        ("preferred shafts", selection.PREFERRED_SHAFTS, preferred_shafts),
        ("common holes", selection.COMMON_HOLES, common_holes),
        ("common shafts", selection.COMMON_SHAFTS, common_shafts),
    ]
    for what, listed, derived in expectations:
        if listed != derived:
            failures.append(f"{what}: {sorted(listed ^ derived)} differ from the fits")
    for zones, marked in ((selection.HOLE_ZONES_UP_TO_500, selection.COMMON_HOLES),
                          (selection.SHAFT_ZONES_UP_TO_500, selection.COMMON_SHAFTS)):
        missing = marked - set(zones)
        if missing:
            failures.append(f"common zones not on the page up to 500 mm: {sorted(missing)}")
    every_fit = [fit for rows in (selection.HOLE_BASIS_FIT_ROWS, selection.SHAFT_BASIS_FIT_ROWS)
                 for row in rows for fit in row]
    for preferred in selection.PREFERRED_HOLE_BASIS_FITS | selection.PREFERRED_SHAFT_BASIS_FITS:
        if preferred not in every_fit:
            failures.append(f"preferred fit {preferred} is not on a fit page")


def _check_shipped(files, folder, failures):
    for name, text in files.items():
        path = os.path.join(folder, name)
        try:
            with open(path, encoding="utf-8", newline="") as stream:
                shipped = stream.read()
        except OSError as error:
            failures.append(f"{path}: {error.strerror}")
            continue
        if shipped != text:
            failures.append(f"{path}: out of date, run the generator")


def check(folder):
    failures = []
    plausibility.check_standard_tolerances(failures)
    plausibility.check_delta(failures)
    plausibility.check_fundamental_deviations(failures)
    files = build_files()
    tables = {name: _check_table_format(name, files[name], failures)
              for name in (HOLE_TABLE, SHAFT_TABLE)}
    _check_published(tables, failures)
    _check_grids(files, tables, failures)
    _check_selection(failures)
    _check_shipped(files, folder, failures)
    return failures, len(PUBLISHED)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="verify, write nothing")
    parser.add_argument("--output", default=DEFAULT_OUTPUT, help="folder of the shipped files")
    arguments = parser.parse_args()
    if arguments.check:
        failures, published = check(arguments.output)
        for failure in failures:
            print(failure, file=sys.stderr)
        if failures:
            print(f"{len(failures)} check(s) failed", file=sys.stderr)
            return 1
        print(f"all checks passed ({published} published values)")
        return 0
    write_files(build_files(), arguments.output)
    print(f"wrote the fit tables to {arguments.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
