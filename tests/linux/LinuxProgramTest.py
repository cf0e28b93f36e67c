#!/usr/bin/env python3
"""Runs the Linux programs (the information program, GLXTriangle, EGLTriangle) as a user would
and checks what they do, one case per call:
python3 LinuxProgramTest.py CASE [--info EXE] [--glx EXE] [--egl EXE]
The GLX cases need DISPLAY (a virtual X display with GLX); the others unset it."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The examples' clear colour (0.2, 0.4, 0.6: each stored exactly in 8 bits) and their corners:
# x, y in -1..1, and their colours.
CLEAR = (51, 102, 153)
CORNERS = [((-0.8, -0.8), (255, 0, 0)), ((0.8, -0.8), (0, 255, 0)), ((0.0, 0.8), (0, 0, 255))]
GLX_USAGE = "usage: GLXTriangle [--frames N] [--screenshot FILE.ppm]\n"
INFO_USAGE = "usage: QuendrilGLInfo [--json] [--no-formats] [--help]\n"
# Files named as every library the layer tries, that are no library: on LD_LIBRARY_PATH they
# stand before the system's, so that nothing loads.
BROKEN_LIBRARIES = ("libGL.so.1", "libOpenGL.so.0", "libGLX.so.0", "libEGL.so.1", "libGLU.so.1",
                    "libGLESv2.so.2")


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def run(command, folder, environment=None, display=True, stdout=None):
    """The exit code, standard output and standard error of the command run in `folder`."""
    env = dict(os.environ)
    if not display:
        env.pop("DISPLAY", None)
    env.update(environment or {})
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        code = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL,
                              stdout=stdout or out, stderr=err, env=env, timeout=240).returncode
        out.seek(0)
        err.seek(0)
        return code, out.read().decode("utf-8"), err.read().decode("utf-8")


def broken_libraries(folder):
    """LD_LIBRARY_PATH naming a folder of files that are no library."""
    broken = os.path.join(folder, "broken")
    os.mkdir(broken)
    for name in BROKEN_LIBRARIES:
        with open(os.path.join(broken, name), "w") as file:
            file.write("no library\n")
    return {"LD_LIBRARY_PATH": broken}


def sections(text):
    """{section: [lines]} of the information program's text form."""
    found = {}
    current = None
    for line in text.split("\n"):
        if line.startswith("== "):
            current = found.setdefault(line[3:], [])
        elif line and current is not None:
            current.append(line)
    return found


def fact(lines, label):
    for line in lines:
        if line.startswith(label + ": "):
            return line[len(label) + 2:]
    fail("no %r among %s" % (label, lines[:12]))


def groups(lines):
    """[(name, set, total)] of lines "NAME: S of T set"."""
    return [(m.group(1), int(m.group(2)), int(m.group(3))) for m in
            (re.match(r"^(.+): (\d+) of (\d+) set$", line) for line in lines) if m]


def listed(lines):
    """The names an extension section lists, in its order."""
    names = []
    for line in lines:
        match = re.match(r"^([A-Za-z0-9_]+)(: not in the registry| not set:|: \d+ of \d+ set)",
                         line)
        if match and match.group(1) not in names:
            names.append(match.group(1))
    return names


def info_text(options, folder, arguments=(), display=True):
    code, out, err = run([options.info] + list(arguments), folder, display=display)
    expect(code == 0 and err == "", "exit %d, stderr %r" % (code, err))
    return out, sections(out)


def check_es(found):
    es = found["OpenGL ES"]
    expect(fact(es, "context") == "yes", "no ES context: %s" % es[:4])
    version = fact(es, "GL_VERSION")
    match = re.match(r"^OpenGL ES (\d+)\.(\d+)", version)
    expect(match, "ES context's GL_VERSION %r" % version)
    expect((fact(es, "GL version major"), fact(es, "GL version minor")) == match.groups(),
           "ES numbers against %r" % version)
    expect(tuple(map(int, match.groups())) >= (3, 0), "an ES context of %s" % version)
    registry = found["OpenGL ES registry"]
    expect("LoadGLFunctions yes" in registry, "LoadGLFunctions with the ES context: %s" %
           registry[:3])
    top = tuple(map(int, match.groups()))
    for name, done, total in groups(found["ES versions"]):
        number = tuple(map(int, name.split()[-1].split(".")))
        expect(total > 0, "%s has no functions" % name)
        if number <= top:
            expect(done == total, "%s: %d of %d set" % (name, done, total))
        flag = "GLESVersion_%d_%d" % number
        expect("%s %s" % (flag, "yes" if number <= top else "no") in registry,
               "%s for an ES %d.%d context" % (flag, top[0], top[1]))
    egl = found["EGL extensions"]
    expect(fact(egl, "source") != "none", "no EGL list read")
    text = fact(egl, "EGL_EXTENSIONS").split()
    expect(text and listed(egl) == text, "EGL names %s against the text %s" % (listed(egl), text))
    client = fact(found["EGL"], "client EGL_EXTENSIONS").split()
    expect("EGL_MESA_platform_surfaceless" in client or "EGL_EXT_platform_base" in client,
           "client extensions %s" % client)


def case_info_real(options):
    folder = tempfile.mkdtemp(prefix="info-")
    try:
        out, found = info_text(options, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    libraries = found["Libraries"]
    expect(fact(libraries, "loaded") == "yes", "libraries %s" % libraries)
    for name in ("GL", "GLX", "EGL"):
        path = fact(libraries, name)
        expect(os.path.isabs(path) and os.path.exists(path), "%s library at %r" % (name, path))
    glx = found["GLX"]
    expect(re.match(r"^1\.[34]$", fact(glx, "GLX version")), "GLX %s" % fact(glx, "GLX version"))
    configs = int(fact(glx, "framebuffer configurations"))
    chosen = fact(glx, "chosen configuration")
    rows = [line for line in found["GLX framebuffer configurations (* chosen)"][1:]]
    expect(configs > 0 and len(rows) == configs, "%d configurations, %d rows" %
           (configs, len(rows)))
    marked = [row.split()[1] for row in rows if row.startswith("*")]
    expect(marked == [chosen], "rows marked %s, chosen %s" % (marked, chosen))
    implementation = found["Implementation"]
    version = fact(implementation, "GL_VERSION")
    match = re.match(r"^(\d+)\.(\d+) \(Compatibility Profile\)", version)
    expect(match, "the compatibility context is %r" % version)
    expect((fact(implementation, "GL version major"), fact(implementation, "GL version minor")) ==
           match.groups(), "numbers against %r" % version)
    core = found["Core profile"]
    expect(fact(core, "context") == "yes" and "Core Profile" in fact(core, "GL_VERSION") and
           fact(core, "GL_CONTEXT_PROFILE_MASK") == "0x1", "core profile %s" % core[:6])
    top = tuple(map(int, match.groups()))
    registry = found["Context and the registry's flags"]
    expect("LoadGLFunctions yes" in registry and "GLCompatibilityProfile yes" in registry,
           "registry flags %s" % registry[:4])
    for name, done, total in groups(found["Versions"]):
        number = tuple(map(int, name.split()[-1].split(".")))
        if number <= top:
            expect(done == total, "%s: %d of %d set" % (name, done, total))
    expect("GLVersion_%d_%d yes" % top in registry, "GLVersion flag of %s" % version)
    glx_list = found["GLX extensions"]
    text = fact(glx_list, "GLX_EXTENSIONS").split()
    expect(text and listed(glx_list) == text,
           "GLX names %s against the text %s" % (listed(glx_list), text))
    expect(set(text) == set(fact(glx, "GLX extensions of the screen").split()),
           "the registry's GLX list is not the screen's")
    gl_list = found["GL extensions"]
    expect(len(listed(gl_list)) > 100, "%d GL names" % len(listed(gl_list)))
    check_es(found)
    expect("GLVersion_1_1 yes" in found["The first context's flags"], "first context's flags")


def case_info_json(options):
    folder = tempfile.mkdtemp(prefix="info-json-")
    try:
        code, out, err = run([options.info, "--json"], folder)
        _, found = info_text(options, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    expect(code == 0 and err == "", "exit %d, stderr %r" % (code, err))
    document = json.loads(out)
    expect(document["exitCode"] == 0 and document["error"] is None, "exit in the document")
    expect(document["libraries"]["paths"]["GL"] == fact(found["Libraries"], "GL"), "GL path")
    configs = document["glxConfigs"]
    chosen = [row["id"] for row in configs if row["chosen"]]
    expect(chosen == [document["glx"]["chosenConfig"]], "chosen rows %s" % chosen)
    expect(len(configs) == document["glx"]["configs"], "config rows")
    expect(all(isinstance(row["samples"], int) and isinstance(row["sRGB"], bool)
               for row in configs), "samples and sRGB of every row are said")
    expect(document["implementation"]["GL_VERSION"] ==
           fact(found["Implementation"], "GL_VERSION"), "GL_VERSION in both forms")
    expect(document["core"]["profileMask"] == 1, "core profile mask")
    expect(document["es"]["GL_VERSION"].startswith("OpenGL ES "), "ES version")
    expect(len(document["versions"]) == len(groups(found["Versions"])) and
           len(document["esVersions"]) == len(groups(found["ES versions"])), "versions")
    names = [entry["name"] for entry in document["eglExtensions"]["listed"]]
    expect(names == document["eglExtensions"]["text"].split(), "EGL list in the document")
    expect(document["esContext"]["flags"]["GLESVersion_3_0"] is True, "GLESVersion_3_0")


def case_info_no_display(options):
    folder = tempfile.mkdtemp(prefix="info-nodisplay-")
    try:
        out, found = info_text(options, folder, display=False)
        code, jsonOut, err = run([options.info, "--json", "--no-formats"], folder, display=False)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    expect(fact(found["GLX"], "display") == "not set", "GLX %s" % found["GLX"])
    expect("Implementation" not in found and "Core profile" not in found,
           "a GLX context without a display")
    check_es(found)
    document = json.loads(jsonOut)
    expect(code == 0 and document["implementation"] is None and document["core"] is None and
           document["glxConfigs"] is None and document["context"] is None,
           "the document without a display: %s" % {k: document[k] for k in
                                                   ("implementation", "core", "context")})


def case_info_no_libraries(options):
    folder = tempfile.mkdtemp(prefix="info-nolib-")
    try:
        environment = broken_libraries(folder)
        code, out, err = run([options.info], folder, environment)
        json_code, json_out, json_err = run([options.info, "--json"], folder, environment)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    expect(code == 2, "exit %d, wanted 2; stderr %r" % (code, err))
    match = re.match(r"^QuendrilGLInfo: no OpenGL library loads: (.+)\n$", err)
    expect(match and "file too short" in match.group(1), "stderr %r" % err)
    libraries = sections(out)["Libraries"]
    expect(fact(libraries, "loaded") == "none" and
           fact(libraries, "reason") == match.group(1), "libraries %s" % libraries)
    document = json.loads(json_out)
    expect(json_code == 2 and document["exitCode"] == 2 and
           document["libraries"]["loaded"] is None and
           document["libraries"]["failure"]["reason"] == match.group(1) and
           document["error"] == "no OpenGL library loads: " + match.group(1),
           "the document: %s" % document["libraries"])
    expect(json_err == err, "stderr with --json %r" % json_err)


def case_info_options(options):
    folder = tempfile.mkdtemp(prefix="info-options-")
    try:
        code, out, err = run([options.info, "--frobnicate"], folder)
        expect((code, out, err) == (64, "", "QuendrilGLInfo: unknown option '--frobnicate'\n" +
                                    INFO_USAGE), "exit %d, out %r, err %r" % (code, out, err))
        code, out, err = run([options.info, "--json", "--x\x01"], folder)
        document = json.loads(out)
        expect(code == 64 and document["exitCode"] == 64 and
               document["error"] == "unknown option '--x\\x01'" and document["libraries"] is None,
               "exit %d, document %s" % (code, out))
        code, out, err = run([options.info, "--help"], folder)
        expect(code == 0 and out.startswith(INFO_USAGE) and "Exit codes:" in out and err == "",
               "--help: exit %d, err %r" % (code, err))
        with open(os.devnull if not os.path.exists("/dev/full") else "/dev/full", "w") as full:
            code, out, err = run([options.info, "--no-formats"], folder, stdout=full)
        expect(code == 74 and err.endswith(
            "QuendrilGLInfo: the output could not be written: No space left on device\n"),
            "to a full device: exit %d, err %r" % (code, err))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def read_ppm(path):
    data = open(path, "rb").read()
    fields = data.split(maxsplit=4)
    expect(fields[0] == b"P6" and fields[3] == b"255", "not a binary PPM of 8-bit channels")
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    expect(len(pixels) == width * height * 3, "%d bytes for %dx%d" % (len(pixels), width, height))
    return width, height, pixels


def barycentric(x, y):
    (ax, ay), (bx, by), (cx, cy) = [corner for corner, _ in CORNERS]
    area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
    first = ((bx - x) * (cy - y) - (cx - x) * (by - y)) / area
    second = ((cx - x) * (ay - y) - (ax - x) * (cy - y)) / area
    return first, second, 1.0 - first - second


def check_picture(path):
    width, height, pixels = read_ppm(path)
    expect((width, height) == (400, 300), "a picture of %dx%d" % (width, height))

    def pixel(column, row):
        at = (row * width + column) * 3
        return tuple(pixels[at:at + 3])

    for column, row in ((0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)):
        expect(pixel(column, row) == CLEAR, "corner (%d, %d) is %s, not the clear colour %s" %
               (column, row, pixel(column, row), CLEAR))
    # The pixel that holds the triangle's centre of gravity, against the mix of the three corner
    # colours at that pixel's centre; rounding may move a channel by one.
    centre_x = sum(corner[0] for corner, _ in CORNERS) / 3
    centre_y = sum(corner[1] for corner, _ in CORNERS) / 3
    column = int((centre_x + 1.0) / 2.0 * width)
    row = int((1.0 - centre_y) / 2.0 * height)
    weights = barycentric((column + 0.5) / width * 2.0 - 1.0, 1.0 - (row + 0.5) / height * 2.0)
    wanted = [sum(w * corner[1][channel] for w, corner in zip(weights, CORNERS))
              for channel in range(3)]
    got = pixel(column, row)
    expect(all(abs(c - w) <= 1.0 for c, w in zip(got, wanted)),
           "the centre (%d, %d) is %s, the triangle there is %s" %
           (column, row, got, tuple(round(w, 1) for w in wanted)))
    # Near each corner, inside, its own colour dominates.
    for (x, y), colour in CORNERS:
        inner_x, inner_y = x + (centre_x - x) * 0.1, y + (centre_y - y) * 0.1
        got = pixel(int((inner_x + 1.0) / 2.0 * width), int((1.0 - inner_y) / 2.0 * height))
        channel = colour.index(255)
        expect(got[channel] > 200 and all(got[c] < 60 for c in range(3) if c != channel),
               "near the corner at (%s, %s) the picture is %s" % (x, y, got))


def case_egl_picture(options):
    folder = tempfile.mkdtemp(prefix="egl-")
    try:
        code, out, err = run([options.egl, "triangle.ppm"], folder, display=False)
        expect(code == 0 and out == "" and err == "", "exit %d, stderr %r" % (code, err))
        check_picture(os.path.join(folder, "triangle.ppm"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def case_glx_picture(options):
    folder = tempfile.mkdtemp(prefix="glx-")
    try:
        code, out, err = run([options.glx, "--frames", "3", "--screenshot", "triangle.ppm"],
                             folder)
        expect(code == 0 and out == "" and err == "", "exit %d, stderr %r" % (code, err))
        check_picture(os.path.join(folder, "triangle.ppm"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def case_glx_closed(options):
    """Without --frames the example draws until its window goes: destroyed from outside, it ends
    with 0 and says nothing."""
    folder = tempfile.mkdtemp(prefix="glx-closed-")
    try:
        with tempfile.TemporaryFile() as err:
            program = subprocess.Popen([options.glx], cwd=folder, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=err)
            try:
                found = subprocess.run(["xdotool", "search", "--sync", "--name", "^GLX triangle$"],
                                       stdout=subprocess.PIPE, timeout=60).stdout.split()
                expect(found, "no window of the example was found")
                expect(program.poll() is None, "the example ended before its window was closed")
                subprocess.run(["xdotool", "windowclose", found[0]], check=True, timeout=60)
                code = program.wait(timeout=60)
            finally:
                if program.poll() is None:
                    program.kill()
                    program.wait()
            err.seek(0)
            text = err.read().decode("utf-8")
        expect(code == 0 and text == "", "exit %d, stderr %r" % (code, text))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def case_example_failures(options):
    folder = tempfile.mkdtemp(prefix="examples-")
    try:
        for arguments in (["--frobnicate"], ["--frames"], ["--frames", "0"], ["--frames", "2x"],
                          ["--frames", "1", "--frames", "2"], ["--screenshot"]):
            code, out, err = run([options.glx] + arguments, folder)
            expect((code, err) == (64, GLX_USAGE), "%s: exit %d, stderr %r" %
                   (arguments, code, err))
        for arguments in ([], ["a.ppm", "b.ppm"], ["--frobnicate"]):
            code, out, err = run([options.egl] + arguments, folder)
            expect((code, err) == (64, "usage: EGLTriangle FILE.ppm\n"),
                   "%s: exit %d, stderr %r" % (arguments, code, err))
        code, out, err = run([options.glx, "--frames", "1"], folder, display=False)
        expect((code, err) == (1, "GLXTriangle: no X display could be opened (DISPLAY is not "
                                  "set)\n"), "without a display: exit %d, stderr %r" % (code, err))
        environment = broken_libraries(folder)
        code, out, err = run([options.egl, "triangle.ppm"], folder, environment, display=False)
        expect(code == 1 and err.startswith("EGLTriangle: no OpenGL library loads: ") and
               "file too short" in err, "without libraries: exit %d, stderr %r" % (code, err))
        expect(not os.path.exists(os.path.join(folder, "triangle.ppm")), "a picture was written")
        code, out, err = run([options.glx, "--frames", "1"], folder, environment)
        expect(code == 1 and err.startswith("GLXTriangle: no OpenGL library loads: ") and
               "file too short" in err,
               "GLX without libraries: exit %d, stderr %r" % (code, err))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


CASES = {
    "Info.RealLibraries": case_info_real,
    "Info.Json": case_info_json,
    "Info.NoDisplay": case_info_no_display,
    "Info.NoLibraries": case_info_no_libraries,
    "Info.Options": case_info_options,
    "Example.EGLTriangle": case_egl_picture,
    "Example.GLXTriangle": case_glx_picture,
    "Example.GLXTriangleClosed": case_glx_closed,
    "Example.Failures": case_example_failures,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--info")
    parser.add_argument("--glx")
    parser.add_argument("--egl")
    options = parser.parse_args()
    CASES[options.case](options)
    print("passed: " + options.case)


if __name__ == "__main__":
    main()
