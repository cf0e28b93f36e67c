# The installed binding layer: the imported target QuendrilGL::OpenGL. It needs no other
# package; gdi32 comes with every Windows toolchain.
# Under the MIT licence (share/doc/QuendrilGL/LICENSE).
set(QuendrilGL_LICENSE "MIT")
include(${CMAKE_CURRENT_LIST_DIR}/QuendrilGLTargets.cmake)
