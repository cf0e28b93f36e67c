#!/usr/bin/env bash
set -euo pipefail
usage() {
  cat <<'USAGE'
usage: scripts/run.sh PROGRAM.exe [ARGUMENT ...]

Runs one Windows program under Wine as the other scripts do, with its standard streams and its
exit code, such as build/x86_64/info/QuendrilGLInfo.exe --json. It runs on the display DISPLAY
names when it is set, else on a virtual one of 1280x1024x24 (SCREEN_SIZE) that this starts; the
Wine prefix is WINEPREFIX when set (an absolute path), else build/wineprefix. A wineserver
already running on it is used and left running; one this starts is ended at the end, and so is
the virtual display. Your display is never closed. Standard input is closed.
USAGE
}
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  usage
  exit 0
fi
if [ $# -eq 0 ]; then
  usage >&2
  exit 64
fi
if [ ! -f "$1" ]; then
  echo "scripts/run.sh: no program $1" >&2
  exit 64
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/wine-session.sh"
trap end_wine_session EXIT
choose_display
start_wine
status=0
wine "$@" </dev/null || status=$?
exit $status
