#!/usr/bin/env bash
# Sourced by the scripts that run Windows programs here: starts a virtual X display and a
# persistent wineserver on a Wine prefix inside the build tree, and ends both on exit.
# Expects ROOT (the source tree); sets DISPLAY, WINEPREFIX and WINEDEBUG.

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  cat <<'EOF'
usage: . scripts/wine-session.sh   (sourced by a script that sets ROOT to the source tree)

Defines the functions the scripts that run Windows programs use:
  start_virtual_display  starts Xvfb on a free display (SCREEN_SIZE, default 1280x1024x24)
                         and sets DISPLAY
  start_wine             boots the Wine prefix (WINEPREFIX, default build/wineprefix) and a
                         persistent wineserver, detached from every stream
  end_wine_session       ends the wineserver and the display it started
EOF
  [ "${1:-}" = --help ] || [ "${1:-}" = -h ] && exit 0
  exit 64
fi

start_virtual_display() {
  local number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  Xvfb ":$number" -screen 0 "${SCREEN_SIZE:-1280x1024x24}" -nolisten tcp </dev/null >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$number"
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$number" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

start_wine() {
  export WINEPREFIX=${WINEPREFIX:-$ROOT/build/wineprefix}
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  # NOTE: Mesa writes its shader cache from a thread of the lowest priority, and the Unix side of
  # a program's exit waits for it. On a busy machine that thread hardly runs, the exit outlasts
  # wineserver's patience, and a program whose tests all passed is killed (status 137; seen with
  # the 32-bit tests). Programs run here keep no shader cache, so nothing is left to write.
  export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
  mkdir -p "$WINEPREFIX"
  # NOTE: Wine's first process starts helper processes that inherit its standard streams and
  # keep them open; a test runner reading them would wait forever. Boot the prefix and a
  # persistent server first, detached from every pipe.
  (wineserver -p </dev/null >/dev/null 2>&1 &)
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

end_wine_session() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" >/dev/null 2>&1 || true
  wait 2>/dev/null || true
}
