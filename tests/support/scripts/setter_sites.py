#!/usr/bin/env python3
"""Lists the setters of controls/, foundation/ and webcontrols/ that return at
once on the value they hold, and the setters and adders that take a
program's picture.

A setter is a method Name(one parameter) with a capital first letter. It
compares when it stores through the kit's setProperty without Always (the
control kit's or the item kit's, which return on an equal value), through a
helper of its own class that does so, or returns early on a test of its
parameter against a field (x_ == value, value == x_, x_ != value guarding the
rest). A picture is compared by the kits as the same object not drawn into
since (HeldPictures), which the script does not tell apart: a picture setter
through setProperty is listed as comparing like any other.

  --compares          every comparing setter: path:line Class.Name how
  --pictures          every setter or adder of a program's picture: path:line Class.Name
  --summary           the counts, by how a setter compares
  --table PATH...     checks the tables of tests/controls/setters: every setter
                      of a program's picture has a row of the pictures table
                      ("Class_Name", or named as shown by another row), and
                      no setter named by a row of the own-value table
                      (OwnValue{"Class_Name", ...}) returns on its own value;
                      lists what fails, exits 1

  tests/support/scripts/setter_sites.py [--root DIR] [--compares | --pictures | --summary | --table PATH...]
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sources  # noqa: E402

ROOTS = ("controls", "foundation", "webcontrols")
# A web control hands a picture to its page when it is set; the pictures
# that a paint draws are the drawn controls'.
PICTURE_ROOTS = ("controls", "foundation")
PICTURE = re.compile(r"^(?:const\s+)?(?:fw::)?(?:Ref<(?:fw::)?Picture>|PictureRef)\s*&?\s*\w+$")
CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?(?::[^{;()]*)?\{")
DEFINITION = re.compile(
    r"\bvoid\s+(?:(\w+)::)?(?:(\w+)::)?([A-Z]\w*)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?(?:final\s*)?\{")
HELPER = re.compile(r"\b(?:bool|void)\s+(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?\{")
FIELD_TEST = r"(?:\w+_|\w+\(\))"


def strip(text):
    """The text without comments and string contents, offsets kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        two = text[i:i + 2]
        if two == "//":
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif two == "/*":
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text[i] == '"' and (i == 0 or text[i - 1] not in "'\\"):
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append('"' + " " * (min(j, n) - i - 1) + '"')
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def body(text, brace):
    """The text from the brace at `brace` to its match."""
    return text[brace:sources.match_close(text, brace)]


def classes_at(text):
    """(start, end, name) of every class body in the text."""
    spans = []
    for m in CLASS.finditer(text):
        b = body(text, m.end() - 1)
        spans.append((m.end() - 1, m.end() - 1 + len(b), m.group(1)))
    return spans


def enclosing(spans, pos):
    inner = None
    for start, end, name in spans:
        if start < pos < end and (inner is None or start > inner[0]):
            inner = (start, end, name)
    return inner[2] if inner else None


def statements(b):
    return [s.strip() for s in re.split(r";", b)]


def uses_always(statement):
    return "Always" in statement


class Sources:
    def __init__(self, root):
        self.root = root
        self.files = sorted(p for r in ROOTS for p in (root / r).rglob("*") if p.suffix in (".h", ".cpp"))
        self.text = {p: strip(sources.read(p)) for p in self.files}
        self.spans = {p: classes_at(t) for p, t in self.text.items()}
        self._helpers = {}

    def family(self, path):
        """The sources a class's helpers may live in: the file and its pair."""
        stem = path.with_suffix("")
        return [p for p in (stem.with_suffix(".h"), stem.with_suffix(".cpp")) if p in self.text] or [path]

    def helpers(self, path):
        """name -> whether it compares, for the helpers of the file's pair."""
        key = tuple(self.family(path))
        if key not in self._helpers:
            found = {}
            for p in key:
                t = self.text[p]
                for m in HELPER.finditer(t):
                    name, params = m.group(1), m.group(2)
                    if name[0].isupper() or name == "setProperty" or "," not in params:
                        continue
                    b = body(t, m.end() - 1)
                    found[name] = found.get(name, False) or compares_in(b, found, params) is not None
            self._helpers[key] = found
        return self._helpers[key]


def compares_in(b, helpers, params):
    """How the body returns early on a value held, or None. A store through
    the kit that the rest of the body does not depend on skips only its
    repaint: that setter does its work on its own value, and is not listed."""
    names = [re.search(r"(\w+)\s*$", p.strip()).group(1) for p in params.split(",") if re.search(r"\w\s*$", p.strip())]
    value = names[-1] if names else None
    if value and re.search(r"\bif\s*\(\s*(?:%s\s*==\s*%s|%s\s*==\s*%s)\s*\)\s*return\b" % (FIELD_TEST, value, value, FIELD_TEST), b):
        return "explicit"
    if value and len(names) > 1 and re.search(r"\bif\s*\(\s*(?:%s\s*==\s*%s|%s\s*==\s*%s)\s*\)\s*return\b" % (names[0], value, value, names[0]), b):
        return "explicit"
    inner = b.strip()[1:-1] if b.strip().startswith("{") else b
    parts = [x.strip() for x in re.split(r";", inner)]
    for i, stmt in enumerate(parts):
        for call in re.finditer(r"\b(setProperty|\w+)\s*\(", stmt):
            name = call.group(1)
            kit = name == "setProperty"
            if not (kit or helpers.get(name)) or uses_always(stmt):
                continue
            how = "setProperty" if kit else "helper " + name
            # The store's answer guards the rest: the work is skipped too.
            if re.search(r"\bif\s*\(\s*!?\s*%s\s*\(" % name, stmt):
                return how + " guarding"
            # Nothing after the store: the setter is the store and its repaint.
            if not any(parts[i + 1:]):
                return how
    return None


def setters(src):
    """(path, line, class, name, params, body) of every setter definition."""
    for p, t in src.text.items():
        for m in DEFINITION.finditer(t):
            owner = m.group(2) or m.group(1)
            name, params = m.group(3), m.group(4).strip()
            if not params or params == "void" or "," in params:
                continue
            if not owner:
                owner = enclosing(src.spans[p], m.start())
            if not owner:
                continue
            line = t.count("\n", 0, m.start()) + 1
            yield p, line, owner, name, params, body(t, m.end() - 1)


def comparing(src):
    for p, line, owner, name, params, b in setters(src):
        how = compares_in(b, src.helpers(p), params)
        if how:
            yield p, line, owner, name, how


ADDER = re.compile(r"\b(?:virtual\s+)?\w[\w:<>]*\s+(Add\w*|Insert\w*)\s*\(([^()]*)\)")


def picture_holders(src):
    seen = set()
    drawn = lambda p: p.relative_to(src.root).parts[0] in PICTURE_ROOTS
    for p, line, owner, name, params, b in setters(src):
        if drawn(p) and PICTURE.match(params) and (owner, name) not in seen:
            seen.add((owner, name))
            yield p, line, owner, name
    # Declared here, defined elsewhere, or of more parameters: setters and
    # adders of a picture.
    for p, t in src.text.items():
        if p.suffix != ".h" or not drawn(p):
            continue
        for m in re.finditer(r"\b(?:virtual\s+)?void\s+([A-Z]\w*)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?[;{]", t):
            name, params = m.group(1), m.group(2).strip()
            owner = enclosing(src.spans[p], m.start())
            pieces = [x.strip() for x in params.split(",")] if params else []
            adder = re.match(r"(Add|Insert)", name) is not None
            # One picture, a picture at an index (RowPicture(row, picture)),
            # or an item made of one.
            takes = (adder and any(PICTURE.match(x) for x in pieces)) or (
                pieces and PICTURE.match(pieces[-1]) and len(pieces) <= 2)
            # A painter's helper draws a picture it is handed; it keeps none.
            takes = takes and not any("Graphics" in x for x in pieces)
            if owner and takes and (owner, name) not in seen:
                seen.add((owner, name))
                yield p, t.count("\n", 0, m.start()) + 1, owner, name


def rows_of(paths, root):
    """The names the tables hold: every "Class_Name" text (rows of the
    pictures table and the setters it names as shown by another row), and
    the rows of the own-value table (OwnValue{"Class_Name", ...})."""
    named, own = set(), set()
    for path in paths:
        p = pathlib.Path(path)
        p = p if p.is_absolute() else root / p
        for f in sources.files_of(p, deep=False):
            text = sources.read(f)
            named |= set(re.findall(r'"([A-Z]\w*?_[A-Z]\w*)"', text))
            own |= set(re.findall(r'OwnValue\{\s*"(\w+?_\w+)"', text))
    return named, own


def main():
    args = sources.command_line("--compares", "--pictures", "--summary", "--table",
                                root=pathlib.Path(__file__).resolve().parents[3])
    root = pathlib.Path(args.root)
    src = Sources(root)
    rel = lambda p: p.relative_to(root).as_posix()

    if args.table:
        pictures, own = rows_of(args.table, root)
        bad = []
        for p, line, owner, name in picture_holders(src):
            if f"{owner}_{name}" not in pictures:
                bad.append(f"{rel(p)}:{line}: {owner}.{name} takes a program's picture and has no row")
        for p, line, owner, name, how in comparing(src):
            if f"{owner}_{name}" in own and "Picture" not in name and not name.endswith(("Icon", "Image")):
                bad.append(f"{rel(p)}:{line}: {owner}.{name} returns on its own value ({how}) but its row says it acts")
        for line in bad:
            print(line)
        return 1 if bad else 0
    if args.pictures:
        for p, line, owner, name in picture_holders(src):
            print(f"{rel(p)}:{line}: {owner}.{name}")
        return 0
    found = list(comparing(src))
    if args.summary:
        by = {}
        for *_, how in found:
            kind = ("helper" if how.startswith("helper") else how.split()[0]) + (
                " guarding its work" if how.endswith("guarding") else "")
            by[kind] = by.get(kind, 0) + 1
        print(f"{len(found)} setters return on the value they hold: " +
              ", ".join(f"{n} {k}" for k, n in sorted(by.items())))
        print(f"{sum(1 for _ in picture_holders(src))} setters or adders take a program's picture")
        return 0
    for p, line, owner, name, how in found:
        print(f"{rel(p)}:{line}: {owner}.{name} {how}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
