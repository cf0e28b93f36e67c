#!/usr/bin/env python3
"""Checks the project's documents against the tree they describe.

  tests/CheckDocuments.py [--root DIR]

In README.md, CHANGELOG.md, glbinding/README.md and docs/*.md: every line fits 100 columns;
every scripts/... command named exists, is executable and answers --help with exit code 0 and
a usage text; every relative link and picture names a file that exists; no piece of a unified
diff (a hunk's "@@ -N,M +N,M @@" header and its lines, a "--- a/x" "+++ b/x" file header, a
"diff --git" line) stands outside a fenced code block. Prints one line per fault and ends with 1
when there is any, 0 otherwise.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

WIDTH = 100
# A script named as a path of its own: not the tail of a longer path such as $ROOT/scripts/x.
SCRIPT = re.compile(r"(?<![\w./$-])scripts/([\w.-]*\w)")
LINK = re.compile(r"\]\(([^)\s]+)\)")
FENCE = re.compile(r" {0,3}(`{3,}|~{3,})")
HUNK = re.compile(r"@@ -(\d+)(?:,(\d+))? \+(\d+)(?:,(\d+))? @@")
OLD_FILE = re.compile(r"--- \S")
NEW_FILE = re.compile(r"\+\+\+ \S")
GIT_DIFF = re.compile(r"diff --git \S")
HELP_SECONDS = 30


def documents(root):
    named = ["README.md", "CHANGELOG.md", os.path.join("glbinding", "README.md")]
    found = sorted(os.path.relpath(path, root)
                   for path in glob.glob(os.path.join(root, "docs", "*.md")))
    return named, found


def read_lines(path):
    with open(path, encoding="utf-8") as stream:
        return stream.read().splitlines()


def check_widths(relative, lines, faults):
    for number, line in enumerate(lines, 1):
        if len(line) > WIDTH:
            faults.append("%s:%d: %d columns, more than %d" % (relative, number, len(line), WIDTH))


def check_links(root, relative, lines, faults):
    folder = os.path.dirname(os.path.join(root, relative))
    for number, line in enumerate(lines, 1):
        for target in LINK.findall(line):
            if re.match(r"[a-z]+:", target) or target.startswith("#"):
                continue
            path = os.path.normpath(os.path.join(folder, target.split("#")[0]))
            if not os.path.exists(path):
                faults.append("%s:%d: the link %s names no file" % (relative, number, target))


def outside_fences(lines):
    """The lines that are not inside a fenced code block, as (index, line)."""
    fence = None
    for index, line in enumerate(lines):
        opened = FENCE.match(line)
        if fence is None:
            if opened:
                fence = opened.group(1)
            else:
                yield index, line
        elif opened and opened.group(1)[0] == fence[0] and len(opened.group(1)) >= len(fence) \
                and not line[opened.end():].strip():
            fence = None


def hunk_end(lines, header, old, new):
    """The index of the last line of the hunk whose header is at index header."""
    last = header
    for index in range(header + 1, len(lines)):
        line = lines[index]
        if old <= 0 and new <= 0 and not line.startswith("\\"):
            break
        if line.startswith(" ") or line == "":
            old, new = old - 1, new - 1
        elif line.startswith("-"):
            old -= 1
        elif line.startswith("+"):
            new -= 1
        elif not line.startswith("\\"):
            break
        if line:
            last = index
    return last


def check_diffs(relative, lines, faults):
    outside = dict(outside_fences(lines))
    for index in sorted(outside):
        line = outside[index]
        hunk = HUNK.match(line)
        if hunk:
            # The lines a hunk carries before its header are context lines of a hunk cut off above.
            first = index
            while first - 1 in outside and outside[first - 1][:1] in (" ", "-", "+"):
                first -= 1
            old = int(hunk.group(2)) if hunk.group(2) is not None else 1
            new = int(hunk.group(4)) if hunk.group(4) is not None else 1
            last = hunk_end(lines, index, old, new)
            faults.append("%s:%d: a diff hunk (%s) outside a fenced code block, lines %d to %d"
                          % (relative, index + 1, hunk.group(0), first + 1, last + 1))
        elif OLD_FILE.match(line) and NEW_FILE.match(outside.get(index + 1, "")):
            faults.append("%s:%d: a diff's file header (%s) outside a fenced code block"
                          % (relative, index + 1, line))
        elif GIT_DIFF.match(line):
            faults.append("%s:%d: a diff's first line (%s) outside a fenced code block"
                          % (relative, index + 1, line))


def check_script(root, name, where, faults):
    path = os.path.join(root, "scripts", name)
    if not os.path.isfile(path):
        faults.append("%s: scripts/%s does not exist" % (where, name))
        return
    if not os.access(path, os.X_OK):
        faults.append("%s: scripts/%s is not executable" % (where, name))
        return
    try:
        answer = subprocess.run([path, "--help"], stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=HELP_SECONDS, cwd=root)
    except subprocess.TimeoutExpired:
        faults.append("%s: scripts/%s --help did not end within %d s" % (where, name,
                                                                         HELP_SECONDS))
        return
    except OSError as error:
        faults.append("%s: scripts/%s --help could not run: %s" % (where, name, error))
        return
    output = answer.stdout.decode("utf-8", "replace")
    if answer.returncode != 0:
        faults.append("%s: scripts/%s --help ended with %d" % (where, name, answer.returncode))
    elif not re.match(r"\s*usage:", output, re.I):
        faults.append("%s: scripts/%s --help printed no usage text" % (where, name))


def check(root):
    faults = []
    named, found = documents(root)
    if not found:
        faults.append("docs/: no document")
    scripts = {}
    for relative in named + found:
        path = os.path.join(root, relative)
        if not os.path.isfile(path):
            faults.append("%s: missing" % relative)
            continue
        lines = read_lines(path)
        check_widths(relative, lines, faults)
        check_links(root, relative, lines, faults)
        check_diffs(relative, lines, faults)
        for number, line in enumerate(lines, 1):
            for name in SCRIPT.findall(line):
                scripts.setdefault(name, "%s:%d" % (relative, number))
    for name, where in sorted(scripts.items()):
        check_script(root, name, where, faults)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))), help="the source tree (default: this file's)")
    arguments = parser.parse_args()
    faults = check(arguments.root)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("CheckDocuments: %d fault%s" % (len(faults), "" if len(faults) == 1 else "s"),
              file=sys.stderr)
        return 1
    print("CheckDocuments: the documents' lines fit %d columns, their scripts answer --help, "
          "their links name files, no diff stands outside a code block" % WIDTH)
    return 0


if __name__ == "__main__":
    sys.exit(main())
