#!/usr/bin/env bash
# Builds and runs the benchmark under Wine on a virtual display: library loading and frames/s.
# Usage: scripts/bench.sh [frames]   Settings: TARGET=i686|x86_64 (default x86_64).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
"$ROOT/scripts/install-deps.sh"
target=${TARGET:-x86_64}
cmake --preset "$target" >/dev/null
cmake --build --preset "$target" -j "$(nproc)" --target Bench
. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT
start_virtual_display
start_wine
wine "$ROOT/build/$target/bench/Bench.exe" "$@" </dev/null
