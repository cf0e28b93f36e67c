#!/usr/bin/env python3
"""Runs CheckDocuments.py over small trees made for each case and checks what it says.

  tests/CheckDocumentsTest.py
"""

import os
import stat
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "CheckDocuments.py")

ANSWERS = "#!/bin/sh\n[ \"$1\" = --help ] && { echo 'usage: scripts/good.sh'; exit 0; }\nexit 3\n"
WORKS_INSTEAD = "#!/bin/sh\necho 'Building the x86_64 build'\nexit 0\n"
FAILS = "#!/bin/sh\necho 'usage: scripts/failing.sh' >&2\nexit 2\n"
SILENT = "#!/bin/sh\nexit 0\n"

# (name, {file: text}, executable scripts, the fault expected in the output or None)
CASES = [
    ("all sound", {"README.md": "Run `scripts/good.sh`; see [using](docs/using.md).\n"}, [],
     None),
    ("a line of exactly 100 columns, some of them not ASCII",
     {"docs/using.md": "é" * 100 + "\n"}, [], None),
    ("a line of 101 columns", {"docs/using.md": "x" * 101 + "\n"}, [],
     "docs/using.md:1: 101 columns"),
    ("a long line in glbinding/README.md", {"glbinding/README.md": "y" * 120 + "\n"}, [],
     "glbinding/README.md:1: 120 columns"),
    ("a long line in CHANGELOG.md", {"CHANGELOG.md": "\n" + "z" * 101 + "\n"}, [],
     "CHANGELOG.md:2: 101 columns"),
    ("a script that is missing", {"README.md": "Then run scripts/missing.sh.\n"}, [],
     "README.md:1: scripts/missing.sh does not exist"),
    ("a missing script named in docs/", {"docs/using.md": "`scripts/gone` --help\n"}, [],
     "docs/using.md:1: scripts/gone does not exist"),
    ("a script that is not executable", {"README.md": "scripts/plain.sh\n"}, ["-plain.sh"],
     "scripts/plain.sh is not executable"),
    ("a script whose --help fails", {"README.md": "scripts/failing.sh\n"}, ["failing.sh"],
     "scripts/failing.sh --help ended with 2"),
    ("a script that prints no usage", {"README.md": "scripts/silent.sh\n"}, ["silent.sh"],
     "scripts/silent.sh --help printed no usage text"),
    ("a script that does its work instead", {"README.md": "scripts/worker.sh\n"},
     ["worker.sh"], "scripts/worker.sh --help printed no usage text"),
    ("a link to no file", {"docs/testing.md": "![chart](bench-chart.png)\n"}, [],
     "docs/testing.md:1: the link bench-chart.png names no file"),
    ("a document that is missing", {"CHANGELOG.md": None}, [], "CHANGELOG.md: missing"),
]

# A hunk cut from a diff of README.md and left in a document, its context lines above the header.
STRAY_HUNK = ("Programs moved onto the layer.\n\n ## Layout\n \n - `app/`: the demonstration.\n"
              "@@ -408,7 +465,8 @@ void Draw(HWND window) {\n   implementation properties.\n"
              "-  `tests/consumer/`: a program.\n"
              "+  `tests/consumer/`: a program; `tests/ported/`.\n"
              " - `bench/`: benchmarks.\n\n## Benchmark\n")
FILE_HEADER = "Before.\n--- a/README.md\n+++ b/README.md\n@@ -1 +1 @@\n-# A\n+# B\n"

DIFF_CASES = [
    ("a stray diff hunk", {"docs/porting.md": STRAY_HUNK}, [],
     "docs/porting.md:6: a diff hunk (@@ -408,7 +465,8 @@) outside a fenced code block, "
     "lines 3 to 10"),
    ("a hunk header without counts", {"README.md": "# A\n@@ -3 +3 @@\n-old\n+new\n"}, [],
     "README.md:2: a diff hunk (@@ -3 +3 @@)"),
    ("a diff's file header", {"CHANGELOG.md": FILE_HEADER}, [],
     "CHANGELOG.md:2: a diff's file header (--- a/README.md)"),
    ("a diff's first line", {"docs/using.md": "diff --git a/x b/x\n"}, [],
     "docs/using.md:1: a diff's first line"),
    ("a diff in a fenced code block", {"docs/using.md": "A patch:\n\n```diff\n" + FILE_HEADER +
                                       "```\n"}, [], None),
    ("a diff in a fence of tildes, a line of backticks inside",
     {"docs/using.md": "~~~~\n```\n" + STRAY_HUNK + "~~~~\n"}, [], None),
    ("a hunk after a code block has closed",
     {"docs/using.md": "```\n@@ -1 +1 @@\n```\ntext\n@@ -2,2 +2,2 @@\n x\n-y\n+z\n"}, [],
     "docs/using.md:5: a diff hunk (@@ -2,2 +2,2 @@)"),
    ("a hunk header named in the text", {"README.md": "It refuses an `@@ -1 +1 @@` header.\n"
                                         "--- is not a file header alone.\n"}, [], None),
]
CASES += DIFF_CASES

SCRIPTS = {"good.sh": ANSWERS, "failing.sh": FAILS, "silent.sh": SILENT,
           "worker.sh": WORKS_INSTEAD, "plain.sh": ANSWERS}


def make_tree(root, files, scripts):
    base = {"README.md": "# A\n", "CHANGELOG.md": "# Changes\n",
            "glbinding/README.md": "# B\n", "docs/using.md": "Using.\n"}
    base.update(files)
    for relative, text in base.items():
        if text is None:
            continue
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)
    os.makedirs(os.path.join(root, "scripts"), exist_ok=True)
    for entry in ["good.sh"] + scripts:
        name = entry.lstrip("-")
        path = os.path.join(root, "scripts", name)
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(SCRIPTS[name])
        if not entry.startswith("-"):
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def main():
    failures = 0
    for name, files, scripts, expected in CASES:
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, files, scripts)
            answer = subprocess.run([sys.executable, CHECKER, "--root", root],
                                    capture_output=True, text=True, timeout=120)
            said = answer.stdout + answer.stderr
            if expected is None:
                sound = answer.returncode == 0
            else:
                sound = answer.returncode == 1 and expected in said
        if not sound:
            failures += 1
            print("FAILED: %s: expected %s, got exit code %d:\n%s" % (
                name, repr(expected) if expected else "success", answer.returncode, said))
    print("CheckDocumentsTest: %d of %d cases failed" % (failures, len(CASES)) if failures else
          "CheckDocumentsTest: every case as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
