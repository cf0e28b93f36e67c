#!/usr/bin/env bash
# Builds both Windows targets and runs every test under Wine on a virtual X display.
# Usage: scripts/test.sh [i686|x86_64 ...]   (default: both)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

"$ROOT/scripts/install-deps.sh"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(i686 x86_64)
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
