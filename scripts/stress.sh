#!/usr/bin/env bash
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/stress.sh [ROUNDS]   (default 10)

Runs the whole Wine suite of both targets again and again with the CPU oversubscribed, and
prints a table of rounds and failures. Everything it starts (the virtual display, the Wine
server, the tests and the load) is confined to a few cores, so the rest of the machine is left
alone: stress-ng keeps OVERSUBSCRIPTION busy workers per core there.
Settings: STRESS_CORES (a taskset list, default 11-14), OVERSUBSCRIPTION (default 4),
TARGETS (default "i686 x86_64"). Ends with 0 when no round failed.
The display is chosen as scripts/test.sh chooses it: DISPLAY when it is set and has 24 bits per
pixel, otherwise a virtual one that this starts on those cores. The Wine prefix: WINEPREFIX when
set (an absolute path), else build/wineprefix-stress, so that the stressed suite shares no
server with other runs. A wineserver already running on it is used and left running; one this
starts is ended at the end, and so is the virtual display. Your display is never closed.
EOF
  exit 0
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
rounds=${1:-10}
cores=${STRESS_CORES:-11-14}
factor=${OVERSUBSCRIPTION:-4}
read -r -a targets <<<"${TARGETS:-i686 x86_64}"

if [ -z "${STRESS_CONFINED:-}" ]; then
  "$ROOT/scripts/install-deps.sh"
  for target in "${targets[@]}"; do
    cmake --preset "$target" >/dev/null
    cmake --build --preset "$target" -j "$(nproc)" >/dev/null
  done
  STRESS_CONFINED=1 exec taskset -c "$cores" "$0" "$@"
fi

# From here on this runs on the chosen cores only, and so does all it starts.
workers=$(($(nproc) * factor))
logs="$ROOT/build/stress"
mkdir -p "$logs"

# A Wine server of its own, so that the stressed suite shares nothing with other runs.
export WINEPREFIX=${WINEPREFIX:-$ROOT/build/wineprefix-stress}
. "$ROOT/scripts/wine-session.sh"
stress_pid=""
end_stress() {
  [ -n "$stress_pid" ] && kill "$stress_pid" 2>/dev/null || true
  end_wine_session
}
trap end_stress EXIT
trap 'exit 130' INT TERM
choose_display 24
start_wine
stress-ng --cpu "$workers" --timeout 0 --quiet </dev/null >/dev/null 2>&1 &
stress_pid=$!
sleep 5

echo "$rounds rounds on cores $cores: $workers stress-ng workers on $(nproc) cores"
printf '%-6s %-8s %-7s %-9s %s\n' round target loadavg seconds failed
failures=0
for round in $(seq "$rounds"); do
  for target in "${targets[@]}"; do
    log="$logs/round-$round-$target.log"
    load=$(cut -d' ' -f1 /proc/loadavg)
    started=$(date +%s)
    ctest --preset "$target" >"$log" 2>&1 || true
    took=$(($(date +%s) - started))
    failed=$(sed -n '/tests FAILED:/,$ s/^[[:space:]]*[0-9][0-9]* - \(.*\)$/\1/p' "$log" |
      paste -s -d, -)
    grep -q "tests passed" "$log" || failed=${failed:-"(no summary, see $log)"}
    [ -z "$failed" ] || failures=$((failures + 1))
    printf '%-6s %-8s %-7s %-9s %s\n' "$round" "$target" "$load" "$took" "${failed:--}"
  done
done
echo "$failures failed runs of $((rounds * ${#targets[@]})); logs in $logs"
[ $failures -eq 0 ]
