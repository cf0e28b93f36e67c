#pragma once

// What LinuxContextsC.c does, for the C++ test that runs it.
#ifdef __cplusplus
extern "C" {
#endif
// 0, with the context's GL_VERSION in version, or the number of the step that failed.
int MakeESContextFromC(char* version, int size);
#ifdef __cplusplus
}
#endif
