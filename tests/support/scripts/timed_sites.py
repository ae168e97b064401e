#!/usr/bin/env python3
"""Lists every place in controls/, foundation/, framework/, webcontrols/ and
services/ where a control starts something that ends by itself later, and
whose end can raise a program's handler:

  timer     a framework timer's Action (fw::Timer, or a class made from it)
  engine    an animation engine's event (AnimationComplete, AnimationProgress,
            AtKeyframe, QueueEmptied)
  animator  a control or window animator's delegate (OnComplete, OnProgress,
            OnKeyframe)
  later     a delayed call (fw::Timer::CallLater)
  queued    a Qt timer or queued call (QTimer::singleShot, a QTimer's
            timeout, QMetaObject::invokeMethod)
  repeat    Qt's own repeat of a held press on a native range control (its
            valueChanged)

Each site is named Class_site: the class whose code starts it and the
member, key or function its end runs. What the end can raise is found by
following the calls its callback makes, by name, through the functions of
the class's folder, to the raise sites raise_sites.py finds there. A site
whose end raises nothing of the program's is listed with --all only.

With --table PATH..., lists instead the sites that raise and that no row of
the tables names (a row names its site in quotes, "Class_site", followed by
what it ends in, "Class_site_..."), and exits 1 if there is one.

  tests/support/scripts/timed_sites.py [--root DIR] [--all] [--table PATH...]
"""

import functools
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import raise_sites  # noqa: E402
import sources  # noqa: E402
from sources import match_close  # noqa: E402

ROOTS = ("controls", "foundation", "framework", "webcontrols", "services")
# Code that runs no control's timer: the clock and the loop's own machinery,
# files and connections (what they report goes to the object's caller).
SKIP = ("framework/core/", "framework/io/", "framework/web/DesktopHTMLViewer.cpp")
ENGINE_EVENTS = ("AnimationComplete", "AnimationProgress", "AtKeyframe", "QueueEmptied")
NOT_CALLS = {"if", "for", "while", "switch", "return", "catch", "sizeof", "static_cast", "dynamic_cast",
             "const_cast", "reinterpret_cast", "decltype", "alignof", "noexcept", "defined"}


def strip(text):
    """The source with comments and string and character literals blanked,
    lines and offsets kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            if c == '"' and i > 0 and text[i - 1] == "R":
                m = re.match(r'"([^(]*)\(', text[i:])
                end = text.find(")%s\"" % m.group(1), i) if m else -1
                j = n if end < 0 else end + len(m.group(1)) + 2
            else:
                j = i + 1
                while j < n and text[j] != c:
                    j += 2 if text[j] == "\\" else 1
                j += 1
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + c)
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def calls_in(body):
    return {m.group(1) for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", body)} - NOT_CALLS


DEFINITION = re.compile(r"(?:\b(\w+)::)?(~?[A-Za-z_]\w*)\s*\(")


def functions_of(text):
    """(name, start, end) of every function body the source defines: at
    namespace level in a .cpp, and inline in a class."""
    found = []
    i = 0
    for m in DEFINITION.finditer(text):
        if m.start() < i or m.group(2) in NOT_CALLS:
            continue
        close = match_close(text, m.end() - 1, "(", ")")
        rest = re.match(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?(?:->[^{;]*)?"
                        r"(?::[^;{]*(?:\{[^{}]*\}[^;{]*)*)?\{", text[close:])
        if not rest:
            continue
        # A call followed by a block is no definition: the word before the
        # name is a type, or the name stands at the start of its line.
        before = text[:m.start()].rstrip()
        line_start = text.rfind("\n", 0, m.start()) + 1
        if before and before[-1] in "=(,!&|?:+-*/<%^" and before[-1] != ">" and m.start() != line_start:
            if not (before.endswith("::") or before[-1] in "*&"):
                continue
        body_open = close + rest.end() - 1
        end = match_close(text, body_open, "{", "}")
        found.append((m.group(1), m.group(2), body_open, end, m.start()))
        i = end
    return found


@functools.lru_cache(maxsize=None)
def folder_model(folder):
    """The folder's functions (name -> bodies), its raise lines per file and
    the events each function raises itself."""
    root = folder_model.root
    texts = {}
    for src in sources.files_of(folder, deep=False):
        texts[src] = strip(sources.read(src))
    raises = {}  # (file, line) -> event
    for header in sorted(folder.glob("*.h")):
        for cls, event in raise_sites.events_of(header):
            for site in raise_sites.raise_sites(folder, event):
                path, line = site.rsplit(":", 1)
                raises[(pathlib.Path(path).resolve(), int(line))] = "%s.%s" % (cls, event)
    bodies = {}
    own = {}
    for src, text in texts.items():
        lines = [0]
        for k, ch in enumerate(text):
            if ch == "\n":
                lines.append(k + 1)
        for _, name, start, end, _ in functions_of(text):
            body = text[start:end]
            bodies.setdefault(name, []).append(body)
            first = text.count("\n", 0, start) + 1
            last = text.count("\n", 0, end) + 1
            for (path, line), event in raises.items():
                if path == src.resolve() and first <= line <= last:
                    own.setdefault(name, set()).add(event)
    del root
    return texts, bodies, own


def reachable_raises(folder, body):
    """The events a piece of code can raise through the folder's functions."""
    _, bodies, own = folder_model(folder)
    seen, todo, events = set(), list(calls_in(body)), set()
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        events |= own.get(name, set())
        for b in bodies.get(name, []):
            todo.extend(calls_in(b) - seen)
    # Raised straight from the callback.
    for event_name in calls_in(body):
        for es in own.values():
            for e in es:
                if e.endswith("." + event_name):
                    events.add(e)
    return events


def class_spans(text):
    """(name, start, end) of every class or struct the source defines."""
    found = []
    for m in re.finditer(r"\b(?:class|struct)\s+(\w+)\b[^;{()]*\{", text):
        found.append((m.group(1), m.start(), match_close(text, m.end() - 1, "{", "}")))
    return found


def enclosing_class(text, at, src, spans, classes):
    """The class whose member function holds the offset (Class::f), or the
    innermost class defined around it."""
    for cls, _, start, end, head in spans:
        if cls and head <= at < end:
            return cls
    best = None
    for name, start, end in classes:
        if start <= at < end and (best is None or start > best[1]):
            best = (name, start)
    return best[0] if best else src.stem


def callback_after(text, at):
    """The callback expression starting at offset at: a lambda's body, or
    the call it makes."""
    m = re.compile(r"\s*\[").match(text, at)
    if m:
        brace = text.find("{", at)
        return text[brace:match_close(text, brace, "{", "}")] if brace >= 0 else ""
    end = at
    depth = 0
    while end < len(text):
        c = text[end]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif c in ",;" and depth == 0:
            break
        end += 1
    return text[at:end]


def last_word(expr):
    words = re.findall(r"[A-Za-z_]\w*", expr)
    return words[-1] if words else expr


TIMER_TYPE = r"(?:fw::)?(?:Timer|KBTimer)"


@functools.lru_cache(maxsize=None)
def folder_text(folder):
    return "\n".join(strip(sources.read(f)) for f in sources.files_of(folder, deep=False))


def is_timer(folder, var):
    """Whether the folder declares or makes var as a framework timer."""
    text = folder_text(folder)
    v = re.escape(var)
    return bool(re.search(r"(?:Ref|unique_ptr|shared_ptr)<\s*%s\s*>\s+%s\b" % (TIMER_TYPE, v), text) or
                re.search(r"\b%s\s*(?:=|\()\s*(?:fw::)?(?:New|std::make_unique)<\s*%s\s*>" % (v, TIMER_TYPE), text))


def timer_owned(folder, var):
    """Whether every making of the timer (or engine) var names an owner."""
    text = folder_text(folder)
    v = re.escape(var)
    made = re.findall(r"\b%s\s*(?:=|\()\s*(?:fw::)?(?:New|std::make_unique)<\s*(?:%s|KestovaAnimator)\s*>\(\s*(\)?)"
                      % (v, TIMER_TYPE), text)
    return not any(empty for empty in made)


@functools.lru_cache(maxsize=None)
def animators_owned(root):
    """Whether the control and window animators give their engine their
    target as its owner."""
    src = root / "foundation/base/KestovaTargetAnimator.cpp"
    return bool(re.search(r"New<KestovaAnimator>\(\s*target\s*\)", strip(src.read_text(encoding="utf-8"))))


def sites_in(src, text, raw, root):
    rel = src.relative_to(root).as_posix()
    found = []
    spans = functions_of(text)
    classes = class_spans(text)

    def add(kind, at, name, callback, owned=True):
        cls = enclosing_class(text, at, src, spans, classes)
        line = text.count("\n", 0, at) + 1
        found.append({"cls": cls, "kind": kind, "name": name.strip("_") or kind, "where": "%s:%d" % (rel, line),
                      "callback": callback, "folder": src.parent, "owned": owned})

    for m in re.finditer(r"([\w\->.\[\]()]*?)\s*(?:->|\.)\s*Action\s*=(?!=)\s*(?!nullptr)(?=\S)", text):
        var = last_word(m.group(1))
        if not var or not is_timer(src.parent, var):
            continue
        add("timer", m.start(), var, callback_after(text, m.end()), timer_owned(src.parent, var))
    for m in re.finditer(r"\b(\w+)\s*->\s*(%s)\s*=(?!=)\s*(?!nullptr)(?=\S)" % "|".join(ENGINE_EVENTS), text):
        add("engine", m.start(), "%s_%s" % (m.group(1).strip("_"), m.group(2)), callback_after(text, m.end()),
            timer_owned(src.parent, m.group(1)))
    for m in re.finditer(r"\.(OnComplete|OnProgress|OnKeyframe)\s*\(\s*(?!nullptr)(?=\S)", text):
        body = callback_after(text, m.end())
        called = sorted(calls_in(body))
        add("animator", m.start(), "%s_%s" % (m.group(1), called[0] if called else "delegate"), body,
            animators_owned(root))
    for m in re.finditer(r"\bTimer::CallLater\s*\(", text):
        args_end = match_close(text, m.end() - 1, "(", ")")
        args = text[m.end():args_end - 1]
        parts, depth, cur = [], 0, ""
        for c in args:
            if c in "([{<" and not (c == "<" and cur.rstrip().endswith("<")):
                depth += 1
            elif c in ")]}>":
                depth -= 1
            if c == "," and depth == 0:
                parts.append(cur)
                cur = ""
            else:
                cur += c
        parts.append(cur)
        key, target = "later", ""
        if len(parts) >= 4:
            target = parts[1]
            key_at = m.end() + sum(len(p) + 1 for p in parts[:2])
            key_raw = raw[key_at:key_at + len(parts[2])].strip()
            key = key_raw.strip('"') if key_raw.startswith('"') else last_word(key_raw)
        body = parts[-1]
        brace = body.find("{")
        body = body[brace:] if brace >= 0 else body
        # A call on a window or control (a QObject) is dropped once it closes;
        # one on any other object runs whatever became of the window.
        name = target.strip()
        if re.fullmatch(r"[A-Za-z_]\w*", name) and name not in ("this", "self"):
            declared = re.search(r"([\w:]+)\s*\*\s*%s\s*=" % re.escape(name), text)
            if declared:
                target = declared.group(1) + "*"
        owned = "void" not in target and "Object*" not in target.replace("QObject*", "") and bool(name)
        add("later", m.start(), key, body, owned)
    for m in re.finditer(r"\bQTimer::singleShot\s*\(|\bQMetaObject::invokeMethod\s*\(|&QTimer::timeout\s*,", text):
        end = match_close(text, text.find("(", m.start()) if "(" in m.group(0) else m.start(), "(", ")") \
            if "(" in m.group(0) else text.find(";", m.end())
        body = text[m.end():end]
        called = sorted(calls_in(body) - {"Guard", "QPointer", "invokeMethod", "singleShot"})
        # Qt drops a call queued on an object with it; the call itself asks
        # whether the control closed meanwhile.
        add("queued", m.start(), called[0] if called else "queued", body,
            not re.match(r"\s*(?:qApp|app|nullptr)\b", body))
    for m in re.finditer(r"&Q(?:AbstractSlider|ScrollBar|Slider)::valueChanged\s*,", text):
        end = text.find(";", m.end())
        # Qt repeats a held press on its own: the control ends it with the
        # press (DesktopUIControl::watchPartPresses).
        add("repeat", m.start(), "valueChanged", text[m.end():end], "watchPartPresses(" in folder_text(src.parent))
    # A class made from the framework's timer: its onAction is its end.
    for m in re.finditer(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+fw::Timer\b", text):
        cls = m.group(1)
        for other in sorted(src.parent.glob("*.cpp")):
            t = strip(sources.read(other))
            d = re.search(r"\b%s::onAction\s*\(\s*\)\s*\{" % cls, t)
            if d:
                body = t[d.end() - 1:match_close(t, d.end() - 1, "{", "}")]
                owned = bool(re.search(r":\s*fw::Timer\(\s*[^)\s]", t))
                found.append({"cls": cls, "kind": "timer", "name": "onAction",
                              "where": "%s:%d" % (other.relative_to(root).as_posix(), t.count("\n", 0, d.start()) + 1),
                              "callback": body, "folder": src.parent, "owned": owned})
    return found


def all_sites(root):
    folder_model.root = root
    sites = []
    for top in ROOTS:
        for src in sorted((root / top).rglob("*")):
            if src.suffix not in (".cpp", ".h"):
                continue
            rel = src.relative_to(root).as_posix()
            if rel.startswith(SKIP) or "/glyphgen/" in rel:
                continue
            raw = sources.read(src)
            sites += sites_in(src, strip(raw), raw, root)
    for s in sites:
        s["raises"] = sorted(reachable_raises(s["folder"], s["callback"]))
        if s["kind"] == "repeat":
            # Qt's repeat reports through the range control's own event.
            s["raises"] = sorted(set(s["raises"]) | {"DesktopRangeControl.ValueChanged"})
        s["row"] = "%s_%s" % (s["cls"], s["name"])
    return sites


def main():
    args = sources.command_line("--all", "--table")
    root = pathlib.Path(args.root).resolve()
    sites = all_sites(root)
    raising = [s for s in sites if s["raises"]]
    if not args.table:
        for s in sites if args.all else raising:
            print("%s %s %s %s %s" % (s["row"], s["kind"], "owned" if s["owned"] else "UNOWNED", s["where"],
                                      " ".join(s["raises"]) or "-"))
        print("%d sites, %d whose end can raise a program's handler" % (len(sites), len(raising)), file=sys.stderr)
        return 0
    table = sources.table_text(root / given for given in args.table)
    missing = sorted({s["row"] for s in raising if '"%s' % s["row"] not in table})
    for row in missing:
        where = [s["where"] for s in raising if s["row"] == row]
        print("no row: %s (%s)" % (row, " ".join(where)))
    # Each goes with its owner: a close ends it whatever its callback asks.
    unowned = sorted({"%s (%s)" % (s["row"], s["where"]) for s in raising if not s["owned"]})
    for site in unowned:
        print("no owner: %s" % site)
    print("%d sites whose end can raise, %d without a row, %d without an owner" % (
        len({s["row"] for s in raising}), len(missing), len(unowned)), file=sys.stderr)
    return 1 if missing or unowned else 0


if __name__ == "__main__":
    sys.exit(main())
