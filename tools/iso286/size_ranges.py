"""Nominal size ranges of the ISO 286 system of limits and fits, in millimetres.

A range is written (lower, upper): it holds the sizes above `lower` up to and including `upper`.
The main ranges carry the standard tolerance grades; some fundamental deviations change inside a
main range, so the standard splits those into intermediate ranges. The shipped tables use one
list of ranges for every zone: the finest subdivision of all of them.
"""

# Upper bounds of the main size ranges (the first range starts at 0).
MAIN_RANGE_BOUNDS = (
    3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500,
    630, 800, 1000, 1250, 1600, 2000, 2500, 3150,
)

# Bounds inside the main ranges where the intermediate ranges of the letters a..c, r..zc
# (A..C, R..ZC) change value.
INTERMEDIATE_BOUNDS = (
    14, 24, 40, 65, 100, 140, 160, 200, 225, 280, 355, 450,
    560, 710, 900, 1120, 1400, 1800, 2240, 2800,
)

# The standard excludes some zones for sizes up to 1 mm (deviations a, b, A, B; N above grade 8;
# grades 14 to 18), so the first range is split there.
SMALL_SIZE_BOUND = 1

LARGEST_SIZE = 3150


def table_ranges():
    """The shipped tables' ranges, ascending: [(lower, upper), ...]."""
    bounds = sorted(set(MAIN_RANGE_BOUNDS) | set(INTERMEDIATE_BOUNDS) | {SMALL_SIZE_BOUND})
    ranges = []
    lower = 0
    for upper in bounds:
        ranges.append((lower, upper))
        lower = upper
    return ranges


def main_range_index(size_range):
    """Index into MAIN_RANGE_BOUNDS of the main range that holds the given (sub)range."""
    lower, upper = size_range
    for index, bound in enumerate(MAIN_RANGE_BOUNDS):
        if upper <= bound:
            main_lower = MAIN_RANGE_BOUNDS[index - 1] if index else 0
            if lower < main_lower:
                raise ValueError(f"range {size_range} crosses the main range bound {main_lower}")
            return index
    raise ValueError(f"range {size_range} is beyond {LARGEST_SIZE} mm")


def value_for_range(stepwise, size_range):
    """Looks a range up in a step table {upper bound: value}.

    Each entry holds for the sizes above the previous bound up to its own bound. The entry that
    covers `size_range` must cover it whole; a range beyond the last bound has no value (None).
    """
    lower, upper = size_range
    previous = 0
    for bound in sorted(stepwise):
        if upper <= bound:
            if lower < previous:
                raise ValueError(f"range {size_range} crosses the step bound {previous}")
            return stepwise[bound]
        previous = bound
    return None
