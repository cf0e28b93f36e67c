#!/usr/bin/env python3
"""The layer's headers in C: each public header compiles as C99 and C11 alone, with <windows.h>
before it and after it; the platform's GL headers are refused before the layer's and empty after
them; OpenGL.h makes every name of the layer a macro for its C name, OpenGLProgram.h only the
names of the platform's headers.

  CHeadersTest.py --include DIR --compiler "COMPILER [FLAGS...]" [--compiler ...]

Each case is compiled by each compiler given, with -Wall -Wextra -Werror.
"""

import argparse
import concurrent.futures
import glob
import os
import re
import shlex
import subprocess
import sys
import tempfile

STANDARDS = ["c99", "c11"]
ORDERS = {
    "alone": '#include "%s"\n',
    "windows.h first": '#include <windows.h>\n#include "%s"\n',
    "windows.h after": '#include "%s"\n#include <windows.h>\n',
}
MAIN = "\nint main(void) {\n  return 0;\n}\n"
REFUSALS = {
    "GL/gl.h": "GL/gl.h or GL/glu.h is already included",
    "GL/glu.h": "GL/gl.h or GL/glu.h is already included",
    "GL/glext.h": "GL/glext.h is already included",
    "GL/wglext.h": "GL/wglext.h is already included",
}
# (what it shows, the program, None when it compiles or the error it must stop with)
PROGRAMS = [
    ("the platform's GL headers after OpenGL.h are empty: a flag stays a variable",
     '#include "OpenGL.h"\n#include <GL/gl.h>\n#include <GL/glu.h>\n#include <GL/glext.h>\n'
     "#include <GL/wglext.h>\n\nbool* BgraFlag(void) {\n  return &GL_EXT_bgra;\n}\n" + MAIN,
     None),
    ("OpenGL.h: the functions, flags, module variables and operations by their names",
     '#include "OpenGL.h"\n\nint main(void) {\n  if (!LoadGLLibraries()) {\n    return 1;\n  }\n'
     "  GLContextRequest request = DefaultGLContextRequest();\n"
     "  HGLRC context = CreateGLContextFor(NULL, &request);\n"
     "  glClear(GL_COLOR_BUFFER_BIT);\n  wglUseFontBitmaps(NULL, 0, 0, 0);\n"
     "  if (GL_ARB_vertex_buffer_object && glGenBuffers && GLCoreProfile && GLVersion_1_2) {\n"
     "    return 2;\n  }\n  GLFailure failure = LastGLFailure();\n"
     "  return context == NULL && GLLibraryHandle != NULL && failure.Kind != NoFailure &&\n"
     "         SwapInterval(NULL) && KnownGLVersionCount() > 0;\n}\n", None),
    ("OpenGL.h: a name of the layer is not the program's own",
     '#include "OpenGL.h"\n\nstatic PFNGLGENBUFFERSARBPROC glGenBuffersARB;\n\n'
     "int main(void) {\n  return glGenBuffersARB != NULL;\n}\n", r"static declaration"),
    ("OpenGLProgram.h: a program's own pointer of an extension function stays its own",
     '#include "OpenGLProgram.h"\n\nstatic PFNGLGENBUFFERSARBPROC glGenBuffersARB;\n\n'
     "int main(void) {\n  if (!OpenGL_LoadGLLibraries()) {\n    return 1;\n  }\n"
     "  glClear(GL_COLOR_BUFFER_BIT);\n  wglMakeCurrent(NULL, NULL);\n"
     "  return glGenBuffersARB != NULL;\n}\n", None),
    ("OpenGLProgram.h: the operations are not renamed",
     '#include "OpenGLProgram.h"\n\nint main(void) {\n  return LoadGLLibraries();\n}\n',
     r"LoadGLLibraries"),
    ("OpenGLProgram.h: GL/glext.h's names only under GL_GLEXT_PROTOTYPES",
     '#include "OpenGLProgram.h"\n\nint main(void) {\n  return glGenBuffers != NULL;\n}\n',
     r"glGenBuffers"),
    ("OpenGLProgram.h with GL_GLEXT_PROTOTYPES: GL/glext.h's names are the layer's",
     '#define GL_GLEXT_PROTOTYPES\n#include "OpenGLProgram.h"\n\nint main(void) {\n'
     "  return OpenGL_LoadGLLibraries() && glGenBuffers != NULL;\n}\n", None),
]


# The headers of the layer on Linux, which OpenGL.h includes there only.
LINUX_HEADERS = {"GLESRegistry.h", "GLXRegistry.h", "EGLRegistry.h"}


def windows_header(name):
    return not name.startswith("Linux") and name not in LINUX_HEADERS


def cases(include):
    """(name, standard, source, None or the error expected, what the compiler does) for every
    case of the table; a refusal is the preprocessor's, so preprocessing alone shows it."""
    table = []
    for header in sorted(name for name in (os.path.basename(path) for path in glob.glob(
            os.path.join(include, "*.h"))) if windows_header(name)):
        for order, text in ORDERS.items():
            for standard in STANDARDS:
                table.append(("%s, %s, %s" % (header, order, standard), standard,
                              text % header + MAIN, None, "-fsyntax-only"))
    for header, message in REFUSALS.items():
        table.append(("%s before OpenGL.h" % header, "c11",
                      "#include <windows.h>\n#include <%s>\n#include \"OpenGL.h\"\n" % header +
                      MAIN, re.escape(message), "-E"))
    for name, source, error in PROGRAMS:
        for standard in STANDARDS:
            table.append(("%s, %s" % (name, standard), standard, source, error,
                          "-fsyntax-only"))
    return table


def check(command, case, source, include):
    """None when the case compiles, or stops with its error, as the table says; else why not."""
    name, standard, text, error, stage = case
    with open(source, "w", encoding="utf-8") as stream:
        stream.write(text)
    answer = subprocess.run(command + ["-x", "c", "-std=" + standard, "-Wall", "-Wextra",
                                       "-Werror", stage, "-o", os.devnull, "-I" + include, source],
                            capture_output=True, text=True, check=False)
    output = answer.stdout + answer.stderr
    if error is None and answer.returncode != 0:
        return "%s: %s does not compile:\n%s" % (command[0], name, output)
    if error is not None and (answer.returncode == 0 or
                              not re.search(r"error:.*" + error, output)):
        return "%s: %s should stop with an error about %s (exit %d):\n%s" % (
            command[0], name, error, answer.returncode, output)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--include", required=True)
    parser.add_argument("--compiler", action="append", required=True)
    arguments = parser.parse_args()
    table = cases(arguments.include)
    with tempfile.TemporaryDirectory() as folder:
        runs = [(shlex.split(compiler), case, os.path.join(folder, "case%d.c" % number))
                for number, (compiler, case) in enumerate(
                    (compiler, case) for compiler in arguments.compiler for case in table)]
        # Four at a time: the other builds of the machine share its cores.
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            failures = [failure for failure in pool.map(lambda run: check(*run, arguments.include),
                                                        runs) if failure]
    for failure in failures:
        print("FAILED: " + failure)
    print("%d of %d cases as expected with %d compilers" %
          (len(table) * len(arguments.compiler) - len(failures),
           len(table) * len(arguments.compiler), len(arguments.compiler)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
