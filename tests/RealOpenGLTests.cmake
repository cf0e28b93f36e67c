# The system's own OpenGL32.DLL and GLU32.DLL on the virtual display.
quendril_test(RealOpenGLTest SOURCES RealOpenGLTest.cpp c/CInterfaceC.c c/CInterfaceCxx.cpp
              LIBRARIES demo)
quendril_add_test(RealOpenGL COMMAND RealOpenGLTest --gtest_filter=-RealFailures.*
                  PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
# Each failing path makes contexts of its own: a process of its own, with a limit of its own.
quendril_add_test(RealOpenGL.Failures COMMAND RealOpenGLTest --gtest_filter=RealFailures.*
                  PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
# The same on an 8-bit display of its own, started and ended by the project's session functions.
# NOTE: Wine's desktop process may start on that display and end with it; nothing else may run.
if(CMAKE_CROSSCOMPILING)
  quendril_add_test(RealOpenGL.EightBitFailures
    # NOTE: lines, not semicolons, which would split the script into list items.
    COMMAND bash -c [=[. "$1"
shift
SCREEN_SIZE=1024x768x8 start_virtual_display || exit 125
"$@"
status=$?
kill "$XVFB_PID"
exit $status]=]
            bash ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:RealOpenGLTest> --gtest_filter=RealFailures.*
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
endif()
