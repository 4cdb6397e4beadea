"""Checks of the source tables against the formulas the standard derives them from.

The printed values are the formulas' results rounded to the standard's number series, so they
agree only within the rounding; a value far off points at a typing error in the tables. The
values of the first size range (up to 3 mm), the grades 1 to 4 and the deviations u to zc up to
10 mm were set by convention rather than by the formulas, so they are checked loosely or not at
all; the published values of published_values.py cover them.
"""

import math

import fundamental_deviations as fd
from size_ranges import MAIN_RANGE_BOUNDS, main_range_index
from standard_tolerances import GRADES, STANDARD_TOLERANCES

_GRADE_FACTORS = {5: 7, 6: 10, 7: 16, 8: 25, 9: 40, 10: 64, 11: 100, 12: 160, 13: 250, 14: 400,
                  15: 640, 16: 1000, 17: 1600, 18: 2500}
_LARGE_SIZE_LOW_GRADE_FACTORS = {1: 2, 2: 2.7, 3: 3.7, 4: 5}


def _mean_size(lower, upper):
    return math.sqrt(max(lower, 1) * upper)


def _main_ranges():
    lower = 0
    for index, upper in enumerate(MAIN_RANGE_BOUNDS):
        yield index, lower, upper
        lower = upper


def _tolerance_formula(grade, lower, upper):
    size = _mean_size(lower, upper)
    if upper > 500:
        unit = 0.004 * size + 2.1
        return unit * {**_LARGE_SIZE_LOW_GRADE_FACTORS, **_GRADE_FACTORS}[grade]
    unit = 0.45 * size ** (1 / 3) + 0.001 * size
    if grade >= 5:
        return unit * _GRADE_FACTORS[grade]
    grade1 = 0.8 + 0.020 * size
    grade5 = 7 * unit
    return grade1 * (grade5 / grade1) ** ((grade - 1) / 4)


def _close(value, expected, relative, absolute):
    return abs(value - expected) <= max(relative * abs(expected), absolute)


def check_standard_tolerances(failures):
    for index, lower, upper in _main_ranges():
        previous = 0
        for grade in GRADES:
            value = float(STANDARD_TOLERANCES[grade][index])
            if value <= previous:
                failures.append(f"IT{grade} {lower}-{upper}: {value} not above the grade below")
            previous = value
            if index and value < float(STANDARD_TOLERANCES[grade][index - 1]):
                failures.append(f"IT{grade} {lower}-{upper}: {value} below the smaller sizes")
            if index == 0:
                continue
            expected = _tolerance_formula(grade, lower, upper)
            if not _close(value, expected, 0.1 if grade >= 5 else 0.25, 0.5):
                failures.append(f"IT{grade} {lower}-{upper}: {value}, formula {expected:.1f}")


def check_delta(failures):
    for grade, column in fd.DELTA.items():
        for offset, delta in enumerate(column):
            index = fd.DELTA_FIRST_MAIN_INDEX + offset
            difference = STANDARD_TOLERANCES[grade][index] - STANDARD_TOLERANCES[grade - 1][index]
            if delta != difference:
                failures.append(f"Delta IT{grade} range {index}: {delta}, IT difference {difference}")


def _it(grade, lower, upper):
    return float(STANDARD_TOLERANCES[grade][main_range_index((lower, upper))])


def _step_entries(stepwise):
    lower = 0
    for upper in sorted(stepwise):
        yield lower, upper, stepwise[upper]
        lower = upper


def _shaft_formula(letters, lower, upper):
    """Magnitude of the fundamental deviation by the standard's formula, or None."""
    size = _mean_size(lower, upper)
    large = upper > 500
    if letters == "a":
        return 265 + 1.3 * size if size <= 120 else 3.5 * size
    if letters == "b":
        return 140 + 0.85 * size if size <= 160 else 1.8 * size
    if letters == "c":
        return 52 * size ** 0.2 if size <= 40 else 95 + 0.8 * size
    if letters == "d":
        return 16 * size ** 0.44
    if letters == "e":
        return 11 * size ** 0.41
    if letters == "f":
        return 5.5 * size ** 0.41
    if letters == "g":
        return 2.5 * size ** 0.34
    if letters in ("cd", "ef", "fg"):
        first, second = {"cd": ("c", "d"), "ef": ("e", "f"), "fg": ("f", "g")}[letters]
        return math.sqrt(_shaft_formula(first, lower, upper) * _shaft_formula(second, lower, upper))
    if letters == "m":
        return 0.024 * size + 12.6 if large else _it(7, lower, upper) - _it(6, lower, upper)
    if letters == "n":
        return 0.04 * size + 21 if large else 5 * size ** 0.34
    if letters == "p":
        return 0.072 * size + 37.8 if large else None  # up to 500: IT7 + 0..5, checked apart
    if letters == "s":
        return _it(7, lower, upper) + 0.4 * size if size > 50 else None  # else IT8 + 1..4
    factors = {"t": (7, 0.63), "u": (7, 1), "v": (7, 1.25), "x": (7, 1.6), "y": (7, 2),
               "z": (7, 2.5), "za": (8, 3.15), "zb": (9, 4), "zc": (10, 5)}
    if letters in factors:
        grade, factor = factors[letters]
        return _it(grade, lower, upper) + factor * size
    return None


_CONVENTIONAL_UP_TO_10 = ("t", "u", "v", "x", "y", "z", "za", "zb", "zc")


def check_fundamental_deviations(failures):
    tables = dict(fd.SHAFT_UPPER)
    tables.update(fd.SHAFT_LOWER)
    for letters, stepwise in tables.items():
        for lower, upper, value in _step_entries(stepwise):
            if value is None or upper <= 3:
                continue
            if letters in _CONVENTIONAL_UP_TO_10 and upper <= 10:
                continue
            magnitude = abs(float(value))
            if letters == "r":
                p = float(_value_at(fd.SHAFT_LOWER["p"], lower, upper))
                s = float(_value_at(fd.SHAFT_LOWER["s"], lower, upper))
                expected = math.sqrt(p * s)
            else:
                expected = _shaft_formula(letters, lower, upper)
            if expected is None:
                continue
            relative = 0.15 if letters == "c" else 0.1  # c up to 40 mm sits 14 % above its formula
            if not _close(magnitude, expected, relative, 1.5):
                failures.append(f"{letters} {lower}-{upper}: {value}, formula {expected:.1f}")
    # p up to 500 mm lies 0 to 5 above IT7; s up to 50 mm lies 1 to 4 above IT8.
    for lower, upper, value in _step_entries(fd.SHAFT_LOWER["p"]):
        if 3 < upper <= 500 and not 0 <= float(value) - _it(7, lower, upper) <= 5:
            failures.append(f"p {lower}-{upper}: {value} not IT7 + 0..5")
    for lower, upper, value in _step_entries(fd.SHAFT_LOWER["s"]):
        if 3 < upper <= 50 and not 1 <= float(value) - _it(8, lower, upper) <= 4:
            failures.append(f"s {lower}-{upper}: {value} not IT8 + 1..4")


def _value_at(stepwise, lower, upper):
    for entry_lower, entry_upper, value in _step_entries(stepwise):
        if entry_lower <= lower and upper <= entry_upper:
            return value
    raise KeyError((lower, upper))
