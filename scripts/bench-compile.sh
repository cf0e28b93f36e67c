#!/usr/bin/env bash
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/bench-compile.sh

The compile time of a file that includes OpenGL.h against one that includes only <windows.h>,
with MinGW-w64's g++ and with clang 14 aimed at MinGW-w64 (-fsyntax-only, x86_64): the median
of alternating rounds and their ratio. Writes build/bench-compile.csv.
Settings: ROUNDS (9).
EOF
  exit 0
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
rounds=${ROUNDS:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <windows.h>\n' >"$work/WindowsOnly.cpp"
printf '#include "OpenGL.h"\n' >"$work/ChiefHeader.cpp"

gcc_dir=$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix | sort -V | tail -1)
gxx=(x86_64-w64-mingw32-g++-posix)
command -v "${gxx[0]}" >/dev/null || gxx=(x86_64-w64-mingw32-g++)
clang=(clang++-14 --target=x86_64-w64-mingw32 --sysroot=/usr/x86_64-w64-mingw32
       -stdlib++-isystem "$gcc_dir/include/c++"
       -stdlib++-isystem "$gcc_dir/include/c++/x86_64-w64-mingw32")
flags=(-std=c++17 -O2 -Wall -Wextra -Werror -fsyntax-only -I"$ROOT/glbinding/include/QuendrilGL")

seconds() {
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  echo "$(((end - start) / 1000))"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

csv="$ROOT/build/bench-compile.csv"
mkdir -p "$ROOT/build"
echo "compiler,variant,rounds,median_ms,floor,ratio" >"$csv"
echo "Compile time (-fsyntax-only, x86_64), $rounds alternating rounds, $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '  %-10s %14s %14s %8s\n' compiler "windows.h ms" "OpenGL.h ms" ratio
for name in g++ clang; do
  if [ "$name" = g++ ]; then compiler=("${gxx[@]}"); else compiler=("${clang[@]}"); fi
  # Once each first, so that the headers are in the page cache.
  "${compiler[@]}" "${flags[@]}" "$work/WindowsOnly.cpp"
  "${compiler[@]}" "${flags[@]}" "$work/ChiefHeader.cpp"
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
  printf '  %-10s %14.0f %14.0f %8s\n' "$name" "$((${floor%.*} / 1000))" "$((${chief%.*} / 1000))" "$ratio"
  echo "$name,windows.h only,$rounds,$(awk -v a="$floor" 'BEGIN { printf "%.1f", a / 1000 }'),," >>"$csv"
  echo "$name,OpenGL.h,$rounds,$(awk -v a="$chief" 'BEGIN { printf "%.1f", a / 1000 }'),windows.h only,$ratio" >>"$csv"
done
echo "Results: $csv"
