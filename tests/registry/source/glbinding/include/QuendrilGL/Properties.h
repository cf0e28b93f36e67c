// clang-format off
#define QUENDRILGL_GL_EXTENSION_FLAGS(X) \
  X(GL_ARB_vertex_buffer_object)
// clang-format on
