#pragma once

// The address of the layer's variable of this name (of the few the checked cases use), else
// null.
#ifdef __cplusplus
extern "C"
#endif
    void*
    LayerVariable(const char* name);

// What the program's second unit takes the address of as glGenBuffersARB.
#ifdef __cplusplus
extern "C"
#endif
    void*
    SecondUnitAddress(void);
