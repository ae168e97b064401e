"""What the source-reading scripts of this folder share: reading a source,
the sources of a folder or of the table paths a check is given, a bracket's
match and the command line. A script imports it from its own folder:

  sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
  import sources
"""

import argparse


def read(path):
    """A source's text; a byte that is not UTF-8 reads as U+FFFD."""
    return path.read_text(encoding="utf-8", errors="replace")


def files_of(path, deep=True):
    """A folder's .cpp files then its .h files, each sorted (those below it
    too when deep), or the path itself when it is a file."""
    if not path.is_dir():
        return [path]
    find = path.rglob if deep else path.glob
    return sorted(find("*.cpp")) + sorted(find("*.h"))


def table_text(paths):
    """The text of every source the table paths name, one after the other."""
    return "\n".join(read(f) for path in paths for f in files_of(path))


def match_close(text, i, open_c="{", close_c="}"):
    """The offset just past the bracket that closes the one at i (the end
    of the text when none does)."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == open_c:
            depth += 1
        elif text[j] == close_c:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(text)


def command_line(*options, root="."):
    """The script's arguments: --root DIR (root by default), then each of
    the options in order: "--table" takes one or more paths, "--table*"
    none or more, any other is a flag."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=root)
    for option in options:
        if option.startswith("--table"):
            ap.add_argument("--table", nargs="*" if option.endswith("*") else "+")
        else:
            ap.add_argument(option, action="store_true")
    return ap.parse_args()
