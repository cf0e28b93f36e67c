#pragma once

// What the small programs of this folder share that is not theirs to show: a plain window of a
// fixed size and the picture of its back buffer, written as a binary PPM. Included after the
// program's GL headers, whichever they are, by the C programs as by the C++ ones.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#define PICTURE_WIDTH 256
#define PICTURE_HEIGHT 256

// Inline, as not every program uses every one of them.
static inline LRESULT CALLBACK PictureWindowProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// The programs that open several windows place them side by side: none covers another's pixels.
static inline HWND OpenPictureWindowAt(const char* caption, int x, int y) {
  WNDCLASSA windowClass;
  memset(&windowClass, 0, sizeof windowClass);
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = PictureWindowProc;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.lpszClassName = caption;
  if (!RegisterClassA(&windowClass)) {
    return NULL;
  }
  RECT area = {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
  AdjustWindowRect(&area, WS_POPUP, FALSE);
  return CreateWindowA(caption, caption, WS_POPUP | WS_VISIBLE, x, y, area.right - area.left,
                       area.bottom - area.top, NULL, NULL, windowClass.hInstance, NULL);
}

static inline HWND OpenPictureWindow(const char* caption) {
  return OpenPictureWindowAt(caption, 0, 0);
}

// The current context's back buffer, bottom row first, into PICTURE_WIDTH * PICTURE_HEIGHT * 3
// bytes.
static inline void ReadPicture(unsigned char* pixels) {
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels);
}

// Rows of PICTURE_WIDTH pixels, bottom row first as ReadPicture leaves them, written top row
// first. Several pictures read one after another into one buffer stand one above the other, the
// first at the bottom.
static inline bool WritePicture(const char* path, const unsigned char* pixels, int height) {
  FILE* file = fopen(path, "wb");
  if (!file) {
    return false;
  }
  fprintf(file, "P6\n%d %d\n255\n", PICTURE_WIDTH, height);
  bool written = true;
  for (int row = height - 1; row >= 0; row--) {
    written = written && fwrite(pixels + row * PICTURE_WIDTH * 3, 1, PICTURE_WIDTH * 3, file) ==
                             PICTURE_WIDTH * 3;
  }
  return fclose(file) == 0 && written;
}

// The back buffer, top row first.
static inline bool SavePicture(const char* path) {
  static unsigned char pixels[PICTURE_WIDTH * PICTURE_HEIGHT * 3];
  ReadPicture(pixels);
  return WritePicture(path, pixels, PICTURE_HEIGHT);
}

static inline int Fail(const char* step) {
  fprintf(stderr, "%s failed (error %lu)\n", step, GetLastError());
  return 1;
}
