// The C unit of the tests: every name through OpenGL.h's macros for the C names.
#include <QuendrilGL/OpenGL.h>

#include "CInterfaceCases.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

// The log must already be a terminated string, since writing starts at its terminator. Text that
// does not fit is cut: with size 8 and 5 characters used, 2 more and the terminator go in.
void AppendAnswer(char* log, size_t size, const char* format, ...) {
  const size_t used = strlen(log);
  va_list arguments;
  if (used + 1 >= size) {
    return;
  }
  va_start(arguments, format);
  vsnprintf(log + used, size - used, format, arguments);
  va_end(arguments);
}

// C has neither references nor namespaces, so here the sequence passes addresses and uses bare
// names.
#define SEQUENCE_NAME RunSequenceFromC
#define ANSWER(x) &x
#define REQUEST(r) &r
#define DEFAULT_REQUEST DefaultGLContextRequest()
#define LAYER(name) name
#include "CInterfaceSequence.inc"

// The numbers must stay in step with WriteSharedFromC and the list in the header.
intptr_t ReadSharedFromC(int variable) {
  switch (variable) {
  case 0:
    return (intptr_t)glClear;
  case 1:
    return (intptr_t)glGenBuffers;
  case 2:
    return GL_EXT_bgra;
  case 3:
    return GL_ARB_vertex_buffer_object;
  case 4:
    return GLCoreProfile;
  case 5:
    return GLVersion_1_2;
  case 6:
    return LastPixelFormat;
  case 7:
    return (intptr_t)GLLibraryHandle;
  case 8:
    return FirstContextPending;
  default:
    return -1;
  }
}

// Flags are stored as value != 0, so writing 2 reads back as 1. An unknown number changes nothing.
void WriteSharedFromC(int variable, intptr_t value) {
  switch (variable) {
  case 0:
    glClear = (void(APIENTRY*)(GLbitfield))value;
    break;
  case 1:
    glGenBuffers = (PFNGLGENBUFFERSPROC)value;
    break;
  case 2:
    GL_EXT_bgra = value != 0;
    break;
  case 3:
    GL_ARB_vertex_buffer_object = value != 0;
    break;
  case 4:
    GLCoreProfile = value != 0;
    break;
  case 5:
    GLVersion_1_2 = value != 0;
    break;
  case 6:
    LastPixelFormat = (int)value;
    break;
  case 7:
    GLLibraryHandle = (HMODULE)value;
    break;
  case 8:
    FirstContextPending = value != 0;
    break;
  default:
    break;
  }
}

// The comma ending each row turns the list into an initializer, and the cast gives sizes, offsets
// and enumerators one type.
#define LAYOUT_ROW(value) (long long)(value),
const long long CLayout[] = {C_INTERFACE_LAYOUT(LAYOUT_ROW)};
const unsigned CLayoutCount = sizeof CLayout / sizeof CLayout[0];

HGLRC CreateContextForNullRequestFromC(HDC dc) {
  return CreateGLContextFor(dc, NULL);
}

// Each answer must be 0 or 1 to stay within its own bit; five true ones give 31.
int NullAnswersFromC(void) {
  int answered = 0;
  answered |= KnownGLVersion(0, NULL, NULL) << 0;
  answered |= SwapInterval(NULL) << 1;
  answered |= CurrentGLVersion(NULL, NULL) << 2;
  // The parentheses are needed because << binds tighter than !=.
  answered |= (CurrentGLExtensionNames(NULL, NULL, NULL) != NULL) << 3;
  answered |= (CurrentWGLExtensionNames(NULL) != NULL) << 4;
  return answered;
}
