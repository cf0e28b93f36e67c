#!/usr/bin/env python3
"""A C file that includes one of the layer's headers gets one message, that the layer is C++.

  CRefusalTest.py --include DIR -- COMPILER [FLAGS...]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HEADERS = ["OpenGL.h", "OpenGLProgram.h", "GLDefinitions.h", "Properties.h", "GLRegistry.h",
           "GLRegistryFlags.h"]
MESSAGE = "QuendrilGL's headers are C++ (C++17); compile this file as C++"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--include", required=True)
    parser.add_argument("compiler", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    compiler = [word for word in arguments.compiler if word != "--"]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for header in HEADERS:
            source = os.path.join(folder, "program.c")
            with open(source, "w", encoding="utf-8") as stream:
                stream.write("#include <windows.h>\n#include \"%s\"\n\nint main(void) {\n"
                             "  return 0;\n}\n" % header)
            answer = subprocess.run(compiler + ["-x", "c", "-fsyntax-only", "-I" +
                                                arguments.include, source],
                                    capture_output=True, text=True, check=False)
            output = answer.stdout + answer.stderr
            errors = [line for line in output.splitlines() if re.search(r"\berror:", line)]
            if answer.returncode == 0 or len(errors) != 1 or MESSAGE not in errors[0]:
                failures.append("%s in a C file (exit %d):\n%s" % (header, answer.returncode,
                                                                   output))
    for failure in failures:
        print(failure)
    print("%d of %d headers refuse a C file with the one message" %
          (len(HEADERS) - len(failures), len(HEADERS)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
