#!/usr/bin/env bash
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/soak.sh [SECONDS] [i686|x86_64]   (default: 600 x86_64)

The long run: the demonstration under Wine for SECONDS, its resident memory and open file
descriptors sampled from outside every SOAK_INTERVAL seconds (default 30). Prints the series and
whether both stayed flat: the last sample within 1 % of the one taken after the first minute
(after the first sample in a run shorter than that). Ends with 0 when they did, 1 when not.
It runs on the display DISPLAY names when it is set, else on a virtual one of 1280x1024x24
(SCREEN_SIZE) that this starts; at the end the window is closed with Alt+F4. The Wine prefix:
WINEPREFIX when set (an absolute path), else build/wineprefix. A wineserver already running on
it is used and left running; one this starts is ended at the end, and so is the virtual display.
Your display is never closed.
EOF
  exit 0
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
seconds=${1:-600}
target=${2:-x86_64}
interval=${SOAK_INTERVAL:-30}

"$ROOT/scripts/install-deps.sh"
cmake --preset "$target" >/dev/null
cmake --build --preset "$target" -j "$(nproc)" --target Quendril >/dev/null
program="$ROOT/build/$target/app/Quendril.exe"

. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT
choose_display
start_wine

wine "$program" </dev/null >/dev/null 2>&1 &
launcher=$!

# The program's own process: Wine names it after the .exe; only one of this prefix counts.
find_program_process() {
  local status
  for status in /proc/[0-9]*/status; do
    local pid=${status#/proc/}
    pid=${pid%/status}
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Quendril.exe ] || continue
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    echo "$pid"
    return 0
  done
  return 1
}

pid=""
for _ in $(seq 300); do
  pid=$(find_program_process || true)
  [ -n "$pid" ] && break
  kill -0 "$launcher" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$pid" ]; then
  echo "Quendril.exe did not start" >&2
  exit 1
fi

echo "Quendril.exe ($target), process $pid, sampled every $interval s for $seconds s"
printf '%8s %14s %12s\n' "seconds" "resident kB" "descriptors"
reference_rss="" reference_fds="" rss="" fds=""
start=$(date +%s)
elapsed=0
while :; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "Quendril.exe ended after $elapsed s" >&2
    exit 1
  fi
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 | wc -l)
  printf '%8d %14d %12d\n' "$elapsed" "$rss" "$fds"
  # The first minute is start-up; what follows must stay where it then is.
  if [ -z "$reference_rss" ] && { [ "$elapsed" -ge 60 ] || [ "$seconds" -lt 60 ]; }; then
    reference_rss=$rss reference_fds=$fds reference_at=$elapsed
  fi
  [ "$elapsed" -ge "$seconds" ] && break
  next=$((elapsed + interval))
  [ "$next" -le "$seconds" ] || next=$seconds
  delay=$((start + next - $(date +%s)))
  [ "$delay" -le 0 ] || sleep "$delay"
  elapsed=$(($(date +%s) - start))
done

# Closed as a user would, with Alt+F4 on its window.
window=$(xdotool search --name '^Quendril$' 2>/dev/null | head -n 1 || true)
if [ -n "$window" ]; then
  timeout 10 xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
  xdotool key --window "$window" alt+F4 || true
fi
for _ in $(seq 150); do
  kill -0 "$launcher" 2>/dev/null || break
  sleep 0.1
done
code=0
if kill -0 "$launcher" 2>/dev/null; then
  echo "Quendril.exe did not end after Alt+F4" >&2
  kill "$pid" "$launcher" 2>/dev/null || true
  code=1
fi
wait "$launcher" || code=$?

within() { # value reference: |value - reference| <= 1 % of reference
  local difference=$(($1 - $2))
  [ "${difference#-}" -le $(($2 / 100)) ]
}
flat=0
within "$rss" "$reference_rss" || flat=1
within "$fds" "$reference_fds" || flat=1
echo "After $reference_at s: $reference_rss kB, $reference_fds descriptors; at the end: $rss kB, $fds descriptors"
if [ $flat -eq 0 ]; then
  echo "Flat: both within 1 % of their value after $reference_at s. Exit code $code."
else
  echo "Not flat: the end is more than 1 % away from the value after $reference_at s. Exit code $code."
fi
exit $flat
