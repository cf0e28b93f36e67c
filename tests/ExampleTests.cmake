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
