// clang-format off
#define QUENDRILGL_VERSION_FLAGS(X) \
  X(GLVersion_1_1)

extern bool GLCoreProfile;

#define QUENDRILGL_GL_EXTENSION_FLAGS(X) \
  X(GL_ARB_vertex_buffer_object)
// clang-format on
