#!/usr/bin/env python3
"""Every external name of namespace OpenGL that the layer's library defines outside
OpenGL::Internal is one its installed headers declare: nothing of the layer's own slips out.

  PublicSymbolsTest.py --library LIB --nm NM --include DIR
                       -- COMPILER [FLAGS...]

The library's defined external symbols are listed with NM (demangled); a name counts as declared
when the installed headers' own code, preprocessed by COMPILER with <windows.h> before them,
names it.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# "guard variable for OpenGL::...", "TLS wrapper function for OpenGL::..." and the like.
SYMBOL = re.compile(r"^(?:[a-zA-Z ]+ for )?OpenGL::(.*)$")
LINE_MARKER = re.compile(r'^# \d+ "(.*)"')


def defined_names(nm, library):
    """The first name after OpenGL:: of each defined external symbol outside OpenGL::Internal,
    with the symbols that bear it."""
    answer = subprocess.run([nm, "-C", "--defined-only", "--extern-only", library],
                            capture_output=True, text=True, check=False)
    if answer.returncode != 0:
        sys.exit("%s failed on %s:\n%s" % (nm, library, answer.stderr))
    names = {}
    for line in answer.stdout.splitlines():
        fields = line.split(None, 2)
        if len(fields) < 3:
            continue
        match = SYMBOL.match(fields[2])
        if not match:
            continue
        rest = match.group(1)
        first = IDENTIFIER.match(rest)
        if not first or rest.startswith("Internal::"):
            continue
        names.setdefault(first.group(0), set()).add(fields[2])
    return names


def declared_names(compiler, include):
    """Every identifier in the preprocessed code of the installed headers."""
    folder = os.path.realpath(include)
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "Declared.cpp")
        with open(source, "w", encoding="utf-8") as stream:
            stream.write('#include <windows.h>\n#include "OpenGL.h"\n#include "OpenGLProgram.h"\n')
        answer = subprocess.run(compiler + ["-std=c++17", "-E", "-I" + include, source],
                                capture_output=True, text=True, check=False)
    if answer.returncode != 0:
        sys.exit("the installed headers do not preprocess:\n%s" % answer.stderr)
    names = set()
    inside = False
    for line in answer.stdout.splitlines():
        marker = LINE_MARKER.match(line)
        if marker:
            inside = os.path.dirname(os.path.realpath(marker.group(1))) == folder
        elif inside:
            names.update(IDENTIFIER.findall(line))
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--library", required=True)
    parser.add_argument("--nm", required=True)
    parser.add_argument("--include", required=True)
    parser.add_argument("compiler", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    compiler = [word for word in arguments.compiler if word != "--"]
    if not compiler:
        sys.exit("no compiler given after --")
    defined = defined_names(arguments.nm, arguments.library)
    if "LoadGLLibraries" not in defined:
        sys.exit("%s lists no OpenGL::LoadGLLibraries in %s: not the layer's library, or the "
                 "symbols were not read" % (arguments.nm, arguments.library))
    declared = declared_names(compiler, arguments.include)
    failures = sorted(name for name in defined if name not in declared)
    print("%d names of namespace OpenGL defined outside OpenGL::Internal, %d of them undeclared "
          "by the installed headers" % (len(defined), len(failures)))
    for name in failures:
        print("FAILED: defined, but no installed header declares it: %s" %
              "; ".join(sorted(defined[name])))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
