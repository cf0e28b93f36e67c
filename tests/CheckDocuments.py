#!/usr/bin/env python3
"""Checks the project's documents against the tree they describe.

  tests/CheckDocuments.py [--root DIR]

In README.md, CHANGELOG.md, glbinding/README.md and docs/*.md: every line fits 100 columns;
every scripts/... command named exists, is executable and answers --help with exit code 0 and
a usage text; every relative link and picture names a file that exists. Prints one line per
fault and ends with 1 when there is any, 0 otherwise.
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
          "their links name files" % WIDTH)
    return 0


if __name__ == "__main__":
    sys.exit(main())
