#!/usr/bin/env python3
"""The registry generator on its fixture registry, and the committed files against a new run.

  RegistryGeneratorTest.py fixture|current --source DIR
fixture: tests/registry's gl.xml and wgl.xml give exactly the files in tests/registry/expected.
current: the committed generated files are what the installed registry gives today.
"""

import argparse
import difflib
import os
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=["fixture", "current"])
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
    expected_root = os.path.join(fixture, "expected")
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, generator, "--registry", fixture, "--source",
                        os.path.join(fixture, "source"), "--out", out,
                        "--registry-version", "the fixture registry"], check=True)
        written = sorted(os.path.relpath(os.path.join(folder, name), out)
                         for folder, _, names in os.walk(out) for name in names)
        expected = sorted(os.path.relpath(os.path.join(folder, name), expected_root)
                          for folder, _, names in os.walk(expected_root) for name in names)
        failed = False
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
