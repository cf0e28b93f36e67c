// The hand-written declarations that the fixture registry's output must not repeat.
typedef unsigned int GLenum;
typedef int GLint;
typedef unsigned int GLuint;
#define GL_TRIANGLES 0x0004
