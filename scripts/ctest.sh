#!/usr/bin/env bash
set -euo pipefail
usage() {
  cat <<'USAGE'
usage: scripts/ctest.sh PRESET [CTEST ARGUMENT ...]

Runs ctest on a build made before (cmake --preset PRESET && cmake --build --preset PRESET),
with the arguments given after the preset, such as -R Info or --output-on-failure. For a
Windows build (i686, x86_64, i686-clang, x86_64-clang) it first starts what the tests run in,
as scripts/test.sh does, and ends it after: the display DISPLAY names when it is set and has 24
bits per pixel, otherwise a virtual one of 1280x1024x24 (SCREEN_SIZE); a persistent wineserver
on WINEPREFIX (an absolute path, default build/wineprefix), unless one already runs there,
which is then used and left running. Your display is never closed. The native build needs
neither. Ends with ctest's exit code.
USAGE
}
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  usage
  exit 0
fi
if [ $# -eq 0 ]; then
  usage >&2
  exit 64
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
preset=$1
shift
case $preset in
  native | i686 | x86_64 | i686-clang | x86_64-clang) ;;
  *)
    echo "scripts/ctest.sh: no preset named '$preset' (native, i686, x86_64, i686-clang," \
      "x86_64-clang)" >&2
    exit 64
    ;;
esac
# ctest finds no tests in a folder that was never built, and says so with exit code 0.
if [ ! -f "$ROOT/build/$preset/CTestTestfile.cmake" ]; then
  echo "scripts/ctest.sh: build/$preset is not built; first: cmake --preset $preset &&" \
    "cmake --build --preset $preset" >&2
  exit 1
fi
if [ "$preset" = native ]; then
  exec ctest --preset native "$@"
fi

. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT
choose_display 24
start_wine
status=0
ctest --preset "$preset" "$@" || status=$?
exit $status
