// The clock and the build's name on Linux.
#include "BenchReport.h"

#include <time.h>

double Seconds() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const char* TargetName() {
  return "linux";
}
