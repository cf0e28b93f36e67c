#pragma once

// The three ways of one cheap GL call, each in a unit of its own: `count` calls of glGetError
// on the current context, the sum of the answers returned.
#ifdef __cplusplus
extern "C" {
#endif

// From C through the layer's variable (BenchCallsC.c).
unsigned CallsFromC(int count);
// Linked to opengl32's own export (BenchCallsDirect.cpp).
unsigned CallsDirect(int count);

#ifdef __cplusplus
}
#endif
