#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence's SPDX line at the top of every tracked source file that
lacks it, in the file's own comment syntax, after a shebang or an XML
declaration. Running it again changes nothing.

  tools/add-spdx-lines.py          add the line where it is missing
  tools/add-spdx-lines.py --check  list the files without it; status 1 if any

Data, golden outputs, fuzz inputs, examples, test fixtures, pictures and
documents are not sources and carry no line; neither do files whose format
has no comments (Debian's changelog and copyright)."""
import fnmatch
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
# Files under another licence: the AppStream metadata is free for anyone, as
# software centres require of it.
OTHER_LICENCES = {"data/org.quarvel.Converter.metainfo.xml.in": "SPDX-License-Identifier: CC0-1.0"}

# Folders of data that others wrote or that tests compare byte for byte.
NOT_SOURCES = ("bench/data/", "examples/", "fuzz/corpus/", "fuzz/regressions/", "tests/cli/golden/",
               "tests/fixtures/")

# The comment syntax of each kind of source, by file name pattern.
COMMENTS = [
    (("*.c", "*.cpp", "*.h", "*.h.in", "*.rc.in"), "// {}"),
    (("CMakeLists.txt", "*.cmake", "Makefile", "*.sh", "*.sh.in", "*.py", "*.dict", "*.desktop"), "# {}"),
    ((".ci/*",), "# {}"),
    (("*.nsi.in",), "; {}"),
    (("*.xml.in", "*.manifest.in"), "<!-- {} -->"),
    (("*.1.in",), '.\\" {}'),
]


def comment_for(path):
    for patterns, comment in COMMENTS:
        for pattern in patterns:
            # A pattern with a folder matches the whole path, one without the name.
            subject = path if "/" in pattern else path.rsplit("/", 1)[-1]
            if fnmatch.fnmatch(subject, pattern):
                return comment.format(OTHER_LICENCES.get(path, TAG))
    return None


# Without git (an unpacked source archive) there is no list of sources.
NO_CHECKOUT = 77


def tracked_files():
    try:
        listing = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-z"], capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        print("not a git checkout: no list of source files to check")
        sys.exit(NO_CHECKOUT)
    return sorted(name for name in listing.stdout.decode("utf-8").split("\0") if name)


def sources():
    for path in tracked_files():
        if path.startswith(NOT_SOURCES) or not (ROOT / path).is_file():
            continue
        comment = comment_for(path)
        if comment:
            yield path, comment


def with_line(text, comment):
    lines = text.splitlines(keepends=True)
    # A shebang and an XML declaration must stay first.
    at = 1 if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")) else 0
    newline = "\r\n" if lines and lines[0].endswith("\r\n") else "\n"
    return "".join(lines[:at] + [comment + newline] + lines[at:])


def main(arguments):
    check = arguments == ["--check"]
    if arguments and not check:
        sys.exit(__doc__)
    missing = []
    for path, comment in sources():
        file = ROOT / path
        text = file.read_bytes().decode("utf-8")
        if comment in text.splitlines()[:2]:
            continue
        missing.append(path)
        if not check:
            file.write_bytes(with_line(text, comment).encode("utf-8"))
    for path in missing:
        print(("no licence line: " if check else "added the licence line: ") + path)
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
