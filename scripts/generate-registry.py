#!/usr/bin/env python3
"""Writes the binding layer's declarations and look-up tables from the Khronos XML registry.

Reads gl.xml and wgl.xml (Debian's khronos-api puts them in /usr/share/khronos-api) and writes:
  glbinding/include/QuendrilGL/GLRegistry.h       types, constants, PFN...PROC types, variables
  glbinding/include/QuendrilGL/GLRegistryFlags.h  the version and extension flags (Windows-free)
  glbinding/include/QuendrilGL/GLProgramNames.h   each function name as a macro for its variable,
                                                  for OpenGLProgram.h
  glbinding/GLRegistry.cpp       the variables and the tables that LoadGLFunctions walks
  glbinding/GLRegistryFlags.cpp  the flags and the extension-name table the recording uses
  tests/RegistryHandTables.inc   the hand-written tables' names that the registry knows

What the hand-written files already declare (GLDefinitions.h's constants and types, the entry
points of EntryPoints.h, the 36 extension flags of Properties.h) and what <windows.h> defines is
never declared a second time. The output depends only on the inputs, so running it again over
the same registry gives the same bytes.

  scripts/generate-registry.py [--registry DIR] [--source DIR] [--out DIR]
                               [--registry-version TEXT] [--check]

--check writes nothing and exits 1 when a file would change.
"""

import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# The folder of the installed headers; the .cpp files stay in glbinding/ itself.
PUBLIC_HEADERS = "glbinding/include/QuendrilGL"

# The scalar types of khrplatform.h as MinGW-w64's GCC and clang see them.
KHRONOS_TYPES = {
    "khronos_int8_t": "signed char",
    "khronos_uint8_t": "unsigned char",
    "khronos_int16_t": "signed short int",
    "khronos_uint16_t": "unsigned short int",
    "khronos_int32_t": "int",
    "khronos_uint32_t": "unsigned int",
    "khronos_int64_t": "long long",
    "khronos_uint64_t": "unsigned long long",
    "khronos_float_t": "float",
}
# These follow the pointer size: long is 32 bits on both Windows targets.
KHRONOS_POINTER_TYPES = {
    "khronos_intptr_t": ("signed long long int", "signed long int"),
    "khronos_ssize_t": ("signed long long int", "signed long int"),
}
# What <windows.h> (wingdi.h) defines itself, so never again here.
WINDOWS_NAMES = {"WGL_FONT_LINES", "WGL_FONT_POLYGONS", "WGL_SWAPMULTIPLE_MAX",
                 "WGL_SWAP_MAIN_PLANE"} | {
    "WGL_SWAP_%s%d" % (kind, n) for kind in ("OVERLAY", "UNDERLAY") for n in range(1, 16)}
# Versions whose flags and functions the hand-written part owns: their flags keep their own
# rule; LoadGLFunctions sets the flags from 1.3 on.
HAND_VERSION_FLAGS = {(1, 0), (1, 1), (1, 2)}

# A C file gets the one message of the layer's headers and nothing else.
C_REFUSAL = ("#ifndef __cplusplus\n"
             "#error \"QuendrilGL's headers are C++ (C++17); compile this file as C++\"\n"
             "#else\n\n")
C_REFUSAL_END = "\n#endif // __cplusplus\n"
HEADER_NOTE = ("// Generated from the Khronos registry (%s)\n"
               "// by scripts/generate-registry.py; do not edit.\n// clang-format off\n")


def read(path):
    with open(path, encoding="utf-8") as stream:
        return stream.read()


def hand_definitions(path):
    """The macro and type names that GLDefinitions.h defines."""
    text = read(path)
    macros = set(re.findall(r"^#define\s+(\w+)", text, re.M))
    types = set(re.findall(r"^typedef\s[^;]*?\b(\w+)\s*;", text, re.M))
    types |= set(re.findall(r"^typedef\s[^;]*\(\s*\w*\s*\*\s*(\w+)\)", text, re.M))
    return macros, types


def hand_groups(path):
    """The hand-written entry points of each group of EntryPoints.h: {"GLU": [names], ...}."""
    groups = {}
    group = None
    for line in read(path).splitlines():
        found = re.match(r"#define QUENDRILGL_(\w+)_ENTRY_POINTS\(", line)
        if found:
            group = groups.setdefault(found.group(1), [])
            continue
        entry = re.match(r"\s*X(?:Alias)?\([^,]+, (\w+),", line)
        if entry and group is not None:
            group.append(entry.group(1))
    return groups


def hand_entry_points(path):
    """The hand-written entry points: {name: "core" or "extension"}."""
    return {name: "extension" if group == "EXTENSION" else "core"
            for group, names in hand_groups(path).items() for name in names}


def program_names(gl_features, wgl_features, gl_extensions, wgl_extensions, groups, owners):
    """GLProgramNames.h: the names GL/gl.h, GL/glu.h and <windows.h> declare as functions, and
    those GL/glext.h and GL/wglext.h declare under their prototype switches."""
    def define(name):
        return "#define %s QUENDRILGL_NAME(%s)\n" % (name, name)

    core = unique([c for f in gl_features if (f[1], f[2]) in ((1, 0), (1, 1)) for c in f[3]])
    missing = [c for c in core if owners.get(c) != "core"]
    if missing:
        sys.exit("generate-registry.py: OpenGL 1.0 and 1.1 functions without a variable in "
                 "EntryPoints.h: " + ", ".join(missing))
    windows = unique([c for f in wgl_features for c in f[3]])
    out = ["// GL/gl.h: OpenGL 1.0 and 1.1\n"]
    out += [define(c) for c in sorted(core)]
    out.append("\n// GL/glu.h\n")
    out += [define(c) for c in sorted(groups.get("GLU", []))]
    out.append("\n// <windows.h>: the WGL functions of the layer (the rest stay the system's)\n")
    for command in windows:
        if command not in owners or command + "A" in windows and command + "W" not in windows:
            continue
        if command + "A" in windows and command + "W" in windows:
            # NOTE: as windows.h maps it, so a UNICODE program keeps calling the wide form.
            out.append("#ifdef UNICODE\n#define %s %sW\n#else\n#define %s %sA\n#endif\n" %
                       ((command,) * 4))
        else:
            out.append(define(command))
    taken = set(core) | set(windows)
    extension = sorted((set(c for f in gl_features for c in f[3]) |
                        set(c for e in gl_extensions for c in e[1])) - taken)
    wgl = sorted(set(c for e in wgl_extensions for c in e[1]) - taken - set(extension))
    out.append("\n#ifdef GL_GLEXT_PROTOTYPES\n")
    out += [define(c) for c in extension]
    out.append("#endif\n\n#ifdef WGL_WGLEXT_PROTOTYPES\n")
    out += [define(c) for c in wgl]
    out.append("#endif\n")
    return out


def hand_extension_flags(path):
    """The names of the two extension flag lists in their order, {"GL": [...], "GLU": [...]};
    not the version flags."""
    lists = {}
    for group, block in re.findall(
            r"^#define QUENDRILGL_(GLU?)_EXTENSION_FLAGS\(X\)((?:.*\\\n)*.*)", read(path), re.M):
        lists[group] = re.findall(r"\bX\((\w+)\)", block)
    return lists


def extension_name_rows(gl_extensions, wgl_extensions, hand_lists):
    """Every extension name the layer knows, one row each: the registry's GL and WGL names
    first, in the order of its flags, then those only the hand lists carry. The matcher's search
    structure is built from these rows by the C++ compiler; nothing of it is written here."""
    hand = {name: group for group, names in hand_lists.items() for name in names}
    rows = [(e[0], "GL") for e in gl_extensions] + [(e[0], "WGL") for e in wgl_extensions]
    known = set(name for name, _ in rows)
    rows += [(name, group) for group in ("GL", "GLU") for name in hand_lists.get(group, [])
             if name not in known]
    out = ["\n// The name, its length, its list, the flag it sets, and whether the first "
           "context's\n// recording sets that flag (LoadGLFunctions then leaves it be).\n",
           "constexpr ExtensionName ExtensionNames[] = {\n"]
    for name, group in rows:
        out.append("    {\"%s\", %d, ExtensionList::%s, &%s, %s},\n" % (
            name, len(name), group, name, "true" if name in hand else "false"))
    out.append("};\nconst unsigned ExtensionNameCount = %d;\n" % len(rows))
    out.append("static_assert(ExtensionRowsFit(ExtensionNames), \"an extension name does not "
               "fit the matcher\");\n")
    out.append("constexpr ExtensionSlotTable ExtensionSlots = BuildExtensionSlots(ExtensionNames);"
               "\n")
    return out


def text_of(element, skip_name=False):
    parts = [element.text or ""]
    for child in element:
        if not (skip_name and child.tag == "name"):
            parts.append("".join(child.itertext()))
        parts.append(child.tail or "")
    return re.sub(r"\s+", " ", "".join(parts)).strip()


def c_type(text):
    text = re.sub(r"\s*\*\s*", " *", text).strip()
    return text


def parse_command(element):
    proto = element.find("proto")
    name = proto.find("name").text
    result = c_type(text_of(proto, skip_name=True))
    params = []
    for param in element.findall("param"):
        params.append(re.sub(r"\s*\*\s*", " *", text_of(param)).replace("* ", "*").strip())
    return name, result, params


def parse_registry(root, api, supported_names):
    """Commands, enums, features and extensions of one registry for one API."""
    commands = {}
    for element in root.find("commands"):
        name, result, params = parse_command(element)
        commands[name] = (result, params)
    enums = {}
    for group in root.findall("enums"):
        for element in group.findall("enum"):
            if element.get("api") not in (None, api):
                continue
            value = element.get("value")
            suffix = {"u": "u", "ull": "ull"}.get(element.get("type") or group.get("type"), "")
            if element.get("type") is None and group.get("type") == "bitmask":
                suffix = ""
            enums.setdefault(element.get("name"), value + suffix)
    features = []
    for feature in root.findall("feature"):
        if feature.get("api") != api:
            continue
        major, minor = (int(part) for part in feature.get("number").split("."))
        required_commands, required_enums, removed = [], [], []
        for require in feature.findall("require"):
            if require.get("api") not in (None, api):
                continue
            for item in require:
                (required_commands if item.tag == "command" else required_enums).append(
                    item.get("name")) if item.tag in ("command", "enum") else None
        for remove in feature.findall("remove"):
            if remove.get("profile") == "core":
                removed += [item.get("name") for item in remove if item.tag == "command"]
        features.append((feature.get("name"), major, minor, required_commands, required_enums,
                         removed))
    extensions = []
    for extension in root.find("extensions"):
        if not set(extension.get("supported", "").split("|")) & supported_names:
            continue
        required_commands, required_enums = [], []
        for require in extension.findall("require"):
            if require.get("api") not in (None, api):
                continue
            for item in require:
                if item.tag == "command":
                    required_commands.append(item.get("name"))
                elif item.tag == "enum":
                    required_enums.append(item.get("name"))
        extensions.append((extension.get("name"), required_commands, required_enums))
    return commands, enums, features, extensions


def unique(names):
    seen = set()
    return [name for name in names if not (name in seen or seen.add(name))]


def gl_types(root, known_types):
    """The registry's GL types that GLDefinitions.h lacks, as C declarations."""
    lines = []
    for element in root.find("types"):
        name = element.get("name") or (element.find("name").text
                                       if element.find("name") is not None else None)
        if name in (None, "khrplatform") or element.get("api") not in (None, "gl"):
            continue
        if name in known_types:
            continue
        if name == "GLhandleARB":
            # The registry's non-Apple form, which is Windows'.
            lines.append("typedef unsigned int GLhandleARB;")
            continue
        text = "".join(element.itertext()).strip()
        text = text.replace("<apientry />", "")
        pointer_type = next((t for t in KHRONOS_POINTER_TYPES if t in text), None)
        if pointer_type:
            wide, narrow = KHRONOS_POINTER_TYPES[pointer_type]
            lines.append("#ifdef _WIN64\n%s\n#else\n%s\n#endif" % (
                text.replace(pointer_type, wide), text.replace(pointer_type, narrow)))
            continue
        for khronos, plain in KHRONOS_TYPES.items():
            text = re.sub(r"\b%s\b" % khronos, plain, text)
        text = re.sub(r"\(\s*\*", "(APIENTRY *", text) if "PROC" in name else text
        lines.append(re.sub(r"\s+", " ", text))
    return lines


def wgl_types(root):
    lines = []
    for element in root.find("types"):
        if element.find("name") is None:
            continue  # a type of <windows.h>
        text = re.sub(r"\s+", " ", "".join(element.itertext())).strip()
        lines.append(text)
    return lines


def pfn_name(command):
    return "PFN%sPROC" % command.upper()


def declaration(command, result, params):
    return "typedef %s(APIENTRY *%s)(%s);" % (
        result if result.endswith("*") else result + " ", pfn_name(command),
        ", ".join(params) or "void")


def generate(registry, source, registry_version):
    gl_root = ET.parse(os.path.join(registry, "gl.xml")).getroot()
    wgl_root = ET.parse(os.path.join(registry, "wgl.xml")).getroot()
    known_macros, known_types = hand_definitions(
        os.path.join(source, PUBLIC_HEADERS, "GLDefinitions.h"))
    owners = hand_entry_points(os.path.join(source, PUBLIC_HEADERS, "EntryPoints.h"))
    hand_lists = hand_groups(os.path.join(source, PUBLIC_HEADERS, "EntryPoints.h"))
    hand_flag_lists = hand_extension_flags(os.path.join(source, PUBLIC_HEADERS, "Properties.h"))
    hand_flags = set(name for names in hand_flag_lists.values() for name in names)

    gl_commands, gl_enums, gl_features, gl_extensions = parse_registry(
        gl_root, "gl", {"gl", "glcore"})
    wgl_commands, wgl_enums, wgl_features, wgl_extensions = parse_registry(
        wgl_root, "wgl", {"wgl"})
    all_commands = dict(wgl_commands)
    all_commands.update(gl_commands)

    # Every command covered: the GL versions', the GL extensions', the WGL extensions'.
    covered = unique([c for f in gl_features for c in f[3]] +
                     [c for e in gl_extensions for c in e[1]] +
                     [c for e in wgl_extensions for c in e[1]])
    covered.sort()
    wgl_base = unique([c for f in wgl_features for c in f[3]])
    typed = sorted(set(covered) | set(wgl_base))
    variables = [c for c in covered if c not in owners]
    index_of = {name: index for index, name in enumerate(covered)}
    removed_in_core = {}
    for name, major, minor, _, _, removed in gl_features:
        for command in removed:
            removed_in_core.setdefault(command, major * 10 + minor)

    note = HEADER_NOTE % registry_version
    defined = set(known_macros) | WINDOWS_NAMES
    flag_names = [e[0] for e in gl_extensions] + [e[0] for e in wgl_extensions]

    # GLRegistry.h
    out = [note, "#pragma once\n\n", C_REFUSAL,
           "// Everything the registry names for OpenGL 1.0 to 4.6, its GL extensions and WGL's:\n"
           "// types and constants global as in GL/glext.h and GL/wglext.h, and one variable per\n"
           "// function in namespace OpenGL, null until LoadGLFunctions finds it.\n\n",
           "#include \"GLDefinitions.h\"\n#include \"GLRegistryFlags.h\"\n\n"]
    # NOTE: GL/gl.h announces 1.1 and GL/glext.h the later ones; no header of the platform
    # defines GL_VERSION_1_0.
    out.append("// The versions, announced as GL/glext.h announces them\n")
    out += ["#define GL_VERSION_%d_%d 1\n" % (f[1], f[2]) for f in gl_features
            if (f[1], f[2]) != (1, 0) and "GL_VERSION_%d_%d" % (f[1], f[2]) not in defined]
    date = re.search(r"\b(?:git)?(20\d{6})\b", registry_version)
    if date:
        out.append("\n// The registry's date, where GL/glext.h and GL/wglext.h give theirs\n"
                   "#define GL_GLEXT_VERSION %s\n#define WGL_WGLEXT_VERSION %s\n" %
                   (date.group(1), date.group(1)))
    out.append("\n// Types\n")
    out += [line + "\n" for line in gl_types(gl_root, known_types)]
    out += [line + "\n" for line in wgl_types(wgl_root)]
    sections = ([(f[0], f[4]) for f in gl_features] + [(e[0], e[2]) for e in gl_extensions] +
                [(e[0], e[2]) for e in wgl_extensions])
    for section, names in sections:
        lines = []
        for enum in names:
            if enum in defined:
                continue
            value = gl_enums.get(enum, wgl_enums.get(enum))
            if value is None:
                continue
            defined.add(enum)
            lines.append("#define %s %s\n" % (enum, value))
        if lines:
            out.append("\n// %s\n" % section)
            out += lines
    out.append("\n// Function types, named as GL/glext.h and GL/wglext.h name them\n")
    for command in typed:
        result, params = all_commands[command]
        out.append(declaration(command, result, params) + "\n")
    out.append("\nnamespace OpenGL {\n\n")
    for command in variables:
        out.append("extern %s %s;\n" % (pfn_name(command), command))
    out.append("\n} // namespace OpenGL\n" + C_REFUSAL_END)
    registry_h = "".join(out)

    # GLRegistryFlags.h
    versions = [(f[1], f[2]) for f in gl_features]
    out = [note, "#pragma once\n\n", C_REFUSAL,
           "// One flag per OpenGL version from 1.3 and per extension of the registry, named like\n"
           "// it; LoadGLFunctions sets them for the current context, an unload clears them.\n\n",
           "namespace OpenGL {\n\n"]
    for major, minor in versions:
        if (major, minor) not in HAND_VERSION_FLAGS:
            out.append("extern bool GLVersion_%d_%d;\n" % (major, minor))
    out.append("\n")
    for name in flag_names:
        if name not in hand_flags:
            out.append("extern bool %s;\n" % name)
    out.append("\n} // namespace OpenGL\n" + C_REFUSAL_END)
    flags_h = "".join(out)

    out = [note, "#include \"GLRegistryFlags.h\"\n#include \"Properties.h\"\n"
           "#include \"RegistryTables.h\"\n\nnamespace OpenGL {\n\n"]
    for major, minor in versions:
        if (major, minor) not in HAND_VERSION_FLAGS:
            out.append("bool GLVersion_%d_%d = false;\n" % (major, minor))
    for name in flag_names:
        if name not in hand_flags:
            out.append("bool %s = false;\n" % name)
    out.append("\nconst unsigned RegistryExtensionCount = %d;\n" % len(flag_names))
    out.append("const unsigned RegistryGLExtensionCount = %d;\n" % len(gl_extensions))
    out += extension_name_rows(gl_extensions, wgl_extensions, hand_flag_lists)
    out.append("\nconst unsigned RegistryVersionCount = %d;\n" % len(versions))
    out.append("const unsigned char RegistryVersionNumbers[][2] = {\n")
    out += ["    {%d, %d},\n" % version for version in versions]
    out.append("};\nbool* const RegistryVersionFlags[] = {\n")
    out += ["    %s,\n" % ("nullptr" if version in HAND_VERSION_FLAGS else
                           "&GLVersion_%d_%d" % version) for version in versions]
    out.append("};\n\n} // namespace OpenGL\n")
    flags_cpp = "".join(out)

    # GLRegistry.cpp
    out = [note, "#include \"OpenGL.h\"\n#include \"RegistryTables.h\"\n\nnamespace OpenGL {\n\n"]
    for command in variables:
        out.append("%s %s = nullptr;\n" % (pfn_name(command), command))
    out.append("\nconst unsigned RegistryCommandCount = %d;\n" % len(covered))
    out.append("const char* const RegistryCommandNames[] = {\n")
    out += ["    \"%s\",\n" % command for command in covered]
    out.append("};\nvoid* const RegistryCommandSlots[] = {\n")
    out += ["    &%s,\n" % command for command in covered]
    out.append("};\n// 0: a variable of the registry's own; 1: of the core table; 2: of the "
               "extension table.\nconst unsigned char RegistryCommandOwners[] = {\n")
    out += ["    %d,\n" % {"core": 1, "extension": 2}.get(owners.get(c), 0) for c in covered]
    out.append("};\n// The version (major * 10 + minor) whose core profile removed it, else 0.\n"
               "const unsigned char RegistryCommandCoreRemovals[] = {\n")
    out += ["    %d,\n" % removed_in_core.get(command, 0) for command in covered]
    out.append("};\n\n")
    lists = [("RegistryVersionCommands", [f[3] for f in gl_features]),
             ("RegistryExtensionCommands", [e[1] for e in gl_extensions + wgl_extensions])]
    for table, groups in lists:
        firsts, flat = [], []
        for group in groups:
            firsts.append(len(flat))
            flat += sorted(index_of[c] for c in unique(group))
        firsts.append(len(flat))
        out.append("const unsigned short %s[] = {\n" % table)
        for start in range(0, len(flat), 12):
            out.append("    " + ", ".join(str(i) for i in flat[start:start + 12]) + ",\n")
        out.append("    0};\nconst unsigned short %sFirst[] = {\n" % table)
        for start in range(0, len(firsts), 12):
            out.append("    " + ", ".join(str(i) for i in firsts[start:start + 12]) + ",\n")
        out.append("};\n")
    out.append("\n} // namespace OpenGL\n")
    registry_cpp = "".join(out)

    # The hand-written names the registry knows, for the test that compares their types.
    out = [note.replace("// ", "// ", 1),
           "// HAND_TYPE(name, registry type) for each hand-written entry point in the "
           "registry;\n// HAND_OUTSIDE(name) for each one it lacks.\n"]
    for name in sorted(owners):
        if name in all_commands:
            out.append("HAND_TYPE(%s, %s)\n" % (name, pfn_name(name)))
        else:
            out.append("HAND_OUTSIDE(%s)\n" % name)
    hand_inc = "".join(out)

    out = [note, "#pragma once\n\n",
           "// Every function name of the platform's GL headers as a macro for the layer's\n"
           "// variable, through QUENDRILGL_NAME, which OpenGLProgram.h defines.\n\n"]
    out += program_names(gl_features, wgl_features, gl_extensions, wgl_extensions, hand_lists,
                         owners)
    program_h = "".join(out)

    return {
        PUBLIC_HEADERS + "/GLProgramNames.h": program_h,
        PUBLIC_HEADERS + "/GLRegistry.h": registry_h,
        PUBLIC_HEADERS + "/GLRegistryFlags.h": flags_h,
        "glbinding/GLRegistryFlags.cpp": flags_cpp,
        "glbinding/GLRegistry.cpp": registry_cpp,
        "tests/RegistryHandTables.inc": hand_inc,
    }


def installed_version():
    try:
        answer = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "khronos-api"],
                                capture_output=True, text=True, check=False)
    except OSError:
        return "unknown version"
    return "khronos-api " + answer.stdout.strip() if answer.returncode == 0 else "unknown version"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--registry", default="/usr/share/khronos-api")
    parser.add_argument("--source", default=os.path.dirname(here),
                        help="the source tree whose hand-written headers are read")
    parser.add_argument("--out", help="where the files are written (default: --source)")
    parser.add_argument("--registry-version", help="named in the files' first line")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file differs from what it would be")
    arguments = parser.parse_args()
    for name in ("gl.xml", "wgl.xml"):
        if not os.path.isfile(os.path.join(arguments.registry, name)):
            sys.exit("generate-registry.py: %s not found in %s (Debian's package khronos-api "
                     "installs it)" % (name, arguments.registry))
    version = arguments.registry_version or installed_version()
    files = generate(arguments.registry, arguments.source, version)
    out = arguments.out or arguments.source
    stale = []
    for relative, text in files.items():
        path = os.path.join(out, relative)
        current = read(path) if os.path.exists(path) else None
        if current == text:
            continue
        stale.append(relative)
        if not arguments.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as stream:
                stream.write(text)
    if arguments.check and stale:
        print("generate-registry.py: these differ from the registry's output: " +
              ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
