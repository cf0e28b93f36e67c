# The modern example run as a user runs it, by a driver on the host that reads the picture it
# saves; the too-old case puts the fake GL, reporting 2.1, beside a copy of it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  foreach(case IN ITEMS Picture TooOld Options)
    add_test(NAME Example.${case}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/ExampleTest.py ${case}
                     --program $<TARGET_FILE:ModernTriangle> --fixtures ${BINDING_FIXTURE_ROOT}
                     --runner ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(Example.${case} PROPERTIES TIMEOUT 300)
  endforeach()
else()
  message(STATUS "python3 was not found: the modern example's tests are not built")
endif()

# The examples run as a user runs them, against the system's OpenGL32.DLL on the virtual display.
add_test(NAME Example.CoreTriangle COMMAND CoreTriangle --frames 5)
set_tests_properties(
  Example.CoreTriangle
  PROPERTIES PASS_REGULAR_EXPRESSION
             "core profile: yes\r?\nsamples: 4\r?\nswap interval: 1\r?\ncentre: 255 12[78] 0\r?\nerrors: none"
             RUN_SERIAL TRUE)
add_test(NAME Example.DebugOutput COMMAND DebugOutput)
set_tests_properties(
  Example.DebugOutput PROPERTIES PASS_REGULAR_EXPRESSION
                                 "debug message [0-9]+ \\(error\\): [^\r\n]+\r?\nglGetError: 0x500\r?\nerrors reported: 1")
