#!/usr/bin/env python3
"""Writes the layout of the limits-and-fits dialog, layouts/DMT_fitTolerance.dlx.

    generate_fit_dialog_layout.py            write the layout file
    generate_fit_dialog_layout.py --check    compare the committed file with what would be written

The dialog has one grid of 13 x 22 buttons that all four tab pages share, so the grid stands
outside the tab control: whichever page is in front, its buttons are in the user's reach. The
buttons are button00 to button0285 (button0 followed by row x 22 + column, no leading zeros).
The display style members follow the host's fit display styles in order, read from the host's
Dimension header, because the member index is handed to the host as the style.
"""

import argparse
import os
import re
import sys
from xml.sax.saxutils import quoteattr, escape

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LAYOUT = os.path.join(ROOT, "layouts", "DMT_fitTolerance.dlx")
DIMENSION_HEADER = os.path.join(ROOT, "host", "include", "NXOpen", "Annotations", "Dimension.hxx")

GRID_ROWS = 13
GRID_COLUMNS = 22
INITIAL_BASIC_SIZE = 100

# The label of each fit display style of the host, by its enumerator.
STYLE_LABELS = {
    "FitDisplayStyleSymbol": "符号",
    "FitDisplayStyleSymbolAndTolerance": "符号和公差",
    "FitDisplayStyleSymbolAndLimits": "符号和极限尺寸",
}

TAB_PAGES = [
    ("tabPageHole", "孔公差带"),
    ("tabPageAxis", "轴公差带"),
    ("tabPageHoleFit", "基孔制配合"),
    ("tabPageAxisFit", "基轴制配合"),
]

TIP_LINES = [
    "选择图纸上的尺寸，基本尺寸取自所选尺寸。",
    "在表格中点选公差带或配合，查看上下偏差与说明。",
    "孔公差带与轴公差带写入尺寸的极限与配合公差；配合写在尺寸值之后的文本前面。",
]


def host_fit_styles(header_path):
    """The enumerators of the host's FitDisplayStyle, in value order."""
    with open(header_path, encoding="utf-8") as header:
        text = header.read()
    body = re.search(r"enum\s+FitDisplayStyle\s*\{(.*?)\};", text, re.S)
    if body is None:
        raise SystemExit(f"{header_path}: no enum FitDisplayStyle")
    styles = []
    for name, value in re.findall(r"(\w+)\s*=\s*(\d+)", body.group(1)):
        styles.append((int(value), name))
    styles.sort()
    if [value for value, _ in styles] != list(range(len(styles))):
        raise SystemExit(f"{header_path}: the fit display styles are not numbered 0, 1, 2, ...")
    unknown = [name for _, name in styles if name not in STYLE_LABELS]
    if unknown:
        raise SystemExit(f"{header_path}: no label for the fit display style(s) {', '.join(unknown)}")
    return [name for _, name in styles]


def block(indent, block_id, block_type, label=None, properties=(), members=None):
    """One block element; properties are (name, value) with value a text or a list of texts."""
    pad = "  " * indent
    attributes = f"id={quoteattr(block_id)} type={quoteattr(block_type)}"
    if label is not None:
        attributes += f" label={quoteattr(label)}"
    inner = []
    for name, value in properties:
        if isinstance(value, list):
            items = "".join(f"<item>{escape(item)}</item>" for item in value)
            inner.append(f"{pad}  <property name={quoteattr(name)}>{items}</property>")
        else:
            inner.append(f"{pad}  <property name={quoteattr(name)} value={quoteattr(str(value))}/>")
    for member in members or []:
        inner.append(member)
    if not inner:
        return f"{pad}<block {attributes}/>"
    return "\n".join([f"{pad}<block {attributes}>"] + inner + [f"{pad}</block>"])


def grid_button_id(index):
    return f"button0{index}"


def render(styles):
    pages = [block(2, page_id, "Group", label) for page_id, label in TAB_PAGES]
    buttons = [block(3, grid_button_id(index), "Button", " ") for index in range(GRID_ROWS * GRID_COLUMNS)]
    grid = block(2, "groupTitle", "Group", " ", members=buttons)
    info = [
        block(2, "selectionDim", "SelectObject", "选择尺寸", [("SelectMode", 1)]),
        block(2, "doubleBaseDim", "Double", "基本尺寸 (mm)", [("Value", INITIAL_BASIC_SIZE)]),
    ]
    setting = [
        block(2, "stringSymbol", "String", "公差符号"),
        block(2, "doubleUpper", "Double", "上公差 (mm)"),
        block(2, "doublelower", "Double", "下公差 (mm)"),
        block(2, "enumStyle", "Enumeration", "显示样式", [("EnumMembers", [STYLE_LABELS[name] for name in styles])]),
    ]
    tip = [
        block(2, "multiline_string0", "MultilineString", "使用说明", [("Value", TIP_LINES)]),
        block(2, "labelNote", "Label", ""),
    ]
    top = [
        block(1, "tabControl", "TabControl", members=pages),
        block(1, "scrolledWindow", "ScrolledWindow", members=[grid]),
        block(1, "groupInfo", "Group", "尺寸", members=info),
        block(1, "groupSetting", "Group", "公差", members=setting),
        block(1, "groupTip", "Group", "说明", members=tip),
    ]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by tools/fit_dialog_layout/generate_fit_dialog_layout.py; edit the generator, not this file. -->",
             '<dialog title="极限与配合">'] + top + ["</dialog>"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare the committed layout, write nothing")
    parser.add_argument("--output", default=LAYOUT, help="where to write the layout")
    arguments = parser.parse_args()

    text = render(host_fit_styles(DIMENSION_HEADER))
    if arguments.check:
        try:
            with open(arguments.output, encoding="utf-8") as committed:
                current = committed.read()
        except OSError as error:
            print(f"{arguments.output}: {error.strerror}", file=sys.stderr)
            return 1
        if current != text:
            print(f"{arguments.output} is not what {os.path.basename(__file__)} writes; run it again", file=sys.stderr)
            return 1
        print(f"{arguments.output} is up to date")
        return 0
    temporary = arguments.output + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as output:
        output.write(text)
    os.replace(temporary, arguments.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
