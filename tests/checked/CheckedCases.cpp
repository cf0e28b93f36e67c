// The checked cases compiled as C++: the same source as the C build.
#include "CheckedCases.c"
