#!/usr/bin/env bash
# The second compiler is clang 14 aimed at MinGW-w64 (presets i686-clang and x86_64-clang,
# glbinding/cmake/clang-mingw-w64.cmake): clang-14 with --target=<arch>-w64-mingw32 compiles against
# MinGW-w64's headers and the C++ library of its GCC (posix thread model), and lld-14 links with
# that GCC's libraries and start-up files (-B, -L) and winpthread (-pthread).
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/install-deps.sh

Installs what building and running the project on Debian or Ubuntu needs: the MinGW-w64 cross
compilers, CMake, clang 14 and lld, GoogleTest's sources, Wine for 32- and 64-bit programs, Xvfb
and the X tools the tests and the screenshot use, Mesa's OpenGL drivers, python3 for the tests
that read a program's output, gnuplot for the benchmarks' chart, clang's sanitizer and fuzzer
runtime for the native build, stress-ng for the stress script, the Khronos registry, and for the
layer on Linux natively Mesa's GL, GLX, EGL, GLES and GLU libraries (GLVND's), Xlib's headers and
pkg-config. Does nothing when all is there; uses sudo when not run as root.
EOF
  exit 0
fi

packages=(
  cmake make g++-mingw-w64-i686 g++-mingw-w64-x86-64 clang-14 lld-14 googletest
  wine wine32:i386 wine64 xvfb xauth xdotool x11-utils imagemagick python3
  libgl1 libgl1:i386 libgl1-mesa-dri libgl1-mesa-dri:i386 libglx-mesa0 libglx-mesa0:i386
  gnuplot-nox libclang-rt-14-dev llvm-14 stress-ng khronos-api
  libegl1 libegl-mesa0 libgles2 libglu1-mesa libopengl0 libx11-dev pkg-config
)

native=$(dpkg --print-architecture)
missing=()
for package in "${packages[@]}"; do
  # A package of two architectures answers only to its qualified name.
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [ "$status" != "install ok installed" ] && [[ $package != *:* ]]; then
    status=$(dpkg-query -W -f='${Status}' "$package:$native" 2>/dev/null || true)
  fi
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
