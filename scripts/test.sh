#!/usr/bin/env bash
# Builds the Windows targets and runs every test under Wine on a virtual X display: both targets
# (i686 and x86_64) built by GCC and again by clang, so that code only one compiler accepts
# cannot land.
# Usage: scripts/test.sh [i686|x86_64|i686-clang|x86_64-clang ...]   (default: all four)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

"$ROOT/scripts/install-deps.sh"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(i686 x86_64 i686-clang x86_64-clang)
jobs=$(nproc)

for target in "${targets[@]}"; do
  cmake --preset "$target" >/dev/null
  cmake --build --preset "$target" -j "$jobs"
done

. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT
start_virtual_display
start_wine

status=0
for target in "${targets[@]}"; do
  echo "== Tests of the $target build"
  ctest --preset "$target" || status=1
done
exit $status
