#pragma once

// The frame's turn, apart from any Windows header so that its arithmetic is also built and
// checked on other hosts.

// Ten degrees further than `angle`, wrapping in 32-bit two's complement; never reduced modulo
// 360. NOTE: the sum is taken unsigned, where wrapping is defined (a signed sum would overflow),
// and converted back modulo 2^32, as every compiler used here does and C++20 requires.
inline int NextRotationAngle(int angle) {
  return static_cast<int>(static_cast<unsigned>(angle) + 10u);
}
