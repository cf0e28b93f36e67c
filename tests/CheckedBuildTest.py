#!/usr/bin/env python3
"""Runs one build of tests/checked/CheckedCases on the table of its cases: what each case
answers in the normal build beside the checked builds (QUENDRILGL_CHECK_CALLS and
QUENDRILGL_CHECK_ERRORS), on the fake GL and on the real one.

  CheckedBuildTest.py --build [c-][every-name-]normal|checked|errors --program EXE
                      --fixtures DIR
                      [--runner CMD...]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

from WineStart import run_until_started

NULL_CALL_EXIT = 70
RETURNED = "returned\n"
FAKE_2_1 = {"FIXTURE_GL_VERSION": "2.1 Fixture"}
FAKE_3_3 = {"FIXTURE_GL_VERSION": "3.3 Fixture"}

# A build's answer: (exit code, standard output, standard error). An output of None is not
# compared; an error text must be the whole of standard error when it ends with a line break,
# else the start of it.
def returned(output):
    return (0, output + RETURNED, "")


def null_call(text):
    return (NULL_CALL_EXIT, None, "QuendrilGL: " + text)


TESTED = returned("if 0, != NULL 0, ! 1\n")
ASSIGNED = ("& is the layer's variable 1, as in the second unit 1, which holds the value "
            "assigned 1\n")
EXTERN = returned("the extern is the layer's variable 1\n")
LOCAL = returned("the local was called: 7\n")
ERROR_LINES = "went on\nglGetError 0x0500, then 0x0000; LastGLFailure NoFailure\n"
BLOCK_CALLS = "calls: glBegin glVertex3f glVertex3f glVertex3f glEnd"
NOT_READY = ("glGenVertexArrays was called before it was made ready for this context (%s), which "
             "offers it: call OpenGL::LoadGLFunctions() with the context current")
NVX = ("glBeginConditionalRenderNVX was called, but this context (%s) does not offer "
       "glBeginConditionalRenderNVX: it comes with GL_NVX_conditional_render")

# Each case: its name, the GL it runs on ("fake", with the environment given, or "real"), and
# each build's answer. The errors build answers as the checked one where it is not named. A
# build that is not named does not run the case: the normal build's call through a null variable
# jumps to address 0.
CASES = [
    ("tested", "fake", FAKE_2_1, {"normal": TESTED, "checked": TESTED}),
    ("tested", "real", {}, {"normal": TESTED, "checked": TESTED}),
    ("assigned", "fake", {}, {
        "normal": returned(ASSIGNED),
        "checked": returned(ASSIGNED)}),
    # In C++ a program's own extern of a mapped name does not compile (CheckedCompileTest.py);
    # in C it declares the layer's variable again.
    ("extern", "fake", {}, {"normal": returned("not built\n"), "checked": returned("not built\n"),
                            "c-normal": EXTERN, "c-checked": EXTERN}),
    # In the normal C++ build a local of a mapped name does not compile (it is the variable);
    # in C it is a local as any other.
    ("local", "fake", {}, {"normal": returned("not built\n"), "checked": LOCAL,
                           "c-normal": LOCAL}),
    ("before-load", "fake", {}, {"checked": null_call(
        "glClear was called before it was loaded: call OpenGL::LoadGLLibraries() first, and "
        "OpenGL::LoadGLFunctions() for functions past OpenGL 1.1\n")}),
    ("after-unload", "fake", {}, {"checked": null_call(
        "glClear was called after OpenGL::UnloadGLLibraries(): every variable is null until "
        "OpenGL::LoadGLLibraries() loads again\n")}),
    ("not-offered", "fake", FAKE_2_1, {"checked": null_call(
        "glGenVertexArrays was called, but this context (OpenGL 2.1) does not offer "
        "glGenVertexArrays: it comes with OpenGL 3.0 or with GL_ARB_vertex_array_object\n")}),
    ("extension-not-offered", "fake", FAKE_2_1,
     {"checked": null_call(NVX % "OpenGL 2.1" + "\n")}),
    ("extension-not-offered", "real", {},
     {"checked": null_call(NVX % "OpenGL 4.5, compatibility profile" + "\n")}),
    ("not-ready", "fake", FAKE_3_3, {"checked": null_call(NOT_READY % "OpenGL 3.3" + "\n")}),
    ("not-ready", "real", {},
     {"checked": null_call(NOT_READY % "OpenGL 4.5, compatibility profile" + "\n")}),
    # The error-checking build reports the call's first error and goes on; the program's own
    # glGetError still answers it.
    ("error", "fake", FAKE_2_1, {
        "normal": returned(ERROR_LINES), "checked": returned(ERROR_LINES),
        "errors": (0, ERROR_LINES + RETURNED, "QuendrilGL: glBindBuffer: GL_INVALID_ENUM\n")}),
    ("error", "real", {}, {
        "normal": returned(ERROR_LINES), "checked": returned(ERROR_LINES),
        "errors": (0, ERROR_LINES + RETURNED, "QuendrilGL: glBindBuffer: GL_INVALID_ENUM\n")}),
    ("error-callback", "fake", FAKE_2_1, {
        "normal": returned(ERROR_LINES), "checked": returned(ERROR_LINES),
        "errors": returned("callback: kind GLCallError, code 0x0500, glBindBuffer: "
                           "GL_INVALID_ENUM\n" + ERROR_LINES)}),
    # No glGetError between glBegin and glEnd: the block's errors are read after glEnd.
    ("block", "fake", FAKE_2_1, {
        "normal": returned(BLOCK_CALLS + " glFlush\nglGetError 0x0000\n"),
        "checked": returned(BLOCK_CALLS + " glFlush\nglGetError 0x0000\n"),
        "errors": returned(BLOCK_CALLS + " glGetError glFlush glGetError\nglGetError 0x0000\n")}),
    ("failed-block", "fake", FAKE_2_1, {
        "normal": returned(BLOCK_CALLS + " glFlush\nglGetError 0x0500\n"),
        "checked": returned(BLOCK_CALLS + " glFlush\nglGetError 0x0500\n"),
        "errors": (0, BLOCK_CALLS + " glGetError glGetError glFlush glGetError\n"
                   "glGetError 0x0500\n" + RETURNED,
                   "QuendrilGL: glBegin to glEnd: GL_INVALID_ENUM\n")}),
    # A call's result is kept; WGL's calls are not followed by glGetError.
    ("value", "fake", FAKE_2_1, {
        "normal": returned("calls: glGetString wglGetCurrentContext\nGL_VERSION 2.1 Fixture\n"),
        "checked": returned("calls: glGetString wglGetCurrentContext\nGL_VERSION 2.1 Fixture\n"),
        "errors": returned("calls: glGetString glGetError wglGetCurrentContext\n"
                           "GL_VERSION 2.1 Fixture\n")}),
]


def run(options, folder, program, case, environment):
    """Exit code, standard output and standard error. The streams go to files: processes that
    Wine starts inherit them and may outlive the program."""
    env = dict(os.environ)
    env.update(environment)

    def run_once():
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            code = subprocess.run(options.runner + [program, case], cwd=folder, env=env,
                                  stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                  timeout=120).returncode
            out.seek(0)
            err.seek(0)
            return (code, out.read().decode("latin-1").replace("\r\n", "\n"),
                    err.read().decode("latin-1").replace("\r\n", "\n"))
    return run_until_started(run_once)


def in_c(answer):
    """A C program's report names the layer's operations as C writes them."""
    if answer is None or answer[2] is None:
        return answer
    return (answer[0], answer[1], answer[2].replace("OpenGL::", "OpenGL_"))


def expectation(answers, build):
    """A C build answers as the C++ one where the case names no C build, its reports naming the
    operations in C; the errors build as the checked one where it is not named; C's checked
    build through OpenGL.h as the checked one."""
    build = build.replace("every-name-", "")
    if build.startswith("c-") and build not in answers:
        return in_c(cxx_expectation(answers, build))
    return cxx_expectation(answers, build)


def cxx_expectation(answers, build):
    checked = build.replace("errors", "checked")
    if build in answers:
        return answers[build]
    if build.startswith("c-") and checked in answers:
        return answers[checked]
    if build.startswith("c-"):
        return expectation(answers, build[2:])
    return answers.get(checked)


def matches(wanted, got):
    code, output, error = wanted
    if code != got[0] or (output is not None and output != got[1]):
        return False
    return got[2] == error if error.endswith("\n") or not error else got[2].startswith(error)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--runner", nargs="*", default=[])
    options = parser.parse_args()
    failures = []
    ran = 0
    work = tempfile.mkdtemp(prefix="checked-", dir=os.path.dirname(options.program))
    try:
        for gl in ("fake", "real"):
            folder = os.path.join(work, gl)
            os.makedirs(folder)
            shutil.copy(options.program, folder)
            if gl == "fake":
                for library in ("OpenGL.DLL", "GLU.DLL"):
                    shutil.copy(os.path.join(options.fixtures, "pair", library), folder)
            program = os.path.join(folder, os.path.basename(options.program))
            for case, case_gl, environment, answers in CASES:
                wanted = expectation(answers, options.build)
                if case_gl != gl or wanted is None:
                    continue
                ran += 1
                got = run(options, folder, program, case, environment)
                if not matches(wanted, got):
                    failures.append("%s on the %s GL: wanted exit %d, output %r, error %r;\n"
                                    "got exit %d, output %r, error %r" %
                                    ((case, gl) + wanted + got))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    print("%d of %d cases as the table says" % (ran - len(failures), ran))
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
