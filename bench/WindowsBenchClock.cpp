// The clock and the build's name on Windows.
#include "BenchReport.h"

#include <windows.h>

double Seconds() {
  static LARGE_INTEGER frequency = {};
  // The frequency does not change while the system runs, so it is asked for once; zero means not
  // yet asked.
  if (!frequency.QuadPart) {
    QueryPerformanceFrequency(&frequency);
  }
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

const char* TargetName() {
#ifdef _WIN64
  return "x86_64";
#else
  return "i686";
#endif
}
