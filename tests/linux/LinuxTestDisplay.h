#pragma once

// The X display the tests draw on, DISPLAY's, opened once per test program.

#include <X11/Xlib.h>

#include <cerrno>
#include <time.h>

// NOTE: a busy X server may leave its listening socket's queue full for a moment, and connect
// then fails with EAGAIN: such a refusal is asked again, a bounded number of times.
inline Display* TestDisplay() {
  static Display* display = nullptr;
  for (int attempt = 0; !display && attempt < 200; ++attempt) {
    errno = 0;
    display = XOpenDisplay(nullptr);
    if (!display && errno != EAGAIN) {
      break;
    }
    if (!display) {
      const timespec pause = {0, 10 * 1000 * 1000};
      nanosleep(&pause, nullptr);
    }
  }
  return display;
}
