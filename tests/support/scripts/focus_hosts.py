#!/usr/bin/env python3
"""Lists every control that scrolls the controls it holds, in controls/,
framework/, foundation/, webcontrols/, services/, demos/ and app/: a class that
moves a child control (its Top, Left, move, setGeometry, or a move helper
of its own) by a place that its scroll state decides (a scroll position or
offset, or a scroll bar's Value), read in the same function, in a function
it calls, or in one that calls it with the place (all within the file).
A child moved under a scroll offset and clipped by the host can take the
focus out of view: each such host keeps the focused control in view
(fw::WatchFocusInside, framework/ui/FocusInView.h).

Each host is named by its class. With --table PATH..., lists instead the
hosts that no row of the tables names (the class name in double quotes, as
a table case is named), but for those NOT_A_HOST names, and exits 1 if
there is one, or if NOT_A_HOST names a class the search no longer finds,
or one that has rows now.

  tests/support/scripts/focus_hosts.py [--root DIR] [--table PATH...] [--summary]
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sources  # noqa: E402
import walk_sites  # noqa: E402

ROOTS = ("controls", "framework", "foundation", "webcontrols", "services", "demos", "app")

# Scroll state: a position or offset of the class's own, or a bar's value.
SCROLL = re.compile(
    r"\b(?:\w*[sS]croll(?:Position|Offset|Pos|X|Y)\w*|\w*[sS]crolled?_|shownScroll|scroll)\b(?!\s*::)"
    r"|\b\w*(?:[bB]ar|[sS]croll\w*|vert|horz|vertical|horizontal|scroller)_?\s*(?:->|\.)\s*Value\s*\(\s*\)")
# A move of a child: a receiver's place set, or a move helper the class has.
MOVE = re.compile(r"(\b\w+(?:\(\))?|\])\s*(?:->|\.)\s*(?:Top|Left|move|setGeometry|MoveTo)\s*\(\s*[^)\s]"
                  r"|\bmoveChild\s*\(")
# The host's own scroll bars, which stand still while the content scrolls.
BAR = re.compile(r"bar|vert|horz|horizontal|vertical|scroll|^this$", re.I)

# Classes the search finds that hold no control a Tab reaches out of view:
# each with why. A name here that the search no longer finds, or that has
# rows in the table, fails the check.
NOT_A_HOST = {
    "DesktopListBox": "its only child the scroll moves is its own cell editor, which EditCellAt makes on the "
                      "cell it edits, after scrolling that row into view, and focuses there; Tab, Return and the "
                      "focus leaving end the edit, so no Tab reaches it",
    "KestovaPropertyList": "places its editing windows (windows of their own, not children) at the row edited",
    "wndPLEditList": "places its list at (0, 0) and scrolls the list's rows to the value, not a control",
    "windowVuvOzodorav": "centres its event editor, a window of its own, over itself",
}


def functions(src):
    text = walk_sites.strip(sources.read(src))
    return text, walk_sites.functions_of(src, text)


def calls(body):
    return {m.group(2) for m in walk_sites.CALL.finditer(body)}


def hosts_of(src):
    """(class, line, function) of each function of the source that moves a
    child by a place its scroll state decides."""
    text, fns = functions(src)
    by_name = {}
    for fn in fns:
        by_name.setdefault(fn.name, []).append(fn)
    reads = {id(fn): bool(SCROLL.search(fn.body())) for fn in fns}

    def reads_scroll(fn):
        # In the function, or in a function of the file it calls.
        if reads[id(fn)]:
            return True
        return any(reads[id(g)] for name in calls(fn.body()) for g in by_name.get(name, ()) if g is not fn)

    found = []
    for fn in fns:
        moves = [m for m in MOVE.finditer(fn.body()) if not (m.group(1) and BAR.search(m.group(1)))]
        if not moves:
            continue
        # A move whose place a caller in the file works out from the scroll.
        callers = [g for g in fns if fn.name in calls(g.body()) and g is not fn]
        if reads_scroll(fn) or any(reads_scroll(g) for g in callers):
            found.append((fn.cls, fn.lines[0], fn.name))
    return found


def sites(root):
    found = {}
    for top in ROOTS:
        for src in sorted((root / top).rglob("*")):
            if src.suffix not in (".cpp", ".h"):
                continue
            for cls, line, name in hosts_of(src):
                # A class's hidden half (its Impl) is the class.
                if cls == "Impl":
                    cls = src.stem
                found.setdefault(cls, []).append("%s:%d %s" % (src.relative_to(root), line, name))
    return found


def named_in(paths):
    names = set()
    for path in paths:
        for f in sources.files_of(path):
            names.update(re.findall(r'"(\w+)"', sources.read(f)))
    return names


def main():
    args = sources.command_line("--table*", "--summary")
    root = pathlib.Path(args.root)
    found = sites(root)
    if args.table is None:
        for cls in sorted(found):
            mark = "  (not a host: %s)" % NOT_A_HOST[cls] if cls in NOT_A_HOST else ""
            print("%s%s" % (cls, mark))
            if not args.summary:
                for where in found[cls]:
                    print("    " + where)
        return 0
    rows = named_in([root / t for t in args.table])
    bad = 0
    for cls in sorted(found):
        if cls in NOT_A_HOST:
            continue
        if cls not in rows:
            print("no row: %s (%s)" % (cls, "; ".join(found[cls])))
            bad += 1
    for cls in sorted(NOT_A_HOST):
        if cls not in found:
            print("NOT_A_HOST names %s, which the search no longer finds" % cls)
            bad += 1
        elif cls in rows:
            print("NOT_A_HOST names %s, which has rows now" % cls)
            bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
