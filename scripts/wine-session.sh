#!/usr/bin/env bash
# Sourced by the scripts that run Windows programs here: chooses an X display (the user's, or a
# virtual one it starts) and a Wine prefix with a persistent wineserver, and at the end stops
# only what it started itself. Expects ROOT (the source tree); sets DISPLAY, WINEPREFIX and
# WINEDEBUG.

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  cat <<'USAGE'
usage: . scripts/wine-session.sh   (sourced by a script that sets ROOT to the source tree)

Defines the functions the scripts that run Windows programs use:
  choose_display [DEPTH] uses the display DISPLAY names when it is set (and stops with a
                         message when no X server answers there), unless DEPTH is given and
                         that display has another depth; otherwise starts a virtual one as
                         start_virtual_display does
  start_virtual_display  starts Xvfb on a free display (SCREEN_SIZE, default 1280x1024x24)
                         and sets DISPLAY, whatever DISPLAY was
  start_wine             boots the Wine prefix (WINEPREFIX, an absolute path, default
                         build/wineprefix) and, unless a wineserver already runs on it, a
                         persistent one, detached from every stream
  end_wine_session       ends the wineserver and the display that this session started; a
                         wineserver that already ran on the prefix and the user's display are
                         left alone
USAGE
  [ "${1:-}" = --help ] || [ "${1:-}" = -h ] && exit 0
  exit 64
fi

# What this session started; nothing yet.
XVFB_PID=""
WINE_SERVER_PID=""

start_virtual_display() {
  local number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  # NOTE: -noreset: without it the server resets whenever its last client leaves, and a program
  # that connects during the reset loses its connection (Xlib then ends it with status 1).
  Xvfb ":$number" -screen 0 "${SCREEN_SIZE:-1280x1024x24}" -nolisten tcp -noreset \
    </dev/null >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$number"
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$number" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

# The user's display when DISPLAY is set, else a virtual one. With a depth given, a display of
# another depth is not used: a virtual one of that depth takes its place.
choose_display() { # [DEPTH]
  if [ -z "${DISPLAY:-}" ]; then
    start_virtual_display
    return
  fi
  if ! command -v xwininfo >/dev/null; then
    echo "xwininfo (x11-utils) is missing; scripts/install-deps.sh installs it" >&2
    return 1
  fi
  local depth
  depth=$(xwininfo -root 2>/dev/null | awk '$1 == "Depth:" { print $2 }' || true)
  if [ -z "$depth" ]; then
    echo "No X display answers at DISPLAY=$DISPLAY; unset DISPLAY to run on a virtual display" >&2
    return 1
  fi
  if [ -n "${1:-}" ] && [ "$depth" != "$1" ]; then
    echo "DISPLAY=$DISPLAY has $depth bits per pixel, not $1: a virtual display is used instead"
    start_virtual_display
  fi
}

# The process id of the wineserver that serves WINEPREFIX, if one runs. A server works in a
# folder named after its prefix's device and inode, whatever folder holds that one.
wine_server_of_prefix() {
  local identity folder process
  identity=$(stat -L -c '%D %i' "$WINEPREFIX" 2>/dev/null) || return 1
  folder=$(printf 'server-%s-%x' "${identity% *}" "${identity#* }")
  for process in /proc/[0-9]*; do
    case $(cat "$process/comm" 2>/dev/null) in
      wineserver*) ;;
      *) continue ;;
    esac
    case $(readlink "$process/cwd" 2>/dev/null) in
      */"$folder")
        echo "${process#/proc/}"
        return 0
        ;;
    esac
  done
  return 1
}

start_wine() {
  export WINEPREFIX=${WINEPREFIX:-$ROOT/build/wineprefix}
  case $WINEPREFIX in
    /*) ;;
    *)
      echo "WINEPREFIX must be an absolute path, not $WINEPREFIX" >&2
      return 1
      ;;
  esac
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  # NOTE: Mesa writes its shader cache from a thread of the lowest priority, and the Unix side of
  # a program's exit waits for it. On a busy machine that thread hardly runs, the exit outlasts
  # wineserver's patience, and a program whose tests all passed is killed (status 137; seen with
  # the 32-bit tests). Programs run here keep no shader cache, so nothing is left to write.
  export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
  mkdir -p "$WINEPREFIX"
  WINE_SERVER_PID=""
  if wine_server_of_prefix >/dev/null; then
    # Someone else's server: used as it is, and left running at the end.
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    return 0
  fi
  # NOTE: Wine's first process starts helper processes that inherit its standard streams and
  # keep them open; a test runner reading them would wait forever. Boot the prefix and a
  # persistent server first, detached from every pipe.
  (wineserver -p </dev/null >/dev/null 2>&1 &)
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  WINE_SERVER_PID=$(wine_server_of_prefix || true)
}

end_wine_session() {
  # Only the server this session started, and only while it is still the prefix's server.
  if [ -n "${WINE_SERVER_PID:-}" ] && [ "$(wine_server_of_prefix || true)" = "$WINE_SERVER_PID" ]
  then
    wineserver -k >/dev/null 2>&1 || true
  fi
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" >/dev/null 2>&1 || true
  wait 2>/dev/null || true
}
