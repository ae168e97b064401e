#!/usr/bin/env python3
"""Lists every walk of a control's own list across something that can reach a
program's handler, in controls/, framework/, webcontrols/, foundation/ and
services/: a loop over a member container (or over a reference bound to
one, an index into one, Qt's children() of a widget or a parent's
Controls()), or over a list the function took from one (moved out, copied,
gathered by the folder's own function or filled from a walk of one), whose
body reaches a handler, and a removal or insertion at an index, or an
iterator, taken before such a call in the same function. A move reaches
none (a control's Moved is not raised; only a window's is).

What reaches a handler: a raise of an event of the folder (the raise sites
raise_sites.py finds), a call that can run one on a child (its geometry,
Visible, Enabled or focus; Show, Hide, Close, embedding; a wait), or a call
of a function of the folder that does either, however deep.

Each site is named "Class_function" (the function the walk is in), and is
"held" when it walks its own copy (fw::ForEachHeld, a copy of the list, a
list gathered from it) or "bare" when it walks the list itself. With
--table PATH..., lists instead the sites that no row of the tables names
(the name in double quotes, as a table case is named), but for those
NOT_ACROSS names (their calls reach no handler, or they run inside a paint)
and those NO_ROW_YET names, and exits 1 if there is one, or if either list
names a site that is gone or has rows now.

A paint changes no state: a walk, or any call, inside a paint (in a
function a paint entry reaches through the folder's calls, but for the
work it hands on to after the paint and the window's opening before its
first paint) that shows, hides, sizes, parents, enables, focuses or closes
a control runs that control's handlers (a focused field's FocusLost)
inside the paint. Each is listed as "paint" and fails the check, but for
those PAINT_OWN names (run after the paint after all, or on the control's
own parts, which run no program's handler): such a placement belongs to
the layout, or right after the paint.

  tests/support/scripts/walk_sites.py [--root DIR] [--table PATH...] [--summary]
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import raise_sites  # noqa: E402
import sources  # noqa: E402
from sources import match_close  # noqa: E402,F401

# The controls' own code lives in foundation/ (the animation engine, the
# settings) and services/ (the updater, the field of codes) too.
ROOTS = raise_sites.ROOTS + ("foundation", "services")

# Calls that can run a program's handler on the control called: its size,
# visibility, enabled state and focus (Resized, FocusLost, the focus coming
# back), its close (Closing), its embedding (Opening) and the waits. A move
# alone raises nothing (the pointer's hover is looked at on a later turn).
# A receiver is required (child->Width(w)): the walk hands each item to the
# call. The setters take an argument; the rest need none.
SETTERS = ("Width", "Height", "Visible", "Enabled", "Container", "Parent",
           "setGeometry", "setVisible", "setEnabled", "resize", "setParent")
ACTIONS = ("SetFocus", "Close", "Show", "Hide", "EmbedWithin", "EmbedWithinPanel", "AddControl",
           "ShowModal", "ShowModalWithin", "PopUp", "exec", "show", "hide", "close", "setFocus", "ShowPopover")
HOOK = re.compile(r"(?:->|\.)\s*(?:(?:%s)\s*\(\s*[^)\s]|(?:%s)\s*\()" % ("|".join(SETTERS), "|".join(ACTIONS)))

# A container a class keeps as a member, declared in a header of the folder.
CONTAINER_TYPE = (r"(std::(?:vector|deque|list|map|unordered_map|multimap|set|unordered_set|array)|"
                  r"std::optional<\s*std::vector|Q(?:List|Vector|Map|Hash|StringList|ObjectList)|RowStore)\b")
MEMBER = re.compile(r"^\s*(?:mutable\s+|static\s+)?(?:const\s+)?%s[^;()]*?\b(\w+)\s*(?:=[^;]*|\{[^;]*\})?;" % CONTAINER_TYPE,
                    re.M)
# Keyed containers: an insert or erase names its key, not a place.
KEYED = re.compile(r"map|set|Map|Hash")
# Walks the search finds whose calls reach no program's handler (a name the
# folder shares with one that does), or that run inside a paint, where the
# paint table (tests/controls/paintraises) holds their rows: each with why.
# A name here that the search no longer finds fails the check.
NOT_ACROSS = {
    "DesktopSegmentedButton_Press": "a segment's Selected stores; the buttons are Qt's own, Pressed follows the walk",
    "DesktopSegmentedButton_showSegments": "places the control's own Qt buttons, which run no handler",
    "DesktopSegmentedButton_SizeToFit": "sizes the control's own segments, whose Qt buttons run no handler",
    "KestovaTOTPField_KestovaTOTPField": "places its own boxes in its constructor, before a handler can be set",
    "Group2D_renderShape": "draws shapes with a painter",
    "JSONWriter_writeItem": "writes text",
    "KestovaFontPicker_RemoveAllRecents": "a row's Recent stores, the list is saved to a file",
    "KestovaRibbon_onMouseUp": "enables the entries of a menu it builds, before the menu is up",
    "KestovaThumbList_AddAt": "the thumbnails are records: Parent and Selected store and ask a repaint",
    "KestovaThumbList_RemoveAll": "the thumbnails are records: RemoveAt raises nothing",
    "KestovaThumbList_RemoveAt": "the thumbnails are records: Parent and Invalidate store",
    "KestovaVuvOzodorav_ToICS": "an export: reads the events",
    "KestovaVuvOzodorav_ToJSON": "an export: reads the events",
    "KestovaVuvOzodorav_eventInKeyboardDirection": "reads the events' laid out bounds",
    "KestovaVuvOzodorav_keyboardMenuEvent": "reads the selected events' laid out bounds",
    "DesktopListBox_paintSurface": "inside the paint (paint table: DesktopListBox_*Paint)",
    "KestovaGrid_DrawHeader": "inside the paint (paint table: KestovaGrid_DrawHeader*)",
    "KestovaGrid_DrawRows": "inside the paint (paint table: KestovaGrid_DrawRowCell, KestovaGrid_FormatCellValue)",
    "KestovaPanelSelector_prepareContents": "inside the paint (paint table: KestovaPanelSelector_Draw*)",
}

# Walks whose rows are still to be written: the check names them, and
# fails once one has a row (strike it here) or is no longer found.
NO_ROW_YET = {}

# Where a paint begins: Qt's paint event, the framework's and the kit's
# paint hooks, and a handler the control gives a paint event of its own
# parts (window_->Paint = [this](...) { onWindowPaint(g); }).
PAINT_ENTRY = re.compile(r"^(?:onPaint|paintEvent|paintSurface|onControlPaint|on\w*Paint)$")
PAINT_HANDLER = re.compile(r"\b\w*Paint\s*=\s*\[[^\]]*\]\s*(?:\([^)]*\))?[^{;]*\{")
# Work a paint hands on to after it (AfterPaint) or to a later turn is not
# the paint's; nor is the window's opening, which a paint of a control
# rendered before its window opened runs first, so that Opening comes
# before the first Paint.
DEFERRED = re.compile(r"\b(?:AfterPaint|CallLater|singleShot|invokeMethod)\s*\(")
PAINT_STOPS = {"ensureOpened", "openTree"}
# A call that shows, hides, sizes, parents, enables, focuses or closes a
# control (a vector's resize is a value's, never a control's).
PAINT_HOOK = re.compile(r"(?:->|\.)\s*(?:(?:Visible|Enabled|Width|Height|Parent|Container|setVisible|setEnabled|"
                        r"setGeometry|setParent)\s*\(\s*[^)\s]|(?:SetFocus|setFocus|Show|Hide|show|hide|Close|close|"
                        r"EmbedWithin|EmbedWithinPanel|AddControl)\s*\()|->\s*resize\s*\(\s*[^)\s]")
# Such calls the search finds inside a paint that the code runs after it,
# or that touch only the control's own parts, which run no program's
# handler: each with why. A name here that the search no longer finds
# fails the check.
PAINT_OWN = {
    "KestovaFontPicker_applyLayout": "a layout computed inside a paint is applied to the scroll bars after it "
                                     "(IsPainting, AfterPaint); outside a paint at once",
    "FieldEditor_faceShowing": "places the field's own face, a hidden editor that takes no focus, to draw it",
}

KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "static_assert",
            "requires", "noexcept", "throw", "new", "delete", "defined", "operator"}
SCOPES = re.compile(r"^\s*(?:template\s*<[^{]*>\s*)?(?:namespace|class|struct|union|enum|extern)\b")


def strip(text):
    """The text with comments, strings and character literals blanked,
    lengths and line breaks kept, so that positions still match lines."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and i + 1 < n and text[i + 1] == "/":
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif c == "/" and i + 1 < n and text[i + 1] == "*":
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                i += 1
                continue
            end = text.find(")%s\"" % m.group(1), i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            for k in range(i + 1, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = " "
            i = j + 1
        else:
            i += 1
    # Preprocessor lines (continued lines included) hold no code of a function's.
    text = "".join(out)
    return re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.M)


class Function:
    def __init__(self, src, cls, name, args, start, end, text, lines):
        self.src, self.cls, self.name = src, cls, name
        self.key = (name, args)  # overloads told apart by whether they take arguments
        self.start, self.end = start, end  # offsets of the body, braces included
        self.text = text
        self.lines = lines  # (first, last) line numbers of the body

    def body(self):
        return self.text[self.start:self.end]


def line_of(offsets, pos):
    lo, hi = 0, len(offsets) - 1
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if offsets[mid] <= pos:
            lo = mid
        else:
            hi = mid - 1
    return lo + 1


def functions_of(src, text):
    """Every function body of a source: (class, name, body span), found at
    namespace or class scope; a lambda's body is part of its function's."""
    found = []
    offsets = [0] + [m.end() for m in re.finditer("\n", text)]

    def scan(lo, hi, cls):
        i = lo
        head_start = lo
        while i < hi:
            c = text[i]
            if c in ";}":
                head_start = i + 1
                i += 1
                continue
            if c == "(":  # a call's or a signature's parentheses hold no scope
                i = match_close(text, i, "(", ")")
                continue
            if c != "{":
                i += 1
                continue
            end = match_close(text, i)
            head = text[head_start:i]
            if SCOPES.match(head):
                m = re.search(r"\b(?:class|struct|union)\s+(?:\w+\s+(?!final\b))?(\w+)\b[^{]*$", head)
                scan(i + 1, end - 1, m.group(1) if m else cls)
            else:
                fm = function_head(head)
                if fm:
                    owner, name, args = fm
                    found.append(Function(src, owner or cls or src.stem, name, args, i, end, text,
                                          (line_of(offsets, i), line_of(offsets, end - 1))))
                    found[-1].head = head
            head_start = end
            i = end

    scan(0, len(text), None)
    return found


HEAD = re.compile(r"(?:\b(\w+)\s*::\s*)?(~?\b\w+|operator\s*\S+)\s*\(")


def function_head(head):
    """(class or None, name) when the text before a brace is a function's
    signature (an initializer list allowed), else None."""
    h = head.strip()
    if not h or "=" in re.sub(r"\([^()]*\)|operator\s*\S+|=\s*default|=\s*delete", "", h.split("(")[0]):
        return None
    # The first call-like name at parenthesis depth 0 is the function's.
    depth = 0
    for m in re.finditer(r"[()]|(?:\b\w+\s*::\s*)?~?\b\w+\s*\(|operator\s*[^\s(]+\s*\(", h):
        tok = m.group(0)
        if tok == "(":
            depth += 1
            continue
        if tok == ")":
            depth -= 1
            continue
        if depth == 0:
            hm = HEAD.match(tok)
            if not hm:
                return None
            name = hm.group(2)
            if name in KEYWORDS:
                return None
            close = match_close(h, m.end() - 1, "(", ")")
            params = h[m.end():close - 1].strip()
            return hm.group(1), name, bool(params) and params != "void"
        depth += 1  # the call's own parenthesis
    return None


class Folder:
    """One folder's sources, read once: its functions, members and raises."""

    def __init__(self, folder, root):
        self.folder = folder
        self.sources = []  # (path, text, stripped)
        for src in sources.files_of(folder, deep=False):
            text = sources.read(src)
            self.sources.append((src, text, strip(text)))
        self.members = set()
        self.keyed = set()
        for src, _, stripped in self.sources:
            if src.suffix == ".h":
                for kind, name in MEMBER.findall(stripped):
                    self.members.add(name)
                    if KEYED.search(kind):
                        self.keyed.add(name)
        self.functions = []
        for src, _, stripped in self.sources:
            self.functions += functions_of(src, stripped)
        # The raise lines of the folder's events, by source.
        self.raises = {}
        for src, _, _ in self.sources:
            if src.suffix != ".h":
                continue
            for cls, event in raise_sites.events_of(src):
                for site in raise_sites.raise_sites(folder, event):
                    path, line = site.rsplit(":", 1)
                    self.raises.setdefault(path, set()).add(int(line))
        # Functions that hand out a member container by reference
        # (const std::vector<T>& order() { ... return order_; }), and those
        # that hand out a copy of one (a walk over the copy is held).
        self.copying = set()
        for fn in self.functions:
            sig = getattr(fn, "head", "").split(fn.name)[0]
            if any(re.search(r"\breturn\s+\*?%s\s*;" % re.escape(m), fn.body()) for m in self.members):
                (self.members if "&" in sig else self.copying).add(fn.name)
        self._reach()

    def raises_in(self, fn, first, last):
        lines = self.raises.get(fn.src.as_posix(), ())
        return any(first <= ln <= last for ln in lines)

    def _reach(self):
        """Names of the folder's functions that reach a handler."""
        direct = {}
        calls = {}
        for fn in self.functions:
            body = fn.body()
            reached = bool(HOOK.search(body)) or self.raises_in(fn, *fn.lines)
            direct[fn.key] = direct.get(fn.key, False) or reached
            calls.setdefault(fn.key, set()).update(calls_in(body))
        reaching = {name for name, r in direct.items() if r}
        changed = True
        while changed:
            changed = False
            for name, called in calls.items():
                if name not in reaching and called & reaching:
                    reaching.add(name)
                    changed = True
        # Container methods never reach, whatever the folder names so.
        self.reaching = {k for k in reaching if k[0] not in {"push_back", "emplace_back", "insert", "erase", "clear", "size", "begin",
                                    "end", "find", "at", "back", "front", "reserve", "assign", "resize", "count",
                                    "empty", "contains", "value", "get", "reset", "lock", "data", "swap"}}


def loop_spans(body):
    """(header, header span, body span) of every for and while loop."""
    for m in re.finditer(r"\b(for|while)\s*\(", body):
        hs = m.end() - 1
        he = match_close(body, hs, "(", ")")
        j = he
        while j < len(body) and body[j].isspace():
            j += 1
        if j < len(body) and body[j] == "{":
            be = match_close(body, j)
        else:
            be = body.find(";", j) + 1 or len(body)
            # A nested for/if without braces: take the statement it ends with.
        yield m.group(1), body[hs:he], (j, be)


def reaches(folder, fn, text, offset, ends=True):
    """How a piece of a function's body reaches a handler: "raise", "hook",
    "call" or None. With ends, the piece is a loop's body, which a return
    or a break ends."""
    # What a return hands back, or a call the walk ends with (call; return;
    # or break;), is not across the walk.
    if ends:
        blank = lambda m: re.sub(r"[^\n]", " ", m.group(0))  # noqa: E731
        text = re.sub(r"[^;{}]*;\s*(?:return\b[^;]*|break\s*);", blank, text)
        text = re.sub(r"\breturn\b[^;]*;", blank, text)
    offsets_first = fn.text.count("\n", 0, fn.start + offset) + 1
    offsets_last = offsets_first + text.count("\n")
    if folder.raises_in(fn, offsets_first, offsets_last):
        return "raise"
    if HOOK.search(text):
        return "hook"
    for key in calls_in(text):
        if key in folder.reaching:
            return "call"
    return None


CALL = re.compile(r"(?:(->|\.)\s*)?\b(\w+)\s*\(\s*(\))?")


def calls_in(text):
    """(name, takes arguments) of every call in a text: plain, or on an
    object (x->name(...), x.name(...)) but for the hooks' own names, which
    the hook pattern reads."""
    found = set()
    for m in CALL.finditer(text):
        name = m.group(2)
        if name in KEYWORDS or (m.group(1) and name in SETTERS):
            continue
        found.add((name, not m.group(3)))
    return found


def walked(folder, header, aliases, copies=frozenset(), body=""):
    """The member container a loop's header walks, or None: not one of a
    local copy (const Layout l = layout(); for (h : l.headers))."""
    names = folder.members | aliases
    if any(re.search(r"(?<![\w.>])%s\s*(?:\.|->)" % re.escape(c), header) for c in copies):
        return None
    # for (x : [*][obj. | obj->]name) / for (x : widget->children()), or a
    # parent's controls (for (c : parent->Controls()))
    m = re.search(r":\s*\*?\s*(?:\w+\s*(?:\.|->)\s*)*(\w+)\s*(?:\(\s*\))?\s*\)$", header.strip())
    if m and ("?" not in header):
        name = m.group(1)
        if name in names or name in ("children", "Controls"):
            return name
    # for (i = 0; i < name.size(); ...), iterators over name, while (!name.empty())
    for m in re.finditer(r"\b(\w+)\s*(?:\.|->)\s*(?:size|begin|end|rbegin|rend|empty|back|front)\s*\(", header):
        if m.group(1) in names:
            return m.group(1)
    # for (i = 0; i < ItemCount(); ++i): the list behind the control's own
    # count (or a member's: tab->Count(), values_->KeyCount())
    m = re.search(r"[<>]=?\s*(?:(?:this|(\w+))\s*(?:\.|->)\s*)?(\w*Count|LastIndex|\w*Size)\s*\(\s*\)", header)
    if m and ";" in header and (not m.group(1) or m.group(1) in names or m.group(1).endswith("_")):
        return m.group(2)
    # for (i = top; i >= 0; --i) { ... list_[i] ... }: an index into a member
    # whose bound the function took before the loop.
    im = re.match(r"\(\s*(?:[\w:]+\s+)?(\w+)\s*=[^;]*;", header.strip())
    if im and body:
        var = re.escape(im.group(1))
        for sm in re.finditer(r"\b(\w+)\s*\[[^\]]*\b%s\b[^\]]*\]" % var, body):
            if sm.group(1) in folder.members:
                return sm.group(1)
    return None


ALIAS = re.compile(r"\b(?:const\s+)?(?:auto|[\w:<>]+)\s*&\s*(\w+)\s*=\s*([^;]*);")


def sites_of(folder):
    """(name, kind, place) for every walk and stale index of the folder."""
    found = []
    for fn in folder.functions:
        body = fn.body()
        aliases = set()
        for m in ALIAS.finditer(body):
            if any(re.search(r"\b%s\b" % re.escape(mem), m.group(2)) for mem in folder.members):
                aliases.add(m.group(1))
        # Locals held by value (a copy of a layout, of a record): their
        # members are the walk's own.
        copies = {m.group(1) for m in re.finditer(
            r"(?:^|[;{}(])\s*(?:const\s+)?(?!return\b|auto\s*[&*])[\w:]+(?:<[^;&*()]*>)?\s+(\w+)\s*(?:=|\{|;)", body)}
        # Copies of a member taken by value (the walk's own references).
        held = set()
        for m in re.finditer(r"\b(\w+)\s*(?:=|\{|\()\s*(?:fw::)?(?:HeldCopy\s*\()?\s*\*?\s*((?:\w+\s*(?:\.|->)\s*)*\w+)\s*\)?\s*[;}]",
                             body):
            if re.split(r"\.|->", m.group(2))[-1].strip() in folder.members | aliases:
                held.add(m.group(1))
        # A member's list moved or taken out (saved = std::move(list_),
        # std::exchange(list_, {})), or gathered from the control's own
        # state (items = container_->Controls(), panes = selectedSiblings(),
        # a local filled by the folder's getControls(window, list)).
        names = {f.name for f in folder.functions}
        # The folder's functions that hand out a list of controls or items
        # they gathered (std::vector<DesktopRadioButton*> store(bool)).
        gathering = {f.name for f in folder.functions
                     if re.search(r"(?:vector|QList)\s*<\s*(?:[\w:]+\s*\*|(?:fw::)?(?:Ref|QPointer)\s*<)",
                                  getattr(f, "head", "").split(f.name)[0])}
        for m in re.finditer(r"\b(\w+)\s*=\s*std::(?:move|exchange)\s*\(\s*(\w+)", body):
            if m.group(2) in folder.members:
                held.add(m.group(1))
        for m in re.finditer(r"(?:^|[;{}])\s*(?:const\s+)?(?:auto|[\w:]+<[^;=]*>)?\s*(\w+)\s*=\s*([^;]*\([^;]*\))\s*;", body):
            rhs = m.group(2)
            call = re.match(r"\s*(?:(?:this|\w+_|\w+\(\s*\))\s*(?:\.|->)\s*)?(\w+)\s*\(", rhs)
            if call and (call.group(1) in gathering or call.group(1) in ("Controls", "children")):
                held.add(m.group(1))
        for m in re.finditer(r"\b(\w+)\s*\(((?:[^;()]|\([^;()]*\))*)\)\s*;", body):
            if m.group(1) in names:
                for arg in re.split(r"\s*,\s*", m.group(2)):
                    if re.fullmatch(r"\w+", arg) and re.search(r"std::vector<[^;]*>\s+%s\s*;" % re.escape(arg), body):
                        held.add(arg)
        # A local filled inside a held walk of the control's children
        # (container->ForEachControl([&](c) { ... list.push_back(c); })).
        for m in re.finditer(r"\b(?:ForEachControl|ForEachHeld(?:Backward)?)\s*\(", body):
            args = body[m.end():match_close(body, m.end() - 1, "(", ")")]
            for fill in re.finditer(r"\b(\w+)\s*\.\s*(?:push_back|emplace_back)\s*\(", args):
                held.add(fill.group(1))
        seen = set()

        def add(kind, how, at, way):
            line = fn.text.count("\n", 0, fn.start + at) + 1
            if (line, kind) in seen:
                return
            seen.add((line, kind))
            found.append(("%s_%s" % (fn.cls, fn.name), "%s-%s" % (kind, how), way, "%s:%d" % (fn.src.as_posix(), line)))

        # Locals filled inside a walk of a member (the items' controls
        # gathered first, then acted on): walking them is held too.
        for kind, header, (bs, be) in loop_spans(body):
            if walked(folder, header, aliases, copies - held) or re.search(r":\s*(\w+)\s*\)$", header.strip()) and \
                    re.search(r":\s*(\w+)\s*\)$", header.strip()).group(1) in held:
                for fill in re.finditer(r"\b(\w+)\s*(?:\.\s*(?:push_back|emplace_back)\s*\(|<<)", body[bs:be]):
                    held.add(fill.group(1))
        for kind, header, (bs, be) in loop_spans(body):
            m = re.search(r":\s*(\w+)\s*(?:\(\s*\))?\s*\)$", header.strip())
            way = "held" if m and (m.group(1) in held or m.group(1) in folder.copying) else None
            # for (x : gathered(args)): a list the folder's function made.
            fm = re.search(r":\s*(\w+)\s*\([^()]+\)\s*\)$", header.strip())
            if not way and fm and fm.group(1) in gathering:
                way = "held"
            # for (it = copy.rbegin(); ...) over a held copy
            if not way and any(re.search(r"\b%s\s*\.\s*(?:begin|rbegin|size)\s*\(" % re.escape(h), header)
                               for h in held):
                way = "held"
            # while (!list.empty()) { item = list.back(); list.pop_back(); ...
            # call }: each item is taken out before the call.
            if not way and kind == "while":
                loop = body[bs:be]
                pop = re.search(r"\.\s*(?:pop_back|pop_front)\s*\(|\.\s*erase\s*\(", loop)
                if pop and not reaches(folder, fn, loop[:pop.start()], bs):
                    way = "held"
            if not way:
                way = "bare" if walked(folder, header, aliases, copies - held, body[bs:be]) else None
            if not way:
                continue
            how = reaches(folder, fn, body[bs:be], bs)
            if how:
                add("walk", how, bs, way)
        # The held walks of framework/core/HeldWalk.h: the function handed
        # over is the loop's body.
        for m in re.finditer(r"\bForEachHeld(?:Backward)?\s*\(", body):
            end = match_close(body, m.end() - 1, "(", ")")
            args = body[m.end():end - 1]
            lm = re.match(r"\s*\*?\s*((?:\w+\s*(?:\.|->)\s*)*\w+)\s*(?:\(\s*\))?\s*,", args)
            if not lm or re.split(r"\.|->", lm.group(1))[-1].strip() not in folder.members | aliases | {"children"}:
                continue
            how = reaches(folder, fn, args[lm.end():], m.end() + lm.end(), ends=False)
            if how:
                add("walk", how, m.start(), "held")
        # A sort whose comparison reaches a handler: its lambdas followed
        # from the call's arguments, however nested.
        lambdas = {m.group(1): m.end() - 1 for m in re.finditer(r"\b(\w+)\s*=\s*\[[^\]]*\]\s*(?:\([^)]*\))?[^{;]*\{", body)}
        for m in re.finditer(r"\b(?:std::)?(?:stable_sort|sort|\w+Sort\w*|Sort\w+)\s*\(", body):
            args = body[m.end() - 1:match_close(body, m.end() - 1, "(", ")")]
            # A sort takes a comparison: a lambda, or one named.
            if "[" not in args and not set(re.findall(r"\b(\w+)\b", args)) & set(lambdas):
                continue
            texts, todo, done = [(args, m.end() - 1)], set(re.findall(r"\b(\w+)\b", args)), set()
            while todo:
                name = todo.pop()
                done.add(name)
                if name in lambdas:
                    lb = body[lambdas[name]:match_close(body, lambdas[name])]
                    texts.append((lb, lambdas[name]))
                    todo |= set(re.findall(r"\b(\w+)\b", lb)) - done
            how = next((h for h in (reaches(folder, fn, t, at) for t, at in texts) if h), None)
            if how:
                line = fn.text.count("\n", 0, fn.start + m.start()) + 1
                found.append(("%s_%s" % (fn.cls, fn.name), "sort-" + how, "", "%s:%d" % (fn.src.as_posix(), line)))
        # Removals and insertions at an index, or an iterator, taken before a
        # call that reaches a handler.
        for m in re.finditer(r"\b(\w+)\s*(?:\.|->)\s*(erase|insert|emplace)\s*\(([^;]*)", body):
            if m.group(1) not in folder.members or m.group(1) in folder.keyed:
                continue
            arg = m.group(3)
            im = re.search(r"begin\s*\(\s*\)\s*\+\s*(?:[\w:]+\s*\(\s*)?(\w+)", arg) or re.match(r"\s*(\w+)\s*[,)]", arg)
            if not im:
                continue
            var = im.group(1)
            if not re.match(r"[A-Za-z_]", var):
                continue
            before = body[:m.start()]
            # Where the index or iterator was last set: a parameter, or an
            # assignment before the use.
            sets = [a.end() for a in re.finditer(r"(?<![\w.>])%s\s*(?:=(?!=)|\+\+|--|\+=|-=)|(?:\+\+|--)%s\b|\b%s\s*=\s*std::(?:find|remove)" % (var, var, var), before)]
            last_set = max(sets) if sets else 0
            between = before[last_set:]
            # A switch's case begins afresh.
            cases = [c.end() for c in re.finditer(r"\b(?:case\s+(?:\w+\s*::\s*)*\w+|default)\s*:(?!:)", between)]
            if cases:
                between = between[cases[-1]:]
            # A branch that returns does not reach what follows it.
            between = re.sub(r"\{[^{}]*\breturn\b[^{}]*;\s*\}", "{}", between)
            # The loop header that sets the index in a loop counts as its set.
            how = reaches(folder, fn, between, last_set)
            if not how:
                continue
            line = fn.text.count("\n", 0, fn.start + m.start()) + 1
            found.append(("%s_%s" % (fn.cls, fn.name), "stale-" + how, "bare", "%s:%d" % (fn.src.as_posix(), line)))
    return found


def undeferred(body):
    """The body with what it hands on to after the paint (or to a later
    turn) blanked, lengths kept."""
    out = body
    for m in DEFERRED.finditer(body):
        end = match_close(body, m.end() - 1, "(", ")")
        out = out[:m.end()] + re.sub(r"[^\n]", " ", body[m.end():end - 1]) + out[end - 1:]
    return out


OWN_CALL = re.compile(r"(?:(?<![\w.>:])|\bthis\s*->\s*)(\w+)\s*\(\s*(\))?")


def own_calls_in(text):
    """(name, takes arguments) of every call of the object's own: plain, or
    through this. A paint's calls on another object (its graphics, an item)
    are that object's, whatever the folder names so."""
    return {(m.group(1), not m.group(2)) for m in OWN_CALL.finditer(text) if m.group(1) not in KEYWORDS}


def paint_sites_of(folder):
    """(name, place) of every call that shows, hides, sizes, parents,
    enables, focuses or closes a control inside a paint of the folder."""
    calls = {}
    for fn in folder.functions:
        calls.setdefault(fn.key, set()).update(own_calls_in(undeferred(fn.body())))
    painting = {fn.key for fn in folder.functions if PAINT_ENTRY.match(fn.name)}
    for fn in folder.functions:
        body = fn.body()
        for m in PAINT_HANDLER.finditer(body):
            handler = body[m.end() - 1:match_close(body, m.end() - 1)]
            painting |= {key for key in own_calls_in(handler) if key in calls}
    todo = list(painting)
    while todo:
        for key in calls.get(todo.pop(), ()):
            if key in calls and key not in painting and key[0] not in PAINT_STOPS:
                painting.add(key)
                todo.append(key)
    found = []
    for fn in folder.functions:
        if fn.key not in painting:
            continue
        for m in PAINT_HOOK.finditer(undeferred(fn.body())):
            line = fn.text.count("\n", 0, fn.start + m.start()) + 1
            found.append(("%s_%s" % (fn.cls, fn.name), "%s:%d" % (fn.src.as_posix(), line)))
    return found


def main():
    args = sources.command_line("--table", "--summary")
    root = pathlib.Path(args.root)
    sites = []
    painted = []
    for top in ROOTS:
        folders = sorted({p.parent for p in (root / top).rglob("*.cpp")} | {p.parent for p in (root / top).rglob("*.h")})
        for folder in folders:
            read = Folder(folder, root)
            for name, kind, way, place in sites_of(read):
                path, line = place.rsplit(":", 1)
                sites.append((name, kind, way, "%s:%s" % (pathlib.Path(path).relative_to(root).as_posix(), line)))
            for name, place in paint_sites_of(read):
                path, line = place.rsplit(":", 1)
                painted.append((name, "%s:%s" % (pathlib.Path(path).relative_to(root).as_posix(), line)))
    painted_names = sorted({n for n, _ in painted})
    in_paint = [n for n in painted_names if n not in PAINT_OWN]
    names = sorted({s[0] for s in sites})
    kinds = {}
    for _, kind, way, _ in sites:
        key = kind.split("-")[0] + ("" if not way else " " + way)
        kinds[key] = kinds.get(key, 0) + 1
    counts = ", ".join("%d %s" % (v, k) for k, v in sorted(kinds.items()))
    if args.table:
        table = sources.table_text(root / given for given in args.table)
        rowed = {n for n in names if '"%s"' % n in table}
        missing = [n for n in names if n not in rowed and n not in NOT_ACROSS and n not in NO_ROW_YET]
        stale = sorted(n for n in list(NOT_ACROSS) + list(NO_ROW_YET) if n not in names) + \
            sorted(n for n in PAINT_OWN if n not in painted_names)
        done = sorted(n for n in NO_ROW_YET if n in rowed)
        for n in missing:
            print("no row: %s %s" % (n, " ".join(p for s, _, _, p in sites if s == n)))
        for n in in_paint:
            print("inside a paint (place it in the layout, or after the paint): %s %s" %
                  (n, " ".join(p for s, p in painted if s == n)))
        for n in stale:
            print("listed but not found (strike it): %s" % n)
        for n in done:
            print("has rows now (strike it from NO_ROW_YET): %s" % n)
        for n in sorted(NO_ROW_YET):
            if n in names and n not in rowed:
                print("row to come: %s (%s)" % (n, NO_ROW_YET[n]), file=sys.stderr)
        print("%d sites in %d functions (%s): %d with rows, %d reach no handler or run in a paint, %d rows to come, "
              "%d without a row; %d functions place a control inside a paint, %d of them passed" %
              (len(sites), len(names), counts, len(rowed), len(set(NOT_ACROSS) & set(names)),
               len(set(NO_ROW_YET) & set(names) - rowed), len(missing), len(painted_names),
               len(set(PAINT_OWN) & set(painted_names))), file=sys.stderr)
        return 1 if missing or stale or done or in_paint else 0
    if args.summary:
        for n in names:
            print("%s: %s" % (n, " ".join("%s%s@%s" % (k, "/" + w if w else "", p) for s, k, w, p in sites if s == n)))
        for n in painted_names:
            print("%s: %s" % (n, " ".join("paint%s@%s" % ("/own" if n in PAINT_OWN else "", p)
                                          for s, p in painted if s == n)))
    else:
        for name, kind, way, place in sites:
            print("%s %s %s %s" % (name, kind, way or "-", place))
        for name, place in painted:
            print("%s paint %s %s" % (name, "own" if name in PAINT_OWN else "-", place))
    print("%d sites in %d functions (%s); %d calls in %d functions place a control inside a paint" %
          (len(sites), len(names), counts, len(painted), len(painted_names)), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
