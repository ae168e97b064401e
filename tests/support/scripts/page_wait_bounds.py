#!/usr/bin/env python3
"""Lists every wait of the tests that drive a page (a web control's, a
demonstration window's, the HTML viewer's; or a header of tests that do)
that is given a fixed bound: a
wait that a condition ends (WaitFor, WaitUntil, HoverUntil and the tests'
own wrappers of them, a synchronous page call) called with a bound of its
own, or a wrapper whose bound defaults to a number. A page answers through
its own processes, which a machine with every core busy runs late by any
amount, so such a wait has no bound shorter than the test program's own
(kestova::test::TestWaitMilliseconds, tests/support/Wait.h, the default of
every wait there). Left out: a wait the test expects to run out
(EXPECT_FALSE / ASSERT_FALSE around it, a comparison of its answer with
false, a page call expected to throw) and a pause (a condition that never holds, or a wait whose answer
nothing reads): a stretch of time the test lets pass, not a bound.

With --check, exits 1 when there is one.

  tests/support/scripts/page_wait_bounds.py [--root DIR] [--check]
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sources  # noqa: E402

# A test file drives a page when it names any of these.
PAGE = re.compile(r"WebPageTest|HTMLViewer|KestovaWebUIControl|ExecuteJavaScript|isReady\(\)|ReallyReady\(\)|"
                  r"WaitReady\(|WebWindow|evalPage|PageRun")
# Waits that a condition ends, by name, and where their bound stands: the
# argument after the condition (or after the script of a page call). A name
# the file defines itself with a bound parameter is a wrapper of one.
WAITS = {
    "WaitFor": 1, "WaitUntil": 1, "waitFor": 1, "waitUntil": 1, "pageSettles": 1, "HoverUntil": 4,
    "ExecuteJavaScriptSyncValue": 1, "ExecuteJavaScriptSync": 1,
}
THE_BOUND = "TestWaitMilliseconds"
# A function's definition or declaration, with its parameters.
DEFINITION = re.compile(r"\b(?:inline\s+|static\s+)*(?:bool|void|fw::Variant|QString|auto)\s+([\w:]*\w)\s*\(([^;{]*)\)\s*"
                        r"(?:const\s*)?[{;]")
# A fixed bound: a number, or a constant (kWait, boards::kWait); a bound
# handed on (a parameter, what is left of a deadline) is the caller's.
FIXED = re.compile(r"[\d\s*+\-()]+|(\w+::)*k[A-Z]\w*")
DEFAULTED = re.compile(r"\bint\s+(\w*(?:milliseconds|ms|Ms|timeout|Timeout)\w*)\s*=\s*([^,)]+)")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    out = []
    for line in text.split("\n"):
        # A line comment, not a "//" inside a string.
        code, quoted, i = [], None, 0
        while i < len(line):
            c = line[i]
            if quoted:
                if c == "\\":
                    code.append(line[i:i + 2])
                    i += 2
                    continue
                if c == quoted:
                    quoted = None
            elif c in "\"'":
                quoted = c
            elif line.startswith("//", i):
                code.append(" " * (len(line) - i))  # the same length: places stay the file's
                break
            code.append(c)
            i += 1
        out.append("".join(code))
    return "\n".join(out)


def arguments(text, open_paren):
    """The top-level arguments of the call whose '(' stands at open_paren,
    and the index past its ')'."""
    depth, i, start, args, quoted = 0, open_paren, open_paren + 1, [], None
    while i < len(text):
        c = text[i]
        if quoted:
            if c == "\\":
                i += 2
                continue
            if c == quoted:
                quoted = None
        elif c in "\"'":
            quoted = c
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[start:i])
                return args, i + 1
        elif c == "," and depth == 1:
            args.append(text[start:i])
            start = i + 1
        i += 1
    return args, i


def expected_to_run_out(text, at, end, args):
    before = text[max(0, at - 60):at]
    if re.search(r"(EXPECT_FALSE|ASSERT_FALSE)\s*\(\s*[\w:]*$", before):
        return True
    # A call the test expects to time out.
    if re.search(r"(EXPECT_THROW|ASSERT_THROW|EXPECT_ANY_THROW)\s*\([^;]*$", before):
        return True
    # A pause: a condition that never holds, or a wait whose answer nothing
    # reads (the statement is the call alone).
    if args and re.fullmatch(r"\s*\[[^\]]*\]\s*(\(\s*\))?\s*\{\s*return\s+false\s*;\s*\}\s*", args[0]):
        return True
    starts = re.search(r"(^|[;{}]|\belse)\s*([\w:]+::)?(\w+\.|\w+->)?$", text[max(0, at - 80):at])
    return starts is not None and re.match(r"\s*;", text[end:]) is not None


def page_files(root):
    """The test sources that drive a page: by what they name, or by a test
    header they include that does."""
    texts = {}
    for path in sorted((root / "tests").rglob("*")):
        if path.suffix in (".cpp", ".h") and path.is_file():
            texts[path] = sources.read(path)
    includes = {path: {root / m for m in re.findall(r'#include\s+"(tests/[^"]+)"', text)} for path, text in texts.items()}
    page = {path for path, text in texts.items() if PAGE.search(text)}
    grown = True
    while grown:
        more = {path for path in texts if path not in page and includes[path] & page}
        page |= more
        grown = bool(more)
    return [(path, texts[path]) for path in sorted(page)]


def sites(root):
    found = []
    for path, raw in page_files(root):
        text = strip_comments(raw)
        line_of = lambda i: text.count("\n", 0, i) + 1  # noqa: E731
        waits = dict(WAITS)
        for m in DEFINITION.finditer(text):
            name, params = m.group(1), m.group(2)
            d = None
            for index, param in enumerate(arguments("(" + params + ")", 0)[0]):
                d = DEFAULTED.search(param)
                if d:
                    break
            name = name.split("::")[-1]
            if d and name not in ("RunEventsFor", "settle"):
                if FIXED.fullmatch(d.group(2).strip()):
                    at = m.start(2) + params.index(param) + d.start(2)
                    found.append((path, line_of(m.start()), "%s defaults its bound to %s" % (name, d.group(2).strip()),
                                  (at, at + len(d.group(2).rstrip()))))
                waits.setdefault(name, index)
        call = re.compile(r"(?<![\w])(%s)\s*\(" % "|".join(sorted(waits, key=len, reverse=True)))
        for m in call.finditer(text):
            # A definition or a declaration is no call.
            if re.search(r"(bool|void|Variant|QString|auto)\s+[\w:]*$", text[max(0, m.start() - 40):m.start()]):
                continue
            args, end = arguments(text, m.end() - 1)
            bound_at = waits[m.group(1)]
            if len(args) <= bound_at:
                continue
            bound = args[bound_at].strip()
            if not FIXED.fullmatch(bound) or expected_to_run_out(text, m.start(), end, args):
                continue
            if re.search(r"\)\s*(==|!=)\s*false", text[end:end + 12]):
                continue
            # Where the bound's text stands, its white space aside.
            begin = m.end()
            for a in args[:bound_at]:
                begin += len(a) + 1
            raw_bound = args[bound_at]
            begin += len(raw_bound) - len(raw_bound.lstrip())
            found.append((path, line_of(m.start()), "%s(..., %s)" % (m.group(1), " ".join(bound.split())),
                          (begin, begin + len(bound))))
    return found


def main():
    args = sources.command_line("--check")
    root = pathlib.Path(args.root)
    found = sites(root)
    for path, line, what, _ in found:
        print("%s:%d: %s" % (path.relative_to(root).as_posix(), line, what))
    print("%d waits of page tests with a fixed bound" % len(found), file=sys.stderr)
    return 1 if args.check and found else 0


if __name__ == "__main__":
    sys.exit(main())
