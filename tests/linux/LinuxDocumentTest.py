#!/usr/bin/env python3
"""Compiles every C++ code block of a document against the layer's headers, so that the manual's
Linux examples keep to the interface they describe:
python3 LinuxDocumentTest.py --document FILE --compiler CXX --include DIR [--include DIR ...]"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

BLOCK = re.compile(r"^```cpp\n(.*?)^```$", re.M | re.S)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--document", required=True)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--include", action="append", default=[])
    options = parser.parse_args()
    blocks = BLOCK.findall(open(options.document, encoding="utf-8").read())
    if not blocks:
        print("FAILED: %s has no C++ block" % options.document)
        return 1
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for number, block in enumerate(blocks, 1):
            source = os.path.join(folder, "block%d.cpp" % number)
            with open(source, "w") as file:
                file.write(block)
            command = [options.compiler, "-std=c++17", "-Wall", "-Wextra", "-Werror",
                       "-fsyntax-only", source] + ["-I" + directory for directory in options.include]
            result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            if result.returncode != 0:
                failed += 1
                print("FAILED: block %d of %s does not compile:\n%s" %
                      (number, options.document, result.stdout.decode("utf-8", "replace")))
    print("%d blocks compiled, %d failed" % (len(blocks), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
