// Text drawn with bitmap fonts that wglUseFontBitmaps makes from a GDI font, as the classic
// font lessons do: display lists, raster positions, glCallLists over the characters.
#include <windows.h>

#include <stdarg.h>
#include <string.h>

#ifdef ON_THE_LAYER
#include "OpenGLProgram.h"
#else
#include <GL/gl.h>
#include <GL/glu.h>
#endif

#include "Picture.h"

// The glyph lists are built while the font is selected into the window's DC, then called by offset
// for eight lines of text, and the back buffer is saved before teardown. fontBase is the first of
// 96 consecutive lists, for characters 32 to 127, and is shared by the building, printing and
// deleting code.
static GLuint fontBase;

static bool BuildFont(HDC dc) {
  HFONT font = CreateFontA(-18, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FF_DONTCARE | DEFAULT_PITCH,
                           "Courier New");
  HGDIOBJ previous = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
  fontBase = glGenLists(96);
  // NOTE: the generic name, which windows.h maps to wglUseFontBitmapsA here.
  BOOL made = wglUseFontBitmaps(dc, 32, 96, fontBase);
  // The glyphs are in the lists by now, so the font can go. It has to leave the DC first, as a
  // font must not be deleted while selected.
  SelectObject(dc, previous);
  if (font) {
    DeleteObject(font);
  }
  return made != FALSE;
}

static void Print(GLfloat x, GLfloat y, const char* format, ...) {
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  glRasterPos2f(x, y);
  glPushAttrib(GL_LIST_BIT);
  // A character's code picks its list by offset: 'A' is 65, so it calls fontBase + 33. The pushed
  // list state brings the old base back afterwards.
  glListBase(fontBase - 32);
  glCallLists((GLsizei)strlen(text), GL_UNSIGNED_BYTE, text);
  glPopAttrib();
}

static void DrawText(void) {
  glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit is one pixel, so Print takes its position in pixels from the bottom left.
  gluOrtho2D(0.0, PICTURE_WIDTH, 0.0, PICTURE_HEIGHT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0.0f, 0.0f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  for (int line = 0; line < 8; line++) {
    const GLfloat shade = line / 8.0f;
    // glRasterPos2f latches the current colour for the bitmaps that follow, so the colour is set
    // before Print.
    glColor3f(1.0f - shade, 0.5f + shade / 2.0f, shade);
    Print(8.0f + line * 6.0f, 230.0f - line * 28.0f, "Line %d: %.2f", line, line * 1.25f);
  }
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: BitmapFonts PICTURE.ppm\n");
    return 64;
  }
#ifdef ON_THE_LAYER
  if (!OpenGL::LoadGLLibraries()) {
    return Fail("LoadGLLibraries");
  }
#endif
  HWND window = OpenPictureWindow("BitmapFonts");
  if (!window) {
    return Fail("CreateWindow");
  }
  HDC dc = GetDC(window);
  PIXELFORMATDESCRIPTOR pfd = {};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  int format = ChoosePixelFormat(dc, &pfd);
  if (!format || !SetPixelFormat(dc, format, &pfd)) {
    return Fail("SetPixelFormat");
  }
  HGLRC context = wglCreateContext(dc);
  if (!context || !wglMakeCurrent(dc, context)) {
    return Fail("wglCreateContext");
  }
  if (!BuildFont(dc)) {
    return Fail("wglUseFontBitmaps");
  }

  DrawText();
  const bool saved = SavePicture(argv[1]);

  // The lists belong to the context, so they are deleted while it is still current.
  glDeleteLists(fontBase, 96);
  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return saved ? 0 : Fail("SavePicture");
}
