"""Values read off the printed GB/T 1184 annex B tables, one cell at a time, to check the
transcription in tolerance_values.py: (file, upper bound of the size range, grade, micrometres).

They are taken across every table: first and last ranges, first and last grades, and the cells
whose values break the tables' regular steps.
"""

PUBLISHED_CELLS = [
    ("zxd_pmd.csv", 10, 1, 0.2),
    ("zxd_pmd.csv", 10, 7, 5),
    ("zxd_pmd.csv", 10, 12, 60),
    ("zxd_pmd.csv", 63, 6, 8),
    ("zxd_pmd.csv", 250, 9, 60),
    ("zxd_pmd.csv", 1000, 5, 20),
    ("zxd_pmd.csv", 10000, 1, 6),
    ("zxd_pmd.csv", 10000, 12, 2000),
    ("yd_yzd.csv", 3, 1, 0.2),
    ("yd_yzd.csv", 3, 12, 25),
    ("yd_yzd.csv", 18, 7, 5),
    ("yd_yzd.csv", 120, 10, 35),
    ("yd_yzd.csv", 180, 4, 3.5),
    ("yd_yzd.csv", 250, 4, 4.5),
    ("yd_yzd.csv", 500, 1, 2.5),
    ("yd_yzd.csv", 500, 12, 155),
    ("pxd_czd_qxd.csv", 10, 1, 0.4),
    ("pxd_czd_qxd.csv", 10, 12, 120),
    ("pxd_czd_qxd.csv", 100, 7, 40),
    ("pxd_czd_qxd.csv", 630, 8, 150),
    ("pxd_czd_qxd.csv", 10000, 1, 12),
    ("pxd_czd_qxd.csv", 10000, 12, 4000),
    ("tzd_dcd_ytd_qtd.csv", 1, 1, 0.4),
    ("tzd_dcd_ytd_qtd.csv", 1, 12, 60),
    ("tzd_dcd_ytd_qtd.csv", 3, 9, 20),
    ("tzd_dcd_ytd_qtd.csv", 120, 8, 40),
    ("tzd_dcd_ytd_qtd.csv", 500, 11, 400),
    ("tzd_dcd_ytd_qtd.csv", 10000, 1, 12),
    ("tzd_dcd_ytd_qtd.csv", 10000, 12, 4000),
]

# The main-parameter ranges each table is printed with, by their upper bounds.
PUBLISHED_UPPER_BOUNDS = {
    "zxd_pmd.csv": [10, 16, 25, 40, 63, 100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300, 10000],
    "yd_yzd.csv": [3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500],
    "pxd_czd_qxd.csv": [10, 16, 25, 40, 63, 100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300, 10000],
    "tzd_dcd_ytd_qtd.csv": [1, 3, 6, 10, 18, 30, 50, 120, 250, 500, 800, 1250, 2000, 3150, 5000, 8000, 10000],
}
