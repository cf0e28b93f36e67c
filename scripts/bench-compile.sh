#!/usr/bin/env bash
set -euo pipefail
usage() {
  cat <<'EOF'
usage: scripts/bench-compile.sh [--runs N]

The compile time of a file that includes OpenGL.h against one that includes only <windows.h>,
with MinGW-w64's g++ and with clang 14 aimed at MinGW-w64 (-fsyntax-only), for both targets
(i686 and x86_64). Each run takes the median of alternating rounds of the two files and their
ratio; the runs follow one another, and the summary gives, per target and compiler, the median of
the runs' figures with their range (lowest-highest). Writes build/bench-compile.csv, one line per
run, target, compiler and file.
Options: --runs N, the number of runs (at least 3; default 3, or RUNS).
Settings: RUNS (3), ROUNDS per run (9).
EOF
}
runs=${RUNS:-3}
while [ $# -gt 0 ]; do
  case "$1" in
  --help | -h)
    usage
    exit 0
    ;;
  --runs)
    [ $# -ge 2 ] || { usage >&2; exit 64; }
    runs=$2
    shift 2
    ;;
  *)
    usage >&2
    exit 64
    ;;
  esac
done
rounds=${ROUNDS:-9}
# A figure of fewer than three runs says nothing of how far the next run may fall from it.
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 3 ]; then
  echo "bench-compile.sh: --runs must be a whole number of at least 3, not '$runs'" >&2
  exit 64
fi
if ! [[ "$rounds" =~ ^[0-9]+$ ]] || [ "$rounds" -lt 1 ]; then
  echo "bench-compile.sh: ROUNDS must be a whole number of at least 1, not '$rounds'" >&2
  exit 64
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <windows.h>\n' >"$work/WindowsOnly.cpp"
printf '#include "OpenGL.h"\n' >"$work/ChiefHeader.cpp"

targets=(i686 x86_64)
flags=(-std=c++17 -O2 -Wall -Wextra -Werror -fsyntax-only -I"$ROOT/glbinding/include/QuendrilGL")

# Sets the array `compiler` to the named compiler ("g++" or "clang") for the target.
use_compiler() {
  local triple=$1-w64-mingw32 gcc_dir
  if [ "$2" = g++ ]; then
    compiler=("$triple-g++-posix")
    command -v "${compiler[0]}" >/dev/null || compiler=("$triple-g++")
  else
    gcc_dir=$(ls -d "/usr/lib/gcc/$triple/"*-posix | sort -V | tail -1)
    compiler=(clang++-14 "--target=$triple" "--sysroot=/usr/$triple"
              -stdlib++-isystem "$gcc_dir/include/c++"
              -stdlib++-isystem "$gcc_dir/include/c++/$triple")
  fi
}

seconds() {
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  echo "$(((end - start) / 1000))"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# "median (lowest-highest)" of the numbers on standard input, each printed with FORMAT.
summary() {
  sort -g | awk -v format="$1" '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf format " (" format "-" format ")\n", m, v[1], v[NR] }'
}

csv="$ROOT/build/bench-compile.csv"
mkdir -p "$ROOT/build"
echo "run,target,compiler,variant,rounds,median_ms,floor,ratio" >"$csv"
echo "Compile time (-fsyntax-only), $runs runs of $rounds alternating rounds," \
  "$(date -u '+%Y-%m-%d %H:%M UTC')"
printf '  %-4s %-7s %-10s %14s %14s %8s\n' run target compiler "windows.h ms" "OpenGL.h ms" ratio
for target in "${targets[@]}"; do
  for name in g++ clang; do
    use_compiler "$target" "$name"
    # Once each first, so that the headers are in the page cache.
    "${compiler[@]}" "${flags[@]}" "$work/WindowsOnly.cpp"
    "${compiler[@]}" "${flags[@]}" "$work/ChiefHeader.cpp"
  done
done
for run in $(seq "$runs"); do
  for target in "${targets[@]}"; do
    for name in g++ clang; do
      use_compiler "$target" "$name"
      : >"$work/floor" && : >"$work/chief"
      for round in $(seq "$rounds"); do
        if [ $((round % 2)) -eq 1 ]; then order=(floor chief); else order=(chief floor); fi
        for variant in "${order[@]}"; do
          if [ "$variant" = floor ]; then file=WindowsOnly.cpp; else file=ChiefHeader.cpp; fi
          seconds "${compiler[@]}" "${flags[@]}" "$work/$file" >>"$work/$variant"
        done
      done
      floor=$(median <"$work/floor")
      chief=$(median <"$work/chief")
      ratio=$(awk -v a="$chief" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')
      floor_ms=$(awk -v a="$floor" 'BEGIN { printf "%.1f", a / 1000 }')
      chief_ms=$(awk -v a="$chief" 'BEGIN { printf "%.1f", a / 1000 }')
      printf '  %-4s %-7s %-10s %14.0f %14.0f %8s\n' "$run" "$target" "$name" "$floor_ms" \
        "$chief_ms" "$ratio"
      echo "$run,$target,$name,windows.h only,$rounds,$floor_ms,," >>"$csv"
      echo "$run,$target,$name,OpenGL.h,$rounds,$chief_ms,windows.h only,$ratio" >>"$csv"
      echo "$floor_ms" >>"$work/$target-$name-floors"
      echo "$chief_ms" >>"$work/$target-$name-chiefs"
      echo "$ratio" >>"$work/$target-$name-ratios"
    done
  done
done
echo "Median (lowest-highest) of the $runs runs:"
for target in "${targets[@]}"; do
  for name in g++ clang; do
    key="$target-$name"
    echo "  $target $name: ratio $(summary %.2f <"$work/$key-ratios"), windows.h" \
      "$(summary %.0f <"$work/$key-floors") ms, OpenGL.h $(summary %.0f <"$work/$key-chiefs") ms"
  done
done
echo "Results: $csv"
