# The sanitizer build (cmake --preset native): the Windows-free part of the project, from the
# very same sources as the Windows targets, and the Linux layer with its tests. Its unit tests run
# under AddressSanitizer and UndefinedBehaviorSanitizer; its fuzzers are built with libFuzzer and
# run for a bounded time each. Both need clang and its compiler runtime.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The native build needs clang for its sanitizers and libFuzzer "
                      "(cmake --preset native).")
endif()

add_compile_options(-Wall -Wextra -Werror -g -fno-omit-frame-pointer)
set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
set(source ${PROJECT_SOURCE_DIR})

enable_testing()
include(${source}/tests/TestRegistration.cmake)

# Unit tests: GoogleTest from Debian's source package, built with the same sanitizers.
set(QUENDRIL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUENDRIL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main)
  target_compile_options(${library} PRIVATE -Wno-error ${sanitizers})
endforeach()

add_executable(
  PropertiesTest ${source}/glbinding/Properties.cpp ${source}/glbinding/GLRegistryFlags.cpp
                 ${source}/tests/BindingTestProperties.cpp ${source}/tests/RotationTest.cpp)
target_include_directories(PropertiesTest PRIVATE ${source}/glbinding/include/QuendrilGL
                                                  ${source}/glbinding ${source}/app)
target_compile_options(PropertiesTest PRIVATE ${sanitizers})
target_link_options(PropertiesTest PRIVATE ${sanitizers})
target_link_libraries(PropertiesTest PRIVATE gtest_main)
quendril_add_test(Properties
  COMMAND PropertiesTest
  ENVIRONMENT ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1)

# Fuzzers: each compares the code under test with a plain reference of its own. Every input
# that once failed stays in its corpus under tests/corpus/ and is replayed at every run.
set(QUENDRIL_FUZZ_SECONDS 30 CACHE STRING "How long each fuzzer runs in the tests")
foreach(target VersionText ExtensionList PaletteEntries)
  add_executable(
    Fuzz${target} ${source}/glbinding/Properties.cpp ${source}/glbinding/GLRegistryFlags.cpp
                  ${source}/tests/Fuzz${target}.cpp)
  target_include_directories(Fuzz${target} PRIVATE ${source}/glbinding/include/QuendrilGL
                                                   ${source}/glbinding)
  target_compile_options(Fuzz${target} PRIVATE -fsanitize=fuzzer,address,undefined
                                               -fno-sanitize-recover=all)
  target_link_options(Fuzz${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  quendril_add_test(Fuzz.${target}
    COMMAND ${source}/scripts/fuzz-run $<TARGET_FILE:Fuzz${target}> ${source}/tests/corpus/${target}
            ${CMAKE_BINARY_DIR}/fuzz/${target} ${QUENDRIL_FUZZ_SECONDS}
    PROPERTIES TIMEOUT 600)
endforeach()

# The registry's generator on a fixture registry of its own, that fixture with one extension
# more, and the committed generated files against what the installed registry (Debian's
# khronos-api) gives today.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(case fixture local current)
  quendril_add_test(Registry.${case}
    COMMAND ${Python3_EXECUTABLE} ${source}/tests/RegistryGeneratorTest.py ${case} --source
            ${source})
endforeach()

# The Linux layer itself and its tests on the fakes and on the system's Mesa, under the same
# sanitizers.
add_subdirectory(${source}/glbinding ${CMAKE_BINARY_DIR}/glbinding)
target_compile_options(QuendrilGL PRIVATE ${sanitizers})
set(QUENDRIL_LINUX_TEST_OPTIONS ${sanitizers})
include(${source}/tests/linux/LinuxTests.cmake)

# The information program and the examples on Linux, and their tests, under the same
# sanitizers.
add_subdirectory(${source}/info ${CMAKE_BINARY_DIR}/info)
add_subdirectory(${source}/examples ${CMAKE_BINARY_DIR}/examples)
foreach(program QuendrilGLInfo GLXTriangle EGLTriangle)
  if(TARGET ${program})
    target_compile_options(${program} PRIVATE ${sanitizers})
    target_link_options(${program} PRIVATE ${sanitizers})
  endif()
endforeach()
# NOTE: Mesa keeps allocations of its own to the end of the process, in code the layer has
# unloaded by then, so no leak report of a program on the real driver can be told from ours:
# those programs run with leak checking off, and every other check on.
set(QUENDRIL_LINUX_PROGRAM_ENVIRONMENT ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1)
include(${source}/tests/linux/LinuxProgramTests.cmake)
