#!/usr/bin/env bash
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/demo.sh

Builds the demonstration and runs it under Wine (installing what is missing first).
With a display ($DISPLAY set) the window opens there, and this ends when the window is closed.
Without one, the program runs a few seconds on a virtual display that this starts; a screenshot
is saved, the window is closed with Alt+F4 as a user would, and the picture's path and the exit
code are printed. SCREENSHOT set does the same on your display: the picture is then the
window's alone.
The Wine prefix is WINEPREFIX when set (an absolute path), else build/wineprefix. A wineserver
already running on it is used and left running; one this starts is ended at the end, and so is
the virtual display. Your display is never closed.
Settings: TARGET=i686|x86_64 (default x86_64), RUN_SECONDS (default 4), SCREENSHOT (a .png path,
default build/screenshot.png).
EOF
  exit 0
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

"$ROOT/scripts/install-deps.sh"

target=${TARGET:-x86_64}
cmake --preset "$target" >/dev/null
cmake --build --preset "$target" -j "$(nproc)" --target Quendril
program="$ROOT/build/$target/app/Quendril.exe"

. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT

choose_display
start_wine
if [ -z "${XVFB_PID:-}" ] && [ -z "${SCREENSHOT:-}" ]; then
  code=0
  wine "$program" </dev/null || code=$?
  echo "Quendril ended with exit code $code"
  exit 0
fi

screenshot=${SCREENSHOT:-$ROOT/build/screenshot.png}
mkdir -p "$(dirname "$screenshot")"

wine "$program" </dev/null >/dev/null 2>&1 &
program_pid=$!

window=""
for _ in $(seq 200); do
  window=$(xdotool search --name '^Quendril$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  code=0
  wait "$program_pid" || code=$?
  echo "The Quendril window did not appear (exit code $code)" >&2
  exit 1
fi

sleep "${RUN_SECONDS:-4}"
# On a display of this script's own the window is the whole screen; on another one the
# picture is of the window alone.
if [ -n "${XVFB_PID:-}" ]; then
  import -window root "$screenshot"
else
  import -window "$window" "$screenshot"
fi

timeout 10 xdotool windowfocus --sync "$window" || true
xdotool key --window "$window" alt+F4
code=0
for _ in $(seq 150); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "Quendril did not end after Alt+F4" >&2
  kill "$program_pid" 2>/dev/null || true
  exit 1
fi
wait "$program_pid" || code=$?
echo "Screenshot: $screenshot"
echo "Quendril exit code: $code"
