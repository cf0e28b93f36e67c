// The sequence of CInterfaceSequence.inc through namespace OpenGL, for the C unit's answers to be
// compared with.
#include <QuendrilGL/OpenGL.h>

#include "CInterfaceCases.h"

#include <string.h>

using namespace OpenGL;

#define SEQUENCE_NAME RunSequenceFromCxx
#define ANSWER(x) x
#define REQUEST(r) r
#define DEFAULT_REQUEST GLContextRequest()
#define LAYER(name) OpenGL::name
#include "CInterfaceSequence.inc"
