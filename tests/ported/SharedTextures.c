/* Textures made once and drawn by several threads: the main thread makes a context and three
   textures, then each drawing thread makes a context of its own on its own window, shares the
   main context's objects through wglShareLists and draws its frame with the textures by name.
   Each thread reads its back buffer into its band of one picture. */
#include <windows.h>

#ifdef ON_THE_LAYER
#include <QuendrilGL/OpenGLProgram.h>
#else
#include <GL/gl.h>
#include <GL/glu.h>
#endif

#include "Picture.h"

/* Checks that textures made in one context can be drawn from others on other threads. main fills
   the textures array and the loader context before it starts any thread, and the threads then only
   read them. Each thread writes its own stretch of the picture array, so no lock is needed, and
   main touches that array only after waiting for them all. The loader context must outlive the
   drawing, since each thread shares with it and main deletes the textures through it. */
#define DRAWERS 3
#define TEXTURES 3
#define TEXTURE_SIZE 32

/* What one thread is told to draw. main owns the jobs on its stack and waits for the threads
   before returning from the normal path, so the pointers they hold stay valid. */
typedef struct {
  int band;
  char caption[32];
} DrawJob;

static HGLRC loaderContext;
static GLuint textures[TEXTURES];
/* The bands lie one after another, each PICTURE_WIDTH * PICTURE_HEIGHT * 3 bytes long; band 2
   starts after two such blocks. */
static unsigned char picture[DRAWERS * PICTURE_WIDTH * PICTURE_HEIGHT * 3];

/* Has to succeed before a context is created on the DC. No depth bits are asked for, as the tiles
   are drawn without a depth test. */
static bool SetWindowFormat(HDC dc) {
  PIXELFORMATDESCRIPTOR pfd;
  memset(&pfd, 0, sizeof pfd);
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  const int format = ChoosePixelFormat(dc, &pfd);
  return format && SetPixelFormat(dc, format, &pfd);
}

static void MakeTextures(void) {
  static GLubyte images[TEXTURES][TEXTURE_SIZE][TEXTURE_SIZE][3];
  for (int y = 0; y < TEXTURE_SIZE; y++) {
    for (int x = 0; x < TEXTURE_SIZE; x++) {
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      images[0][y][x][0] = 230;
      images[0][y][x][1] = light ? 230 : 30;
      images[0][y][x][2] = light ? 230 : 40;
      images[1][y][x][0] = y % 8 < 4 ? 250 : 20;
      images[1][y][x][1] = y % 8 < 4 ? 210 : 60;
      images[1][y][x][2] = y % 8 < 4 ? 0 : 200;
      images[2][y][x][0] = (GLubyte)(x * 8);
      images[2][y][x][1] = (GLubyte)(y * 8);
      /* x + y is at most 62, so the value runs from 255 down to 7 and never wraps. */
      images[2][y][x][2] = (GLubyte)(255 - (x + y) * 4);
    }
  }
  glGenTextures(TEXTURES, textures);
  for (int i = 0; i < TEXTURES; i++) {
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    /* The default minifying filter expects mipmaps. Only level 0 is uploaded, so without this the
       texture would be incomplete and drawn as if texturing were off. */
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    /* A row takes 32 * 3 = 96 bytes, a multiple of GL's default unpack alignment of 4, so no
       padding is expected. Another TEXTURE_SIZE may need glPixelStorei. */
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, TEXTURE_SIZE, TEXTURE_SIZE, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 images[i]);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  /* The drawing threads' contexts see the textures only once they are complete. */
  glFinish();
}

/* Four tiles, each with another of the shared textures, turned by the band's own angle. */
static void DrawTiles(int band) {
  static const GLfloat tints[4][3] = {
      {1.0f, 1.0f, 1.0f}, {1.0f, 0.6f, 0.6f}, {0.6f, 1.0f, 0.6f}, {0.6f, 0.6f, 1.0f}};
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2.0, 2.0, -2.0, 2.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glClearColor(0.1f * band, 0.05f, 0.15f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  for (int tile = 0; tile < 4; tile++) {
    /* Starts each tile afresh, or the transforms would pile up. The turn is applied to the
       vertices before the shift, so a tile spins about its own centre. */
    glLoadIdentity();
    glTranslatef(tile % 2 ? 1.0f : -1.0f, tile / 2 ? 1.0f : -1.0f, 0.0f);
    glRotatef(15.0f * band + 10.0f * tile, 0.0f, 0.0f, 1.0f);
    /* Band 1 takes textures 1, 2, 0 and 1 for its four tiles, so the bands differ in order as well
       as in angle. */
    glBindTexture(GL_TEXTURE_2D, textures[(band + tile) % TEXTURES]);
    glColor3fv(tints[tile]);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(-0.8f, -0.8f);
    /* Coordinates above 1 rely on GL_REPEAT: band 2 goes up to 3 and shows the texture three times
       each way. */
    glTexCoord2f(1.0f + band, 0.0f);
    glVertex2f(0.8f, -0.8f);
    glTexCoord2f(1.0f + band, 1.0f + band);
    glVertex2f(0.8f, 0.8f);
    glTexCoord2f(0.0f, 1.0f + band);
    glVertex2f(-0.8f, 0.8f);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
}

static DWORD WINAPI DrawThread(LPVOID parameter) {
  const DrawJob* job = (const DrawJob*)parameter;
  /* Column 0 is skipped, so band 0 opens at PICTURE_WIDTH + 16. */
  HWND window = OpenPictureWindowAt(job->caption, (job->band + 1) * (PICTURE_WIDTH + 16), 0);
  if (!window) {
    return Fail("CreateWindow");
  }
  HDC dc = GetDC(window);
  if (!SetWindowFormat(dc)) {
    return Fail("SetPixelFormat");
  }
  HGLRC context = wglCreateContext(dc);
  if (!context) {
    return Fail("wglCreateContext");
  }
  /* Comes before the new context is made current and holds objects of its own, as wglShareLists
     needs the receiving context to have none. The first argument is the context whose objects are
     shared. */
  if (!wglShareLists(loaderContext, context)) {
    return Fail("wglShareLists");
  }
  if (!wglMakeCurrent(dc, context)) {
    return Fail("wglMakeCurrent");
  }
  for (int i = 0; i < TEXTURES; i++) {
    /* glIsTexture is true only for a name that has been bound as a texture in the shared set, so
       this proves the sharing before a missing texture could pass as a plain tile. */
    if (!glIsTexture(textures[i])) {
      fprintf(stderr, "%s does not see texture %u\n", job->caption, textures[i]);
      return 1;
    }
  }
  glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  glDisable(GL_DITHER);
  DrawTiles(job->band);
  ReadPicture(picture + job->band * PICTURE_WIDTH * PICTURE_HEIGHT * 3);
  /* Errors belong to the current context, so they are collected before it is released, but
     reported after the cleanup. */
  const GLenum error = glGetError();
  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  if (error != GL_NO_ERROR) {
    fprintf(stderr, "%s: GL error 0x%04x\n", job->caption, error);
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: SharedTextures PICTURE.ppm\n");
    return 64;
  }
#ifdef ON_THE_LAYER
  if (!OpenGL_LoadGLLibraries()) {
    return Fail("LoadGLLibraries");
  }
#endif
  HWND window = OpenPictureWindow("SharedTexturesLoader");
  if (!window) {
    return Fail("CreateWindow");
  }
  HDC dc = GetDC(window);
  if (!SetWindowFormat(dc)) {
    return Fail("SetPixelFormat");
  }
  loaderContext = wglCreateContext(dc);
  if (!loaderContext || !wglMakeCurrent(dc, loaderContext)) {
    return Fail("wglCreateContext");
  }
  MakeTextures();

  DrawJob jobs[DRAWERS];
  HANDLE threads[DRAWERS];
  for (int i = 0; i < DRAWERS; i++) {
    jobs[i].band = i;
    snprintf(jobs[i].caption, sizeof jobs[i].caption, "SharedTextures%d", i);
    threads[i] = CreateThread(NULL, 0, DrawThread, &jobs[i], 0, NULL);
    if (!threads[i]) {
      return Fail("CreateThread");
    }
  }
  WaitForMultipleObjects(DRAWERS, threads, TRUE, INFINITE);
  bool drawn = true;
  for (int i = 0; i < DRAWERS; i++) {
    /* Starts as a failure; only a thread that returned 0 counts as drawn. The loop goes on after a
       failure so that each handle is closed and each failed band named. */
    DWORD result = 1;
    if (!GetExitCodeThread(threads[i], &result) || result != 0) {
      fprintf(stderr, "the thread drawing %s failed\n", jobs[i].caption);
      drawn = false;
    }
    CloseHandle(threads[i]);
  }

  /* Needs the loader context current, as it has been on this thread since before MakeTextures. */
  glDeleteTextures(TEXTURES, textures);
  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(loaderContext);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  if (!drawn) {
    return 1;
  }
  return WritePicture(argv[1], picture, DRAWERS * PICTURE_HEIGHT) ? 0 : Fail("WritePicture");
}
