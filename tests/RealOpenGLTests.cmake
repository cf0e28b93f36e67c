# The system's own OpenGL32.DLL and GLU32.DLL on the virtual display.
quendril_test(RealOpenGLTest SOURCES RealOpenGLTest.cpp LIBRARIES demo)
quendril_add_test(RealOpenGL COMMAND RealOpenGLTest PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
