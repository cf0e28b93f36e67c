#!/usr/bin/env bash
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/bench.sh [i686|x86_64|i686-clang|x86_64-clang ...]   (default: i686 x86_64)

Builds and runs the benchmarks under Wine, for each target: the frame beside its directly linked
twin, loading, the properties query and recording, LoadGLFunctions and the registry's recording,
and one GL call from C and from C++ through the layer beside the same call linked to opengl32.
Writes bench-results.csv, bench-rounds.csv and bench-chart.png into build/<target>/bench/; then
the compile time of OpenGL.h (scripts/bench-compile.sh).
Settings: ROUNDS (7), FRAMES per round and variant (1000), COMPILE_ROUNDS (9).

They run on the display DISPLAY names when it is set, else on a virtual one of 1280x1024x24
(SCREEN_SIZE) that this starts; the frame's figures depend on the display's size and depth, so
compare only figures of one display (`env -u DISPLAY` gives the virtual one). The Wine prefix:
WINEPREFIX when set (an absolute path), else build/wineprefix. A wineserver already running on
it is used and left running; one this starts is ended at the end, and so is the virtual display.
Your display is never closed.
EOF
  exit 0
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
"$ROOT/scripts/install-deps.sh"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(i686 x86_64)
rounds=${ROUNDS:-7}
frames=${FRAMES:-1000}

for target in "${targets[@]}"; do
  cmake --preset "$target" >/dev/null
  cmake --build --preset "$target" -j "$(nproc)" --target BenchFrames BenchBinding \
    BenchRegistry BenchCalls
done

. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT
choose_display
start_wine

for target in "${targets[@]}"; do
  dir="$ROOT/build/$target/bench"
  rm -f "$dir/bench-results.csv" "$dir/bench-rounds.csv" "$dir/bench-chart.png"
  echo "== Benchmarks of the $target build ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores)"
  # Relative file names: the programs run in their own folder, which Wine reaches as Z:.
  (cd "$dir" && wine ./BenchFrames.exe --rounds "$rounds" --frames "$frames" \
    --results bench-results.csv --rounds-file bench-rounds.csv </dev/null)
  (cd "$dir" && wine ./BenchBinding.exe --rounds "$rounds" \
    --results bench-results.csv --rounds-file bench-rounds.csv </dev/null)
  (cd "$dir" && wine ./BenchRegistry.exe --rounds "$rounds" \
    --results bench-results.csv --rounds-file bench-rounds.csv </dev/null)
  (cd "$dir" && wine ./BenchCalls.exe --rounds "$rounds" \
    --results bench-results.csv --rounds-file bench-rounds.csv </dev/null)
  gnuplot -e "dir='$dir'; target='$target'" "$ROOT/bench/Chart.gp"
  echo
  echo "Results: $dir/bench-results.csv (each round: bench-rounds.csv)"
  echo "Chart:   $dir/bench-chart.png"
done

echo
ROUNDS=${COMPILE_ROUNDS:-9} "$ROOT/scripts/bench-compile.sh"
