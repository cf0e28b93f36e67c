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

from WineStart import run_until_started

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
    {
        # From 3.0 the list is read name by name and the text is not what counts; the WGL
        # list comes from wglGetExtensionsStringARB.
        "texts": {"FIXTURE_GL_VERSION": "3.3 Fixture", "FIXTURE_GL_EXTENSIONS": "GL_EXT_bgra",
                  "FIXTURE_GL_INDEXED_EXTENSIONS":
                  "GL_ARB_vertex_array_object GL_KHR_debug GL_FAKE_unknown GL_EXT_bgra",
                  "FIXTURE_WGL_EXTENSIONS": "WGL_ARB_create_context WGL_FAKE_unknown "
                  "WGL_EXT_swap_control", "FIXTURE_GL_SHADING_LANGUAGE_VERSION": "3.30 Fixture",
                  "FIXTURE_GLU_VERSION": "1.2", "FIXTURE_GLU_EXTENSIONS": ""},
        "numbers": (3, 3),
        "yes": {"GLVersion_1_0", "GLVersion_1_1", "GLVersion_1_2", "GLUVersion_1_1",
                "GLUVersion_1_2", "GL_EXT_bgra"},
    },
    {
        # A count past the list's end: the list ends at the first null name, and says so.
        "texts": {"FIXTURE_GL_VERSION": "4.6 Fixture", "FIXTURE_GL_EXTENSIONS": "",
                  "FIXTURE_GL_INDEXED_EXTENSIONS": "GL_KHR_debug GL_FAKE_unknown",
                  "FIXTURE_GL_NUM_EXTENSIONS": "5",
                  "FIXTURE_GLU_VERSION": "1.2", "FIXTURE_GLU_EXTENSIONS": ""},
        "numbers": (4, 6),
        "yes": {"GLVersion_1_0", "GLVersion_1_1", "GLVersion_1_2", "GLUVersion_1_1",
                "GLUVersion_1_2"},
        "cut": "glGetStringi gave no name at index 2 of the 5 the driver lists",
    },
]

# What the registry gives the extensions of the fake cases: each one's number of functions.
REGISTRY_FUNCTIONS = {"GL_EXT_bgra": 0, "GL_EXT_abgr": 0, "GL_SGI_color_table": 7,
                      "GL_EXT_shared_texture_palette": 0,
                      "GL_ARB_vertex_array_object": 4, "GL_KHR_debug": 11,
                      "WGL_ARB_create_context": 1, "WGL_EXT_swap_control": 2}
# The registry's versions, in its order.
REGISTRY_VERSIONS = [(1, 0), (1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (2, 0), (2, 1), (3, 0),
                     (3, 1), (3, 2), (3, 3), (4, 0), (4, 1), (4, 2), (4, 3), (4, 4), (4, 5), (4, 6)]
# The functions of OpenGL 1.0 to 4.5 that Mesa's 4.5 compatibility context does not give.
MESA_LACKS = set()

NO_LIBRARIES = "opengl32=;glu32=;mscoree=;mshtml="
DEPTH_8_DISPLAY = "1024x768x8"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def run_tool(options, arguments, environment=None, folder=None, screen=None, output=None,
             closed=False):
    """The tool's exit code, standard output and standard error. Its streams go to files, not
    pipes: helper processes that Wine starts inherit them and may outlive the tool. With output
    (a path such as /dev/full) standard output goes there instead and is returned empty; with
    closed, the tool starts with its standard output closed."""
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

    def run_once():
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err, \
                open(output or os.devnull, "wb") as elsewhere:
            code = subprocess.run(command, stdin=subprocess.DEVNULL,
                                  stdout=elsewhere if output else out, stderr=err, env=env,
                                  preexec_fn=(lambda: os.close(1)) if closed else None,
                                  timeout=240).returncode
            out.seek(0)
            err.seek(0)
            errors = err.read().decode("latin-1").replace("\r\n", "\n")
            # Wine's desktop process, when the tool started it on a display of its own, inherits
            # the stream and says so as that display ends; those lines are not the tool's. On
            # the shared display such a line is the tool's own lost connection, and stays.
            if screen:
                errors = re.sub(r"(?m)^X connection to :\d+ broken .*\n", "", errors)
            return (code, out.read().decode("latin-1").replace("\r\n", "\n"), errors)
    return run_until_started(run_once)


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
    lines = sections(text).get("The first context's flags", [])
    flags = []
    for line in lines:
        match = re.fullmatch(r"(\w+) (yes|no)", line)
        expect(match, "a flag line is not 'name yes|no': " + repr(line))
        flags.append((match.group(1), match.group(2) == "yes"))
    return flags


def declared_flags(options):
    """The five version flags and the extension flags, in the order Properties.h declares them."""
    header = open(os.path.join(options.source, "glbinding", "include", "QuendrilGL",
                               "Properties.h")).read()
    names = []
    for macro in ("QUENDRILGL_VERSION_FLAGS", "QUENDRILGL_GL_EXTENSION_FLAGS",
                  "QUENDRILGL_GLU_EXTENSION_FLAGS"):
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


def version_counts(found):
    """Per version of the Versions section: (major, minor) -> (set, total, names not set)."""
    entries = facts(found["Versions"])
    counts = {}
    for version in REGISTRY_VERSIONS:
        name = "OpenGL %d.%d" % version
        match = re.fullmatch(r"(\d+) of (\d+) set", entries.get(name, ""))
        expect(match, "no count for %s: %r" % (name, entries.get(name)))
        missing = entries.get(name + " not set", "").split()
        counts[version] = (int(match.group(1)), int(match.group(2)), missing)
        expect(counts[version][0] + len(missing) == counts[version][1],
               "%s: %s set and %d named as not set" % (name, match.group(0), len(missing)))
    expect(len(entries) == len(counts) + sum(1 for c in counts.values() if c[2]),
           "the Versions section has other lines: %s" % found["Versions"])
    return counts


def listed_extensions(lines):
    """An extension section's source, its lines after the counts as [(name, set, total,
    names not set)] (set None for a name the registry does not know), and its text if any."""
    entries = facts(lines)
    listed = []
    for line in lines:
        match = re.fullmatch(r"([^ :]+): (?:(\d+) of (\d+) set|(not in the registry))", line)
        if not match or match.group(1) in ("listed", "source"):
            continue
        if match.group(4):
            listed.append((match.group(1), None, None, []))
        else:
            missing = entries.get(match.group(1) + " not set", "").split()
            listed.append((match.group(1), int(match.group(2)), int(match.group(3)), missing))
    expect(int(entries["listed"]) == len(listed), "listed %s, %d lines" % (entries["listed"],
                                                                          len(listed)))
    known = sum(1 for _, set_count, _, _ in listed if set_count is not None)
    expect(int(entries["in the registry"]) == known,
           "in the registry %s, %d lines" % (entries["in the registry"], known))
    return entries["source"], listed, entries.get("WGL_EXTENSIONS")


def check_context_section(found, numbers):
    """The Context section's flags: the version flags follow the version's numbers."""
    lines = found["Context and the registry's flags"]
    flags = {}
    for line in lines[1:]:
        match = re.fullmatch(r"(\w+) (yes|no)", line)
        expect(match, "a context line is not 'name yes|no': %r" % line)
        flags[match.group(1)] = match.group(2) == "yes"
    expect(lines[0].startswith("GL_SHADING_LANGUAGE_VERSION: "), "first line %r" % lines[0])
    expect(flags.get("LoadGLFunctions") is True, "LoadGLFunctions is not yes")
    for version in REGISTRY_VERSIONS[3:]:
        name = "GLVersion_%d_%d" % version
        expect(flags.get(name) == (version <= numbers), "%s is %s for %s" %
               (name, flags.get(name), numbers))
    expect(len(flags) == 1 + 6 + len(REGISTRY_VERSIONS) - 3, "context flags: %s" % sorted(flags))
    return lines[0].split(": ", 1)[1], flags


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
    # Mesa offers multisampled and sRGB-capable formats (4 samples here), and says so through
    # wglGetPixelFormatAttribivARB.
    header = found["Pixel formats (* chosen)"][0].split()
    columns = [row.lstrip("*").split() for row in rows]
    samples = {row[header.index("samples")] for row in columns}
    srgb = {row[header.index("srgb")] for row in columns}
    expect("4" in samples and all(value.isdigit() for value in samples) and srgb == {"yes", "no"},
           "samples %s, srgb %s" % (sorted(samples), sorted(srgb)))
    expect(libraries.get("reason") ==
           "OpenGL.DLL with GLU.DLL (OpenGL.DLL: Module not found (error 126); "
           "GLU.DLL: Module not found (error 126))" and libraries.get("error") == "126",
           "the failed pair: %s" % found["Libraries"])
    check_real_core(found)

    # What LoadGLFunctions made ready on the 4.5 compatibility context.
    implementation = facts(found["Implementation"])
    numbers = version_numbers(implementation["GL_VERSION"])
    expect(numbers >= (4, 5), "GL_VERSION %r" % implementation["GL_VERSION"])
    shading, flags = check_context_section(found, numbers)
    expect(re.match(r"\d+\.\d+", shading), "GL_SHADING_LANGUAGE_VERSION %r" % shading)
    expect(flags["GLCompatibilityProfile"] ==
           ("Compatibility Profile" in implementation["GL_VERSION"]) and not flags["GLCoreProfile"],
           "profile flags %s for %r" % (flags, implementation["GL_VERSION"]))
    for version, (set_count, total, missing) in version_counts(found).items():
        if version <= numbers:
            expect(set(missing) <= MESA_LACKS and total > 0,
                   "OpenGL %d.%d: %d of %d, not set %s" % (version + (set_count, total, missing)))
        else:
            expect(set_count < total, "OpenGL %d.%d above the context's version: all %d set" %
                   (version + (total,)))
    source, listed, _ = listed_extensions(found["GL extensions"])
    expect(source == "glGetStringi" and len(listed) > 200, "%d GL names by %s" %
           (len(listed), source))
    incomplete = [entry for entry in listed if entry[3]]
    expect(not incomplete, "listed extensions with functions not set: %s" % incomplete)
    source, listed, text = listed_extensions(found["WGL extensions"])
    expect(source == "wglGetExtensionsStringARB" and text.split() == [n for n, *_ in listed],
           "WGL list by %s: %r against %s" % (source, text, listed))
    expect(("WGL_ARB_create_context", 1, 1, []) in listed and
           ("WGL_ARB_pixel_format", 3, 3, []) in listed, "WGL: %s" % listed)


def check_real_core(found):
    """Mesa's highest core-profile context (4.5 here) and the limits of both profiles."""
    core = facts(found["Core profile"])
    numbers = (int(core["GL version major"]), int(core["GL version minor"]))
    expect(core["context"] == "yes" and core["GL_CONTEXT_PROFILE_MASK"] == "0x1" and
           "Core Profile" in core["GL_VERSION"] and
           version_numbers(core["GL_VERSION"]) == numbers and numbers >= (3, 2) and
           re.match(r"\d+\.\d+", core["GL_SHADING_LANGUAGE_VERSION"]) and
           int(core["GL_NUM_EXTENSIONS"]) > 0, "core section %s" % core)
    compatibility = facts(found["Limits (compatibility)"])
    core_limits = facts(found["Limits (core)"])
    for name in ("GL_MAX_TEXTURE_SIZE", "GL_MAX_3D_TEXTURE_SIZE", "GL_MAX_SAMPLES",
                 "GL_MAX_VERTEX_ATTRIBS", "GL_MAX_UNIFORM_BLOCK_SIZE"):
        expect(int(compatibility[name]) > 0 and int(core_limits[name]) > 0,
               "%s: %r, %r" % (name, compatibility.get(name), core_limits.get(name)))
    expect(all(int(value) > 0 for value in core_limits["GL_MAX_VIEWPORT_DIMS"].split()) and
           len(core_limits["GL_MAX_VIEWPORT_DIMS"].split()) == 2, "viewport dimensions")
    # Only where the profile has it: the fixed-function limits are not the core profile's.
    expect("GL_MAX_LIGHTS" in compatibility and "GL_MAX_LIGHTS" not in core_limits,
           "GL_MAX_LIGHTS in the wrong profile")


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
            cut = facts(found["GL extensions"]).get("cut")
            expect(cut == case.get("cut"), "GL list cut %r for %s" % (cut, case["texts"]))
            check_fake_registry(case, found)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def check_fake_registry(case, found):
    """The fake answers every name with an address: what the version and the lists name is
    all set, the rest is not."""
    texts = case["texts"]
    shading, flags = check_context_section(found, case["numbers"])
    # A driver without the text answers null, which the text output shows as such.
    expect(shading == texts.get("FIXTURE_GL_SHADING_LANGUAGE_VERSION", "(null)"),
           "GL_SHADING_LANGUAGE_VERSION %r for %s" % (shading, texts))
    indexed = "FIXTURE_GL_INDEXED_EXTENSIONS" in texts
    # Without a list to give, the fake gives no glGetStringi. A later version may name an
    # earlier one's function again (4.3 has glGetPointerv of 1.1).
    not_given = [] if indexed else ["glGetStringi"]
    for version, (set_count, total, missing) in version_counts(found).items():
        wanted = (missing == [name for name in not_given if version == (3, 0)]
                  if version <= case["numbers"] else set_count < total)
        expect(total > 0 and wanted, "OpenGL %d.%d: %d of %d set, not %s, for %s" %
               (version + (set_count, total, missing, texts["FIXTURE_GL_VERSION"])))
    for section, names, source in (
            ("GL extensions", texts["FIXTURE_GL_INDEXED_EXTENSIONS" if indexed else
                                    "FIXTURE_GL_EXTENSIONS"],
             "glGetStringi" if indexed else "GL_EXTENSIONS"),
            ("WGL extensions", texts.get("FIXTURE_WGL_EXTENSIONS"),
             "wglGetExtensionsStringARB" if "FIXTURE_WGL_EXTENSIONS" in texts else "none")):
        got_source, listed, text = listed_extensions(found[section])
        expect(got_source == source, "%s from %s, wanted %s" % (section, got_source, source))
        expect(text == names if section == "WGL extensions" else True,
               "WGL_EXTENSIONS %r, the fake says %r" % (text, names))
        wanted = []
        for name in (names or "").split():
            total = REGISTRY_FUNCTIONS.get(name)
            wanted.append((name, total, total, []))
        expect(listed == wanted, "%s: %s, wanted %s" % (section, listed, wanted))


def case_half_pair(options):
    # The fake GL library alone beside the tool: its pair fails for GLU.DLL's sake only.
    folder = folder_with_fakes(options, ("OpenGL.DLL",))
    try:
        code, out, err = run_tool(options, ["--no-formats"], folder=folder)
        expect(code == 0, "exit %d, stderr %r" % (code, err))
        libraries = sections(out)["Libraries"]
        expect("loaded pair: OpenGL32.DLL GLU32.DLL" in libraries and
               "failed pair: OpenGL.DLL GLU.DLL" in libraries, "libraries: %s" % libraries)
        # The pair's code is the file's that did not load.
        reasons = [re.fullmatch(r"reason: OpenGL\.DLL with GLU\.DLL \(OpenGL\.DLL: loads; "
                                r"GLU\.DLL: .+ \(error ([1-9]\d*)\)\)", line) for line in libraries]
        reasons = [match.group(1) for match in reasons if match]
        expect(reasons and "error: " + reasons[0] in libraries,
               "no reason or code for GLU.DLL: %s" % libraries)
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
    # No core-profile context either, which is no failure of its own.
    core = facts(found["Core profile"])
    expect(sorted(core) == ["context", "error", "reason"] and core["context"] == "no" and
           core["reason"] == "no pixel format offers OpenGL on this 8-bit display" and
           core["error"].isdigit(), "core section %s" % core)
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
    found = sections(text)
    shading, flags = check_context_section(found, version_numbers(document["implementation"]
                                                                  ["GL_VERSION"]))
    expect(document["context"] == {"GL_SHADING_LANGUAGE_VERSION": shading,
                                   "LoadGLFunctions": True,
                                   "flags": {k: v for k, v in flags.items()
                                             if k != "LoadGLFunctions"}},
           "the JSON context differs from the text's: %s" % document["context"])
    counts = version_counts(found)
    expect([(v["name"], v["set"], v["total"], v["notSet"]) for v in document["versions"]] ==
           [("OpenGL %d.%d" % version, c[0], c[1], c[2]) for version, c in counts.items()],
           "the JSON versions differ from the text's")
    for key, section in (("glExtensions", "GL extensions"), ("wglExtensions", "WGL extensions")):
        source, listed, list_text = listed_extensions(found[section])
        entry = document[key]
        expect(entry["source"] == source and
               [(e["name"], e["set"] if e["inRegistry"] else None,
                 e["total"] if e["inRegistry"] else None, e["notSet"]) for e in entry["listed"]]
               == listed, "the JSON %s differ from the text's" % key)
        expect(key == "glExtensions" or entry["text"] == list_text, "the JSON WGL text differs")
    chosen = [form["index"] for form in document["pixelFormats"] if form["chosen"]]
    expect(chosen == [document["display"]["chosenPixelFormat"]], "chosen format %s" % chosen)
    expect(len(document["pixelFormats"]) == document["display"]["pixelFormats"], "format count")
    check_json_core(document, found)
    rows = [row.lstrip("*").split() for row in found["Pixel formats (* chosen)"][1:]]
    header = found["Pixel formats (* chosen)"][0].split()
    expect([(form["samples"], form["sRGB"]) for form in document["pixelFormats"]] ==
           [(int(row[header.index("samples")]), row[header.index("srgb")] == "yes")
            for row in rows], "samples and sRGB differ from the text's")
    failures = document["libraries"]["failures"]
    libraries = facts(found["Libraries"])
    expect(failures == [{"pair": ["OpenGL.DLL", "GLU.DLL"], "reason": libraries["reason"],
                         "error": int(libraries["error"])}], "library failures %r" % failures)


def json_limits(lines):
    """A limits section as the JSON gives it: one number, or a list of two."""
    limits = {}
    for name, value in facts(lines).items():
        numbers = [int(number) for number in value.split()]
        limits[name] = numbers if len(numbers) > 1 else numbers[0]
    return limits


def check_json_core(document, found):
    """The JSON core and limits say what the text does."""
    core = document["core"]
    text = facts(found["Core profile"])
    if text["context"] == "no":
        expect(core == {"context": False, "failure": {"reason": text["reason"],
                                                      "error": int(text["error"])}},
               "core %r, text %s" % (core, text))
    else:
        expect(core == {"context": True, "GL_VERSION": text["GL_VERSION"],
                        "GL_RENDERER": text["GL_RENDERER"],
                        "GL_SHADING_LANGUAGE_VERSION": text["GL_SHADING_LANGUAGE_VERSION"],
                        "major": int(text["GL version major"]),
                        "minor": int(text["GL version minor"]),
                        "profileMask": int(text["GL_CONTEXT_PROFILE_MASK"], 16),
                        "contextFlags": int(text["GL_CONTEXT_FLAGS"], 16),
                        "extensionCount": int(text["GL_NUM_EXTENSIONS"]),
                        "limits": json_limits(found["Limits (core)"]), "failure": None},
               "core %r, text %s" % (core, text))
    expect(document["implementation"]["limits"] == json_limits(found["Limits (compatibility)"]),
           "compatibility limits %r" % document["implementation"]["limits"])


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
    expect(code == 0 and "The first context's flags" in sections(out)
           and "Pixel formats (* chosen)" not in out,
           "--no-formats still prints the table")


def failure_line(step):
    # The system's text where it has one (Wine has none for 2000), never the code again.
    return (r"QuendrilGLInfo: no rendering context can be made: %s failed "
            r"\(error 2000(: (?!error )[^%%]+)?\)" % step)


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


def core_says(reason, arguments):
    """The core section's failure, in the text or the JSON document."""
    def check(out):
        if "--json" in arguments:
            core = json.loads(out)["core"]
            expect(core == {"context": False, "failure": {"reason": reason, "error": 0}},
                   "core %r" % core)
        else:
            expect(facts(sections(out)["Core profile"]) ==
                   {"context": "no", "reason": reason, "error": "0"},
                   "core section %s" % sections(out)["Core profile"])
    return check


def check_fake_core(out):
    """The fake gives 4.6, the newest there is, and answers glGetIntegerv only for the count
    of its indexed list; the limits follow the versions and the profile."""
    found = sections(out)
    core = facts(found["Core profile"])
    expect(core == {"context": "yes", "GL_VERSION": "4.6 Fixture", "GL_RENDERER": "Fake GL",
                    "GL_SHADING_LANGUAGE_VERSION": "4.60 Fixture", "GL version major": "4",
                    "GL version minor": "6", "GL_CONTEXT_PROFILE_MASK": "0x0",
                    "GL_CONTEXT_FLAGS": "0x0", "GL_NUM_EXTENSIONS": "2"}, "core %s" % core)
    compatibility = facts(found["Limits (compatibility)"])
    core_limits = facts(found["Limits (core)"])
    for name, in_compatibility, in_core in (
            ("GL_MAX_TEXTURE_SIZE", True, True), ("GL_MAX_LIGHTS", True, False),
            ("GL_MAX_TEXTURE_UNITS", True, False), ("GL_MAX_3D_TEXTURE_SIZE", True, True),
            ("GL_MAX_SAMPLES", True, True), ("GL_MAX_COMPUTE_SHARED_MEMORY_SIZE", True, True)):
        expect((name in compatibility, name in core_limits) == (in_compatibility, in_core),
               "%s: compatibility %s, core %s" % (name, name in compatibility,
                                                   name in core_limits))
    expect(core_limits["GL_MAX_VIEWPORT_DIMS"] == "0 0", "viewport %r" %
           core_limits["GL_MAX_VIEWPORT_DIMS"])


def check_old_limits(out):
    """A 1.1 context has only the limits of OpenGL 1.0."""
    limits = facts(sections(out)["Limits (compatibility)"])
    expect(sorted(limits) == sorted(["GL_MAX_TEXTURE_SIZE", "GL_MAX_VIEWPORT_DIMS",
                                     "GL_MAX_LIGHTS", "GL_MAX_CLIP_PLANES",
                                     "GL_MAX_MODELVIEW_STACK_DEPTH", "GL_MAX_ATTRIB_STACK_DEPTH"]),
           "limits of 1.1: %s" % sorted(limits))


def format_columns(samples, srgb, arguments):
    """Every row's samples and sRGB, as the WGL extensions the fake offers let them be read."""
    def check(out):
        if "--json" in arguments:
            got = {(form["samples"], form["sRGB"]) for form in json.loads(out)["pixelFormats"]}
            wanted = {(None if samples == "-" else int(samples),
                       None if srgb == "-" else srgb == "yes")}
        else:
            lines = sections(out)["Pixel formats (* chosen)"]
            header = lines[0].split()
            got = {(row.lstrip("*").split()[header.index("samples")],
                    row.lstrip("*").split()[header.index("srgb")]) for row in lines[1:]}
            wanted = {(samples, srgb)}
        expect(got == wanted, "samples and sRGB %s, wanted %s" % (got, wanted))
    return check


def check_context_no(out):
    display = facts(sections(out)["Display"])
    expect(display["context"] == "no", "context %r" % display["context"])
    expect(not any(value for _, value in text_flags(out)), "flags recorded from no context")


def context_failure(failure, reason, arguments):
    """No context, and the Display section's failure: the step's line and the layer's reason
    (a pattern: Wine has no text for the fake's error 2000), in the text or the JSON document."""
    def check(out):
        if "--json" in arguments:
            document = json.loads(out)
            got = document["display"]["contextFailure"]
            expect(document["display"]["context"] is False and got is not None and
                   re.fullmatch(failure, got["message"]) and re.fullmatch(reason, got["reason"]),
                   "context failure %r" % got)
            step = re.match(r"(.+) failed \(error (\d+)", got["message"])
            expect((got["step"], got["error"]) ==
                   ((step.group(1), int(step.group(2))) if step else (None, 0)),
                   "step and error %r" % got)
        else:
            display = facts(sections(out)["Display"])
            expect(display["context"] == "no" and
                   re.fullmatch(failure, display.get("context failure", "")) and
                   re.fullmatch(reason, display.get("context failure reason", "")),
                   "display %s" % display)
    return check


# The limits of each profile, each with whether only the compatibility profile has it.
ALL_LIMITS = [("GL_MAX_TEXTURE_SIZE", False), ("GL_MAX_VIEWPORT_DIMS", False),
              ("GL_MAX_LIGHTS", True), ("GL_MAX_CLIP_PLANES", True),
              ("GL_MAX_MODELVIEW_STACK_DEPTH", True), ("GL_MAX_ATTRIB_STACK_DEPTH", True),
              ("GL_MAX_3D_TEXTURE_SIZE", False), ("GL_MAX_ELEMENTS_VERTICES", False),
              ("GL_MAX_ELEMENTS_INDICES", False), ("GL_MAX_CUBE_MAP_TEXTURE_SIZE", False),
              ("GL_MAX_TEXTURE_UNITS", True), ("GL_MAX_VERTEX_ATTRIBS", False),
              ("GL_MAX_TEXTURE_IMAGE_UNITS", False), ("GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS", False),
              ("GL_MAX_VERTEX_UNIFORM_COMPONENTS", False),
              ("GL_MAX_FRAGMENT_UNIFORM_COMPONENTS", False), ("GL_MAX_DRAW_BUFFERS", False),
              ("GL_MAX_SAMPLES", False), ("GL_MAX_RENDERBUFFER_SIZE", False),
              ("GL_MAX_COLOR_ATTACHMENTS", False), ("GL_MAX_ARRAY_TEXTURE_LAYERS", False),
              ("GL_MAX_CLIP_DISTANCES", False), ("GL_MAX_UNIFORM_BLOCK_SIZE", False),
              ("GL_MAX_UNIFORM_BUFFER_BINDINGS", False), ("GL_MAX_TEXTURE_BUFFER_SIZE", False),
              ("GL_MAX_GEOMETRY_OUTPUT_VERTICES", False), ("GL_MAX_TESS_GEN_LEVEL", False),
              ("GL_MAX_VERTEX_ATTRIB_BINDINGS", False),
              ("GL_MAX_COMPUTE_SHARED_MEMORY_SIZE", False)]


def check_every_limit(out):
    """A version far above 4.3, whose major * 10 + minor does not fit an int: every limit is
    there, in both profiles."""
    found = sections(out)
    expect(facts(found["Core profile"]).get("GL version major") == "214748364",
           "core section %s" % found["Core profile"])
    for section, names in (("Limits (compatibility)", [name for name, _ in ALL_LIMITS]),
                           ("Limits (core)", [name for name, only in ALL_LIMITS if not only])):
        expect(list(facts(found[section])) == names, "%s: %s" % (section, found[section]))


def gl_list_cut(names, cut, arguments):
    """The GL extension names read, in order, and why the list was cut, in text or JSON."""
    def check(out):
        if "--json" in arguments:
            listed = json.loads(out)["glExtensions"]
            got = ([entry["name"] for entry in listed["listed"]], listed.get("cut", "no cut key"))
        else:
            lines = sections(out)["GL extensions"]
            got = ([name for name, *_ in listed_extensions(lines)[1]], facts(lines).get("cut"))
        expect(got[1] == cut and got[0] == names, "GL list cut %r after %d names %s" %
               (got[1], len(got[0]), got[0][:4]))
    return check


ESCAPED_TEXTS = {"FIXTURE_GL_VERSION": "1.2\x1b[31m red\x07\ttab",
                 "FIXTURE_GL_NULL_TEXTS": "0x1F00"}
FAILS = "FIXTURE_FAIL"
# The libraries beside the tool (a fixture scenario, or "bad-gl": a GL file that is no library
# beside the fake GLU), what the fake GL is told, the options, the exit code, the whole
# standard error (a pattern) and a check of standard output.
NO_CREATE_CONTEXT = "WGL_ARB_create_context is not offered: a core-profile context needs it"
NO_PROFILE = ("WGL_ARB_create_context_profile is not offered: a core-profile context needs it")
CORE_FAKE = {"FIXTURE_GL_VERSION": "4.6 Fixture", "FIXTURE_GL_SHADING_LANGUAGE_VERSION":
             "4.60 Fixture", "FIXTURE_GL_INDEXED_EXTENSIONS": "GL_KHR_debug GL_FAKE_unknown",
             "FIXTURE_WGL_EXTENSIONS": "WGL_ARB_pixel_format WGL_ARB_create_context "
             "WGL_ARB_create_context_profile"}
FORMATS = {"FIXTURE_PIXEL_FORMAT_COUNT": "3"}
# The fake's glGetStringi goes round its list up to the count, "(null)" answered as null.
LYING_LIST = {"FIXTURE_GL_VERSION": "4.6 Fixture", "FIXTURE_GL_REPEAT_EXTENSIONS": "1",
              "FIXTURE_GL_INDEXED_EXTENSIONS": "GL_KHR_debug GL_FAKE_unknown"}
STEP_FAILED = r"%s failed \(error 2000(: (?!error )[^%%]+)?\)"
CODE_2000 = r"(error 2000|(?!error )[^%]+)"
FAULT_CASES = [
    ("empty-gl", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["loaded pair: OpenGL32.DLL GLU32.DLL",
                            "reason: OpenGL.DLL with GLU.DLL (OpenGL.DLL: loads, but lacks "
                            "wglChoosePixelFormat, wglDescribePixelFormat, wglGetPixelFormat, "
                            "wglCreateContext, wglMakeCurrent, wglDeleteContext, glGetString; "
                            "GLU.DLL: loads)", "error: 0"])),
    ("empty-glu", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["loaded pair: OpenGL32.DLL GLU32.DLL",
                            "reason: OpenGL.DLL with GLU.DLL (OpenGL.DLL: loads; GLU.DLL: loads, "
                            "but lacks every GLU function)", "error: 0"])),
    ("bad-gl", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["reason: OpenGL.DLL with GLU.DLL (OpenGL.DLL: Bad EXE format for "
                            "OpenGL.DLL (error 193); GLU.DLL: loads)", "error: 193"])),
    # Without WGL_ARB_create_context (and its profile) the core section says why; the exit
    # code stays 0.
    ("pair-own-setpixelformat", {}, ["--no-formats"], 0, "",
     core_says(NO_CREATE_CONTEXT, [])),
    ("pair-own-setpixelformat", {}, ["--json", "--no-formats"], 0, "",
     core_says(NO_CREATE_CONTEXT, ["--json"])),
    ("pair-own-setpixelformat", {"FIXTURE_WGL_EXTENSIONS": "WGL_ARB_create_context"},
     ["--no-formats"], 0, "", core_says(NO_PROFILE, [])),
    ("pair-own-setpixelformat", CORE_FAKE, ["--no-formats"], 0, "", check_fake_core),
    ("pair-own-setpixelformat", {}, ["--no-formats"], 0, "", check_old_limits),
    # The samples and sRGB columns, each only where its WGL extension is offered.
    ("pair-own-setpixelformat", FORMATS, [], 0, "", format_columns("-", "-", [])),
    ("pair-own-setpixelformat", dict(FORMATS, FIXTURE_WGL_EXTENSIONS="WGL_ARB_multisample"),
     [], 0, "", format_columns("-", "-", [])),
    ("pair-own-setpixelformat", dict(FORMATS, FIXTURE_WGL_EXTENSIONS="WGL_ARB_pixel_format "
                                     "WGL_ARB_multisample"), [], 0, "",
     format_columns("0", "-", [])),
    ("pair-own-setpixelformat", dict(FORMATS, FIXTURE_WGL_EXTENSIONS="WGL_ARB_pixel_format "
                                     "WGL_EXT_framebuffer_sRGB"), ["--json"], 0, "",
     format_columns("-", "no", ["--json"])),
    ("high-base", {}, ["--no-formats"], 0, "",
     lines_in("Libraries", ["loaded pair: OpenGL.DLL GLU.DLL"])),
    ("pair-own-setpixelformat", {FAILS: "wglChoosePixelFormat SetPixelFormat wglCreateContext"},
     [], 3, failure_line("the pixel format choice") +
     r"; the display has \d+ bits per pixel and 0 pixel formats offer OpenGL",
     context_failure(STEP_FAILED % "the pixel format choice",
                     r"no pixel format offers OpenGL on this \d+-bit display", [])),
    ("pair-own-setpixelformat", {FAILS: "SetPixelFormat wglCreateContext"}, [], 3,
     failure_line("SetPixelFormat"),
     context_failure(STEP_FAILED % "SetPixelFormat",
                     "SetPixelFormat refused pixel format 1: " + CODE_2000, [])),
    ("pair-own-setpixelformat", {FAILS: "wglCreateContext"}, [], 3,
     failure_line("wglCreateContext"),
     context_failure(STEP_FAILED % "wglCreateContext",
                     "wglCreateContext failed on pixel format 1: " + CODE_2000, [])),
    ("pair-own-setpixelformat", {FAILS: "wglMakeCurrent"}, ["--no-formats"], 3,
     failure_line("wglMakeCurrent"), check_context_no),
    ("pair-own-setpixelformat", {FAILS: "wglMakeCurrent"}, ["--json", "--no-formats"], 3,
     failure_line("wglMakeCurrent"),
     context_failure(STEP_FAILED % "wglMakeCurrent", "wglMakeCurrent failed: " + CODE_2000,
                     ["--json"])),
    # wglMakeCurrent succeeds, yet no context is current: no step failed and no call left a
    # code (the fake's wglGetCurrentContext leaves 2000 behind all the same).
    ("pair-own-setpixelformat", {FAILS: "wglGetCurrentContext"}, ["--no-formats"], 3,
     "QuendrilGLInfo: no rendering context can be made: the context did not become current",
     context_failure("the context did not become current", "the context did not become current",
                     [])),
    ("pair-own-setpixelformat", {FAILS: "wglGetCurrentContext"}, ["--json", "--no-formats"], 3,
     "QuendrilGLInfo: no rendering context can be made: the context did not become current",
     context_failure("the context did not become current", "the context did not become current",
                     ["--json"])),
    # A version whose major * 10 + minor overflows an int still has every limit.
    ("pair-own-setpixelformat", dict(CORE_FAKE, FIXTURE_GL_VERSION="214748364.9 Fixture"),
     ["--no-formats"], 0, "", check_every_limit),
    # A driver that lists 2^31-1 names and gives a name for each: the first 16384 are read.
    ("pair-own-setpixelformat", dict(LYING_LIST, FIXTURE_GL_NUM_EXTENSIONS="2147483647"),
     ["--no-formats"], 0, "",
     gl_list_cut(["GL_KHR_debug", "GL_FAKE_unknown"] * 8192,
                 "the driver lists 2147483647 names; only the first 16384 are read", [])),
    # A null name ends the list, though names follow it.
    ("pair-own-setpixelformat", dict(LYING_LIST, FIXTURE_GL_INDEXED_EXTENSIONS=
                                     "GL_KHR_debug (null) GL_EXT_bgra"), ["--json", "--no-formats"],
     0, "", gl_list_cut(["GL_KHR_debug"],
                        "glGetStringi gave no name at index 1 of the 3 the driver lists",
                        ["--json"])),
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


USAGE_ERROR = ("QuendrilGLInfo: unknown option '--bogus'\n"
               "usage: QuendrilGLInfo [--json] [--no-formats] [--help]\n")


def case_output_fails(options):
    """Into a full device, and with standard output closed: exit 74 and why, after what the
    program had to say anyway. A usage error under --json still tries to write its document."""
    for output, reason in (("/dev/full", "No space left on device"),
                           (None, "Bad file descriptor")):
        for arguments, before in ((["--no-formats"], ""), (["--json"], ""), (["--help"], ""),
                                  (["--json", "--bogus"], USAGE_ERROR)):
            code, _, err = run_tool(options, arguments, output=output, closed=output is None)
            label = "%s into %s" % (arguments, output or "a closed stream")
            expect(code == 74, "%s: exit %d" % (label, code))
            expect(err == before + "QuendrilGLInfo: the output could not be written: %s\n" %
                   reason, "%s: stderr %r" % (label, err))
    # Without --json a usage error writes nothing there, and so cannot fail to.
    code, _, err = run_tool(options, ["--bogus"], output="/dev/full")
    expect((code, err) == (64, USAGE_ERROR), "--bogus into /dev/full: exit %d, %r" % (code, err))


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
