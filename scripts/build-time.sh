#!/usr/bin/env bash
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/build-time.sh [i686|x86_64|i686-clang|x86_64-clang]   (default: x86_64)

Measures how long a build of the preset takes from a fresh build tree (build/time-<preset>,
removed first): the binding layer alone (the target QuendrilGL), then everything (the
demonstration, the information program, GoogleTest, the fake libraries, the tests and the
benchmarks), each with JOBS parallel jobs (default 8, as the presets build). Prints both in
seconds.
EOF
  exit 0
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
preset=${1:-x86_64}
jobs=${JOBS:-8}
dir="$ROOT/build/time-$preset"

"$ROOT/scripts/install-deps.sh"
rm -rf "$dir"
cmake --preset "$preset" -B "$dir" >/dev/null

seconds() { # command ...: runs it quietly and prints how long it took
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v start="$start" -v end="$end" 'BEGIN { printf "%.1f", end - start }'
}

library=$(seconds cmake --build "$dir" --target QuendrilGL -j "$jobs")
cmake --build "$dir" --target clean >/dev/null
everything=$(seconds cmake --build "$dir" -j "$jobs")
echo "$preset build, $jobs jobs, $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'):"
echo "  the binding layer alone (QuendrilGL): $library s"
echo "  everything: $everything s"
