#!/usr/bin/env python3
"""Writes the binding layer's declarations and look-up tables from the Khronos XML registry.

Reads gl.xml and wgl.xml (Debian's khronos-api puts them in /usr/share/khronos-api) and writes:
  glbinding/include/QuendrilGL/GLRegistry.h       types, constants, PFN...PROC types, variables
  glbinding/include/QuendrilGL/GLRegistryFlags.h  the version and extension flags (Windows-free)
  glbinding/include/QuendrilGL/GLProgramNames.h   each function name as a macro for its variable,
                                                  for OpenGLProgram.h (and every name of the
                                                  layer, for OpenGL.h in C)
  glbinding/include/QuendrilGL/CDeclarations.h    every variable and flag as C declares it
  glbinding/include/QuendrilGL/GLCheckedCalls.h   each name's call as a checked call, for the
                                                  builds with QUENDRILGL_CHECK_CALLS
  glbinding/GLRegistry.cpp       the variables and the tables that LoadGLFunctions walks
  glbinding/GLRegistryFlags.cpp  the flags and the extension-name table the recording uses
  tests/RegistryHandTables.inc   the hand-written tables' names that the registry knows
  glbinding/include/QuendrilGL/WGLRegistry.h      WGL's types, constants, variables and flags
and, with glx.xml beside gl.xml and EGL's egl.xml (--egl, by default ../shared/registry/egl.xml
beside the source tree), Linux's:
  glbinding/include/QuendrilGL/GLESRegistry.h     OpenGL ES 2.0 to 3.2 and gles2's extensions
                                                  beyond GLRegistry.h, the ES flags
  glbinding/include/QuendrilGL/GLXRegistry.h      GLX's types, constants, extension functions
  glbinding/include/QuendrilGL/EGLRegistry.h      EGL's likewise
  glbinding/include/QuendrilGL/LinuxCDeclarations.h  every Linux variable and flag for C
  glbinding/include/QuendrilGL/LinuxCNames.h      every Linux name as a macro, for C
  glbinding/LinuxRegistry.cpp      Linux's variables and the tables LoadGLFunctions walks there
  glbinding/LinuxRegistryFlags.cpp Linux's flags and extension-name table
Windows' files never depend on glx.xml or egl.xml.

What the hand-written files already declare (GLDefinitions.h's constants and types, the entry
points of EntryPoints.h, the 36 extension flags of Properties.h) and what <windows.h> defines is
never declared a second time. The output depends only on the inputs, so running it again over
the same registry gives the same bytes.

  scripts/generate-registry.py [--registry DIR] [--source DIR] [--out DIR] [--egl FILE]
                               [--registry-version TEXT] [--check]

--check writes nothing and exits 1 when a file would change.
"""

import argparse
import os
import re
import subprocess
import sys
import textwrap
import xml.etree.ElementTree as ET
from collections import namedtuple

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

# The variables and flags are C++ objects of namespace OpenGL; C reaches them through
# CDeclarations.h.
CXX_ONLY = "#ifdef __cplusplus\n"
CXX_ONLY_END = "#endif // __cplusplus\n"
HEADER_NOTE = ("// Generated from the Khronos registry (%s)\n"
               "// by scripts/generate-registry.py; do not edit.\n// clang-format off\n")


def read(path):
    with open(path, encoding="utf-8") as stream:
        return stream.read()


def unique(names):
    seen = set()
    return [name for name in names if not (name in seen or seen.add(name))]


# The model: what the registry and the hand-written headers say, read once.
Command = namedtuple("Command", "name result params")
Feature = namedtuple("Feature", "name major minor commands enums removed")
Extension = namedtuple("Extension", "name commands enums")
Api = namedtuple("Api", "commands enums features extensions")
Hand = namedtuple("Hand", "macros types groups owners flag_lists flags entries version_flags "
                           "kind_flags module_variables operations")
Model = namedtuple("Model", "note registry_version gl wgl gl_types wgl_types hand commands "
                            "covered variables removals")


def entry_tables(text):
    """The X-macro tables of a header of entry points: ({"GLU": [names], ...}, [Command])."""
    groups = {}
    entries = []
    group = None
    for line in text.splitlines():
        found = re.match(r"#define QUENDRILGL_(\w+)_ENTRY_POINTS\(", line)
        if found:
            group = groups.setdefault(found.group(1), [])
            continue
        entry = re.match(r"\s*X(?:Alias)?\(([^,]+), (\w+),(?: \w+,)? (\(.*\))\)(?: \\)?$", line)
        if entry and group is not None:
            group.append(entry.group(2))
            entries.append(Command(entry.group(2), entry.group(1), entry.group(3)))
    return groups, entries


def read_hand_headers(source):
    """What the hand-written public headers declare: GLDefinitions.h's macros and types,
    EntryPoints.h's groups of entry points ({"GLU": [names], ...}) and each one's owner ("core"
    or "extension"), and Properties.h's two extension flag lists ({"GL": [...], "GLU": [...]})."""
    folder = os.path.join(source, PUBLIC_HEADERS)
    definitions = read(os.path.join(folder, "GLDefinitions.h"))
    macros = set(re.findall(r"^#define\s+(\w+)", definitions, re.M))
    types = set(re.findall(r"^typedef\s[^;]*?\b(\w+)\s*;", definitions, re.M))
    types |= set(re.findall(r"^typedef\s[^;]*\(\s*\w*\s*\*\s*(\w+)\)", definitions, re.M))
    groups, entries = entry_tables(read(os.path.join(folder, "EntryPoints.h")))
    owners = {name: "extension" if name_group == "EXTENSION" else "core"
              for name_group, names in groups.items() for name in names}
    properties = read(os.path.join(folder, "Properties.h"))
    flag_lists = {}
    for name_group, block in re.findall(
            r"^#define QUENDRILGL_(GLU?)_EXTENSION_FLAGS\(X\)((?:.*\\\n)*.*)", properties, re.M):
        flag_lists[name_group] = re.findall(r"\bX\((\w+)\)", block)
    flags = set(name for names in flag_lists.values() for name in names)
    version_flags = [name for block in re.findall(
        r"^#define QUENDRILGL_VERSION_FLAGS\(X\)((?:.*\\\n)*.*)", properties, re.M)
        for name in re.findall(r"\bX\((\w+)\)", block)]
    kind_flags = re.findall(r"^extern bool (\w+);$", properties, re.M)
    # OpenGL.h's own variables and the operations' C forms, where the source has them.
    # Windows' part of each stands in a header of its own, read after it.
    def read_all(*names):
        paths = [os.path.join(folder, name) for name in names]
        return "".join(read(path) for path in paths if os.path.exists(path))
    module_variables = re.findall(r"^extern (\w+) (\w+);$",
                                  read_all("OpenGL.h", "WindowsOpenGL.h"), re.M)
    operations = unique(re.findall(r"\bOpenGL_(\w+)\(",
                                   read_all("CInterface.h", "WindowsCInterface.h")))
    return Hand(macros, types, groups, owners, flag_lists, flags, entries, version_flags,
                kind_flags, module_variables, operations)


def text_of(element, skip_name=False):
    parts = [element.text or ""]
    for child in element:
        if not (skip_name and child.tag == "name"):
            parts.append("".join(child.itertext()))
        parts.append(child.tail or "")
    return re.sub(r"\s+", " ", "".join(parts)).strip()


def pointer_spacing(text):
    return re.sub(r"\s*\*\s*", " *", text).strip()


def parse_commands(root):
    commands = {}
    for element in root.find("commands"):
        proto = element.find("proto")
        name = proto.find("name").text
        params = [pointer_spacing(text_of(param)).replace("* ", "*").strip()
                  for param in element.findall("param")]
        commands[name] = Command(name, pointer_spacing(text_of(proto, skip_name=True)), params)
    return commands


def parse_enums(root, api):
    enums = {}
    for group in root.findall("enums"):
        for element in group.findall("enum"):
            if element.get("api") not in (None, api):
                continue
            suffix = {"u": "u", "ull": "ull"}.get(element.get("type") or group.get("type"), "")
            if element.get("type") is None and group.get("type") == "bitmask":
                suffix = ""
            enums.setdefault(element.get("name"), element.get("value") + suffix)
    return enums


def required(element, api):
    """The commands and the enums that an element's <require> blocks for this API name."""
    commands, enums = [], []
    for require in element.findall("require"):
        if require.get("api") not in (None, api):
            continue
        for item in require:
            if item.tag == "command":
                commands.append(item.get("name"))
            elif item.tag == "enum":
                enums.append(item.get("name"))
    return commands, enums


def parse_features(root, api):
    features = []
    for feature in root.findall("feature"):
        if feature.get("api") != api:
            continue
        major, minor = (int(part) for part in feature.get("number").split("."))
        commands, enums = required(feature, api)
        removed = [item.get("name") for remove in feature.findall("remove")
                   if remove.get("profile") == "core" for item in remove if item.tag == "command"]
        features.append(Feature(feature.get("name"), major, minor, commands, enums, removed))
    return features


def parse_extensions(root, api, supported_names):
    extensions = []
    for extension in root.find("extensions"):
        if set(extension.get("supported", "").split("|")) & supported_names:
            commands, enums = required(extension, api)
            extensions.append(Extension(extension.get("name"), commands, enums))
    return extensions


def parse_api(root, api, supported_names):
    return Api(parse_commands(root), parse_enums(root, api), parse_features(root, api),
               parse_extensions(root, api, supported_names))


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
        lines.append(re.sub(r"\s+", " ", "".join(element.itertext())).strip())
    return lines


def build_model(registry, source, registry_version):
    gl_root = ET.parse(os.path.join(registry, "gl.xml")).getroot()
    wgl_root = ET.parse(os.path.join(registry, "wgl.xml")).getroot()
    hand = read_hand_headers(source)
    gl = parse_api(gl_root, "gl", {"gl", "glcore"})
    wgl = parse_api(wgl_root, "wgl", {"wgl"})
    commands = dict(wgl.commands)
    commands.update(gl.commands)
    # Every command covered: the GL versions', the GL extensions', the WGL extensions'.
    covered = sorted(unique([c for f in gl.features for c in f.commands] +
                            [c for e in gl.extensions + wgl.extensions for c in e.commands]))
    removals = {}
    for feature in gl.features:
        for command in feature.removed:
            removals.setdefault(command, feature.major * 10 + feature.minor)
    return Model(HEADER_NOTE % registry_version, registry_version, gl, wgl,
                 gl_types(gl_root, hand.types), wgl_types(wgl_root), hand, commands, covered,
                 [c for c in covered if c not in hand.owners], removals)


def extension_flag_names(model):
    """The registry's extensions, the GL ones first, each with a flag of its name."""
    return [e.name for e in model.gl.extensions + model.wgl.extensions]


def own_versions(model):
    return [(f.major, f.minor) for f in model.gl.features
            if (f.major, f.minor) not in HAND_VERSION_FLAGS]


def pfn_name(command):
    return "PFN%sPROC" % command.upper()


def declaration(command):
    return "typedef %s(APIENTRY *%s)(%s);" % (
        command.result if command.result.endswith("*") else command.result + " ",
        pfn_name(command.name), ", ".join(command.params) or "void")


def constant_sections(model):
    """The constants of each version and extension that nothing defines before them."""
    defined = set(model.hand.macros) | WINDOWS_NAMES
    sections = ([(f.name, f.enums) for f in model.gl.features] +
                [(e.name, e.enums) for e in model.gl.extensions + model.wgl.extensions])
    out = []
    for section, names in sections:
        lines = []
        for enum in names:
            value = model.gl.enums.get(enum, model.wgl.enums.get(enum))
            if enum in defined or value is None:
                continue
            defined.add(enum)
            lines.append("#define %s %s\n" % (enum, value))
        if lines:
            out.append(["\n// %s\n" % section] + lines)
    return out


def write_registry_h(model):
    out = [model.note, "#pragma once\n\n",
           "// Everything the registry names for OpenGL 1.0 to 4.6 and its GL extensions: types and\n"
           "// constants global as in GL/glext.h, and one variable per function in namespace\n"
           "// OpenGL, null until LoadGLFunctions finds it.\n\n",
           "#include \"GLDefinitions.h\"\n#include \"GLRegistryFlags.h\"\n\n"]
    # NOTE: GL/gl.h announces 1.1 and GL/glext.h the later ones; no header of the platform
    # defines GL_VERSION_1_0.
    out.append("// The versions, announced as GL/glext.h announces them\n")
    out += ["#define GL_VERSION_%d_%d 1\n" % (f.major, f.minor) for f in model.gl.features
            if (f.major, f.minor) != (1, 0) and
            "GL_VERSION_%d_%d" % (f.major, f.minor) not in model.hand.macros]
    date = registry_date(model)
    if date:
        out.append("\n// The registry's date, where GL/glext.h gives its\n"
                   "#define GL_GLEXT_VERSION %s\n" % date)
    out.append("\n// Types\n")
    out += [line + "\n" for line in model.gl_types]
    out += [line for section in constant_sections(model) if not is_wgl_section(section[0])
            for line in section]
    out.append("\n// Function types, named as GL/glext.h names them\n")
    out += [declaration(model.commands[c]) + "\n" for c in sorted(model.covered)
            if not is_wgl(model, c)]
    out.append("\n" + CXX_ONLY + "namespace OpenGL {\n\n")
    out += ["extern %s %s;\n" % (pfn_name(c), c) for c in model.variables if not is_wgl(model, c)]
    out.append("\n} // namespace OpenGL\n" + CXX_ONLY_END)
    return "".join(out)


def registry_date(model):
    date = re.search(r"\b(?:git)?(20\d{6})\b", model.registry_version)
    return date.group(1) if date else None


def is_wgl(model, command):
    """A command of wgl.xml, which WGLRegistry.h declares."""
    return command in model.wgl.commands and command not in model.gl.commands


def is_wgl_section(heading):
    return heading.startswith("\n// WGL_")


def write_wgl_registry_h(model):
    """WGLRegistry.h: what the registry names for WGL, Windows' alone."""
    out = [model.note, "#pragma once\n\n",
           "// Everything the registry names for WGL's extensions: types and constants global as in\n"
           "// GL/wglext.h, one variable per function in namespace OpenGL, null until\n"
           "// LoadGLFunctions finds it, and one flag per WGL extension.\n\n",
           "#include <windows.h>\n\n#include \"GLRegistry.h\"\n"]
    date = registry_date(model)
    if date:
        out.append("\n// The registry's date, where GL/wglext.h gives its\n"
                   "#define WGL_WGLEXT_VERSION %s\n" % date)
    out.append("\n// Types\n")
    out += [line + "\n" for line in model.wgl_types]
    out += [line for section in constant_sections(model) if is_wgl_section(section[0])
            for line in section]
    out.append("\n// Function types, named as GL/wglext.h names them\n")
    wgl_base = [c for f in model.wgl.features for c in f.commands]
    out += [declaration(model.commands[c]) + "\n"
            for c in sorted(set(model.covered) | set(wgl_base)) if is_wgl(model, c)]
    out.append("\n" + CXX_ONLY + "namespace OpenGL {\n\n")
    out += ["extern %s %s;\n" % (pfn_name(c), c) for c in model.variables if is_wgl(model, c)]
    out.append("\n")
    out += ["extern bool %s;\n" % e.name for e in model.wgl.extensions
            if e.name not in model.hand.flags]
    out.append("\n} // namespace OpenGL\n" + CXX_ONLY_END)
    return "".join(out)


def write_flags_h(model):
    out = [model.note, "#pragma once\n\n",
           "// The registry's flags: one per OpenGL version from 1.3 and per extension of the\n"
           "// registry that is not among the first context's flags (Properties.h), named like it.\n"
           "// LoadGLFunctions sets them for the context current then; an unload clears them.\n"
           "// C declares them in CDeclarations.h.\n\n",
           CXX_ONLY, "namespace OpenGL {\n\n"]
    out += ["extern bool GLVersion_%d_%d;\n" % version for version in own_versions(model)]
    out.append("\n")
    out += ["extern bool %s;\n" % e.name for e in model.gl.extensions
            if e.name not in model.hand.flags]
    out.append("\n} // namespace OpenGL\n" + CXX_ONLY_END)
    return "".join(out)


def extension_name_rows(model):
    """Every extension name the layer knows, one row each: the registry's GL and WGL names
    first, in the order of its flags, then those only the hand lists carry. The matcher's search
    structure is built from these rows by the C++ compiler; nothing of it is written here."""
    return name_rows(model.hand, [(e.name, "GL") for e in model.gl.extensions] +
                     [(e.name, "WGL") for e in model.wgl.extensions])


def name_rows(hand, rows):
    known = set(name for name, _ in rows)
    rows = rows + [(name, group) for group in ("GL", "GLU")
                   for name in hand.flag_lists.get(group, []) if name not in known]
    out = ["\n// The name, its length, its list, the flag it sets, and whether the first "
           "context's\n// recording sets that flag (LoadGLFunctions then leaves it be).\n",
           "constexpr ExtensionName ExtensionNames[] = {\n"]
    out += ["    {\"%s\", %d, ExtensionList::%s, &%s, %s},\n" % (
        name, len(name), group, name, "true" if name in hand.flags else "false")
        for name, group in rows]
    out.append("};\nconst unsigned ExtensionNameCount = static_cast<unsigned>(std::size("
               "ExtensionNames));\n"
               "static_assert(ExtensionRowsFit(ExtensionNames), \"an extension name does not fit "
               "the matcher\");\n"
               "constexpr ExtensionSlotTable ExtensionSlots = BuildExtensionSlots(ExtensionNames);"
               "\n")
    return out


def write_flags_cpp(model):
    versions = [(f.major, f.minor) for f in model.gl.features]
    names = extension_flag_names(model)
    out = [model.note, "#include \"GLRegistryFlags.h\"\n#include \"Properties.h\"\n"
           "#include \"RegistryTables.h\"\n\n#include <iterator>\n\nnamespace OpenGL {\n\n"]
    out += ["bool GLVersion_%d_%d = false;\n" % version for version in own_versions(model)]
    out += ["bool %s = false;\n" % name for name in names if name not in model.hand.flags]
    out.append("\n} // namespace OpenGL\n\nnamespace OpenGL::Internal {\n\n")
    out.append("const unsigned RegistryExtensionCount = %d;\n" % len(names))
    out.append("const unsigned RegistryGLExtensionCount = %d;\n" % len(model.gl.extensions))
    out += extension_name_rows(model)
    out.append("\nconst unsigned RegistryVersionCount = %d;\n" % len(versions))
    out.append("const unsigned char RegistryVersionNumbers[][2] = {\n")
    out += ["    {%d, %d},\n" % version for version in versions]
    out.append("};\nbool* const RegistryVersionFlags[] = {\n")
    out += ["    %s,\n" % ("nullptr" if version in HAND_VERSION_FLAGS else
                           "&GLVersion_%d_%d" % version) for version in versions]
    out.append("};\n\n// No OpenGL ES here.\nconst unsigned RegistryESVersionCount = 0;\n"
               "const unsigned char RegistryESVersionNumbers[][2] = {{0, 0}};\n"
               "bool* const RegistryESVersionFlags[] = {nullptr};\n"
               "bool* const RegistryESContextFlag = nullptr;\n")
    out.append("\n} // namespace OpenGL::Internal\n")
    return "".join(out)


def command_lists(groups):
    """Each group's commands as a list of its own named by the group, in byte order of their
    names, and the group's row of the table that follows: [(name, commands)] -> lines, rows."""
    lines, rows = [], []
    for name, commands in groups:
        commands = sorted(unique(commands))
        if not commands:
            rows.append("    {nullptr, 0}, // %s\n" % name)
            continue
        lines.append("const unsigned short Commands_%s[] = {\n" % name)
        lines += ["    Row_%s%s\n" % (c, "};" if at + 1 == len(commands) else ",")
                  for at, c in enumerate(commands)]
        rows.append("    {Commands_%s, static_cast<unsigned>(std::size(Commands_%s))},\n" %
                    (name, name))
    return lines, rows


def write_registry_cpp(model):
    owners = {"core": 1, "extension": 2}
    versions, version_rows = command_lists([(f.name, f.commands) for f in model.gl.features])
    extensions, extension_rows = command_lists(
        [(e.name, e.commands) for e in model.gl.extensions + model.wgl.extensions])
    out = [model.note, "#include \"OpenGL.h\"\n#include \"RegistryTables.h\"\n\n"
           "#include <iterator>\n\nnamespace OpenGL {\n\n"]
    out += ["%s %s = nullptr;\n" % (pfn_name(c), c) for c in model.variables]
    out.append("\n} // namespace OpenGL\n\nnamespace OpenGL::Internal {\n\nnamespace {\n\n"
               "// Each command's row in RegistryCommands, by the command's name.\n"
               "enum CommandRow : unsigned short {\n")
    out += ["    Row_%s,\n" % c for c in model.covered]
    out.append("};\n\n")
    out += versions + extensions
    out.append("\n} // namespace\n\nconst RegistryCommand RegistryCommands[] = {\n")
    out += ["    {\"%s\", &%s, %d, %d},\n" % (c, c, owners.get(model.hand.owners.get(c), 0),
                                           model.removals.get(c, 0)) for c in model.covered]
    out.append("};\nconst unsigned RegistryCommandCount = static_cast<unsigned>(std::size("
               "RegistryCommands));\n\nconst RegistryCommandList RegistryVersionCommands[] = {\n")
    out += version_rows
    out.append("};\nconst RegistryCommandList RegistryESVersionCommands[] = {{nullptr, 0}};\n"
               "const RegistryCommandList RegistryExtensionCommands[] = {\n")
    out += extension_rows
    out.append("};\n\n} // namespace OpenGL::Internal\n")
    return "".join(out)


def write_hand_inc(model):
    """The hand-written names the registry knows, for the test that compares their types."""
    out = [model.note,
           "// HAND_TYPE(name, registry type) for each hand-written entry point in the "
           "registry;\n// HAND_OUTSIDE(name) for each one it lacks.\n"]
    out += ["HAND_TYPE(%s, %s)\n" % (name, pfn_name(name)) if name in model.commands else
            "HAND_OUTSIDE(%s)\n" % name for name in sorted(model.hand.owners)]
    return "".join(out)


def program_name(name):
    return "#define %s QUENDRILGL_NAME(%s)\n" % (name, name)


def windows_program_names(model, windows):
    """<windows.h>'s WGL functions that the layer has a variable of."""
    out = []
    for command in windows:
        if (command not in model.hand.owners or
                command + "A" in windows and command + "W" not in windows):
            continue
        if command + "A" in windows and command + "W" in windows:
            # NOTE: as windows.h maps it, so a UNICODE program keeps calling the wide form; with
            # every name, the layer's own variable of that name.
            out.append("#ifdef QUENDRILGL_EVERY_NAME\n%s#elif defined(UNICODE)\n#define %s %sW\n"
                       "#else\n#define %s %sA\n#endif\n" %
                       ((program_name(command),) + (command,) * 4))
        else:
            out.append(program_name(command))
    return out


def flag_names(model):
    """Every flag: the first context's, the registry's and the context's kind."""
    return (model.hand.version_flags +
            [name for names in model.hand.flag_lists.values() for name in names] +
            ["GLVersion_%d_%d" % version for version in own_versions(model)] +
            [name for name in extension_flag_names(model) if name not in model.hand.flags] +
            model.hand.kind_flags)


def write_program_names(model):
    """GLProgramNames.h: the names GL/gl.h, GL/glu.h and <windows.h> declare as functions, and
    those GL/glext.h and GL/wglext.h declare under their prototype switches; with
    QUENDRILGL_EVERY_NAME (OpenGL.h in C) all of them and the layer's names of its own."""
    core = unique([c for f in model.gl.features if (f.major, f.minor) in ((1, 0), (1, 1))
                   for c in f.commands])
    missing = [c for c in core if model.hand.owners.get(c) != "core"]
    if missing:
        sys.exit("generate-registry.py: OpenGL 1.0 and 1.1 functions without a variable in "
                 "EntryPoints.h: " + ", ".join(missing))
    windows = unique([c for f in model.wgl.features for c in f.commands])
    taken = set(core) | set(windows)
    extension = sorted((set(c for f in model.gl.features for c in f.commands) |
                        set(c for e in model.gl.extensions for c in e.commands)) - taken)
    wgl = sorted(set(c for e in model.wgl.extensions for c in e.commands) - taken -
                 set(extension))
    named = (set(core) | set(model.hand.groups.get("GLU", [])) | set(windows) | set(extension) |
             set(wgl))
    own = sorted(set(model.hand.owners) - named)
    out = [model.note, "#pragma once\n\n",
           "// Every function name of the platform's GL headers as a macro for the layer's\n"
           "// variable, through QUENDRILGL_NAME, which OpenGLProgram.h defines (and OpenGL.h in\n"
           "// C, which also defines QUENDRILGL_EVERY_NAME for every name of the layer).\n\n",
           "// Included alone, it is OpenGLProgram.h.\n"
           "#ifndef QUENDRILGL_NAME\n#include \"OpenGLProgram.h\"\n#endif\n\n",
           "// GL/gl.h: OpenGL 1.0 and 1.1\n"]
    out += [program_name(c) for c in sorted(core)]
    out.append("\n// GL/glu.h\n")
    out += [program_name(c) for c in sorted(model.hand.groups.get("GLU", []))]
    out.append("\n// <windows.h>: the WGL functions of the layer (the rest stay the system's)\n")
    out += windows_program_names(model, windows)
    out.append("\n#if defined(GL_GLEXT_PROTOTYPES) || defined(QUENDRILGL_EVERY_NAME)\n")
    out += [program_name(c) for c in extension]
    out.append("#endif\n\n#if defined(WGL_WGLEXT_PROTOTYPES) || defined(QUENDRILGL_EVERY_NAME)\n")
    out += [program_name(c) for c in wgl]
    out.append("#endif\n\n"
               "// The layer's names that no platform header declares: its other functions, the\n"
               "// flags, its own variables and its operations.\n"
               "#ifdef QUENDRILGL_EVERY_NAME\n")
    out += [program_name(c) for c in own]
    out += [program_name(name) for name in flag_names(model)]
    out += [program_name(name) for _, name in model.hand.module_variables]
    out += [program_name(name) for name in model.hand.operations]
    out.append("#endif\n")
    return "".join(out)


# What the checked calls call, in the layer (glbinding/OpenGLProgram.cpp), of C linkage.
CHECKED_DECLARATIONS = """\
// Included alone, it comes after OpenGL.h.
#ifndef QUENDRILGL_GL11_ENTRY_POINTS
#include "OpenGL.h"
#endif

#if defined(QUENDRILGL_CHECK_ERRORS) && !defined(QUENDRILGL_CHECK_CALLS)
#define QUENDRILGL_CHECK_CALLS
#endif

#ifdef __cplusplus
#define QUENDRILGL_NO_RETURN [[noreturn]]
extern "C" {
#elif defined(__GNUC__)
#define QUENDRILGL_NO_RETURN __attribute__((__noreturn__))
#else
#define QUENDRILGL_NO_RETURN
#endif
// The report of a call through the null variable of that name: it says why the variable is null
// and ends the program with code 70.
QUENDRILGL_NO_RETURN void OpenGL_ReportNullCallOf(const char* name);
// A function that makes that report when it is called, in place of the null variable; the
// second names the layer's operations as C writes them (OpenGL_LoadGLLibraries).
void (APIENTRY* OpenGL_NullCallOf(const char* name))(void);
void (APIENTRY* OpenGL_NullCallInCOf(const char* name))(void);
// The error-checking build's: reads the GL's errors after the named call (not within glBegin
// and glEnd), notes a primitive's start and end, and answers the program's own glGetError.
void OpenGL_CheckGLCall(const char* name);
void OpenGL_BeginGLPrimitive(void);
void OpenGL_EndGLPrimitive(void);
GLenum OpenGL_KeptGLError(GLenum (APIENTRY* getError)(void));
#ifdef __cplusplus
}
#endif

"""


# The forms of a checked call. NOTE: a name reaches OpenGL_##name and #name only, never a
# macro's plain argument, where the name's own macro would expand it again. The reporting
# function is cast from void (APIENTRY*)(void), which GCC's -Wcast-function-type lets pass.
CHECKED_FORMS = """\
// For the checked builds (QUENDRILGL_CHECK_CALLS): each name's call, OpenGL_<name>(...) once
// the name's macro has made it so, becomes a checked call. Only a call expands: the name alone,
// tested, assigned or taken the address of, is the variable, as in the normal build. The name
// is written unqualified, so that a program's own local of that name is the one called.
// A null variable gives a function that reports the call when it is made, once the arguments
// are evaluated, as the call would be: in f(g()) with both null, g's call is the one reported.
#ifdef __cplusplus
#define QUENDRILGL_NULL_CALL_OF OpenGL_NullCallOf
#else
#define QUENDRILGL_NULL_CALL_OF OpenGL_NullCallInCOf
#endif
#define QUENDRILGL_CHECKED_POINTER(variable, text) \\
  (variable ? variable : (__typeof__(variable))QUENDRILGL_NULL_CALL_OF(text))
#define QUENDRILGL_CHECKED_CALL(name, ...) \\
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#ifdef QUENDRILGL_CHECK_ERRORS
// After each GL call its errors are read, except within glBegin and glEnd, where reading them is
// itself an error: glEnd reads those of the whole block. The result of a call is kept.
#define QUENDRILGL_CHECKED_VOID(name, ...) \\
  ({ QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); OpenGL_CheckGLCall(#name); })
#define QUENDRILGL_CHECKED_VALUE(type, name, ...) \\
  ({ type OpenGL_CallResult = QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); \\
     OpenGL_CheckGLCall(#name); OpenGL_CallResult; })
#define QUENDRILGL_CHECKED_BEGIN(name, ...) \\
  ({ QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); OpenGL_BeginGLPrimitive(); })
#define QUENDRILGL_CHECKED_END(name, ...) \\
  ({ QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); OpenGL_EndGLPrimitive(); })
#define QUENDRILGL_CHECKED_GET_ERROR(name, ...) \\
  OpenGL_KeptGLError(QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name))
#else
#define QUENDRILGL_CHECKED_VOID(name, ...) \\
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_VALUE(type, name, ...) \\
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_BEGIN(name, ...) \\
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_END(name, ...) \\
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_GET_ERROR(name, ...) \\
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#endif

"""


def checked_is_gl(name):
    """The calls whose GL errors the error-checking build reads: GL's own, not WGL's or GLU's."""
    return name.startswith("gl") and not name.startswith("glu")


def checked_call(model, name):
    """The macro that makes a call of the name a checked one, in the form its result needs."""
    if not checked_is_gl(name) or name not in model.commands:
        return "#define OpenGL_%s(...) QUENDRILGL_CHECKED_CALL(%s, __VA_ARGS__)\n" % (name, name)
    if name in ("glBegin", "glEnd", "glGetError"):
        kind = {"glBegin": "BEGIN", "glEnd": "END", "glGetError": "GET_ERROR"}[name]
        return "#define OpenGL_%s(...) QUENDRILGL_CHECKED_%s(%s, __VA_ARGS__)\n" % (
            name, kind, name)
    result = model.commands[name].result
    if result == "void":
        return "#define OpenGL_%s(...) QUENDRILGL_CHECKED_VOID(%s, __VA_ARGS__)\n" % (name, name)
    return "#define OpenGL_%s(...) QUENDRILGL_CHECKED_VALUE(%s, %s, __VA_ARGS__)\n" % (
        name, result, name)


def checked_reference(name, remedy):
    return "inline constexpr auto& OpenGL_%s = ::OpenGL::%s; // %s\n" % (name, name,
                                                                     remedy % name)


def program_name_sets(model):
    """The names GLProgramNames.h maps for OpenGLProgram.h: always, under GL_GLEXT_PROTOTYPES and
    under WGL_WGLEXT_PROTOTYPES (not those only OpenGL.h maps in C)."""
    sets = {"always": [], "GL_GLEXT_PROTOTYPES": [], "WGL_WGLEXT_PROTOTYPES": []}
    blocks = []
    for line in write_program_names(model).splitlines():
        switch = re.match(r"#if defined\((\w+)\)", line)
        if line.startswith("#if"):
            blocks.append(switch.group(1) if switch else "other")
        elif line.startswith("#el"):
            blocks[-1] = "other"
        elif line.startswith("#endif"):
            blocks.pop()
        name = re.match(r"#define (\w+) QUENDRILGL_NAME\(\1\)$", line)
        section = blocks[-1] if blocks else "always"
        if name and section in sets:
            sets[section].append(name.group(1))
    return sets["always"], sets["GL_GLEXT_PROTOTYPES"], sets["WGL_WGLEXT_PROTOTYPES"]


def write_checked_calls(model):
    """GLCheckedCalls.h: for the checked builds, a function-like macro per name of the layer
    (those GLProgramNames.h maps and every other variable, which C's OpenGL.h maps), and in C++
    the reference OpenGL_<name> that each mapped name stands for."""
    always, extension, wgl = program_name_sets(model)
    mapped = always + extension + wgl
    names = sorted(set(mapped) | set(model.hand.owners) | set(model.covered))
    out = [model.note, "#pragma once\n\n", CHECKED_DECLARATIONS, CHECKED_FORMS,
           "#ifdef __cplusplus\n"
           "// In C++ OpenGL_<name> is the layer's variable itself. A program's own declaration\n"
           "// of a mapped name meets the line below that declares it first.\n"]
    out += [checked_reference(name, "%s is the layer's variable: drop the program's own "
                                    "declaration of it") for name in always]
    out.append("#ifdef GL_GLEXT_PROTOTYPES\n")
    out += [checked_reference(name, "under GL_GLEXT_PROTOTYPES %s is the layer's variable: drop "
                                    "the program's own declaration of it, or do not define "
                                    "GL_GLEXT_PROTOTYPES and keep the program's own pointer")
            for name in extension]
    out.append("#endif\n#ifdef WGL_WGLEXT_PROTOTYPES\n")
    out += [checked_reference(name, "under WGL_WGLEXT_PROTOTYPES %s is the layer's variable: "
                                    "drop the program's own declaration of it, or do not define "
                                    "WGL_WGLEXT_PROTOTYPES and keep the program's own pointer")
            for name in wgl]
    out.append("#endif\n#endif // __cplusplus\n\n")
    out += [checked_call(model, name) for name in names]
    return "".join(out)


def symbol(name):
    return "QUENDRILGL_SYMBOL(\"%d%s\")" % (len(name), name)


def write_c_declarations(model):
    """CDeclarations.h: each variable and flag of namespace OpenGL declared for C as the same
    object, by its C++ symbol."""
    if len(model.hand.entries) != len(model.hand.owners):
        sys.exit("generate-registry.py: an entry point of EntryPoints.h is not one a line")
    out = [model.note, "#pragma once\n\n",
           "// For C: every variable and flag of namespace OpenGL, declared as OpenGL_ and its C++\n"
           "// name. Each is the C++ object itself, reached by its C++ symbol (Itanium mangling,\n"
           "// which MinGW's g++ and clang++ share): a write on either side is seen on the other.\n\n",
           "#ifndef __cplusplus\n\n#include <stdbool.h>\n\n"
           "#include \"GLDefinitions.h\"\n#include \"GLRegistry.h\"\n#include \"WGLRegistry.h\"\n\n"
           "#define QUENDRILGL_STRINGIZE_(x) #x\n"
           "#define QUENDRILGL_STRINGIZE(x) QUENDRILGL_STRINGIZE_(x)\n"
           "#define QUENDRILGL_SYMBOL(name) "
           "__asm__(QUENDRILGL_STRINGIZE(__USER_LABEL_PREFIX__) \"_ZN6OpenGL\" name \"E\")\n",
           "\n// EntryPoints.h's tables\n"]
    for entry in model.hand.entries:
        result = entry.result if entry.result.endswith("*") else entry.result + " "
        out.append("extern %s(APIENTRY* OpenGL_%s)%s %s;\n" % (result, entry.name, entry.params,
                                                              symbol(entry.name)))
    out.append("\n// The registry's functions\n")
    out += ["extern %s OpenGL_%s %s;\n" % (pfn_name(c), c, symbol(c)) for c in model.variables]
    out.append("\n// The flags\n")
    out += ["extern bool OpenGL_%s %s;\n" % (name, symbol(name)) for name in flag_names(model)]
    if model.hand.module_variables:
        out.append("\n// OpenGL.h's own variables\n")
        out += ["extern %s OpenGL_%s %s;\n" % (kind, name, symbol(name))
                for kind, name in model.hand.module_variables]
    out.append("\n#endif // __cplusplus\n")
    return "".join(out)


# Linux: the registry's GL part again (GLRegistry.h and GLRegistryFlags.h serve both platforms),
# OpenGL ES 2.0 to 3.2, GLX and EGL, for glbinding/Linux*.cpp and the Linux headers.
LINUX_HAND_GROUPS = ("GL11", "GL12", "GLU")
# The types of khrplatform.h as glibc's compilers see them, where EGL names them.
LINUX_KHRONOS_TYPES = {
    "khronos_utime_nanoseconds_t": "uint64_t",
    "khronos_stime_nanoseconds_t": "int64_t",
    "khronos_uint64_t": "uint64_t",
    "khronos_ssize_t": "signed long int",
}
# Types of the SGI digital-media and video libraries that no Linux system has: the commands
# that take them are left out.
MISSING_GLX_TYPES = {"DMbuffer", "DMparams", "VLNode", "VLPath", "VLServer"}
ES_VERSION_FLAG = "GLESVersion_%d_%d"
ES_CONTEXT_FLAG = "GLESContext"

LinuxModel = namedtuple("LinuxModel", "note windows gles glx egl hand commands covered variables "
                                      "gl_extensions es_extensions es_types glx_types egl_types")


def read_linux_hand(source, hand):
    """The hand tables on Linux: EntryPoints.h's GL 1.1, GL 1.2 and GLU ones and
    LinuxEntryPoints.h's GLX and EGL ones, all of the core table, with the types it declares."""
    text = read(os.path.join(source, PUBLIC_HEADERS, "LinuxEntryPoints.h"))
    linux_groups, linux_entries = entry_tables(text)
    groups = {name: list(hand.groups.get(name, [])) for name in LINUX_HAND_GROUPS}
    groups.update(linux_groups)
    kept = set(name for names in groups.values() for name in names)
    entries = [entry for entry in hand.entries if entry.name in kept] + linux_entries
    types = set(re.findall(r"^typedef\s[^;]*?\b(\w+)\s*;", text, re.M))
    types |= set(re.findall(r"^typedef\s[^;]*\(\s*\w*\s*\*\s*(\w+)\)", text, re.M))
    owners = {name: "core" for name in kept}
    # LinuxOpenGL.h's own variables and the operations' C forms on Linux.
    folder = os.path.join(source, PUBLIC_HEADERS)
    texts = {name: read(os.path.join(folder, name)) if os.path.exists(os.path.join(folder, name))
             else "" for name in ("LinuxOpenGL.h", "CInterface.h", "LinuxCInterface.h")}
    module_variables = re.findall(r"^extern ([\w*]+) (\w+);$", texts["LinuxOpenGL.h"], re.M)
    operations = unique(re.findall(r"\bOpenGL_(\w+)\(",
                                   texts["CInterface.h"] + texts["LinuxCInterface.h"]))
    return hand._replace(groups=groups, entries=entries, owners=owners, types=hand.types | types,
                         module_variables=module_variables, operations=operations)


def platform_types(root, known, replacements):
    """A GLX or EGL registry's types that have a C declaration and that the hand-written headers
    lack, comments dropped."""
    lines = []
    for element in root.find("types"):
        name = element.find("name")
        if name is None or name.text in known:
            continue
        text = "".join(element.itertext())
        if text.lstrip().startswith("#"):
            continue  # a macro for another spelling of a PFN type
        text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
        for khronos, plain in replacements.items():
            text = re.sub(r"\b%s\b" % khronos, plain, text)
        lines.append(re.sub(r"\s+", " ", text).strip())
    return lines


def es_types(root):
    """The registry's types of gles2 alone."""
    return [re.sub(r"\s+", " ", "".join(element.itertext())).strip()
            for element in root.find("types") if element.get("api") == "gles2"]


def usable(command):
    words = set(re.findall(r"\w+", " ".join([command.result] + command.params)))
    return not words & MISSING_GLX_TYPES


def build_linux_model(windows, registry, egl_path, source):
    gl_root = ET.parse(os.path.join(registry, "gl.xml")).getroot()
    glx_root = ET.parse(os.path.join(registry, "glx.xml")).getroot()
    egl_root = ET.parse(egl_path).getroot()
    hand = read_linux_hand(source, windows.hand)
    gles = parse_api(gl_root, "gles2", {"gles2"})
    glx = parse_api(glx_root, "glx", {"glx"})
    egl = parse_api(egl_root, "egl", {"egl"})
    commands = dict(egl.commands)
    commands.update(glx.commands)
    commands.update(windows.gl.commands)
    glx_usable = [e._replace(commands=[c for c in e.commands if usable(commands[c])])
                  for e in glx.extensions]
    glx = glx._replace(extensions=glx_usable)
    # An extension of both APIs brings the commands either names; those only gles2 supports
    # follow GL's.
    es_commands = {e.name: e.commands for e in gles.extensions}
    gl_names = set(e.name for e in windows.gl.extensions)
    gl_extensions = [e._replace(commands=unique(e.commands + es_commands.get(e.name, [])))
                     for e in windows.gl.extensions]
    es_extensions = [e for e in gles.extensions if e.name not in gl_names]
    covered = sorted(unique([c for f in windows.gl.features + gles.features for c in f.commands] +
                            [c for e in gl_extensions + es_extensions + glx.extensions +
                             egl.extensions for c in e.commands]))
    return LinuxModel(windows.note, windows, gles, glx, egl, hand, commands, covered,
                      [c for c in covered if c not in hand.owners], gl_extensions, es_extensions,
                      es_types(gl_root),
                      platform_types(glx_root, hand.types, {}),
                      platform_types(egl_root, hand.types, LINUX_KHRONOS_TYPES))


def linux_extensions(model):
    """Linux's extensions in the order of their flags: GL's (those only gles2 supports
    last), GLX's, EGL's, each with its list."""
    return ([(e, "GL") for e in model.gl_extensions + model.es_extensions] +
            [(e, "GLX") for e in model.glx.extensions] +
            [(e, "EGL") for e in model.egl.extensions])


def platform_declaration(command):
    return "typedef %s(*%s)(%s);" % (
        command.result if command.result.endswith("*") else command.result + " ",
        pfn_name(command.name), ", ".join(command.params) or "void")


def egl_value(value):
    return re.sub(r"EGL_CAST\((\w+),\s*([^)]+)\)", r"((\1)\2)", value)


def constant_lines(sections, values, defined):
    """The constants of each (heading, enums) section not defined before them."""
    out = []
    for heading, names in sections:
        lines = []
        for enum in names:
            value = values.get(enum)
            if enum in defined or value is None:
                continue
            defined.add(enum)
            lines.append("#define %s %s\n" % (enum, value))
        if lines:
            out += ["\n// %s\n" % heading] + lines
    return out


def gl_defined(model):
    """Every constant GLDefinitions.h and GLRegistry.h define."""
    defined = set(model.windows.hand.macros)
    for section in constant_sections(model.windows):
        if not is_wgl_section(section[0]):
            defined |= set(re.findall(r"^#define (\w+) ", "".join(section[1:]), re.M))
    return defined


def windows_hand_extension_variables(model):
    """The GL extension functions that Windows' hand table declares and Linux's registry has."""
    return [c for c in model.variables if model.windows.hand.owners.get(c) == "extension"]


def es_only_commands(model):
    gl_covered = set(model.windows.covered)
    return [c for c in model.variables if c not in gl_covered and c in model.windows.gl.commands]


def write_gles_registry_h(model):
    out = [model.note, "#pragma once\n\n",
           "// Linux: what the registry names for OpenGL ES 2.0 to 3.2 and the extensions of gles2\n"
           "// that GLRegistry.h does not: constants global as in GLES3/gl32.h and GLES2/gl2ext.h,\n"
           "// one variable per function in namespace OpenGL, null until LoadGLFunctions finds it,\n"
           "// the ES version flags, the flags of the extensions only gles2 supports and the flag\n"
           "// of an ES context; and the GL extension functions that Windows' OpenGL.h declares\n"
           "// by hand.\n\n",
           "#include \"GLRegistry.h\"\n"]
    sections = ([(f.name, f.enums) for f in model.gles.features] +
                [(e.name, e.enums) for e in model.gles.extensions])
    if model.es_types:
        out.append("\n// Types\n")
        out += [line + "\n" for line in model.es_types]
    out.append("\n// The versions, announced as GLES3/gl32.h announces them\n")
    out += ["#define %s 1\n" % f.name for f in model.gles.features]
    out += constant_lines(sections, model.gles.enums, gl_defined(model))
    es_only = es_only_commands(model)
    out.append("\n// Function types, named as GLES2/gl2ext.h and GLES3/gl32.h name them\n")
    out += [declaration(model.commands[c]) + "\n" for c in es_only]
    out.append("\n" + CXX_ONLY + "namespace OpenGL {\n\n")
    out += ["extern %s %s;\n" % (pfn_name(c), c)
            for c in sorted(es_only + windows_hand_extension_variables(model))]
    out.append("\n")
    out += ["extern bool %s;\n" % flag for flag in es_flag_names(model)]
    out.append("\n} // namespace OpenGL\n" + CXX_ONLY_END)
    return "".join(out)


def es_flag_names(model):
    return ([ES_VERSION_FLAG % (f.major, f.minor) for f in model.gles.features] +
            [e.name for e in model.es_extensions if e.name not in model.hand.flags] +
            [ES_CONTEXT_FLAG])


def write_platform_registry_h(model, family, title, headers, types, values):
    about = ("Linux: what the registry names for %s and its extensions: types and constants "
             "global as in %s, one variable per extension function in namespace OpenGL, null "
             "until LoadGLFunctions finds it (the versions' functions are LinuxEntryPoints.h's), "
             "and one flag per extension." % (title, headers))
    out = [model.note, "#pragma once\n\n",
           textwrap.fill(about, 98, initial_indent="// ", subsequent_indent="// ") + "\n\n",
           "// GLX's types are Xlib's (Display, XID, Bool, XVisualInfo ...).\n"
           "#include <X11/Xlib.h>\n#include <X11/Xutil.h>\n\n"
           "#include \"GLRegistry.h\"\n#include \"LinuxEntryPoints.h\"\n"]
    out.append("\n// Types\n")
    out += [line + "\n" for line in types]
    sections = ([(f.name, f.enums) for f in family.features] +
                [(e.name, e.enums) for e in family.extensions])
    out += constant_lines(sections, values, set(model.hand.macros))
    own = [c for c in model.variables if c in family.commands]
    out.append("\n// Function types, named as its headers name them\n")
    out += [platform_declaration(model.commands[c]) + "\n" for c in own]
    out.append("\n" + CXX_ONLY + "namespace OpenGL {\n\n")
    out += ["extern %s %s;\n" % (pfn_name(c), c) for c in own]
    out.append("\n")
    out += ["extern bool %s;\n" % e.name for e in family.extensions]
    out.append("\n} // namespace OpenGL\n" + CXX_ONLY_END)
    return "".join(out)


def write_glx_registry_h(model):
    return write_platform_registry_h(model, model.glx, "GLX 1.0 to 1.4",
                                     "GL/glx.h and GL/glxext.h", model.glx_types, model.glx.enums)


def write_egl_registry_h(model):
    values = {name: egl_value(value) for name, value in model.egl.enums.items()}
    return write_platform_registry_h(model, model.egl, "EGL 1.0 to 1.5",
                                     "EGL/egl.h and EGL/eglext.h", model.egl_types, values)


def linux_flag_definitions(model):
    windows = model.windows
    out = ["bool GLVersion_%d_%d = false;\n" % version for version in own_versions(windows)]
    out += ["bool %s = false;\n" % e.name for e, _ in linux_extensions(model)
            if e.name not in model.hand.flags]
    out += ["bool %s = false;\n" % (ES_VERSION_FLAG % (f.major, f.minor))
            for f in model.gles.features]
    out.append("bool %s = false;\n" % ES_CONTEXT_FLAG)
    return out


def write_linux_flags_cpp(model):
    windows = model.windows
    versions = [(f.major, f.minor) for f in windows.gl.features]
    rows = linux_extensions(model)
    out = [model.note, "#include \"OpenGL.h\"\n#include \"RegistryTables.h\"\n\n"
           "#include <iterator>\n\nnamespace OpenGL {\n\n"]
    out += linux_flag_definitions(model)
    out.append("\n} // namespace OpenGL\n\nnamespace OpenGL::Internal {\n\n")
    out.append("const unsigned RegistryExtensionCount = %d;\n" % len(rows))
    out.append("const unsigned RegistryGLExtensionCount = %d;\n" %
               len([row for row in rows if row[1] == "GL"]))
    out += name_rows(model.hand, [(e.name, group) for e, group in rows])
    out.append("\nconst unsigned RegistryVersionCount = %d;\n" % len(versions))
    out.append("const unsigned char RegistryVersionNumbers[][2] = {\n")
    out += ["    {%d, %d},\n" % version for version in versions]
    out.append("};\nbool* const RegistryVersionFlags[] = {\n")
    out += ["    %s,\n" % ("nullptr" if version in HAND_VERSION_FLAGS else
                           "&GLVersion_%d_%d" % version) for version in versions]
    out.append("};\n\nconst unsigned RegistryESVersionCount = %d;\n" % len(model.gles.features))
    out.append("const unsigned char RegistryESVersionNumbers[][2] = {\n")
    out += ["    {%d, %d},\n" % (f.major, f.minor) for f in model.gles.features]
    out.append("};\nbool* const RegistryESVersionFlags[] = {\n")
    out += ["    &%s,\n" % (ES_VERSION_FLAG % (f.major, f.minor)) for f in model.gles.features]
    out.append("};\nbool* const RegistryESContextFlag = &%s;\n" % ES_CONTEXT_FLAG)
    out.append("\n} // namespace OpenGL::Internal\n")
    return "".join(out)


def write_linux_registry_cpp(model):
    owners = {"core": 1, "extension": 2}
    versions, version_rows = command_lists(
        [(f.name, f.commands) for f in model.windows.gl.features])
    es_versions, es_version_rows = command_lists(
        [(f.name, f.commands) for f in model.gles.features])
    extensions, extension_rows = command_lists(
        [(e.name, e.commands) for e, _ in linux_extensions(model)])
    out = [model.note, "#include \"OpenGL.h\"\n#include \"RegistryTables.h\"\n\n"
           "#include <iterator>\n\nnamespace OpenGL {\n\n"]
    out += ["%s %s = nullptr;\n" % (pfn_name(c), c) for c in model.variables]
    out.append("\n} // namespace OpenGL\n\nnamespace OpenGL::Internal {\n\nnamespace {\n\n"
               "// Each command's row in RegistryCommands, by the command's name.\n"
               "enum CommandRow : unsigned short {\n")
    out += ["    Row_%s,\n" % c for c in model.covered]
    out.append("};\n\n")
    out += versions + es_versions + extensions
    out.append("\n} // namespace\n\nconst RegistryCommand RegistryCommands[] = {\n")
    out += ["    {\"%s\", &%s, %d, %d},\n" % (c, c, owners.get(model.hand.owners.get(c), 0),
                                           model.windows.removals.get(c, 0))
            for c in model.covered]
    out.append("};\nconst unsigned RegistryCommandCount = static_cast<unsigned>(std::size("
               "RegistryCommands));\n\nconst RegistryCommandList RegistryVersionCommands[] = {\n")
    out += version_rows
    out.append("};\nconst RegistryCommandList RegistryESVersionCommands[] = {\n")
    out += es_version_rows
    out.append("};\nconst RegistryCommandList RegistryExtensionCommands[] = {\n")
    out += extension_rows
    out.append("};\n\n} // namespace OpenGL::Internal\n")
    return "".join(out)


def linux_flag_names(model):
    return (model.hand.version_flags +
            [name for names in model.hand.flag_lists.values() for name in names] +
            ["GLVersion_%d_%d" % version for version in own_versions(model.windows)] +
            [e.name for e, _ in linux_extensions(model) if e.name not in model.hand.flags] +
            [ES_VERSION_FLAG % (f.major, f.minor) for f in model.gles.features] +
            model.hand.kind_flags + [ES_CONTEXT_FLAG])


def write_linux_c_declarations(model):
    """LinuxCDeclarations.h: CDeclarations.h's counterpart on Linux."""
    out = [model.note, "#pragma once\n\n",
           "// For C on Linux: every variable and flag of namespace OpenGL, declared as OpenGL_ and\n"
           "// its C++ name. Each is the C++ object itself, reached by its C++ symbol (Itanium\n"
           "// mangling, which g++ and clang++ share): a write on either side is seen on the other.\n\n",
           "#ifndef __cplusplus\n\n#include <stdbool.h>\n\n"
           "#include \"GLDefinitions.h\"\n#include \"GLRegistry.h\"\n#include \"GLESRegistry.h\"\n"
           "#include \"GLXRegistry.h\"\n#include \"EGLRegistry.h\"\n\n"
           "#define QUENDRILGL_STRINGIZE_(x) #x\n"
           "#define QUENDRILGL_STRINGIZE(x) QUENDRILGL_STRINGIZE_(x)\n"
           "#define QUENDRILGL_SYMBOL(name) "
           "__asm__(QUENDRILGL_STRINGIZE(__USER_LABEL_PREFIX__) \"_ZN6OpenGL\" name \"E\")\n",
           "\n// The hand tables (EntryPoints.h's and LinuxEntryPoints.h's)\n"]
    for entry in model.hand.entries:
        result = entry.result if entry.result.endswith("*") else entry.result + " "
        out.append("extern %s(APIENTRY* OpenGL_%s)%s %s;\n" % (result, entry.name, entry.params,
                                                              symbol(entry.name)))
    out.append("\n// The registry's functions\n")
    out += ["extern %s OpenGL_%s %s;\n" % (pfn_name(c), c, symbol(c)) for c in model.variables]
    out.append("\n// The flags\n")
    out += ["extern bool OpenGL_%s %s;\n" % (name, symbol(name))
            for name in linux_flag_names(model)]
    if model.hand.module_variables:
        out.append("\n// LinuxOpenGL.h's own variables\n")
        out += ["extern %s OpenGL_%s %s;\n" % (kind, name, symbol(name))
                for kind, name in model.hand.module_variables]
    out.append("\n#endif // __cplusplus\n")
    return "".join(out)


def write_linux_c_names(model):
    """LinuxCNames.h: in C, every name of the layer on Linux as a macro for its OpenGL_ form."""
    out = [model.note, "#pragma once\n\n",
           "// For C on Linux: each name of the layer (its functions' variables, its flags and its\n"
           "// operations) as a macro for the layer's own, through QUENDRILGL_NAME, which OpenGL.h\n"
           "// defines in C.\n\n"]
    names = ([entry.name for entry in model.hand.entries] + model.variables +
             linux_flag_names(model) + [name for _, name in model.hand.module_variables] +
             list(model.hand.operations))
    out += [program_name(name) for name in unique(names)]
    return "".join(out)


LINUX_WRITERS = {
    PUBLIC_HEADERS + "/GLESRegistry.h": write_gles_registry_h,
    PUBLIC_HEADERS + "/GLXRegistry.h": write_glx_registry_h,
    PUBLIC_HEADERS + "/EGLRegistry.h": write_egl_registry_h,
    PUBLIC_HEADERS + "/LinuxCDeclarations.h": write_linux_c_declarations,
    PUBLIC_HEADERS + "/LinuxCNames.h": write_linux_c_names,
    "glbinding/LinuxRegistry.cpp": write_linux_registry_cpp,
    "glbinding/LinuxRegistryFlags.cpp": write_linux_flags_cpp,
}


# Each generated file and its writer.
WRITERS = {
    PUBLIC_HEADERS + "/GLProgramNames.h": write_program_names,
    PUBLIC_HEADERS + "/GLRegistry.h": write_registry_h,
    PUBLIC_HEADERS + "/GLRegistryFlags.h": write_flags_h,
    PUBLIC_HEADERS + "/WGLRegistry.h": write_wgl_registry_h,
    "glbinding/GLRegistryFlags.cpp": write_flags_cpp,
    "glbinding/GLRegistry.cpp": write_registry_cpp,
    "tests/RegistryHandTables.inc": write_hand_inc,
    PUBLIC_HEADERS + "/CDeclarations.h": write_c_declarations,
    PUBLIC_HEADERS + "/GLCheckedCalls.h": write_checked_calls,
}


def generate(registry, source, registry_version, egl_path=None):
    """Windows' files, and Linux's too where glx.xml and egl.xml are there."""
    model = build_model(registry, source, registry_version)
    files = {path: writer(model) for path, writer in WRITERS.items()}
    if egl_path and os.path.isfile(egl_path) and os.path.isfile(os.path.join(registry, "glx.xml")):
        linux = build_linux_model(model, registry, egl_path, source)
        files.update({path: writer(linux) for path, writer in LINUX_WRITERS.items()})
    return files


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
    parser.add_argument("--egl", help="the EGL registry (default: ../shared/registry/egl.xml "
                                      "beside the source tree); without it, and without glx.xml "
                                      "in --registry, only Windows' files are written")
    parser.add_argument("--registry-version", help="named in the files' first line")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file differs from what it would be")
    arguments = parser.parse_args()
    for name in ("gl.xml", "wgl.xml"):
        if not os.path.isfile(os.path.join(arguments.registry, name)):
            sys.exit("generate-registry.py: %s not found in %s (Debian's package khronos-api "
                     "installs it)" % (name, arguments.registry))
    version = arguments.registry_version or installed_version()
    egl = arguments.egl or os.path.join(os.path.dirname(os.path.abspath(arguments.source)),
                                        "shared", "registry", "egl.xml")
    files = generate(arguments.registry, arguments.source, version, egl)
    if not any(path.startswith("glbinding/Linux") for path in files):
        print("generate-registry.py: no glx.xml in %s or no %s: only Windows' files" %
              (arguments.registry, egl), file=sys.stderr)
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
