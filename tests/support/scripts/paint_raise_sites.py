#!/usr/bin/env python3
"""Lists every event a control raises from inside its paint: the drawing
events (Draw..., Paint..., ...Paint, FormatCellValue), the tree view's
NodeDrag, raised as it draws the drop mark, and every event whose hook
(onName) a paintEvent calls (the scale factor's change, first seen as the
control paints), among the raise sites raise_sites.py finds. With --table
PATH..., lists instead those that no row of the table names ("Class_Event")
and exits 1 if there is one.

  tests/support/scripts/paint_raise_sites.py [--root DIR] [--table PATH...]
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import raise_sites  # noqa: E402
import sources  # noqa: E402

PAINT_EVENT = re.compile(r"^(Draw\w*|Paint\w*|\w+Paint|FormatCellValue|NodeDrag)$")
PAINT_EVENT_BODY = re.compile(r"::paintEvent\s*\([^)]*\)\s*(?:override\s*)?\{")
HOOK_CALL = re.compile(r"(?<![\w.>:])on([A-Z]\w*)\s*\(")


def hooks_called_in_paint(folder):
    """The events whose hooks the folder's paintEvent bodies call."""
    names = set()
    for src, lines in raise_sites.sources_of(folder):
        text = "\n".join(line.split("//")[0] for line in lines)
        for m in PAINT_EVENT_BODY.finditer(text):
            depth, i = 1, m.end()
            while i < len(text) and depth:
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                i += 1
            names.update(HOOK_CALL.findall(text[m.end():i]))
    return names


def main():
    args = sources.command_line("--table")
    root = pathlib.Path(args.root)
    found = []
    for top in raise_sites.ROOTS:
        for header in sorted((root / top).rglob("*.h")):
            in_paint = hooks_called_in_paint(header.parent)
            for cls, event in raise_sites.events_of(header):
                if (PAINT_EVENT.match(event) or event in in_paint) and raise_sites.raise_sites(header.parent, event):
                    found.append("%s_%s" % (cls, event))
    found = sorted(set(found))
    if not args.table:
        print("\n".join(found))
        print("%d events raised inside a paint" % len(found), file=sys.stderr)
        return 0
    text = "\n".join(sources.read(pathlib.Path(p)) for p in args.table)
    missing = [name for name in found if '"%s"' % name not in text]
    for name in missing:
        print("no row: %s" % name)
    print("%d events raised inside a paint, %d without a row" % (len(found), len(missing)), file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
