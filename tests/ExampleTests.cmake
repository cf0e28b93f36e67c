# The modern example run as a user runs it, by a driver on the host that reads the picture it
# saves; the too-old case puts the fake GL, reporting 2.1, beside a copy of it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  foreach(case IN ITEMS Picture TooOld Options)
    quendril_add_test(Example.${case}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/ExampleTest.py ${case} --program
              $<TARGET_FILE:ModernTriangle> --fixtures ${BINDING_FIXTURE_ROOT} --runner
              ${CMAKE_CROSSCOMPILING_EMULATOR}
      PROPERTIES TIMEOUT 300)
  endforeach()
else()
  message(STATUS "python3 was not found: the modern example's tests are not built")
endif()

# The examples run as a user runs them, against the system's OpenGL32.DLL on the virtual display.
quendril_add_test(Example.CoreTriangle
  COMMAND CoreTriangle --frames 5
  PROPERTIES PASS_REGULAR_EXPRESSION
          "core profile: yes\r?\nsamples: 4\r?\nswap interval: 1\r?\ncentre: 255 12[78] 0\r?\nerrors: none"
          RUN_SERIAL TRUE)
quendril_add_test(Example.DebugOutput
  COMMAND DebugOutput
  PROPERTIES PASS_REGULAR_EXPRESSION
          "debug message [0-9]+ \\(error\\): [^\r\n]+\r?\nglGetError: 0x500\r?\nerrors reported: 1")
