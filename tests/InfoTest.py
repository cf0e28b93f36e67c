#!/usr/bin/env python3
"""Runs QuendrilGLInfo as a user would and checks what it prints, one case of the table below
per call: python3 InfoTest.py CASE --tool EXE --source DIR --fixtures DIR [--runner CMD...]"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# What the fake GL and GLU answer (chosen through the fixtures' environment variables), and the
# flags that are "yes" then; every other flag must be "no".
FAKE_CASES = [
    {
        "texts": {"FIXTURE_GL_VERSION": "1.0 Fixture", "FIXTURE_GL_EXTENSIONS":
                  "GL_EXT_texture3Dx GL_EXT_bgra", "FIXTURE_GLU_VERSION": "1.1.0 Fake GLU",
                  "FIXTURE_GLU_EXTENSIONS": ""},
        "numbers": (1, 0),
        "yes": {"GLVersion_1_0", "GLUVersion_1_1", "GL_EXT_bgra"},
    },
    {
        "texts": {"FIXTURE_GL_VERSION": "1.2.1 Fixture", "FIXTURE_GL_EXTENSIONS":
                  "GL_EXT_abgr GL_SGI_color_table GL_EXT_shared_texture_palette",
                  "FIXTURE_GLU_VERSION": "1.2.2.0 Fake GLU",
                  "FIXTURE_GLU_EXTENSIONS": "GLU_EXT_TEXTURE GLU_EXT_nurbs_tessellator"},
        "numbers": (1, 2),
        "yes": {"GLVersion_1_0", "GLVersion_1_1", "GLVersion_1_2", "GLUVersion_1_1",
                "GLUVersion_1_2", "GL_EXT_abgr", "GL_SGI_color_table",
                "GL_EXT_shared_texture_palette", "GLU_EXT_TEXTURE", "GLU_EXT_nurbs_tessellator"},
    },
    {
        "texts": {"FIXTURE_GL_VERSION": "11.3 Fixture", "FIXTURE_GL_EXTENSIONS":
                  "GL_WIN_swap_hint", "FIXTURE_GLU_VERSION": "1.2",
                  "FIXTURE_GLU_EXTENSIONS": "GLU_EXT_object_space_tess GLU_EXT_TEXTUREx"},
        "numbers": (11, 3),
        "yes": {"GLVersion_1_0", "GLVersion_1_1", "GLVersion_1_2", "GLUVersion_1_1",
                "GLUVersion_1_2", "GL_WIN_swap_hint", "GLU_EXT_object_space_tess"},
    },
]

NO_LIBRARIES = "opengl32=;glu32=;mscoree=;mshtml="
DEPTH_8_DISPLAY = "1024x768x8"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def run_tool(options, arguments, environment=None, folder=None, screen=None, output=None):
    """The tool's exit code, standard output and standard error. Its streams go to files, not
    pipes: helper processes that Wine starts inherit them and may outlive the tool. With output
    (a path such as /dev/full) standard output goes there instead and is returned empty."""
    tool = options.tool
    if folder:
        tool = os.path.join(folder, os.path.basename(tool))
    command = options.runner + [tool] + arguments
    if screen:
        # A display of its own, started and ended by the project's own session functions.
        script = ('. "$1"; shift; SCREEN_SIZE="$1"; shift; start_virtual_display || exit 125; '
                  '"$@"; status=$?; kill "$XVFB_PID"; exit $status')
        command = ["bash", "-c", script, "bash",
                   os.path.join(options.source, "scripts", "wine-session.sh"), screen] + command
    env = dict(os.environ)
    env.update(environment or {})
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err, \
            open(output or os.devnull, "wb") as elsewhere:
        code = subprocess.run(command, stdin=subprocess.DEVNULL,
                              stdout=elsewhere if output else out, stderr=err,
                              env=env, timeout=240).returncode
        out.seek(0)
        err.seek(0)
        errors = err.read().decode("latin-1").replace("\r\n", "\n")
        # Wine's desktop process, when the tool started it on a display of its own, inherits
        # the stream and says so as that display ends; those lines are not the tool's.
        errors = re.sub(r"(?m)^X connection to :\d+ broken .*\n", "", errors)
        return (code, out.read().decode("latin-1").replace("\r\n", "\n"), errors)


def sections(text):
    """The text output's sections by title, each a list of lines."""
    found = {}
    lines = None
    for line in text.split("\n"):
        if line.startswith("== "):
            lines = found.setdefault(line[3:], [])
        elif lines is not None and line:
            lines.append(line)
    return found


def facts(lines):
    return dict(line.split(": ", 1) for line in lines if ": " in line)


def text_flags(text):
    lines = sections(text).get("Flags", [])
    flags = []
    for line in lines:
        match = re.fullmatch(r"(\w+) (yes|no)", line)
        expect(match, "a flag line is not 'name yes|no': " + repr(line))
        flags.append((match.group(1), match.group(2) == "yes"))
    return flags


def declared_flags(options):
    """The five version flags and the extension flags, in the order Properties.h declares them."""
    header = open(os.path.join(options.source, "glbinding", "Properties.h")).read()
    names = re.findall(r"extern bool (GLU?Version_\d_\d);", header)
    for macro in ("GL_EXTENSION_FLAGS", "GLU_EXTENSION_FLAGS"):
        body = re.search(r"#define " + macro + r"\(X\)((?:.*\\\n)*.*)", header).group(1)
        names += re.findall(r"X\((\w+)\)", body)
    return names


def version_numbers(text):
    match = re.search(r"(\d+)\.(\d+)", text)
    return (int(match.group(1)), int(match.group(2))) if match else (0, 0)


def check_flags_follow_texts(options, text):
    found = sections(text)
    implementation = facts(found.get("Implementation", []))
    for key in ("GL_VERSION", "GL_EXTENSIONS", "GLU_VERSION", "GLU_EXTENSIONS"):
        expect(key in implementation, key + " is not printed")
    numbers = version_numbers(implementation["GL_VERSION"])
    printed = (int(implementation["GL version major"]), int(implementation["GL version minor"]))
    expect(printed == numbers, "GL version numbers %s, the text gives %s" % (printed, numbers))
    gl_extensions = implementation["GL_EXTENSIONS"].split(" ")
    glu_extensions = implementation["GLU_EXTENSIONS"].split(" ")
    glu_numbers = version_numbers(implementation["GLU_VERSION"])
    wanted = {"GLVersion_1_0": True, "GLVersion_1_1": numbers >= (1, 1),
              "GLVersion_1_2": numbers >= (1, 2), "GLUVersion_1_1": True,
              "GLUVersion_1_2": glu_numbers >= (1, 2)}
    flags = text_flags(text)
    expect([name for name, _ in flags] == declared_flags(options),
           "the flags are not the declared 41 in their order: %s" % [name for name, _ in flags])
    for name, value in flags:
        if name not in wanted:
            wanted[name] = name in (glu_extensions if name.startswith("GLU_") else gl_extensions)
        expect(value == wanted[name], "%s is %s, the texts say %s" % (name, value, wanted[name]))
    return found


def look_up_counts(found):
    """How many OpenGL 1.2 functions LookUpGLFunction reached, of how many, which it did not,
    and how many the GL library exports itself."""
    entries = facts(found["Entry points"])
    match = re.fullmatch(r"(\d+) of (\d+) reachable", entries["OpenGL 1.2 by LookUpGLFunction"])
    expect(match, "no count of the functions LookUpGLFunction reached")
    missing = entries.get("OpenGL 1.2 by LookUpGLFunction not reachable", "").split()
    exported = [int(value) for key, value in entries.items() if key.startswith("OpenGL 1.2 exported")]
    expect(len(exported) == 1, "not one count of exported OpenGL 1.2 functions")
    return int(match.group(1)), int(match.group(2)), missing, exported[0]


def case_real_libraries(options):
    code, out, err = run_tool(options, [])
    expect(code == 0, "exit %d, stderr %r" % (code, err))
    found = check_flags_follow_texts(options, out)
    expect("OpenGL 1.1: 336 of 336 set" in found["Entry points"],
           "not all 336 OpenGL 1.1 entry points are set: %s" % found["Entry points"][:2])
    libraries = facts(found["Libraries"])
    expect(libraries.get("loaded pair") == "OpenGL32.DLL GLU32.DLL",
           "loaded pair %r" % libraries.get("loaded pair"))
    expect(libraries["OpenGL32.DLL"].lower().endswith("\\opengl32.dll"),
           "OpenGL32.DLL's path %r" % libraries["OpenGL32.DLL"])
    # OpenGL32 exports no OpenGL 1.2 function; Mesa's driver gives the first two by name.
    reachable, total, missing, exported = look_up_counts(found)
    expect(exported == 0 and reachable >= 2 and reachable + len(missing) == total and
           "glDrawRangeElements" not in missing and "glTexImage3D" not in missing,
           "OpenGL 1.2 by lookup: %d of %d, exported %d, missing %s" %
           (reachable, total, exported, missing))
    rows = found.get("Pixel formats (* chosen)", [])[1:]
    expect(rows, "no pixel format table")
    marked = [row for row in rows if row.startswith("*")]
    expect(len(marked) == 1, "%d formats marked" % len(marked))
    chosen = facts(found["Display"])["chosen pixel format"]
    expect(marked[0].split()[1] == chosen, "marked %r, chosen %s" % (marked[0], chosen))
    expect(int(facts(found["Display"])["pixel formats"]) == len(rows),
           "%d rows for %s formats" % (len(rows), facts(found["Display"])["pixel formats"]))


def folder_with_fakes(options, libraries, scenario="pair"):
    """A folder of its own with a copy of the tool and the fake libraries named."""
    folder = tempfile.mkdtemp(prefix="info-fake-", dir=os.path.dirname(options.tool))
    shutil.copy(options.tool, folder)
    for library in libraries:
        shutil.copy(os.path.join(options.fixtures, scenario, library), folder)
    return folder


def case_fake_texts(options):
    folder = folder_with_fakes(options, ("OpenGL.DLL", "GLU.DLL"))
    try:
        for case in FAKE_CASES:
            code, out, err = run_tool(options, ["--no-formats"], case["texts"], folder)
            expect(code == 0, "exit %d with %s, stderr %r" % (code, case["texts"], err))
            found = sections(out)
            expect(facts(found["Libraries"]).get("loaded pair") == "OpenGL.DLL GLU.DLL",
                   "the fake pair is not the one loaded: %s" % found["Libraries"])
            implementation = facts(found["Implementation"])
            for key, variable in (("GL_VERSION", "FIXTURE_GL_VERSION"),
                                  ("GL_EXTENSIONS", "FIXTURE_GL_EXTENSIONS"),
                                  ("GLU_VERSION", "FIXTURE_GLU_VERSION")):
                expect(implementation[key] == case["texts"][variable],
                       "%s %r, the fake says %r" % (key, implementation[key],
                                                     case["texts"][variable]))
            numbers = (int(implementation["GL version major"]),
                       int(implementation["GL version minor"]))
            expect(numbers == case["numbers"], "numbers %s for %s" % (numbers, case["texts"]))
            flags = text_flags(out)
            expect([name for name, _ in flags] == declared_flags(options), "flags not declared")
            # The fake's wglGetProcAddress answers every name; it exports none of them.
            reachable, total, missing, exported = look_up_counts(found)
            expect((reachable, missing, exported) == (total, [], 0),
                   "fake: %d of %d reachable, exported %d" % (reachable, total, exported))
            yes = {name for name, value in flags if value}
            expect(yes == case["yes"], "yes: %s, wanted %s" % (sorted(yes), sorted(case["yes"])))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def case_half_pair(options):
    # The fake GL library alone beside the tool: its pair fails for GLU.DLL's sake only.
    folder = folder_with_fakes(options, ("OpenGL.DLL",))
    try:
        code, out, err = run_tool(options, ["--no-formats"], folder=folder)
        expect(code == 0, "exit %d, stderr %r" % (code, err))
        libraries = sections(out)["Libraries"]
        expect("loaded pair: OpenGL32.DLL GLU32.DLL" in libraries and
               "failed pair: OpenGL.DLL GLU.DLL" in libraries and
               "OpenGL.DLL: loads alone" in libraries, "libraries: %s" % libraries)
        expect([line for line in libraries if re.fullmatch(r"GLU\.DLL: .+ \(error [1-9]\d*\)", line)],
               "no reason for GLU.DLL: %s" % libraries)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def case_without_libraries(options):
    code, out, err = run_tool(options, [], {"WINEDLLOVERRIDES": NO_LIBRARIES})
    expect(code == 2, "exit %d, wanted 2" % code)
    lines = err.strip("\n").split("\n")
    expect(len(lines) == 1, "stderr is not one line: %r" % err)
    match = re.fullmatch(r"QuendrilGLInfo: no OpenGL library pair loads: "
                         r"OpenGL\.DLL with GLU\.DLL \(OpenGL\.DLL: .+; GLU\.DLL: .+\), "
                         r"OpenGL32\.DLL with GLU32\.DLL \(OpenGL32\.DLL: .+; GLU32\.DLL: .+\)",
                         lines[0])
    expect(match, "stderr does not name both pairs and why: %r" % lines[0])
    found = sections(out)
    expect(facts(found["Libraries"]).get("loaded pair") == "none", "a pair is said loaded")
    flags = text_flags(out)
    expect(len(flags) == len(declared_flags(options)) and not any(v for _, v in flags),
           "the flags are not all printed as no")


def case_depth_8_display(options):
    code, out, err = run_tool(options, [], screen=DEPTH_8_DISPLAY)
    expect(code == 3, "exit %d, wanted 3; stderr %r" % (code, err))
    lines = err.strip("\n").split("\n")
    expect(len(lines) == 1 and
           re.fullmatch(r"QuendrilGLInfo: no rendering context can be made: the pixel format "
                        r"choice failed \(error \d+(: .+)?\); the display has 8 bits per pixel and "
                        r"0 pixel formats offer OpenGL", lines[0]), "stderr %r" % err)
    found = sections(out)
    expect(facts(found["Libraries"]).get("loaded pair") == "OpenGL32.DLL GLU32.DLL",
           "the libraries are not said loaded: %s" % found["Libraries"])
    expect(facts(found["Display"]).get("bits per pixel") == "8", "bits per pixel not 8")
    expect(len(text_flags(out)) == len(declared_flags(options)), "the flags are not printed")


def case_json(options):
    code, out, err = run_tool(options, ["--json"])
    expect(code == 0, "exit %d, stderr %r" % (code, err))
    document = json.loads(out)
    code, text, err = run_tool(options, [])
    expect(code == 0, "text run: exit %d" % code)
    expect(list(document["flags"].items()) == text_flags(text),
           "the JSON flags differ from the text's")
    expect(document["exitCode"] == 0 and document["error"] is None, "exit fields")
    expect(document["implementation"]["GL_VERSION"] ==
           facts(sections(text)["Implementation"])["GL_VERSION"], "GL_VERSION differs")
    chosen = [form["index"] for form in document["pixelFormats"] if form["chosen"]]
    expect(chosen == [document["display"]["chosenPixelFormat"]], "chosen format %s" % chosen)
    expect(len(document["pixelFormats"]) == document["display"]["pixelFormats"], "format count")


def case_options(options):
    for arguments, wanted_code, wanted_err in (
            (["--frobnicate"], 64, "QuendrilGLInfo: unknown option '--frobnicate'\n"
             "usage: QuendrilGLInfo [--json] [--no-formats] [--help]\n"),
            (["--json", "-x"], 64, "QuendrilGLInfo: unknown option '-x'\n"
             "usage: QuendrilGLInfo [--json] [--no-formats] [--help]\n"),
            (["--help"], 0, "")):
        code, out, err = run_tool(options, arguments)
        expect((code, err) == (wanted_code, wanted_err),
               "%s: exit %d, stderr %r" % (arguments, code, err))
        expect(("Exit codes:" in out) == (wanted_code == 0), "%s: stdout %r" % (arguments, out))
    code, out, _ = run_tool(options, ["--no-formats"])
    expect(code == 0 and "Flags" in sections(out) and "Pixel formats (* chosen)" not in out,
           "--no-formats still prints the table")


def failure_line(step):
    return (r"QuendrilGLInfo: no rendering context can be made: %s failed \(error 2000: [^%%]+\)"
            % step)


def lines_in(section, wanted):
    def check(out):
        found = sections(out).get(section, [])
        for line in wanted:
            expect(line in found, "%r not in %s: %s" % (line, section, found))
    return check


def check_not_listed(out):
    display = facts(sections(out)["Display"])
    expect(display["pixel formats"] == "2147483647", "pixel formats %r" % display["pixel formats"])
    expect(display.get("pixel formats not read") == "2147479551 (only the first 4096 are)",
           "not read: %r" % display.get("pixel formats not read"))
    expect(len(sections(out)["Pixel formats (* chosen)"]) == 4097, "not 4096 rows and a title")


def check_not_counted(out):
    display = facts(sections(out)["Display"])
    expect(display.get("pixel formats with OpenGL") == "not counted", "display %s" % display)
    expect("Pixel formats (* chosen)" not in sections(out), "formats listed with --no-formats")


def check_escaped(out):
    implementation = facts(sections(out)["Implementation"])
    expect(implementation["GL_VERSION"] == "1.2\\x1b[31m red\\x07\\x09tab",
           "GL_VERSION %r" % implementation["GL_VERSION"])
    expect(implementation["GL_VENDOR"] == "(null)", "GL_VENDOR %r" % implementation["GL_VENDOR"])
    expect(not re.search(r"[\x00-\x08\x0b-\x1f\x7f]", out), "a control byte reached the output")


def check_exact_json(out):
    implementation = json.loads(out)["implementation"]
    expect(implementation["GL_VERSION"] == "1.2\x1b[31m red\x07\ttab",
           "GL_VERSION %r" % implementation["GL_VERSION"])
    expect(implementation["GL_VENDOR"] is None, "GL_VENDOR %r" % implementation["GL_VENDOR"])


def check_usage_json(out):
    document = json.loads(out)
    expect(document["exitCode"] == 64 and document["error"] == "unknown option '-x'" and
           document["libraries"] is None, "document %r" % document)


def check_context_no(out):
    display = facts(sections(out)["Display"])
    expect(display["context"] == "no", "context %r" % display["context"])
    expect(not any(value for _, value in text_flags(out)), "flags recorded from no context")


ESCAPED_TEXTS = {"FIXTURE_GL_VERSION": "1.2\x1b[31m red\x07\ttab",
                 "FIXTURE_GL_NULL_TEXTS": "0x1F00"}
FAILS = "FIXTURE_FAIL"
# The libraries beside the tool (a fixture scenario, or "bad-gl": a GL file that is no library
# beside the fake GLU), what the fake GL is told, the options, the exit code, the whole
# standard error (a pattern) and a check of standard output.
FAULT_CASES = [
    ("empty-gl", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["loaded pair: OpenGL32.DLL GLU32.DLL",
                            "OpenGL.DLL: loads, but lacks wglChoosePixelFormat "
                            "wglDescribePixelFormat wglGetPixelFormat wglCreateContext "
                            "wglMakeCurrent wglDeleteContext glGetString",
                            "GLU.DLL: loads alone"])),
    ("empty-glu", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["loaded pair: OpenGL32.DLL GLU32.DLL",
                            "GLU.DLL: loads, but lacks every GLU function"])),
    ("bad-gl", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["OpenGL.DLL: Bad EXE format for OpenGL.DLL. (error 193)"])),
    ("high-base", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["loaded pair: OpenGL.DLL GLU.DLL"])),
    ("pair-own-setpixelformat", {FAILS: "wglChoosePixelFormat SetPixelFormat wglCreateContext"},
     [], 3, failure_line("the pixel format choice") +
     r"; the display has \d+ bits per pixel and 0 pixel formats offer OpenGL",
     lines_in("Display", ["context: no"])),
    ("pair-own-setpixelformat", {FAILS: "SetPixelFormat wglCreateContext"}, [], 3,
     failure_line("SetPixelFormat"), lines_in("Display", ["context: no"])),
    ("pair-own-setpixelformat", {FAILS: "wglCreateContext"}, [], 3,
     failure_line("wglCreateContext"), lines_in("Display", ["context: no"])),
    ("pair-own-setpixelformat", {FAILS: "wglMakeCurrent"}, ["--no-formats"], 3,
     failure_line("wglMakeCurrent"), check_context_no),
    ("pair-own-setpixelformat", {"FIXTURE_PIXEL_FORMAT_COUNT": "2147483647"}, [], 0, "",
     check_not_listed),
    ("pair-own-setpixelformat", {"FIXTURE_PIXEL_FORMAT_COUNT": "2147483647"}, ["--no-formats"],
     0, "", check_not_counted),
    ("pair-own-setpixelformat", ESCAPED_TEXTS, ["--no-formats"], 0, "", check_escaped),
    ("pair-own-setpixelformat", ESCAPED_TEXTS, ["--json", "--no-formats"], 0, "",
     check_exact_json),
    ("pair", {}, ["-x", "--json"], 64,
     r"QuendrilGLInfo: unknown option '-x'\nusage: QuendrilGLInfo \[--json\] \[--no-formats\] "
     r"\[--help\]", check_usage_json),
]


def case_faults(options):
    for scenario, environment, arguments, wanted_code, wanted_err, check in FAULT_CASES:
        label = "%s %s %s" % (scenario, environment, arguments)
        if scenario == "bad-gl":
            folder = folder_with_fakes(options, ("GLU.DLL",))
            with open(os.path.join(folder, "OpenGL.DLL"), "w") as bad:
                bad.write("not a library\n")
        else:
            folder = folder_with_fakes(options, ("OpenGL.DLL", "GLU.DLL"), scenario)
        try:
            code, out, err = run_tool(options, arguments, environment, folder)
            expect(code == wanted_code, "%s: exit %d, stderr %r" % (label, code, err))
            expect(re.fullmatch(wanted_err, err.rstrip("\n")), "%s: stderr %r" % (label, err))
            expect("%1" not in out + err, "%s: an insert was left in a message" % label)
            check(out)
        finally:
            shutil.rmtree(folder, ignore_errors=True)


def case_output_fails(options):
    for arguments in (["--no-formats"], ["--json"], ["--help"]):
        code, _, err = run_tool(options, arguments, output="/dev/full")
        expect(code == 74, "%s: exit %d into a full device" % (arguments, code))
        expect(arguments == ["--help"] or
               err == "QuendrilGLInfo: the output could not be written\n",
               "%s: stderr %r" % (arguments, err))


CASES = {
    "RealLibraries": case_real_libraries,
    "FakeTexts": case_fake_texts,
    "HalfPair": case_half_pair,
    "WithoutLibraries": case_without_libraries,
    "Depth8Display": case_depth_8_display,
    "Json": case_json,
    "Options": case_options,
    "Faults": case_faults,
    "OutputFails": case_output_fails,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--tool", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--runner", nargs="*", default=[])
    options = parser.parse_args()
    CASES[options.case](options)
    print("passed: " + options.case)


if __name__ == "__main__":
    main()
