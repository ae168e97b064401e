#!/usr/bin/env python3
"""Lists every route by which a user's edit command reaches a text input or
an editor, and whether the route asks the input's read-only or enabled
state on its way:

  menu    a handler of an Edit item that changes text (EditUndo, EditRedo,
          EditCut, EditPaste, EditClear, EditDelete) registered with
          AddMenuHandler in framework/, controls/, webcontrols/ or app/, and
          the framework's own answer to those items for Qt's editors
          (standardEditCommand). The items' keys (Ctrl+Z, Ctrl+X, Ctrl+V)
          come by the same route wherever the focused input leaves them to
          the window (a read-only line editor does).
  page    a page message a web control handles (its onExecuteEvent or
          dispatch) whose branch calls an edit command: the simple
          editor's page reports its Ctrl+X and Ctrl+V so, the code
          editor's page its drops.
  button  a demonstration window's call of an editor's Cut, Paste, Delete,
          Undo or Redo (its own Edit buttons, History and Actions pages).

The edit commands are the members Cut, Paste, Delete, Undo, Redo,
InsertText, InsertDeltas, InsertTableColumn, InsertTableRow, pastedReport
and historyCommand (the insertions only as a page's drop or paste: a
window's button that inserts a text is a program's own insertion, which
a read-only editor takes). A route asks when its own code, or the command it
calls (followed through the members of the same class, three calls deep),
reads the state: enabled_, readOnly_, isReadOnly(), Enabled(), ReadOnly()
or takesEdits(). The page's own edit actions (DesktopHTMLViewer::
EditAction, which the page refuses as it refuses its own keys) are listed
as "page". With --check, only the routes that do not ask are listed, and
the exit status is 1 if there is one.

  tests/support/scripts/edit_routes.py [--root DIR] [--check]
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sources  # noqa: E402

SOURCES = ("framework", "controls", "webcontrols", "app")
EDIT_ITEMS = {"EditUndo", "EditRedo", "EditCut", "EditPaste", "EditClear", "EditDelete"}
COMMANDS = ("Cut", "Paste", "Delete", "Undo", "Redo", "InsertText", "InsertDeltas", "InsertTableColumn",
            "InsertTableRow", "pastedReport", "historyCommand")
# What a user asks of an editor from a window's buttons; the rest insert
# what a program gives.
USER_COMMANDS = ("Cut", "Paste", "Delete", "Undo", "Redo")
STATE = re.compile(r"\benabled_\b|\breadOnly_\b|\bisReadOnly\(\)|\bEnabled\(\)|\bReadOnly\(\)|\btakesEdits\(\)")
DEFINITION = re.compile(r"^[\w:<>,&*\s]*?\b(\w+)::(~?\w+)\(", re.M)
MENU = re.compile(r'AddMenuHandler\(\s*(?:QStringLiteral|QString::fromLatin1)\(\s*"?(\w+)"?\s*\)\s*,')
MESSAGE = re.compile(r'\b(?:same|is)\(\s*name\s*,\s*(?:QLatin1String\(\s*)?"(\w+)"|'
                     r'\bname\s*==\s*QLatin1String\(\s*"(\w+)"\s*\)')
COMMAND_CALL = re.compile(r"(?<![\w])(?:%s)\(" % "|".join(COMMANDS))
OWN_CALL = re.compile(r"(?<![\w.>:])(\w+)\(")


def block(text, start):
    """The text from the first '{' at or after start to its matching '}'."""
    i = text.find("{", start)
    return text[i:sources.match_close(text, i)] if i >= 0 else ""


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


class Index:
    """Every member function body of the tree, by class and name."""

    def __init__(self, root):
        self.bodies = {}
        self.files = []
        # The demonstration windows' accessors of their controls, by name.
        self.accessors = {}
        for header in sorted((root / "demos").rglob("*.h")):
            for m in re.finditer(r"\b(Kestova\w+)\*\s+(\w+)\(\)\s*const;", header.read_text(errors="replace")):
                self.accessors[m.group(2)] = m.group(1)
        for top in SOURCES + ("demos",):
            for source in sorted((root / top).rglob("*.cpp")):
                text = sources.read(source)
                self.files.append((top, source.relative_to(root).as_posix(), text))
                for m in DEFINITION.finditer(text):
                    # A definition: its parameter list is followed by its body.
                    close = text.find(")", m.end())
                    rest = text[close + 1:close + 120] if close >= 0 else ""
                    if not re.match(r"\s*(?:const\s*)?(?:override\s*)?(?::[^;{]*)?\{", rest):
                        continue
                    self.bodies.setdefault((m.group(1), m.group(2)), []).append(block(text, close))

    def class_at(self, text, offset):
        """The class of the member function whose definition holds offset."""
        last = None
        for m in DEFINITION.finditer(text, 0, offset):
            last = m.group(1)
        return last

    def asks(self, cls, body):
        """Whether the body reads the state, itself or through members of cls."""
        return self.follows(cls, body, STATE)

    def reaches(self, cls, body):
        """Whether the body calls an edit command, itself or through members of cls."""
        return self.follows(cls, body, COMMAND_CALL)

    def follows(self, cls, body, found, depth=3, seen=None):
        """Whether found matches in the body or, depth calls deep, in a
        member of cls it calls (each member followed once)."""
        if found.search(body):
            return True
        if depth == 0:
            return False
        seen = seen or set()
        for m in OWN_CALL.finditer(body):
            name = m.group(1)
            if (cls, name) in seen:
                continue
            seen.add((cls, name))
            for callee in self.bodies.get((cls, name), []):
                if self.follows(cls, callee, found, depth - 1, seen):
                    return True
        return False


def routes(root):
    index = Index(root)
    found = []
    for top, rel, text in index.files:
        if top != "demos":
            for m in MENU.finditer(text):
                cls = index.class_at(text, m.start())
                body = block(text, m.end())
                where = "%s:%d" % (rel, line_of(text, m.start()))
                if m.group(1) == "name":
                    # A table of items handed to the page's own actions.
                    if "EditAction(" in body:
                        found.append(("menu", "page", "Edit items of %s" % cls, where))
                    continue
                if m.group(1) not in EDIT_ITEMS or not index.reaches(cls, body):
                    continue
                state = "asks" if index.asks(cls, body) else "ASKS NOT"
                found.append(("menu", state, "%s %s" % (cls, m.group(1)), where))
            at = text.find("bool standardEditCommand(const QString")
            if at >= 0:
                body = block(text, at)
                state = "asks" if STATE.search(body) else "ASKS NOT"
                found.append(("menu", state, "Qt's editors (standardEditCommand)", "%s:%d" % (rel, line_of(text, at))))
            for d in re.finditer(r"\b(\w+)::(onExecuteEvent|dispatch|onJavaScriptRequest)\(", text):
                cls = d.group(1)
                start = text.find("{", text.find(")", d.end()))
                body = block(text, start)
                for m in MESSAGE.finditer(body):
                    branch = block(body, m.end())
                    if not index.reaches(cls, branch):
                        continue
                    name = m.group(1) or m.group(2)
                    # A branch before it that refuses the message while the
                    # state says so.
                    guarded = re.search(r"!enabled_\s*&&\s*\w+\(name\)", body[:m.start()])
                    state = "asks" if guarded or index.asks(cls, branch) else "ASKS NOT"
                    found.append(("page", state, "%s %s" % (cls, name), "%s:%d" % (rel, line_of(text, start + m.start()))))
        else:
            # Calls of an editor's command, or a table of them
            # (&Class::Command), from a window's handlers.
            for m in re.finditer(r"&(\w+)::(%s)\b" % "|".join(USER_COMMANDS), text):
                cls, name = m.group(1), m.group(2)
                bodies = index.bodies.get((cls, name), [])
                state = "asks" if any(index.asks(cls, b) for b in bodies) else "ASKS NOT"
                found.append(("button", state, "%s %s" % (cls, name), "%s:%d" % (rel, line_of(text, m.start()))))
            for m in re.finditer(r"(\w+)\(\)->(?:(History|Selection)\(\)->)?(%s)\(" % "|".join(USER_COMMANDS), text):
                accessor, model, name = m.group(1), m.group(2), m.group(3)
                cls = "KestovaEditor%s" % model if model else index.accessors.get(accessor)
                bodies = index.bodies.get((cls, name), [])
                if not bodies:
                    continue
                state = "asks" if any(index.asks(cls, b) for b in bodies) else "ASKS NOT"
                found.append(("button", state, "%s %s" % (cls, name), "%s:%d" % (rel, line_of(text, m.start()))))
    return found


def main():
    args = sources.command_line("--check")
    found = routes(pathlib.Path(args.root))
    shown = [r for r in found if r[1] == "ASKS NOT"] if args.check else found
    for kind, state, name, where in shown:
        print("%-6s %-8s %-44s %s" % (kind, state, name, where))
    print("%d edit routes, %d that do not ask" % (len(found), sum(r[1] == "ASKS NOT" for r in found)),
          file=sys.stderr)
    return 1 if args.check and shown else 0


if __name__ == "__main__":
    sys.exit(main())
