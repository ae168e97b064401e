#!/usr/bin/env python3
"""Lists every raise of a program's handler in controls/, framework/ and
webcontrols/: each class's event members (fw::Event<...> Name;) and, for each,
the lines of its folder's sources that raise it (a call Name(...), one on
another object of the class, x->Name(...), or the event handed to a helper
that raises it, helper(..., Name, ...), RaiseOver(..., Name, ...) among
them; not to one that only asks whether it is followed). With --table PATH..., lists instead the classes
with a raise site that no row of the tables names (files, or folders of .cpp
files; a row is named "Class_Event", as in tests/controls/raisesclosed), and
exits 1 if there is one.

  tests/support/scripts/raise_sites.py [--root DIR] [--table PATH...] [--summary]
"""

import functools
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sources  # noqa: E402

ROOTS = ("controls", "framework", "webcontrols")
EVENT = re.compile(r"(?:\bfw::|(?<![\w:]))Event<")
CLASS = re.compile(r"^class\s+(?:\w+\s+)?(\w+)\b[^;]*$")
# Functions handed an event only to ask whether anything follows it.
QUERIES = {"bool", "is", "heard", "handled"}


def events_of(header):
    """(class, event) for every event member the header declares."""
    text = sources.read(header)
    found = []
    pos = 0
    lines = text.splitlines(keepends=True)
    offsets = []
    for line in lines:
        offsets.append(pos)
        pos += len(line)
    classes = []  # (offset, name)
    for i, line in enumerate(lines):
        m = CLASS.match(line)
        if m and "{" in line or (m and i + 1 < len(lines) and lines[i + 1].strip().startswith("{")):
            classes.append((offsets[i], m.group(1)))
    for m in EVENT.finditer(text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"<": 1, ">": -1}.get(text[i], 0)
            i += 1
        name = re.match(r"\s*(\w+)\s*[;{=]", text[i:])
        if not name:
            continue
        current = None
        for off, cls in classes:
            if off <= m.start():
                current = cls
        found.append((current or header.stem, name.group(1)))
    return found


@functools.lru_cache(maxsize=None)
def sources_of(folder):
    """A folder's sources and their lines, read once for all its events."""
    return tuple((src, sources.read(src).splitlines()) for src in sources.files_of(folder, deep=False))


def raise_sites(folder, event):
    name = re.escape(event)
    # Raised by the control itself (Name(...)), on another object of its
    # class (x->Name(...), x.Name(...)), or handed to a helper that raises
    # it (helper(..., Name, ...), RaiseOver(control, Name, ...)).
    call = re.compile(r"(?<![\w.>:])%s\s*\(" % name)
    member = re.compile(r"->%s\s*\(" % name)
    handed = re.compile(r"(\w+)\s*\((?:[^()]*,)?\s*&?%s\s*[,)]" % name)
    sites = []
    for src, lines in sources_of(folder):
        for n, line in enumerate(lines, 1):
            # Every pattern names the event: a line without it raises nothing.
            if event not in line:
                continue
            code = line.split("//")[0]
            if EVENT.search(code):
                continue
            helper = any(h.group(1) not in QUERIES and not h.group(1).endswith("Implemented")
                         for h in handed.finditer(code))
            if call.search(code) or member.search(code) or helper:
                sites.append("%s:%d" % (src.as_posix(), n))
    return sites


def main():
    args = sources.command_line("--table", "--summary")
    root = pathlib.Path(args.root)
    rows = {}
    for top in ROOTS:
        for header in sorted((root / top).rglob("*.h")):
            for cls, event in events_of(header):
                sites = raise_sites(header.parent, event)
                if sites:
                    rows.setdefault(cls, []).append((event, [pathlib.Path(s).relative_to(root).as_posix() for s in sites]))
    table = None
    if args.table:
        table = sources.table_text(pathlib.Path(given) for given in args.table)
    missing = []
    for cls in sorted(rows):
        if table is not None and not re.search(r"\"%s_" % re.escape(cls), table):
            missing.append(cls)
        if args.summary:
            print("%s: %s" % (cls, " ".join("%s(%d)" % (e, len(s)) for e, s in rows[cls])))
        elif table is None:
            for event, sites in rows[cls]:
                print("%s %s %s" % (cls, event, " ".join(sites)))
    if table is not None:
        for cls in missing:
            print("no row: %s" % cls)
        print("%d classes raise, %d without a row" % (len(rows), len(missing)), file=sys.stderr)
        return 1 if missing else 0
    print("%d classes, %d events, %d raise sites" % (
        len(rows), sum(len(v) for v in rows.values()), sum(len(s) for v in rows.values() for _, s in v)), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
