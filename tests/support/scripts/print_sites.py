#!/usr/bin/env python3
"""Every function that prints or exports into a file a user names has a row.

The framework's ways to a user's file for a print or an export are a print
job (PrinterSetup.ShowPrinterDialog), PDFDocument.Save, the HTML viewer's
Print and PrintToPDF, and Picture.Save. This finds every function of the
controls, the web controls and the demonstration windows that calls one of
them, and the framework's own, and fails naming each one that no row of the
full-disk table (--table) covers: a row names what it covers as a quoted
"Class::Method".
"""

import argparse
import os
import re
import sys

# The framework's own, each a row of its own.
FRAMEWORK = ["PDFDocument::Save", "DesktopHTMLViewer::Print", "DesktopHTMLViewer::PrintToPDF", "Picture::Save"]

# Calls of the framework's ways in (a definition has no "->" or "." before
# its name). Save with an argument: the path or the file (a cache's Save
# takes none).
CALLS = re.compile(r"ShowPrinterDialog\s*\(|(->|\.)\s*(Print|PrintToPDF)\s*\(|(->|\.)\s*Save\s*\(\s*[^)\s]")
# A function's definition opening at the start of a line.
DEFINITION = re.compile(r"^[A-Za-z_][\w:<>,\s\*&]*?\b([A-Za-z_]\w*::~?[A-Za-z_]\w*)\s*\(")
FOLDERS = ["controls", "webcontrols", "demos", "app", "services", "foundation"]


def callers(root):
    found = {}
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if d not in ("generator", "node_modules")]
            for name in sorted(files):
                if not name.endswith(".cpp"):
                    continue
                path = os.path.join(base, name)
                function = None
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        definition = DEFINITION.match(line)
                        if definition:
                            function = definition.group(1)
                        code = line.split("//", 1)[0]
                        if function and CALLS.search(code):
                            found.setdefault(function, f"{os.path.relpath(path, root)}:{number}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--table", required=True)
    args = parser.parse_args()
    with open(os.path.join(args.root, args.table), encoding="utf-8") as table:
        covered = set(re.findall(r'"([A-Za-z_]\w*::~?[A-Za-z_]\w*)"', table.read()))
    sites = {name: "framework" for name in FRAMEWORK}
    sites.update(callers(args.root))
    missing = sorted(name for name in sites if name not in covered)
    for name in missing:
        print(f"{sites[name]}: {name} prints or exports into a user's file and no row of {args.table} covers it")
    print(f"{len(sites)} functions print or export into a user's file; {len(missing)} without a row")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
