#!/usr/bin/env python3
"""Runs the modern example as a user would and checks what it does, one case per call:
python3 ExampleTest.py CASE --program EXE --fixtures DIR [--runner CMD...]"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

from WineStart import run_until_started

# The example's clear colour (0.1, 0.2, 0.3) and its corners: x, y in the window's -1..1, and
# their colours.
CLEAR = (26, 51, 76)
CORNERS = [((-0.8, -0.8), (255, 0, 0)), ((0.8, -0.8), (0, 255, 0)), ((0.0, 0.8), (0, 0, 255))]
TOO_OLD_VERSION = "2.1 Fixture"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def run(options, arguments, folder, program=None, environment=None):
    """The exit code and standard error of the program run in `folder`. Its streams go to
    files, not pipes: helper processes that Wine starts inherit them and may outlive it."""
    env = dict(os.environ)
    env.update(environment or {})
    command = options.runner + [program or options.program] + arguments

    def run_once():
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            code = subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=out,
                                  stderr=err, env=env, timeout=240).returncode
            out.seek(0)
            err.seek(0)
            return (code, out.read().decode("latin-1"),
                    err.read().decode("latin-1").replace("\r\n", "\n"))
    code, _, errors = run_until_started(run_once)
    return code, errors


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


def case_picture(options):
    folder = tempfile.mkdtemp(prefix="example-", dir=os.path.dirname(options.program))
    try:
        code, err = run(options, ["--save", "triangle.ppm"], folder)
        expect(code == 0 and err == "", "exit %d, stderr %r" % (code, err))
        width, height, pixels = read_ppm(os.path.join(folder, "triangle.ppm"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    expect(width >= 100 and height >= 100, "a picture of %dx%d" % (width, height))
    # Pixel centres on a grid, in the window's -1..1 with y upwards; those within two pixels of
    # an edge are left out, since either colour is right there.
    margin = 2.0 * 2.0 / min(width, height)
    inside = outside = 0
    for row in range(1, height, 3):
        for column in range(1, width, 3):
            x = (column + 0.5) / width * 2.0 - 1.0
            y = 1.0 - (row + 0.5) / height * 2.0
            weights = barycentric(x, y)
            at = (row * width + column) * 3
            colour = tuple(pixels[at:at + 3])
            if min(weights) > margin:
                wanted = tuple(sum(w * corner[1][channel] for w, corner in zip(weights, CORNERS))
                               for channel in range(3))
                expect(all(abs(c - w) <= 8 for c, w in zip(colour, wanted)),
                       "pixel (%d, %d) is %s, the triangle there is %s" %
                       (column, row, colour, tuple(round(w) for w in wanted)))
                inside += 1
            elif min(weights) < -margin:
                expect(all(abs(c - w) <= 2 for c, w in zip(colour, CLEAR)),
                       "pixel (%d, %d) is %s outside the triangle, not the clear colour %s" %
                       (column, row, colour, CLEAR))
                outside += 1
    expect(inside > 1000 and outside > 1000, "%d pixels inside, %d outside" % (inside, outside))


def case_too_old(options):
    # The fake GL beside a copy of the program, reporting an old version.
    folder = tempfile.mkdtemp(prefix="example-old-", dir=os.path.dirname(options.program))
    try:
        shutil.copy(options.program, folder)
        for library in ("OpenGL.DLL", "GLU.DLL"):
            shutil.copy(os.path.join(options.fixtures, "pair", library), folder)
        program = os.path.join(folder, os.path.basename(options.program))
        code, err = run(options, ["--save", "triangle.ppm"], folder, program,
                        {"FIXTURE_GL_VERSION": TOO_OLD_VERSION})
        expect(code == 2, "exit %d, wanted 2; stderr %r" % (code, err))
        expect(err == 'ModernTriangle: OpenGL 3.3 is needed, but this context is "%s"\n' %
               TOO_OLD_VERSION, "stderr %r" % err)
        expect(not os.path.exists(os.path.join(folder, "triangle.ppm")), "a picture was written")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def case_options(options):
    folder = tempfile.mkdtemp(prefix="example-options-", dir=os.path.dirname(options.program))
    try:
        for arguments in (["--frobnicate"], ["--save"], ["--save", "a", "b"]):
            code, err = run(options, arguments, folder)
            expect((code, err) == (64, "usage: ModernTriangle [--save FILE]\n"),
                   "%s: exit %d, stderr %r" % (arguments, code, err))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


CASES = {"Picture": case_picture, "TooOld": case_too_old, "Options": case_options}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--program", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--runner", nargs="*", default=[])
    options = parser.parse_args()
    CASES[options.case](options)
    print("passed: " + options.case)


if __name__ == "__main__":
    main()
