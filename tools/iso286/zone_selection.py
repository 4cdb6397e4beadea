"""Which zones the shipped tables carry and which zones and fits the dialog's grid offers.

Tables: the usual grades of every deviation letter, as the standard's tables of limit deviations
list them, within the reader's line limit (the header names every column).

Grids: 13 rows x 22 columns per page. The zone pages put one deviation letter per column and one
grade per row (grades 1 to 13), as limits-and-fits charts draw the zones. The fit pages put one
basis zone per row and the mating letter's column as on the zone pages. Zone pages up to 500 mm
show the general-purpose zones with the preferred ones (flag 1) and the other common ones
(flag 2) marked; the pages over 500 mm show the common zones for those sizes.
"""

from limit_deviations import parse_zone

GRID_ROWS = 13
GRID_COLUMNS = 22

FLAG_PLAIN = 0
FLAG_PREFERRED = 1
FLAG_COMMON = 2


def _zones(spec):
    """'A 9-13, B 8-13' -> [A9, ..., A13, B8, ...]"""
    zones = []
    for item in spec.split(","):
        letters, grades = item.split()
        first, last = (int(number) for number in grades.split("-"))
        zones.extend(f"{letters}{grade}" for grade in range(first, last + 1))
    return zones


TABLE_HOLE_ZONES = _zones(
    "A 9-13, B 8-13, C 8-13, CD 6-10, D 6-13, E 5-10, EF 3-10, F 3-10, FG 3-10, G 3-10, H 1-18,"
    " JS 1-18, J 6-8, K 3-8, M 3-10, N 3-11, P 3-10, R 3-10, S 3-10, T 5-8, U 5-10, V 5-8,"
    " X 5-10, Y 6-10, Z 6-11, ZA 6-11, ZB 7-11, ZC 7-11")

TABLE_SHAFT_ZONES = _zones(
    "a 9-13, b 9-13, c 8-13, cd 5-10, d 5-13, e 5-10, ef 3-10, f 3-10, fg 3-10, g 3-10, h 1-18,"
    " js 1-18, j 5-7, k 3-13, m 3-9, n 3-9, p 3-10, r 3-10, s 3-10, t 5-8, u 5-9, v 5-8,"
    " x 5-10, y 6-10, z 6-11, za 6-11, zb 7-11, zc 7-11")

# One grid column per deviation letter (cd/ef/fg and za/zb/zc have no column).
HOLE_GRID_LETTERS = ("A", "B", "C", "D", "E", "F", "G", "H", "J", "JS", "K", "M", "N", "P", "R",
                     "S", "T", "U", "V", "X", "Y", "Z")
SHAFT_GRID_LETTERS = tuple(letters.lower() for letters in HOLE_GRID_LETTERS)

# Zones offered for sizes up to 500 mm, one line per grade.
HOLE_ZONES_UP_TO_500 = " ".join([
    "H1 JS1", "H2 JS2", "H3 JS3", "H4 JS4",
    "G5 H5 JS5 K5 M5 N5 P5 R5 S5 T5",
    "F6 G6 H6 J6 JS6 K6 M6 N6 P6 R6 S6 T6 U6 V6 X6 Y6 Z6",
    "D7 E7 F7 G7 H7 J7 JS7 K7 M7 N7 P7 R7 S7 T7 U7 V7 X7 Y7 Z7",
    "C8 D8 E8 F8 G8 H8 J8 JS8 K8 M8 N8 P8 R8 S8 T8 U8 V8 X8 Y8 Z8",
    "A9 B9 C9 D9 E9 F9 H9 JS9 N9 P9",
    "A10 B10 C10 D10 E10 H10 JS10",
    "A11 B11 C11 D11 H11 JS11",
    "A12 B12 C12 H12 JS12",
    "A13 B13 C13 H13 JS13",
]).split()

SHAFT_ZONES_UP_TO_500 = " ".join([
    "h1 js1", "h2 js2", "h3 js3", "h4 js4",
    "f5 g5 h5 j5 js5 k5 m5 n5 p5 r5 s5 t5 u5 v5 x5",
    "e6 f6 g6 h6 j6 js6 k6 m6 n6 p6 r6 s6 t6 u6 v6 x6 y6 z6",
    "d7 e7 f7 g7 h7 j7 js7 k7 m7 n7 p7 r7 s7 t7 u7 v7 x7 y7 z7",
    "c8 d8 e8 f8 g8 h8 js8 k8 m8 n8 p8 r8 s8 t8 u8 v8 x8 y8 z8",
    "a9 b9 c9 d9 e9 f9 h9 js9",
    "a10 b10 c10 d10 e10 h10 js10",
    "a11 b11 c11 d11 h11 js11",
    "a12 b12 c12 h12 js12",
    "a13 b13 c13 h13 js13",
]).split()

# Common zones for sizes over 500 up to 3150 mm.
HOLE_ZONES_OVER_500 = (
    "G6 H6 JS6 K6 M6 N6 F7 G7 H7 JS7 K7 M7 N7 D8 E8 F8 H8 JS8 D9 E9 F9 H9 JS9 D10 H10 JS10"
    " D11 H11 JS11 H12 JS12").split()
SHAFT_ZONES_OVER_500 = (
    "g6 h6 js6 k6 m6 n6 p6 r6 s6 t6 u6 f7 g7 h7 js7 k7 m7 n7 p7 r7 s7 t7 u7 d8 e8 f8 h8 js8"
    " d9 e9 f9 h9 js9 d10 h10 js10 d11 h11 js11 h12 js12").split()

# Hole-basis fits, one row per basis hole (H8 has two rows: grade-7 and grade-8 shafts).
HOLE_BASIS_FIT_ROWS = [
    "H6/f5 H6/g5 H6/h5 H6/js5 H6/k5 H6/m5 H6/n5 H6/p5 H6/r5 H6/s5 H6/t5".split(),
    ("H7/f6 H7/g6 H7/h6 H7/js6 H7/k6 H7/m6 H7/n6 H7/p6 H7/r6 H7/s6 H7/t6 H7/u6 H7/v6 H7/x6"
     " H7/y6 H7/z6").split(),
    "H8/e7 H8/f7 H8/g7 H8/h7 H8/js7 H8/k7 H8/m7 H8/n7 H8/p7 H8/r7 H8/s7 H8/t7 H8/u7".split(),
    "H8/d8 H8/e8 H8/f8 H8/h8".split(),
    "H9/c9 H9/d9 H9/e9 H9/f9 H9/h9".split(),
    "H10/c10 H10/d10 H10/h10".split(),
    "H11/a11 H11/b11 H11/c11 H11/d11 H11/h11".split(),
    "H12/b12 H12/h12".split(),
]

# Shaft-basis fits, one row per basis shaft.
SHAFT_BASIS_FIT_ROWS = [
    "F6/h5 G6/h5 H6/h5 JS6/h5 K6/h5 M6/h5 N6/h5 P6/h5 R6/h5 S6/h5 T6/h5".split(),
    "F7/h6 G7/h6 H7/h6 JS7/h6 K7/h6 M7/h6 N7/h6 P7/h6 R7/h6 S7/h6 T7/h6 U7/h6".split(),
    "E8/h7 F8/h7 H8/h7 JS8/h7 K8/h7 M8/h7 N8/h7".split(),
    "D8/h8 E8/h8 F8/h8 H8/h8".split(),
    "D9/h9 E9/h9 F9/h9 H9/h9".split(),
    "D10/h10 H10/h10".split(),
    "A11/h11 B11/h11 C11/h11 D11/h11 H11/h11".split(),
    "B12/h12 H12/h12".split(),
]

PREFERRED_HOLE_BASIS_FITS = set(
    "H7/g6 H7/h6 H7/k6 H7/n6 H7/p6 H7/s6 H7/u6 H8/f7 H8/h7 H9/d9 H9/h9 H11/c11 H11/h11".split())
PREFERRED_SHAFT_BASIS_FITS = set(
    "G7/h6 H7/h6 K7/h6 N7/h6 P7/h6 S7/h6 U7/h6 F8/h7 H8/h7 D9/h9 H9/h9 C11/h11 H11/h11".split())

PREFERRED_HOLES = set("C11 D9 F8 G7 H7 H8 H9 H11 K7 N7 P7 S7 U7".split())
PREFERRED_SHAFTS = set("c11 d9 f7 g6 h6 h7 h9 h11 k6 n6 p6 s6 u6".split())

# Common zones up to 500 mm besides the preferred ones: the halves of the common fits.
COMMON_HOLES = set(
    "F6 G6 H6 JS6 K6 M6 N6 P6 R6 S6 T6 F7 G7 H7 JS7 K7 M7 N7 P7 R7 S7 T7 U7 D8 E8 F8 H8 JS8 K8"
    " M8 N8 D9 E9 F9 H9 D10 H10 A11 B11 C11 D11 H11 B12 H12".split())
COMMON_SHAFTS = set(
    "f5 g5 h5 js5 k5 m5 n5 p5 r5 s5 t5 f6 g6 h6 js6 k6 m6 n6 p6 r6 s6 t6 u6 v6 x6 y6 z6 e7 f7 g7"
    " h7 js7 k7 m7 n7 p7 r7 s7 t7 u7 d8 e8 f8 h8 c9 d9 e9 f9 h9 c10 d10 h10 a11 b11 c11 d11 h11"
    " b12 h12".split())

# The dialog's title of the fit pages names only the preferred mark, and the pages over 500 mm
# name no mark at all: there the other buttons carry no mark.
FIT_PAGE_OTHER_FLAG = FLAG_PLAIN
OVER_500_FLAG = FLAG_PLAIN


def _zone_flag(symbol, preferred, common):
    if symbol in preferred:
        return FLAG_PREFERRED
    if symbol in common:
        return FLAG_COMMON
    return FLAG_PLAIN


def _empty_grid():
    return [[None] * GRID_COLUMNS for _ in range(GRID_ROWS)]


def _zone_grid(zones, grid_letters, flag_of):
    grid = _empty_grid()
    for symbol in zones:
        letters, grade = parse_zone(symbol)
        row, column = grade - 1, grid_letters.index(letters)
        if grid[row][column] is not None:
            raise ValueError(f"two zones in one cell: {symbol}")
        grid[row][column] = (symbol, flag_of(symbol))
    return grid


def _fit_grid(rows, mating_index, grid_letters, preferred):
    if len(rows) > GRID_ROWS:
        raise ValueError("too many fit rows")
    grid = _empty_grid()
    for row, fits in enumerate(rows):
        for fit in fits:
            letters, _ = parse_zone(fit.split("/")[mating_index])
            column = grid_letters.index(letters)
            if grid[row][column] is not None:
                raise ValueError(f"two fits in one cell: {fit}")
            grid[row][column] = (fit, FLAG_PREFERRED if fit in preferred else FIT_PAGE_OTHER_FLAG)
    return grid


def grid_layouts():
    """{file name: 13 x 22 grid of (symbol, flag) or None}"""
    return {
        "dmt_tol_hole_zone_500.csv": _zone_grid(
            HOLE_ZONES_UP_TO_500, HOLE_GRID_LETTERS,
            lambda symbol: _zone_flag(symbol, PREFERRED_HOLES, COMMON_HOLES)),
        "dmt_tol_hole_zone_3150.csv": _zone_grid(
            HOLE_ZONES_OVER_500, HOLE_GRID_LETTERS, lambda symbol: OVER_500_FLAG),
        "dmt_tol_axis_zone_500.csv": _zone_grid(
            SHAFT_ZONES_UP_TO_500, SHAFT_GRID_LETTERS,
            lambda symbol: _zone_flag(symbol, PREFERRED_SHAFTS, COMMON_SHAFTS)),
        "dmt_tol_axis_zone_3150.csv": _zone_grid(
            SHAFT_ZONES_OVER_500, SHAFT_GRID_LETTERS, lambda symbol: OVER_500_FLAG),
        "dmt_fit_hole_zone.csv": _fit_grid(
            HOLE_BASIS_FIT_ROWS, 1, SHAFT_GRID_LETTERS, PREFERRED_HOLE_BASIS_FITS),
        "dmt_fit_axis_zone.csv": _fit_grid(
            SHAFT_BASIS_FIT_ROWS, 0, HOLE_GRID_LETTERS, PREFERRED_SHAFT_BASIS_FITS),
    }
