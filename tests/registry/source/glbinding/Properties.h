/* Applies the caller's macro X to the name of each listed extension flag. */
#define GL_EXTENSION_FLAGS(X) \
  X(GL_ARB_vertex_buffer_object)
