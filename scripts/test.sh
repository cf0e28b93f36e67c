#!/usr/bin/env bash
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/test.sh [native|linux|linux-clang|i686|x86_64|i686-clang|x86_64-clang ...]
       (default: all seven)

Builds the Windows targets and runs every test under Wine on a virtual X display: both targets
(i686 and x86_64) built by GCC and again by clang, so that code only one compiler accepts cannot
land. The Linux layer is built natively by GCC (linux) and by clang (linux-clang), and its tests
run on the same display (GLX needs one; EGL's do without). The native build of the Windows-free
part and of the Linux layer runs its unit tests under the sanitizers and each fuzzer for a
bounded time (FUZZ_SECONDS, default 30). Whatever the builds, it first checks the documents:
every scripts/ command they name answers --help, and their lines fit 100 columns. Installs what
is missing first.

The display: the one DISPLAY names when it is set and has 24 bits per pixel, the depth that
RealOpenGL, Info.RealLibraries, Example.CoreTriangle and Example.DebugOutput need for the pixel
formats they ask for; otherwise (DISPLAY unset, or of another depth) a virtual one of
1280x1024x24 (SCREEN_SIZE) that this starts. On your display the tests' windows open on your
screen and take its focus, and the Program tests expect the window where the program puts it
(at 0,0, as large as the screen), which a window manager may change; `env -u DISPLAY
scripts/test.sh` keeps them off your screen. Info.Depth8Display starts an 8-bit display of its
own in any case. The Wine prefix: WINEPREFIX when set (an absolute path), else
build/wineprefix. A wineserver already running on it is used and left running; one this starts
is ended at the end, and so is the virtual display. Your display is never closed.
EOF
  exit 0
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

"$ROOT/scripts/install-deps.sh"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(native linux linux-clang i686 x86_64 i686-clang x86_64-clang)
jobs=$(nproc)

status=0
echo "== The documents"
python3 "$ROOT/tests/CheckDocumentsTest.py" || status=1
python3 "$ROOT/tests/CheckDocuments.py" || status=1

# Every build first; the tests once the display is up, the Windows ones once Wine is.
native_targets=()
windows_targets=()
for target in "${targets[@]}"; do
  case $target in
    native)
      cmake --preset native -DQUENDRIL_FUZZ_SECONDS="${FUZZ_SECONDS:-30}" >/dev/null
      native_targets+=("$target")
      ;;
    linux | linux-clang)
      cmake --preset "$target" >/dev/null
      native_targets+=("$target")
      ;;
    *)
      cmake --preset "$target" >/dev/null
      windows_targets+=("$target")
      ;;
  esac
  cmake --build --preset "$target" -j "$jobs"
done

. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT
choose_display 24

for target in "${native_targets[@]}"; do
  echo "== Tests of the $target build"
  ctest --preset "$target" -j 3 || status=1
done
[ ${#windows_targets[@]} -gt 0 ] || exit $status

start_wine
for target in "${windows_targets[@]}"; do
  echo "== Tests of the $target build"
  ctest --preset "$target" || status=1
done
exit $status
