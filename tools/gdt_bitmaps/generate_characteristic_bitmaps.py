#!/usr/bin/env python3
"""Draws the pictures of the fourteen geometric characteristics, layouts/gdt_*.bmp, and the sign
pictures of the common tolerance dialog, layouts/plus.bmp and layouts/minus.bmp.

    generate_characteristic_bitmaps.py            write the pictures
    generate_characteristic_bitmaps.py --check    compare the committed pictures with what would be
                                                  written, and check that every picture the dialogs'
                                                  layouts and code name is one of them

The feature control frame dialogs name a picture for each member of their characteristic
enumeration (property "Bitmaps"); the label beside the enumeration shows the chosen one. The common
tolerance dialog shows "plus" or "minus" beside each typed deviation (property "Bitmap" in its
layout, and the names its sign toggles set). Each picture is a 32 x 32 uncompressed 24-bit BMP: the
symbol drawn in black on white with lines two pixels wide, as the symbols stand in a frame.
"""

import argparse
import math
import os
import re
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LAYOUTS = os.path.join(ROOT, "layouts")
FRAME_LAYOUTS = ["DMT_ToleranceFrame.dlx", "MBD_PMIToleranceFrame.dlx"]
# The common tolerance dialog: its layout and the code that changes the value fields' pictures.
SIGN_LAYOUT = os.path.join(LAYOUTS, "DMT_commonTolDlx.dlx")
SIGN_CODE = os.path.join(ROOT, "drafting", "dialogs", "DMT_commonTolDlx.cpp")

SIZE = 32
HALF_WIDTH = 1.0  # half the stroke width, in pixels
INK = (0, 0, 0)
PAPER = (255, 255, 255)


def segment(x0, y0, x1, y1):
    """A straight stroke from (x0, y0) to (x1, y1); y grows downwards as in the picture."""
    def distance(x, y):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))
    return distance


def circle(cx, cy, r):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r)


def arc(cx, cy, r, upper_only=True):
    """The upper half of a circle (the profile symbols)."""
    def distance(x, y):
        if upper_only and y > cy:
            return min(math.hypot(x - (cx - r), y - cy), math.hypot(x - (cx + r), y - cy))
        return abs(math.hypot(x - cx, y - cy) - r)
    return distance


def arrow(x0, y0, x1, y1):
    """A stroke with an arrowhead at (x1, y1)."""
    angle = math.atan2(y1 - y0, x1 - x0)
    head = 7
    strokes = [segment(x0, y0, x1, y1)]
    for side in (-1, 1):
        a = angle + math.pi - side * math.radians(30)
        strokes.append(segment(x1, y1, x1 + head * math.cos(a), y1 + head * math.sin(a)))
    return strokes


# The symbols, in the dialogs' member order, by the picture names the layouts give them.
SYMBOLS = [
    ("gdt_straightness", [segment(4, 16, 28, 16)]),
    ("gdt_flatness", [segment(10, 10, 28, 10), segment(4, 22, 22, 22), segment(10, 10, 4, 22), segment(28, 10, 22, 22)]),
    ("gdt_circularity", [circle(16, 16, 10)]),
    ("gdt_cylindricity", [circle(16, 16, 8), segment(3, 27, 11, 5), segment(21, 27, 29, 5)]),
    ("gdt_line_profile", [arc(16, 21, 11)]),
    ("gdt_surface_profile", [arc(16, 21, 11), segment(5, 21, 27, 21)]),
    ("gdt_parallelism", [segment(6, 27, 16, 5), segment(16, 27, 26, 5)]),
    ("gdt_perpendicularity", [segment(4, 26, 28, 26), segment(16, 26, 16, 5)]),
    ("gdt_position", [circle(16, 16, 8), segment(16, 3, 16, 29), segment(3, 16, 29, 16)]),
    ("gdt_angularity", [segment(4, 26, 28, 26), segment(4, 26, 24, 6)]),
    ("gdt_concentricity", [circle(16, 16, 5), circle(16, 16, 11)]),
    ("gdt_symmetry", [segment(4, 16, 28, 16), segment(9, 10, 23, 10), segment(9, 22, 23, 22)]),
    ("gdt_circular_runout", arrow(8, 26, 24, 6)),
    ("gdt_total_runout", arrow(4, 24, 16, 6) + arrow(14, 24, 26, 6) + [segment(4, 24, 14, 24)]),
]

# The deviation signs, by the names the common tolerance dialog gives them.
SIGNS = [
    ("plus", [segment(6, 16, 26, 16), segment(16, 6, 16, 26)]),
    ("minus", [segment(6, 16, 26, 16)]),
]


def pixels(strokes):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            inked = any(stroke(x + 0.5, y + 0.5) <= HALF_WIDTH for stroke in strokes)
            row.append(INK if inked else PAPER)
        rows.append(row)
    return rows


def bmp(rows):
    """An uncompressed bottom-up 24-bit BMP; each row padded to four bytes."""
    stride = (SIZE * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        line += b"\0" * (stride - len(line))
        data += line
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(data), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return file_header + info_header + bytes(data)


def pictures():
    return {name + ".bmp": bmp(pixels(strokes)) for name, strokes in SYMBOLS + SIGNS}


def named_in_layouts():
    names = []
    for layout in FRAME_LAYOUTS:
        with open(os.path.join(LAYOUTS, layout), encoding="utf-8") as f:
            text = f.read()
        found = re.search(r'<property name="Bitmaps">(.*?)</property>', text, re.S)
        if not found:
            raise SystemExit(f"{layout}: the characteristic enumeration names no pictures")
        names.append((layout, re.findall(r"<item>(.*?)</item>", found.group(1))))
    return names


def signs_named():
    """The pictures the common tolerance dialog names: in its layout and in its code."""
    with open(SIGN_LAYOUT, encoding="utf-8") as f:
        names = re.findall(r'<property name="Bitmap" value="(.*?)"/>', f.read())
    with open(SIGN_CODE, encoding="utf-8") as f:
        for call in re.findall(r"SetBitmap\((.*?)\);", f.read()):
            names += re.findall(r'"(.*?)"', call)
    if not names:
        raise SystemExit(f"{SIGN_LAYOUT}: the common tolerance dialog names no pictures")
    return sorted(set(names))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    check = parser.parse_args().check
    made = pictures()
    faults = []
    for file_name, content in sorted(made.items()):
        path = os.path.join(LAYOUTS, file_name)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != content:
                        faults.append(f"{path} is not what the generator draws")
            except OSError:
                faults.append(f"{path} is missing")
        else:
            with open(path, "wb") as f:
                f.write(content)
    expected = [name for name, _ in SYMBOLS]
    for layout, names in named_in_layouts():
        if names != expected:
            faults.append(f"{layout} names the pictures {names}, not {expected}")
    shipped = {name for name, _ in SYMBOLS + SIGNS}
    for name in signs_named():
        if name not in shipped:
            faults.append(f"the common tolerance dialog names the picture {name!r}, which is not drawn")
    for fault in faults:
        print(f"generate_characteristic_bitmaps: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
