#!/usr/bin/env python3
"""Lists the guards around waits in controls/, framework/, webcontrols/ and
demos/ that only kept memory safe, now that nothing is freed inside a wait
(framework/core/FreeAfterWaits.h):

  helper  every WaitOver whose lambda only calls a member helper of the same
          class (not a program's event, not an overridable operation, not a
          call on another object such as a menu, a dialog or a page), with
          whether that helper raises through RaiseOver or WaitOver ("over"),
          raises an event directly ("direct"), calls a helper that does
          ("via"), or raises nothing of its class ("none"); a property's
          setter (a member with a getter of its name) is listed as "setter",
          a wait that stays (the setter keeps its form);
  hold    every QPointer hold of the control itself that a function asks
          after it raised (through RaiseOver or WaitOver, a handler's guard,
          an overridable operation or an event), with the lines that ask it:
          "memory" when each such line asks a wait's .gone or the control's
          close as well, so the hold adds nothing; "asked" when a line asks
          the hold alone, which no longer tells a close (the memory stands).
          A hold captured by a deferred call (a timer's, a paint's) is
          no wait's guard and is left out.

  tests/support/scripts/wait_guards.py [--root DIR] [--summary]
"""

import argparse
import pathlib
import re
import sys

ROOTS = ("controls", "framework", "webcontrols", "demos")
EVENT = re.compile(r"(?:\bfw::|(?<![\w:]))Event<")
WAIT = re.compile(r"\b(?:fw::)?WaitOver\(")
RAISE = re.compile(r"\b(?:fw::)?(?:RaiseOver|WaitOver)\(")
RAISES_ANY = re.compile(r"\b(?:fw::)?(?:RaiseOver|WaitOver|Barrier::Guard\w*)\(|(?<![\w.])(?:q->)?on[A-Z]\w*\(")
DEFINITION = re.compile(r"^[\w:<>,&*\s]*?\b(\w+)::(~?\w+)\s*\(", re.M)
HOLD = re.compile(r"QPointer<[^>]+>\s+(\w+)\s*[({]\s*(?:this|q)\s*[)}]")
LOOP = re.compile(r"\b(?:exec|ShowModal|PopUp|popup)\s*\(")
CALL = re.compile(r"^(?:return\s+)?(\w+)\s*\((.*)\)\s*;?\s*$", re.S)


def strip_comments(text):
    """The text with comments and string contents blanked, offsets kept."""
    out = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)
    out = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), out, flags=re.S)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', out)


def matching(text, i, open_ch, close_ch):
    """Index just past the bracket that closes the one at i."""
    depth = 0
    while i < len(text):
        if text[i] == open_ch:
            depth += 1
        elif text[i] == close_ch:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


class Folder:
    """A folder's sources: its events, overridable operations and member bodies."""

    def __init__(self, folder):
        self.files = {p: strip_comments(p.read_text(encoding="utf-8", errors="replace"))
                      for p in sorted(folder.glob("*.cpp")) + sorted(folder.glob("*.h"))}
        self.events, self.virtuals, self.getters = set(), set(), set()
        for path, text in self.files.items():
            if path.suffix != ".h":
                continue
            for m in EVENT.finditer(text):
                end = matching(text, m.end() - 1, "<", ">")
                name = re.match(r"\s*(\w+)\s*[;{=]", text[end:])
                if name:
                    self.events.add(name.group(1))
            for m in re.finditer(r"\bvirtual\b[^;{()]*?\b(\w+)\s*\(", text):
                self.virtuals.add(m.group(1))
            for m in re.finditer(r"\b(\w+)\(\)\s*const\b", text):
                self.getters.add(m.group(1))
        self.bodies = {}  # (class, member) -> [(path, offset, body)]
        for path, text in self.files.items():
            for m in DEFINITION.finditer(text):
                close = matching(text, text.index("(", m.end() - 1), "(", ")")
                rest = re.match(r"[^;{]*\{", text[close:])
                if not rest or re.search(r"\b(if|for|while|switch|return)\b", text[m.start():m.end()]):
                    continue
                start = close + rest.end() - 1
                body = text[start:matching(text, start, "{", "}")]
                self.bodies.setdefault((m.group(1), m.group(2)), []).append((path, m.start(), body))

    def enclosing(self, path, offset):
        """(class, member, body start, body) of the definition around offset."""
        best = None
        for (cls, member), defs in self.bodies.items():
            for p, start, body in defs:
                at = self.files[p].find(body, start)
                if p == path and at <= offset < at + len(body) and (best is None or at > best[2]):
                    best = (cls, member, at, body)
        return best

    def raises(self, cls, member, seen=None):
        """How member raises: over, direct, via (a helper that raises), none, or unknown."""
        seen = seen or set()
        defs = self.bodies.get((cls, member))
        if not defs:
            return "unknown"
        seen.add(member)
        verdict = "none"
        for _, _, body in defs:
            if RAISE.search(body):
                return "over"
            for name in self.events:
                if re.search(r"(?<![\w.>:])%s\s*\(" % re.escape(name), body):
                    verdict = "direct"
            if verdict == "none":
                for call in re.finditer(r"(?<![\w.>:])(\w+)\s*\(", body):
                    name = call.group(1)
                    if name in seen or (cls, name) not in self.bodies:
                        continue
                    if self.raises(cls, name, seen) in ("over", "direct", "via"):
                        verdict = "via"
                        break
        return verdict


def helper_waits(root, folder, info):
    rows = []
    for path, text in info.files.items():
        for m in WAIT.finditer(text):
            args = text[m.end():matching(text, m.end() - 1, "(", ")") - 1]
            lam = re.search(r"\[[^\]]*\]\s*(?:\([^)]*\))?\s*(?:->\s*[\w:<>]+\s*)?\{", args)
            if not lam:
                continue
            body = args[lam.end():matching(args, lam.end() - 1, "{", "}") - 1].strip()
            call = CALL.match(body)
            if not call or ";" in call.group(2) or "{" in call.group(2):
                continue
            name = call.group(1)
            around = info.enclosing(path, m.start())
            if not around:
                continue
            cls = around[0]
            if name in info.events or name in info.virtuals or name.startswith("on") and name[2:3].isupper():
                continue
            if (cls, name) not in info.bodies:
                continue
            if any(LOOP.search(body) for _, _, body in info.bodies[(cls, name)]):
                continue  # the helper is the wait: a menu, a dialog, a loop
            # A property's setter keeps its form: its caller waits around it.
            kind = "setter" if name in info.getters and call.group(2).strip() else "helper"
            rows.append((kind, "%s:%d" % (path.relative_to(root).as_posix(), line_of(text, m.start())),
                         "%s::%s" % (cls, name), info.raises(cls, name)))
    return rows


def holds(root, info):
    rows = []
    for path, text in info.files.items():
        for m in HOLD.finditer(text):
            around = info.enclosing(path, m.start())
            name = m.group(1)
            if not around or not (RAISES_ANY.search(around[3]) or any(
                    re.search(r"(?<![\w.>:])%s\s*\(" % re.escape(e), around[3]) for e in info.events)):
                continue
            if re.search(r"\[[^\]]*\b%s\b[^\]]*\]" % re.escape(name), around[3]):
                continue
            asks = [a for a in re.finditer(r"(?<![\w.])%s\b(?!\s*[({])" % re.escape(name), around[3])]
            lines = []
            memory = True
            for a in asks:
                line_start = around[3].rfind("\n", 0, a.start()) + 1
                line_end = around[3].find("\n", a.end())
                line = around[3][line_start:line_end if line_end >= 0 else None]
                lines.append(line_of(text, around[2] + a.start()))
                if not re.search(r"\.gone|closed|Closed|IsClosed", line):
                    memory = False
            rows.append(("hold", "%s:%d" % (path.relative_to(root).as_posix(), line_of(text, m.start())),
                         "%s::%s %s" % (around[0], around[1], name),
                         ("memory" if memory and lines else "asked") + " " + ",".join(map(str, lines))))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=".")
    ap.add_argument("--summary", action="store_true")
    args = ap.parse_args()
    root = pathlib.Path(args.root)
    rows = []
    folders = sorted({p.parent for top in ROOTS for p in (root / top).rglob("*.cpp")})
    for folder in folders:
        info = Folder(folder)
        rows += helper_waits(root, folder, info) + holds(root, info)
    per = {}
    for kind, site, what, verdict in rows:
        if kind != "setter":
            per.setdefault(site.rsplit("/", 1)[0], [0, 0])[kind == "hold"] += 1
        if not args.summary:
            print("%s %s %s %s" % (kind, site, what, verdict))
    if args.summary:
        for folder in sorted(per, key=lambda f: -sum(per[f])):
            print("%s: %d helper, %d hold" % (folder, *per[folder]))
    helpers = [r for r in rows if r[0] == "helper"]
    print("%d setter waits (kept); " % sum(1 for r in rows if r[0] == "setter"), end="", file=sys.stderr)
    print("%d helper waits (%s); %d holds of the control asked after a raise (%d asked only with a close)" % (
        len(helpers), ", ".join("%s %d" % (v, sum(1 for r in helpers if r[3] == v))
                                for v in ("over", "via", "direct", "none", "unknown")),
        sum(1 for r in rows if r[0] == "hold"),
        sum(1 for r in rows if r[0] == "hold" and r[3].startswith("memory"))), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
