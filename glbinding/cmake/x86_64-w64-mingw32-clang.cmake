# Cross build for x86_64 Windows with clang aimed at MinGW-w64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw-w64.cmake)
