# The layer's tests on Linux, natively: the fakes of tests/fixtures/linux beside one copy of the
# test program, and a second copy alone, which finds the system's Mesa. Included by the linux
# presets' build and, with QUENDRIL_LINUX_TEST_OPTIONS set to the sanitizers, by the native one.
set(linux_tests ${PROJECT_SOURCE_DIR}/tests/linux)
set(linux_fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures/linux)
set(linux_fakes ${CMAKE_BINARY_DIR}/tests/linux/fakes)
set(linux_alone ${CMAKE_BINARY_DIR}/tests/linux/alone)

foreach(fake GL GLU EGL)
  add_library(FakeLib${fake} SHARED ${linux_fixtures}/FakeLib${fake}.cpp
                                    ${linux_fixtures}/FakeExports.h)
  # libGL.so.1, libGLU.so.1 and libEGL.so.1, as the system names them.
  set_target_properties(FakeLib${fake} PROPERTIES OUTPUT_NAME ${fake} SOVERSION 1
                        LIBRARY_OUTPUT_DIRECTORY ${linux_fakes} CXX_VISIBILITY_PRESET hidden)
  target_include_directories(FakeLib${fake} PRIVATE ${PROJECT_SOURCE_DIR}/glbinding/include/QuendrilGL
                                                    ${linux_fixtures})
  target_compile_features(FakeLib${fake} PRIVATE cxx_std_17)
  target_compile_options(FakeLib${fake} PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
  target_link_options(FakeLib${fake} PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
endforeach()

add_executable(LinuxBindingTest ${linux_tests}/LinuxLoadingTest.cpp)
set_target_properties(LinuxBindingTest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${linux_fakes})
target_include_directories(LinuxBindingTest PRIVATE ${PROJECT_SOURCE_DIR}/glbinding)
target_compile_options(LinuxBindingTest PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_options(LinuxBindingTest PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_libraries(LinuxBindingTest PRIVATE QuendrilGL::OpenGL gtest_main)
add_dependencies(LinuxBindingTest FakeLibGL FakeLibGLU FakeLibEGL)
# The copy with no library beside it.
add_custom_command(TARGET LinuxBindingTest POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${linux_alone}
                   COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:LinuxBindingTest> ${linux_alone}/)

# The unload at process exit.
add_executable(LinuxExitUnloadProbe ${linux_tests}/ExitUnloadProbe.cpp)
set_target_properties(LinuxExitUnloadProbe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${linux_fakes})
target_compile_options(LinuxExitUnloadProbe PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_options(LinuxExitUnloadProbe PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_libraries(LinuxExitUnloadProbe PRIVATE QuendrilGL::OpenGL)
add_dependencies(LinuxExitUnloadProbe FakeLibGL FakeLibGLU FakeLibEGL)

set(linux_environment ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1)
quendril_add_test(Linux.Loading
  COMMAND ${linux_fakes}/LinuxBindingTest --gtest_filter=Loading*
  ENVIRONMENT ${linux_environment})
# NOTE: run in the fakes' folder: what the current directory holds is never loaded.
quendril_add_test(Linux.Loading.Mesa
  COMMAND ${linux_alone}/LinuxBindingTest --gtest_filter=MesaLoading*
  ENVIRONMENT ${linux_environment}
  PROPERTIES WORKING_DIRECTORY ${linux_fakes})
quendril_add_test(Linux.Loading.ExitUnload
  COMMAND ${linux_fakes}/LinuxExitUnloadProbe
  ENVIRONMENT ${linux_environment})

# The registry on Linux: on a driver of the test's own functions, and on the system's Mesa (GLX
# on the X display of DISPLAY, EGL surfaceless).
add_executable(LinuxRegistryTest ${linux_tests}/LinuxRegistryFakeTest.cpp
                                 ${linux_tests}/LinuxRegistryMesaTest.cpp)
target_include_directories(LinuxRegistryTest PRIVATE ${PROJECT_SOURCE_DIR}/glbinding)
target_compile_options(LinuxRegistryTest PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_options(LinuxRegistryTest PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_libraries(LinuxRegistryTest PRIVATE QuendrilGL::OpenGL gtest_main X11)
target_compile_definitions(LinuxRegistryTest PRIVATE QUENDRIL_LINUX_FAKES="${linux_fakes}")
add_dependencies(LinuxRegistryTest FakeLibGL)
quendril_add_test(Linux.Registry
  COMMAND LinuxRegistryTest --gtest_filter=LinuxRegistryFake*:LinuxRegistryView*
  ENVIRONMENT ${linux_environment})
# NOTE: Mesa's driver leaves allocations of its own behind, in a library unloaded by then: the
# leak check is off for the tests on it, the address and undefined-behaviour checks stay.
set(mesa_environment ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1)
quendril_add_test(Linux.Registry.EGL
  COMMAND LinuxRegistryTest --gtest_filter=LinuxRegistryEGL*
  ENVIRONMENT ${mesa_environment})
quendril_add_test(Linux.Registry.GLX
  COMMAND LinuxRegistryTest --gtest_filter=LinuxRegistryGLX*
  ENVIRONMENT ${mesa_environment})

# GLX and EGL contexts: on Mesa by the copy alone (GLX on the display DISPLAY names, EGL without
# one, and on it), and their refusals on the fakes beside the other copy.
find_package(X11 REQUIRED)
add_executable(LinuxContextsTest ${linux_tests}/LinuxGLXTest.cpp ${linux_tests}/LinuxEGLTest.cpp
                                 ${linux_tests}/LinuxContextRefusalTest.cpp
                                 ${linux_tests}/LinuxContextsC.c)
# The C part as C99; the C headers' own tests cover C11.
set_source_files_properties(${linux_tests}/LinuxContextsC.c PROPERTIES COMPILE_OPTIONS -std=c99)
# The fake raises X errors through the program's handler, as Xlib does.
target_link_libraries(FakeLibGL PRIVATE X11::X11)
set_target_properties(LinuxContextsTest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${linux_fakes})
target_compile_options(LinuxContextsTest PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_options(LinuxContextsTest PRIVATE ${QUENDRIL_LINUX_TEST_OPTIONS})
target_link_libraries(LinuxContextsTest PRIVATE QuendrilGL::OpenGL gtest_main X11::X11)
add_dependencies(LinuxContextsTest FakeLibGL FakeLibGLU FakeLibEGL)
add_custom_command(TARGET LinuxContextsTest POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${linux_alone}
                   COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:LinuxContextsTest> ${linux_alone}/)
# NOTE: Mesa's drivers keep allocations of their own past an unload, told only as "unknown
# module" once dlclosed: leaks are looked for on the fakes, where every allocation is the layer's
# or the test's.
foreach(group GLX EGL)
  quendril_add_test(Linux.${group}
    COMMAND ${linux_alone}/LinuxContextsTest --gtest_filter=Linux${group}.*
    ENVIRONMENT ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
    PROPERTIES WORKING_DIRECTORY ${linux_fakes})
endforeach()
quendril_add_test(Linux.Contexts.Fakes
  COMMAND ${linux_fakes}/LinuxContextsTest --gtest_filter=FakeContexts.*
  ENVIRONMENT ${linux_environment})
