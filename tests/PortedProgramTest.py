#!/usr/bin/env python3
"""Runs the small programs of tests/ported/ under Wine and compares what they leave.

  PortedProgramTest.py pictures --runner CMD --system EXE --layer EXE
      Both builds of one program draw; their pictures must be equal byte for byte, and must show
      something (at least MIN_COLOURS colours).
  PortedProgramTest.py nullcall --runner CMD --program EXE --name FUNCTION
      The program calls FUNCTION before it is loaded; it must end with code 70 and name it.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from WineStart import run_until_started

MIN_COLOURS = 8
NULL_CALL_EXIT = 70


def run(runner, program, arguments, folder, label):
    """Exit code and standard error. The streams go to files: processes that Wine starts
    inherit them and may outlive the program."""
    out_path = os.path.join(folder, label + ".out")
    err_path = os.path.join(folder, label + ".err")

    def run_once():
        with open(out_path, "w") as out, open(err_path, "w") as err:
            code = subprocess.call(runner + [program] + arguments, stdout=out, stderr=err,
                                   stdin=subprocess.DEVNULL, cwd=folder, timeout=120)
        with open(out_path, errors="replace") as output, open(err_path, errors="replace") as error:
            return code, output.read(), error.read()
    code, _, errors = run_until_started(run_once)
    return code, errors


def picture(path):
    with open(path, "rb") as stream:
        data = stream.read()
    header = data.split(b"\n", 3)
    if len(header) < 4 or header[0] != b"P6":
        sys.exit("FAILED: %s is not a PPM picture" % path)
    return data, header[3]


def pictures(arguments, folder):
    results = {}
    for label, program in (("system", arguments.system), ("layer", arguments.layer)):
        path = os.path.join(folder, label + ".ppm")
        code, err = run(arguments.runner, program, [label + ".ppm"], folder, label)
        if code != 0 or not os.path.exists(path):
            sys.exit("FAILED: the %s build ended with %d:\n%s" % (label, code, err))
        results[label] = picture(path)
    system, layer = results["system"], results["layer"]
    pixels = system[1]
    colours = len(set(pixels[i:i + 3] for i in range(0, len(pixels), 3)))
    if colours < MIN_COLOURS:
        sys.exit("FAILED: the picture has %d colours: nothing was drawn" % colours)
    if system[0] != layer[0]:
        differing = sum(1 for i in range(0, min(len(pixels), len(layer[1])), 3)
                        if pixels[i:i + 3] != layer[1][i:i + 3])
        sys.exit("FAILED: the pictures differ in %d pixels" % differing)
    print("identical pictures, %d colours" % colours)


def null_call(arguments, folder):
    code, err = run(arguments.runner, arguments.program, [arguments.name], folder, "program")
    expected = "QuendrilGL: %s was called before it was loaded" % arguments.name
    if code != NULL_CALL_EXIT or expected not in err:
        sys.exit("FAILED: exit %d (wanted %d), standard error:\n%s" % (code, NULL_CALL_EXIT,
                                                                      err))
    print(err.strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=["pictures", "nullcall"])
    parser.add_argument("--runner", nargs="+", default=[])
    parser.add_argument("--system")
    parser.add_argument("--layer")
    parser.add_argument("--program")
    parser.add_argument("--name")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        if arguments.case == "pictures":
            pictures(arguments, folder)
        else:
            null_call(arguments, folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
