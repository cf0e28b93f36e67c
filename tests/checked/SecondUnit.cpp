// The second unit compiled as C++.
#include "SecondUnit.c"
