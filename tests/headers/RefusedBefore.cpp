// Compiled with REFUSED_HEADER naming a platform GL header that comes before the chief header;
// the compilation must stop with the chief header's own message.
#include <windows.h>

#include REFUSED_HEADER

#include "OpenGL.h"
