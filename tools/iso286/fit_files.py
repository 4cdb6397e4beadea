"""Rendering and reading of the shipped files: deviation tables and tolerance grid layouts.

The reader follows the dialog's lookup: the first size range whose upper bound reaches the size
(within 1e-5 mm) holds it, and an empty field means the zone has no value there.
"""

from limit_deviations import format_micrometres, zone_deviations

LINE_LIMIT = 1023
HEADER_FIRST_FIELD = "size"
BOUND_TOLERANCE = 1e-5


def _line(fields):
    return "".join(f"{field}," for field in fields) + "\n"


def render_deviation_table(zones, ranges):
    lines = [_line([HEADER_FIRST_FIELD] + list(zones))]
    for size_range in ranges:
        uppers, lowers = [], []
        for zone in zones:
            deviations = zone_deviations(zone, size_range)
            if deviations is None:
                uppers.append("")
                lowers.append("")
            else:
                uppers.append(format_micrometres(deviations[0]))
                lowers.append(format_micrometres(deviations[1]))
        lower_bound, upper_bound = size_range
        lines.append(_line([str(upper_bound)] + uppers))
        lines.append(_line([str(lower_bound)] + lowers))
    return "".join(lines)


def render_grid(grid):
    lines = []
    for row in grid:
        cells = ["NA" if cell is None else f"{cell[0]}|{cell[1]}" for cell in row]
        lines.append(_line(cells))
    return "".join(lines)


def split_fields(line):
    """Fields of a line in which every field ends with a comma."""
    fields = line.split(",")
    return fields[:-1]


class DeviationTable:
    """A parsed deviation table: zones, [(lower, upper)], and per range {zone: (upper, lower)}."""

    def __init__(self, text):
        lines = text.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        self.lines = lines
        self.zones = split_fields(lines[0])[1:]
        self.ranges = []
        self.rows = []
        for index in range(1, len(lines) - 1, 2):
            upper_fields = split_fields(lines[index])
            lower_fields = split_fields(lines[index + 1])
            self.ranges.append((float(lower_fields[0]), float(upper_fields[0])))
            row = {}
            for column, zone in enumerate(self.zones, start=1):
                upper = upper_fields[column] if column < len(upper_fields) else ""
                lower = lower_fields[column] if column < len(lower_fields) else ""
                row[zone] = (
                    None if upper == "" or lower == "" else (float(upper), float(lower)))
            self.rows.append(row)

    def lookup(self, zone, size):
        """(upper, lower) of the zone at the size, or None."""
        for (_, upper_bound), row in zip(self.ranges, self.rows):
            if upper_bound > size or abs(upper_bound - size) < BOUND_TOLERANCE:
                return row.get(zone)
        return None
