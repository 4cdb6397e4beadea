"""Limit deviations of a tolerance zone for one size range, by the rules of ISO 286-1.

A zone is deviation letters and a grade: ("H", 7), ("js", 6), ("ZC", 11). The result is
(upper, lower) in micrometres as Decimals, or None where the standard gives the zone no value
for that range.
"""

import re
from decimal import Decimal

import fundamental_deviations as fd
from size_ranges import SMALL_SIZE_BOUND, main_range_index, value_for_range
from standard_tolerances import standard_tolerance

SHAFT_LETTERS = ("a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h", "js", "j", "k", "m", "n",
                 "p", "r", "s", "t", "u", "v", "x", "y", "z", "za", "zb", "zc")
HOLE_LETTERS = tuple(letter.upper() for letter in SHAFT_LETTERS)

# The standard allows js7 to js11 (JS7 to JS11) with an odd IT value to be rounded down to the
# even value below, so that the deviations are whole micrometres; the shipped tables do so.
ROUND_ODD_SYMMETRIC_GRADES = range(7, 12)

# Sizes up to this bound have no Delta (and the hole rules reduce to the mirror of the shaft).
_NO_DELTA_UP_TO = 3
_LAST_BOUND_WITH_DELTA = 500


def parse_zone(symbol):
    match = re.fullmatch(r"([A-Za-z]+)(\d+)", symbol)
    if not match:
        raise ValueError(f"not a zone symbol: {symbol!r}")
    return match.group(1), int(match.group(2))


def _grade_allowed(grade, size_range):
    # IT14 to IT18 are not used up to 1 mm.
    return not (grade >= 14 and size_range[1] <= SMALL_SIZE_BOUND)


def symmetric_half(tolerance, grade):
    """Half the tolerance for js/JS, after the rounding of ROUND_ODD_SYMMETRIC_GRADES."""
    odd = tolerance == tolerance.to_integral_value() and int(tolerance) % 2 == 1
    if grade in ROUND_ODD_SYMMETRIC_GRADES and odd:
        tolerance -= 1
    return tolerance / 2


def _delta(grade, size_range):
    main_index = main_range_index(size_range)
    if size_range[1] <= _NO_DELTA_UP_TO:
        return Decimal(0)
    if size_range[1] > _LAST_BOUND_WITH_DELTA:
        raise ValueError("no Delta above 500 mm")
    if grade not in fd.DELTA:
        raise ValueError(f"no Delta for grade {grade}")
    return fd.DELTA[grade][main_index - fd.DELTA_FIRST_MAIN_INDEX]


def shaft_deviations(letters, grade, size_range):
    """(es, ei) of the shaft zone, or None."""
    if letters not in SHAFT_LETTERS:
        raise ValueError(f"not a shaft deviation: {letters}")
    if not _grade_allowed(grade, size_range):
        return None
    tolerance = standard_tolerance(grade, main_range_index(size_range))
    if letters in ("a", "b") and size_range[1] <= SMALL_SIZE_BOUND:
        return None  # a and b are not used up to 1 mm
    if letters in fd.SHAFT_UPPER:
        upper = value_for_range(fd.SHAFT_UPPER[letters], size_range)
        return None if upper is None else (upper, upper - tolerance)
    if letters == "js":
        half = symmetric_half(tolerance, grade)
        return (half, -half)
    if letters == "j":
        if grade not in fd.SHAFT_J_LOWER:
            return None
        lower = value_for_range(fd.SHAFT_J_LOWER[grade], size_range)
    elif letters == "k":
        if 4 <= grade <= 7:
            lower = value_for_range(fd.SHAFT_K_LOWER_GRADES_4_TO_7, size_range)
        else:
            lower = Decimal(0)
    else:
        lower = value_for_range(fd.SHAFT_LOWER[letters], size_range)
    return None if lower is None else (lower + tolerance, lower)


def hole_deviations(letters, grade, size_range):
    """(ES, EI) of the hole zone, or None."""
    if letters not in HOLE_LETTERS:
        raise ValueError(f"not a hole deviation: {letters}")
    if not _grade_allowed(grade, size_range):
        return None
    tolerance = standard_tolerance(grade, main_range_index(size_range))
    shaft_letters = letters.lower()
    upper_bound = size_range[1]

    if shaft_letters in fd.SHAFT_UPPER:  # A to H: EI = -es
        if letters in ("A", "B") and upper_bound <= SMALL_SIZE_BOUND:
            return None
        shaft_upper = value_for_range(fd.SHAFT_UPPER[shaft_letters], size_range)
        return None if shaft_upper is None else (-shaft_upper + tolerance, -shaft_upper)
    if letters == "JS":
        half = symmetric_half(tolerance, grade)
        return (half, -half)
    if letters == "J":
        if grade not in fd.HOLE_J_UPPER:
            return None
        upper = value_for_range(fd.HOLE_J_UPPER[grade], size_range)
        return None if upper is None else (upper, upper - tolerance)

    upper = _hole_upper_k_to_zc(letters, grade, size_range)
    return None if upper is None else (upper, upper - tolerance)


def _hole_upper_k_to_zc(letters, grade, size_range):
    upper_bound = size_range[1]
    above_500 = upper_bound > _LAST_BOUND_WITH_DELTA

    if letters == "K":
        # K is built for grades 3 to 8, the grades its Delta rule covers; the tables carry no K
        # above grade 8.
        if grade > 8 or grade < 3:
            return None
        if above_500:
            return Decimal(0)
        base = -value_for_range(fd.SHAFT_K_LOWER_GRADES_4_TO_7, size_range)
        return base + _delta(grade, size_range)

    if letters in ("M", "N"):
        shaft_lower = value_for_range(fd.SHAFT_LOWER[letters.lower()], size_range)
        if above_500:
            # Above 500 mm the standard prints one value for the grades up to 8; the grades above
            # are left without a value here.
            return -shaft_lower if grade <= 8 else None
        if grade > 8:
            if letters == "N":
                if upper_bound <= SMALL_SIZE_BOUND:
                    return None  # N above grade 8 is not used up to 1 mm
                return -shaft_lower if upper_bound <= _NO_DELTA_UP_TO else Decimal(0)
            return -shaft_lower
        if grade < 3:
            return None  # Delta starts at grade 3
        if letters == "M" and grade == 6 and size_range[0] >= 250 and upper_bound <= 315:
            return fd.M6_250_315_UPPER
        return -shaft_lower + _delta(grade, size_range)

    # P to ZC
    shaft_lower = value_for_range(fd.SHAFT_LOWER[letters.lower()], size_range)
    if shaft_lower is None:
        return None
    if above_500 or grade > 7:
        return -shaft_lower
    if grade < 3:
        return None
    return -shaft_lower + _delta(grade, size_range)


def zone_deviations(symbol, size_range):
    letters, grade = parse_zone(symbol)
    if letters in HOLE_LETTERS:
        return hole_deviations(letters, grade, size_range)
    return shaft_deviations(letters, grade, size_range)


def format_micrometres(value):
    """A deviation as the tables print it: no exponent, no trailing zeros, no negative zero."""
    if value == value.to_integral_value():
        return str(int(value))
    return format(value.normalize(), "f")
