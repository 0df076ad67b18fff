#!/usr/bin/python3
"""Types the RAW adjust slider table in from its written form, once.

The input is a Markdown text holding two tables: the slider table, whose header and rows read
  | # | Value | Group | Min. side | Min | Max | Default | Spacing | Label | Left word | Right word
  | Unit | Stops | Tooltip key |
(texts in double quotes, "(empty)" for an empty unit, the stop list by its label G1 ... GN), and
the stop list table, whose rows read | GN | "stop:0 #rrggbb, ..." |.

It also holds the two value tables, whose header and rows read
  | Id | Value | Field | Group | Meaning | Scale | Default | Stored default |
  | Id | Value | Field | Group | Meaning | Default |
(float and bool values in id order, the default of a bool being true or false).

Three files are written from it:
  model/rawmodule/CRawModuleSliderRows.inc   the stop lists and rows the slider table's constructor adds
  tests/model/data/RawModuleSliderTable.json the same rows with their stop lists written out, which
                                             the table's test compares every column with
  tests/model/data/RawModuleValues.json      every value's name, record word, group and stored
                                             default, which the record's test compares with
All are made by this script from the same input; the C++ rows are not edited by hand.

Usage:
  make_raw_slider_table.py INPUT.md [--root DIR]   (DIR: the source tree, default: this script's parent)
"""
import argparse
import json
import os
import re
import sys

ROW = re.compile(r"^\| (\d+) \| `(e[A-Z_]+)` \|")
STOPS = re.compile(r'^\| (G\d+) \| "(stop:[^"]*)" \|$')
HEADER = "| # | Value | Group | Min. side | Min | Max | Default | Spacing |"
EXPECTED_ROWS = 72


def text(cell):
    """A quoted cell's text (blanks inside the quotes kept), "" for (empty)."""
    cell = cell.strip()
    if cell == "(empty)":
        return ""
    if len(cell) < 2 or cell[0] != '"' or cell[-1] != '"':
        sys.exit(f"not a quoted text: {cell!r}")
    return cell[1:-1]


def split(line):
    # Cells are separated by " | "; no text of these tables holds that sequence.
    cells = line.rstrip("\n").split(" | ")
    cells[0] = cells[0].lstrip("| ")
    cells[-1] = cells[-1].rstrip(" |")
    return cells


def parse(path):
    rows, stops = [], {}
    in_table = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(HEADER):
                in_table = True
                continue
            if in_table and not line.startswith("|"):
                in_table = False
            if in_table and ROW.match(line):
                c = split(line)
                if len(c) != 14:
                    sys.exit(f"row {c[0]}: {len(c)} cells")
                rows.append({
                    "row": int(c[0]), "value": c[1].strip("`"), "group": int(c[2]), "minSide": int(c[3]),
                    "min": int(c[4]), "max": int(c[5]), "default": int(c[6]), "spacing": int(c[7]),
                    "label": text(c[8]), "left": text(c[9]), "right": text(c[10]), "unit": text(c[11]),
                    "stops": c[12].strip(), "toolTip": text(c[13]),
                })
            m = STOPS.match(line.rstrip("\n"))
            if m:
                stops[m.group(1)] = m.group(2)
    if [r["row"] for r in rows] != list(range(EXPECTED_ROWS)):
        sys.exit(f"expected rows 0..{EXPECTED_ROWS - 1}, found {len(rows)}")
    labels = [f"G{i}" for i in range(1, len(stops) + 1)]
    if sorted(stops, key=lambda g: int(g[1:])) != labels:
        sys.exit("the stop lists are not numbered G1 ... GN without gaps")
    for r in rows:
        if r["stops"] not in stops:
            sys.exit(f"row {r['row']}: unknown stop list {r['stops']}")
    return rows, stops


FLOAT_HEADER = "| Id | Value | Field | Group | Meaning | Scale | Default | Stored default |"
BOOL_HEADER = "| Id | Value | Field | Group | Meaning | Default |"


def parse_values(path):
    """The float and the bool value table as lists of their cells."""
    tables, current = {FLOAT_HEADER: [], BOOL_HEADER: []}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line in tables:
                current = tables[line]
                continue
            if current is not None and not line.startswith("|"):
                current = None
            if current is not None and ROW.match(line):
                current.append(split(line))
    floats = [{"id": int(c[0]), "name": c[1].strip("`"), "field": int(c[2]), "group": int(c[3]),
               "storedDefault": float(c[7])} for c in tables[FLOAT_HEADER]]
    bools = [{"id": int(c[0]), "name": c[1].strip("`"), "field": int(c[2]), "group": int(c[3]),
              "default": {"true": True, "false": False}[c[5].strip()]} for c in tables[BOOL_HEADER]]
    if [v["id"] for v in floats] != list(range(75)) or [v["id"] for v in bools] != [0, 1]:
        sys.exit(f"expected 75 float and 2 bool values, found {len(floats)} and {len(bools)}")
    return {"floats": floats, "bools": bools}


def cpp(s):
    """A C++ string literal of the text; the source files are UTF-8, so letters are kept as they are."""
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_inc(path, rows, stops):
    n = len(stops)
    lines = [
        "// The RAW adjust slider rows: written by scripts/make_raw_slider_table.py, not edited by hand.",
        "// Internal to CRawModuleSliderDescContainer.cpp, which defines SSliderRow and the context macro.",
        f"const char* const kStopLists[{n}] = {{",
    ]
    for i in range(1, n + 1):
        lines.append(f"    {cpp(stops[f'G{i}'])},  // G{i}")
    lines.append("};")
    lines.append(f"const SSliderRow kSliderRows[{len(rows)}] = {{")
    for r in rows:
        lines.append(
            f"    {{SRawModuleData::{r['value']}, {r['group']}, {r['minSide']}, {r['min']}, {r['max']}, "
            f"{r['default']}, {r['spacing']}, SLIDER_TEXT({cpp(r['label'])}), SLIDER_TEXT({cpp(r['left'])}), "
            f"SLIDER_TEXT({cpp(r['right'])}), {cpp(r['unit'])}, {int(r['stops'][1:]) - 1}, "
            f"SLIDER_TEXT({cpp(r['toolTip'])})}},")
    lines.append("};")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_fixture(path, rows, stops):
    out = []
    for r in rows:
        r = dict(r)
        r["styleSheet"] = stops[r["stops"]]
        del r["stops"]
        out.append(r)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("input")
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    a = ap.parse_args()
    rows, stops = parse(a.input)
    write_inc(os.path.join(a.root, "model", "rawmodule", "CRawModuleSliderRows.inc"), rows, stops)
    write_fixture(os.path.join(a.root, "tests", "model", "data", "RawModuleSliderTable.json"), rows, stops)
    values = parse_values(a.input)
    with open(os.path.join(a.root, "tests", "model", "data", "RawModuleValues.json"), "w", encoding="utf-8") as f:
        json.dump(values, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"{len(rows)} rows, {len(stops)} stop lists, {len(values['floats'])} + {len(values['bools'])} values")


if __name__ == "__main__":
    main()
