#pragma once

// What the small programs of this folder share that is not theirs to show: a plain window of a
// fixed size and the picture of its back buffer, written as a binary PPM. Included after the
// program's GL headers, whichever they are.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PICTURE_WIDTH 256
#define PICTURE_HEIGHT 256

static LRESULT CALLBACK PictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

static HWND OpenPictureWindow(const char* caption) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = PictureWindowProc;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.lpszClassName = caption;
  if (!RegisterClassA(&windowClass)) {
    return NULL;
  }
  RECT area = {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
  AdjustWindowRect(&area, WS_POPUP, FALSE);
  return CreateWindowA(caption, caption, WS_POPUP | WS_VISIBLE, 0, 0, area.right - area.left,
                       area.bottom - area.top, NULL, NULL, windowClass.hInstance, NULL);
}

// The back buffer, top row first.
static bool SavePicture(const char* path) {
  static unsigned char pixels[PICTURE_WIDTH * PICTURE_HEIGHT * 3];
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels);
  FILE* file = fopen(path, "wb");
  if (!file) {
    return false;
  }
  fprintf(file, "P6\n%d %d\n255\n", PICTURE_WIDTH, PICTURE_HEIGHT);
  bool written = true;
  for (int row = PICTURE_HEIGHT - 1; row >= 0; row--) {
    written = written && fwrite(pixels + row * PICTURE_WIDTH * 3, 1, PICTURE_WIDTH * 3, file) ==
                             PICTURE_WIDTH * 3;
  }
  return fclose(file) == 0 && written;
}

static int Fail(const char* step) {
  fprintf(stderr, "%s failed (error %lu)\n", step, GetLastError());
  return 1;
}
