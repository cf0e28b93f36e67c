# The system's own OpenGL32.DLL and GLU32.DLL on the virtual display.
quendril_test(RealOpenGLTest SOURCES RealOpenGLTest.cpp LIBRARIES demo)
add_test(NAME RealOpenGL COMMAND RealOpenGLTest)
set_tests_properties(RealOpenGL PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
