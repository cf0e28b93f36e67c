#!/usr/bin/env python3
"""OpenGL.h against the platform's GL headers as the compiler finds them installed.

  PlatformHeadersTest.py --include DIR -- COMPILER [FLAGS...]

Every macro that GL/gl.h, GL/glu.h, GL/glext.h and GL/wglext.h define is defined by
OpenGL.h with the same value, and every type they declare names the same type there, except the
names of DELIBERATE below. Macros are compared by value (an integer or a floating-point number,
with the other macros they name resolved), else by their text; types by the compiler's own
mangled name of the type.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

PLATFORM = ["windows.h", "GL/gl.h", "GL/glu.h", "GL/glext.h", "GL/wglext.h"]

# The one table of deliberate differences: which names, and why they differ.
DELIBERATE = [
    # NOTE: a bool flag of namespace OpenGL bears each of these names (GL_EXT_bgra); a macro of
    # that name would turn the flag into the number 1.
    ("the name of one of OpenGL.h's flags", "an extension's name: a flag instead of a macro",
     "flag"),
    (r"GL_GLEXT_VERSION|WGL_WGLEXT_VERSION",
     "the headers' date: OpenGL.h is generated from another registry", "any"),
]

GL_HEADER = re.compile(r"/GL/(gl|glu|glext|wglext)\.h$")
INTEGER = re.compile(r"^\(?\s*(-?)\s*(0[xX][0-9a-fA-F]+|\d+)([uUlL]*)\s*\)?$")
FLOATING = re.compile(r"^\(?\s*(-?\d+\.\d*(?:[eE][-+]?\d+)?|-?\d+[eE][-+]?\d+)[fF]?\s*\)?$")


def run(command, **options):
    answer = subprocess.run(command, capture_output=True, text=True, **options)
    return answer.returncode, answer.stdout, answer.stderr


def macros(compiler, source, folder, only_gl_headers=False):
    """The macros defined after preprocessing the source: {name: parameters and text}; with
    only_gl_headers, only those that the GL headers themselves define."""
    path = os.path.join(folder, "macros.cpp")
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(source)
    code, out, err = run(compiler + ["-std=c++17", "-E", "-dD", path])
    if code != 0:
        sys.exit("preprocessing failed:\n" + source + err)
    found, current = {}, ""
    for line in out.splitlines():
        marker = re.match(r'# \d+ "([^"]+)"', line)
        if marker:
            current = marker.group(1)
            continue
        match = re.match(r"#define (\w+)(\([^)]*\))?(?: (.*))?$", line)
        if match and (not only_gl_headers or GL_HEADER.search(current)):
            found[match.group(1)] = ((match.group(2) or "") + " " + (match.group(3) or "")).strip()
        elif line.startswith("#undef "):
            found.pop(line.split()[1], None)
    return found


def value(text, table, depth=0):
    """A number for a macro's text when it is one, with names of other macros resolved."""
    text = text.strip()
    if depth < 8 and text in table:
        return value(table[text], table, depth + 1)
    match = INTEGER.match(text)
    if match:
        number = int(match.group(2), 0)
        return -number if match.group(1) else number
    match = FLOATING.match(text)
    if match:
        return float(match.group(1))
    return re.sub(r"\s+", "", text)


def deliberate(name, flags):
    for names, reason, kind in DELIBERATE:
        if name in flags if kind == "flag" else re.fullmatch(names, name):
            return reason, kind
    return None, None


def compare_macros(compiler, include, folder, flags):
    platform = macros(compiler, "".join("#include <%s>\n" % h for h in PLATFORM), folder, True)
    layer = macros(compiler + ["-I" + include], "#include \"OpenGL.h\"\n", folder)
    problems, excepted = [], 0
    for name in sorted(platform):
        reason, kind = deliberate(name, flags)
        if kind == "flag":
            excepted += 1
            if name in layer:
                problems.append("%s: a macro, yet OpenGL.h has a flag of that name" % name)
            continue
        if name not in layer:
            problems.append("%s: not defined (GL headers: %s)" % (name, platform[name]))
            continue
        if kind == "any":
            excepted += 1
            continue
        want, got = value(platform[name], platform), value(layer[name], layer)
        if want != got:
            problems.append("%s: %s, the GL headers have %s" % (name, layer[name], platform[name]))
    return problems, len(platform), excepted


def platform_types(compiler, folder):
    """The type names the GL headers declare, from their preprocessed text."""
    path = os.path.join(folder, "types.cpp")
    with open(path, "w", encoding="utf-8") as stream:
        stream.write("".join("#include <%s>\n" % h for h in PLATFORM))
    code, out, err = run(compiler + ["-std=c++17", "-E", path])
    if code != 0:
        sys.exit("preprocessing failed:\n" + err)
    names, current = set(), ""
    text = []
    for line in out.splitlines():
        marker = re.match(r'# \d+ "([^"]+)"', line)
        if marker:
            current = marker.group(1)
            continue
        if GL_HEADER.search(current):
            text.append(line)
    body = re.sub(r"\s+", " ", " ".join(text))
    for statement in body.split(";"):
        statement = statement.strip()
        if not statement.startswith("typedef"):
            continue
        pointer = re.search(r"\*\s*(\w+)\s*\)\s*\(", statement)
        if pointer:
            names.add(pointer.group(1))
            continue
        for declarator in statement.split("}")[-1].split(","):
            match = re.search(r"(\w+)\s*(\[[^\]]*\])?\s*$", declarator)
            if match:
                names.add(match.group(1))
    for match in re.finditer(r"\b(?:struct|class)\s+(\w+)", body):
        names.add(match.group(1))
    return sorted(names)


def mangled(compiler, include, head, names, folder, label):
    path = os.path.join(folder, label + ".cpp")
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(head + "template <int N, typename T> void Probe() {}\n")
        for index, name in enumerate(names):
            stream.write("template void Probe<%d, %s>();\n" % (index, name))
    code, out, err = run(compiler + ["-I" + include, "-std=c++17", "-S", "-o", "-", path])
    if code != 0:
        return None, err
    found = {}
    for match in re.finditer(r"^\s*\.globl\s+_*(_Z5ProbeILi(\d+)E\w+)", out, re.M):
        found[int(match.group(2))] = match.group(1)
    return found, ""


def compare_types(compiler, include, folder):
    names = platform_types(compiler, folder)
    platform, err = mangled(compiler, include, "".join("#include <%s>\n" % h for h in PLATFORM),
                            names, folder, "platform")
    if platform is None or len(platform) != len(names):
        sys.exit("the probe of the GL headers' types gave %s of %d mangled names:\n%s" %
                 (len(platform or {}), len(names), err[:3000]))
    layer, err = mangled(compiler, include, "#include \"OpenGL.h\"\n", names, folder, "layer")
    if layer is None:
        missing = sorted(set(re.findall(r"'(\w+)' was not declared|use of undeclared identifier "
                                        r"'(\w+)'", err)))
        return ["the types' probe does not compile with OpenGL.h:\n" + err[:4000]], len(names)
    problems = []
    for index, name in enumerate(names):
        if platform.get(index) != layer.get(index):
            problems.append("type %s: %s, the GL headers: %s" % (name, layer.get(index),
                                                                  platform.get(index)))
    return problems, len(names)


def layer_flags(include):
    flags = set()
    for name in ("GLRegistryFlags.h", "WGLRegistry.h", "Properties.h"):
        with open(os.path.join(include, name), encoding="utf-8") as stream:
            text = stream.read()
        flags |= set(re.findall(r"extern bool (\w+);", text))
        flags |= set(re.findall(r"^\s*X\((\w+)\)", text, re.M))
    return flags


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--include", required=True, help="the folder of OpenGL.h")
    parser.add_argument("compiler", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    compiler = [word for word in arguments.compiler if word != "--"]
    with tempfile.TemporaryDirectory() as folder:
        problems, macro_count, excepted = compare_macros(compiler, arguments.include, folder,
                                                         layer_flags(arguments.include))
        type_problems, type_count = compare_types(compiler, arguments.include, folder)
    problems += type_problems
    print("%d macros of the GL headers (%d of them deliberate exceptions), %d types" %
          (macro_count, excepted, type_count))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
