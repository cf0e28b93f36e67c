#!/usr/bin/env python3
"""The registry generator on its fixture registry, and the committed files against a new run.

  RegistryGeneratorTest.py fixture|local|current --source DIR
fixture: tests/registry's gl.xml, wgl.xml, glx.xml and egl.xml give exactly the files in
         tests/registry/expected; without glx.xml and egl.xml, exactly Windows' files of them.
local: one extension with one command more in the fixture changes only the generated lines
       about them (and the counts), at most LOCAL_LINE_LIMIT of them in all the files.
current: the committed generated files are what the installed registry gives today.
"""

import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

LOCAL_LINE_LIMIT = 40
# Sorted between the fixture's own names, so that rows before and after it stay as they are.
NEW_EXTENSION = "GL_EXT_made_up_frobnication"
NEW_COMMAND = "glFrobnicateEXT"
NEW_COMMAND_XML = """        <command>
            <proto>void <name>%s</name></proto>
            <param><ptype>GLuint</ptype> <name>index</name></param>
        </command>
""" % NEW_COMMAND
NEW_EXTENSION_XML = """        <extension name="%s" supported="gl">
            <require>
                <command name="%s"/>
            </require>
        </extension>
""" % (NEW_EXTENSION, NEW_COMMAND)


def generate(generator, registry, source, out, egl=None):
    subprocess.run([sys.executable, generator, "--registry", registry, "--source", source,
                    "--out", out, "--registry-version", "the fixture registry"] +
                   (["--egl", egl] if egl else []), check=True)
    return {os.path.relpath(os.path.join(folder, name), out): os.path.join(folder, name)
            for folder, _, names in os.walk(out) for name in names}


def is_linux_file(relative):
    name = os.path.basename(relative)
    return name.startswith("Linux") or name in ("GLESRegistry.h", "GLXRegistry.h",
                                                "EGLRegistry.h")


def read(path):
    with open(path, encoding="utf-8") as stream:
        return stream.read()


def local_case(generator, fixture):
    """Regenerates the fixture with one extension of one command added, and checks that the
    files change only where they speak of them."""
    text = read(os.path.join(fixture, "gl.xml"))
    before_extension = '        <extension name="GL_KHR_debug"'
    if before_extension not in text or "    </commands>" not in text:
        print("the fixture's gl.xml lacks the places where the new entries go")
        return 1
    text = text.replace("    </commands>", NEW_COMMAND_XML + "    </commands>")
    text = text.replace(before_extension, NEW_EXTENSION_XML + before_extension)
    source = os.path.join(fixture, "source")
    with tempfile.TemporaryDirectory() as work:
        grown = os.path.join(work, "registry")
        os.makedirs(grown)
        with open(os.path.join(grown, "gl.xml"), "w", encoding="utf-8") as stream:
            stream.write(text)
        shutil.copy(os.path.join(fixture, "wgl.xml"), grown)
        shutil.copy(os.path.join(fixture, "glx.xml"), grown)
        egl = os.path.join(fixture, "egl.xml")
        old = generate(generator, fixture, source, os.path.join(work, "old"), egl)
        new = generate(generator, grown, source, os.path.join(work, "new"), egl)
        if sorted(old) != sorted(new):
            print("the files written differ: %s and %s" % (sorted(old), sorted(new)))
            return 1
        changed = []
        for relative in sorted(old):
            for line in difflib.unified_diff(read(old[relative]).splitlines(),
                                             read(new[relative]).splitlines(), n=0,
                                             lineterm=""):
                if line[:1] in "+-" and not line.startswith(("+++", "---")):
                    changed.append((relative, line))
    count = re.compile(r"^[+-]const unsigned \w+Count = \d+;$")
    foreign = [(relative, line) for relative, line in changed
               if NEW_EXTENSION not in line and NEW_COMMAND.lower() not in line.lower() and
               not count.match(line)]
    for relative, line in foreign:
        print("%s: a line about something else changed: %s" % (relative, line))
    if len(changed) > LOCAL_LINE_LIMIT:
        print("%d lines changed, more than %d" % (len(changed), LOCAL_LINE_LIMIT))
    if not any(NEW_COMMAND in line for _, line in changed):
        print("the new command is written nowhere")
        return 1
    print("%d lines changed" % len(changed))
    return 1 if foreign or len(changed) > LOCAL_LINE_LIMIT else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=["fixture", "local", "current"])
    parser.add_argument("--source", required=True)
    arguments = parser.parse_args()
    generator = os.path.join(arguments.source, "scripts", "generate-registry.py")
    if arguments.case == "current":
        answer = subprocess.run([sys.executable, generator, "--source", arguments.source,
                                 "--check"], check=False)
        if answer.returncode != 0:
            print("The committed files differ from the registry's: run "
                  "scripts/generate-registry.py and commit what it writes.", file=sys.stderr)
        return answer.returncode

    fixture = os.path.join(arguments.source, "tests", "registry")
    if arguments.case == "local":
        return local_case(generator, fixture)
    expected_root = os.path.join(fixture, "expected")
    source = os.path.join(fixture, "source")
    expected = sorted(os.path.relpath(os.path.join(folder, name), expected_root)
                      for folder, _, names in os.walk(expected_root) for name in names)
    failed = False
    # Without the GLX and EGL registries only Windows' files, and the same bytes of them.
    with tempfile.TemporaryDirectory() as work:
        windows_registry = os.path.join(work, "registry")
        os.makedirs(windows_registry)
        for name in ("gl.xml", "wgl.xml"):
            shutil.copy(os.path.join(fixture, name), windows_registry)
        written = generate(generator, windows_registry, source, os.path.join(work, "out"),
                           os.path.join(work, "no-egl.xml"))
        windows = [name for name in expected if not is_linux_file(name)]
        if sorted(written) != windows:
            print("without glx.xml and egl.xml, files written: %s\nfiles expected: %s" %
                  (sorted(written), windows))
            failed = True
        for relative in sorted(set(written) & set(windows)):
            if read(written[relative]) != read(os.path.join(expected_root, relative)):
                print("without glx.xml and egl.xml, %s differs" % relative)
                failed = True
    with tempfile.TemporaryDirectory() as out:
        generate(generator, fixture, source, out, os.path.join(fixture, "egl.xml"))
        written = sorted(os.path.relpath(os.path.join(folder, name), out)
                         for folder, _, names in os.walk(out) for name in names)
        if written != expected:
            print("files written: %s\nfiles expected: %s" % (written, expected))
            failed = True
        for relative in sorted(set(written) & set(expected)):
            with open(os.path.join(out, relative), encoding="utf-8") as stream:
                got = stream.read()
            with open(os.path.join(expected_root, relative), encoding="utf-8") as stream:
                want = stream.read()
            if got != want:
                failed = True
                sys.stdout.writelines(difflib.unified_diff(
                    want.splitlines(True), got.splitlines(True), "expected/" + relative,
                    "written/" + relative))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
