# Clang aimed at MinGW-w64, shared by the i686 and x86_64 clang toolchain files, which set
# CMAKE_SYSTEM_PROCESSOR first. It uses Debian's clang 14 and lld (clang-14 and lld-14, which
# scripts/install-deps.sh installs) with MinGW-w64's headers and libraries and the C++ library of
# MinGW-w64's GCC, posix thread model (which GoogleTest needs), and MinGW's binutils for archives
# and resources.
set(CMAKE_SYSTEM_NAME Windows)
set(mingw_triple ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

# Clang finds MinGW-w64's C headers and libraries in the sysroot, but not the folder of GCC's C++
# library and start-up files: that is named after the thread model (12-posix), not a version.
file(GLOB mingw_gcc_dirs LIST_DIRECTORIES true /usr/lib/gcc/${mingw_triple}/*-posix)
list(SORT mingw_gcc_dirs COMPARE NATURAL)
if(NOT mingw_gcc_dirs)
  message(FATAL_ERROR "No /usr/lib/gcc/${mingw_triple}/*-posix: install g++-mingw-w64 "
                      "(scripts/install-deps.sh)")
endif()
list(GET mingw_gcc_dirs -1 mingw_gcc_dir)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${mingw_triple})
set(CMAKE_CXX_COMPILER_TARGET ${mingw_triple})
set(CMAKE_AR ${mingw_triple}-ar)
set(CMAKE_RANLIB ${mingw_triple}-ranlib)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_SYSROOT /usr/${mingw_triple})

# These replace clang's own search for C++ headers (unlike -nostdinc++ with -isystem, they are
# not reported as unused when the same flags reach the link step).
set(CMAKE_CXX_FLAGS_INIT "-stdlib++-isystem ${mingw_gcc_dir}/include/c++ \
-stdlib++-isystem ${mingw_gcc_dir}/include/c++/${mingw_triple}")
# -B takes GCC's crtbegin.o and crtend.o, which register the unwind tables that exceptions need
# in 32-bit programs (without them every throw ends the program); libstdc++ needs winpthread.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -B${mingw_gcc_dir} -L${mingw_gcc_dir} -pthread")
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# In the source tree, ctest runs the .exe tests under Wine; an installed copy has no such runner.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run)
endif()
