#!/usr/bin/env python3
"""In the checked build of C++, a program's own declaration of a name that OpenGLProgram.h maps
does not compile, and the compiler's message names the name's macro and the remedy.

  CheckedCompileTest.py --include DIR -- COMPILER [FLAGS...]
"""

import argparse
import subprocess
import sys
import tempfile

# Each case: the program's own line, the switch that maps its name, and what the messages must
# say (the words of the header's line that the compiler shows with the previous declaration).
CASES = [
    ("extern", "extern PFNGLGENBUFFERSARBPROC glGenBuffersARB;", "GL_GLEXT_PROTOTYPES",
     ["macro 'glGenBuffersARB'", "under GL_GLEXT_PROTOTYPES glGenBuffersARB is the layer's "
      "variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES "
      "and keep the program's own pointer"]),
    ("own global", "PFNGLGENBUFFERSARBPROC glGenBuffersARB = 0;", "GL_GLEXT_PROTOTYPES",
     ["macro 'glGenBuffersARB'", "under GL_GLEXT_PROTOTYPES glGenBuffersARB is the layer's "
      "variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES "
      "and keep the program's own pointer"]),
    ("own WGL global", "PFNWGLSWAPINTERVALEXTPROC wglSwapIntervalEXT = 0;",
     "WGL_WGLEXT_PROTOTYPES",
     ["macro 'wglSwapIntervalEXT'", "under WGL_WGLEXT_PROTOTYPES wglSwapIntervalEXT is the "
      "layer's variable: drop the program's own declaration of it, or do not define "
      "WGL_WGLEXT_PROTOTYPES and keep the program's own pointer"]),
    ("extern of gl.h", "extern PFNGLCLEARPROC glClear;", None,
     ["macro 'glClear'", "glClear is the layer's variable: drop the program's own declaration "
      "of it"]),
]
# Without the switch the program's own pointer is its own, and compiles.
COMPILING = [("own global without the switch", "PFNGLGENBUFFERSARBPROC glGenBuffersARB = 0;")]


def compile_program(compiler, include, folder, switch, line):
    source = folder + "/program.cpp"
    with open(source, "w", encoding="utf-8") as stream:
        stream.write("#define QUENDRILGL_CHECK_CALLS\n%s#include \"OpenGLProgram.h\"\n\n%s\n\n"
                     "int main() {\n  return 0;\n}\n" %
                     ("#define %s\n" % switch if switch else "", line))
    answer = subprocess.run(compiler + ["-x", "c++", "-std=c++17", "-fsyntax-only",
                                        "-fno-diagnostics-color", "-I" + include, source],
                            capture_output=True, text=True, check=False)
    # GCC quotes with typographic quotes in a UTF-8 locale, clang with plain ones.
    output = (answer.stdout + answer.stderr).replace("\u2018", "'").replace("\u2019", "'")
    return answer.returncode, output


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--include", required=True)
    parser.add_argument("compiler", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    compiler = [word for word in arguments.compiler if word != "--"]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name, line, switch, words in CASES:
            code, output = compile_program(compiler, arguments.include, folder, switch, line)
            missing = [word for word in words if word not in output]
            if code == 0 or "error" not in output or missing:
                failures.append("%s (exit %d) lacks %s:\n%s" % (name, code, missing, output))
        for name, line in COMPILING:
            code, output = compile_program(compiler, arguments.include, folder, None, line)
            if code != 0:
                failures.append("%s does not compile:\n%s" % (name, output))
    for failure in failures:
        print("FAILED: " + failure)
    if not failures:
        print("%d cases refused with the remedy named, %d compiled" % (len(CASES),
                                                                        len(COMPILING)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
