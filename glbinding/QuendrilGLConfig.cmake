# The installed binding layer: the imported target QuendrilGL::OpenGL. It needs no other
# package; gdi32 comes with every Windows toolchain.
# Under the MIT licence (share/doc/QuendrilGL/LICENSE).
set(QuendrilGL_LICENSE "MIT")
include(${CMAKE_CURRENT_LIST_DIR}/QuendrilGLTargets.cmake)

# MinGW's runtime linked into the consumer's programs unless it sets QUENDRILGL_STATIC_RUNTIME
# OFF (before find_package, or in its cache) because it ships the DLLs.
if(NOT DEFINED QUENDRILGL_STATIC_RUNTIME)
  set(QUENDRILGL_STATIC_RUNTIME ON CACHE BOOL
      "Link MinGW's runtime (libstdc++, libgcc, winpthread) into the programs that link the layer")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/QuendrilGLRuntime.cmake)
get_property(QuendrilGL_link_options TARGET QuendrilGL::OpenGL PROPERTY INTERFACE_LINK_OPTIONS)
if(MINGW AND QUENDRILGL_STATIC_RUNTIME AND NOT "-static-libstdc++" IN_LIST QuendrilGL_link_options)
  set_property(TARGET QuendrilGL::OpenGL APPEND PROPERTY INTERFACE_LINK_OPTIONS
                                                         ${QuendrilGL_STATIC_RUNTIME_OPTIONS})
endif()
unset(QuendrilGL_link_options)
