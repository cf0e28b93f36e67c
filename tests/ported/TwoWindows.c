/* Two threads, each with a window and a rendering context of its own, each drawing its own
   frame at the same time as the other: a shaded fan on one, a lit box on the other. The main
   thread waits for both; each has read its back buffer into its band of one picture. */
#include <windows.h>

#include <math.h>

#ifdef ON_THE_LAYER
#include <QuendrilGL/OpenGLProgram.h>
#else
#include <GL/gl.h>
#include <GL/glu.h>
#endif

#include "Picture.h"

/* Checks that two contexts can be current at once, one per thread, without their state mixing.
   main hands each thread a DrawJob, and DrawThread does the same setup for both, then calls the
   job's draw function, which works on whatever context its thread has current. The fan uses no
   depth or lighting while the box turns both on, so leaked state could change a picture. The
   threads write separate bands of the shared array, and main reads it only after both have ended. */
#define BANDS 2

/* draw takes no arguments and expects a current context with its viewport set. result is filled by
   main from the thread's exit code, not by the thread, and starts at 1 so that it does not read as
   success. */
typedef struct {
  int band;
  const char* caption;
  void (*draw)(void);
  DWORD result;
} DrawJob;

static unsigned char picture[BANDS * PICTURE_WIDTH * PICTURE_HEIGHT * 3];

static void DrawFan(void) {
  static const GLfloat colours[6][3] = {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f},
                                        {0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}};
  int i;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glShadeModel(GL_SMOOTH);
  glBegin(GL_TRIANGLE_FAN);
  glColor3f(1.0f, 1.0f, 1.0f);
  glVertex2f(0.0f, 0.0f);
  /* Seven steps for six corners: i = 6 wraps to corner 0 and repeats its exact position and
     colour, which closes the last triangle of the fan. */
  for (i = 0; i <= 6; i++) {
    const int corner = i % 6;
    glColor3fv(colours[corner]);
    glVertex2f(0.9f * (GLfloat)cos(corner * 3.14159265 / 3.0),
               0.9f * (GLfloat)sin(corner * 3.14159265 / 3.0));
  }
  glEnd();
}

static void DrawBox(void) {
  static const GLfloat light[4] = {1.0f, 2.0f, 3.0f, 0.0f};
  static const GLfloat faces[6][3] = {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f},
                                      {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f},
                                      {0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
  int face, corner;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(40.0, 1.0, 1.0, 10.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  /* Calls given later act on the vertices first: the box turns about y, then tips about x, and is
     then moved 6.5 away, between the near plane at 1 and the far plane at 10. */
  glTranslatef(0.0f, 0.0f, -6.5f);
  glRotatef(30.0f, 1.0f, 0.0f, 0.0f);
  glRotatef(-40.0f, 0.0f, 1.0f, 0.0f);
  glClearColor(0.2f, 0.1f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  /* Set after the rotations, so the direction is turned along with the box and is given in the
     box's own axes. */
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  glBegin(GL_QUADS);
  for (face = 0; face < 6; face++) {
    const GLfloat* n = faces[face];
    /* Two axes across the face, so that its corners go round it. */
    const GLfloat u[3] = {n[1] != 0.0f ? 1.0f : 0.0f, n[1] == 0.0f ? 1.0f : 0.0f, 0.0f};
    /* The cross product of n and u. For n = (0, 0, 1), u is (0, 1, 0) and v is (-1, 0, 0). */
    const GLfloat v[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2],
                          n[0] * u[1] - n[1] * u[0]};
    glColor3f(0.4f + 0.1f * face, 0.9f - 0.12f * face, 0.3f + 0.05f * face);
    glNormal3fv(n);
    for (corner = 0; corner < 4; corner++) {
      /* The signs of (a, b) go (-1,-1), (1,-1), (1,1), (-1,1), so neighbours share an edge and the
         quad does not cross itself. The first face runs (1,-1,1), (1,1,1), (-1,1,1), (-1,-1,1),
         anticlockwise seen from outside. */
      const GLfloat a = corner == 0 || corner == 3 ? -1.0f : 1.0f;
      const GLfloat b = corner < 2 ? -1.0f : 1.0f;
      glVertex3f(n[0] + a * u[0] + b * v[0], n[1] + a * u[1] + b * v[1],
                 n[2] + a * u[2] + b * v[2]);
    }
  }
  glEnd();
}

/* Does all window and GL work on the one thread, since a context is current only for the thread
   that called wglMakeCurrent. The order is fixed: pixel format, context, make current, draw, read,
   release. */
static DWORD WINAPI DrawThread(LPVOID parameter) {
  DrawJob* job = (DrawJob*)parameter;
  PIXELFORMATDESCRIPTOR pfd;
  HWND window;
  HDC dc;
  HGLRC context;
  int format;

  window = OpenPictureWindowAt(job->caption, job->band * (PICTURE_WIDTH + 16), 0);
  if (!window) {
    return Fail("CreateWindow");
  }
  dc = GetDC(window);
  memset(&pfd, 0, sizeof pfd);
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  pfd.cDepthBits = 24;
  format = ChoosePixelFormat(dc, &pfd);
  if (!format || !SetPixelFormat(dc, format, &pfd)) {
    return Fail("SetPixelFormat");
  }
  context = wglCreateContext(dc);
  if (!context || !wglMakeCurrent(dc, context)) {
    return Fail("wglCreateContext");
  }
  glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  /* Dithering may vary colours by pixel position, so it is turned off to keep the picture steady. */
  glDisable(GL_DITHER);
  job->draw();
  /* Reads before the window and context go away; the offset puts band 1 directly after band 0. */
  ReadPicture(picture + job->band * PICTURE_WIDTH * PICTURE_HEIGHT * 3);
  if (glGetError() != GL_NO_ERROR) {
    return Fail("drawing");
  }
  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return 0;
}

int main(int argc, char** argv) {
  /* The band numbers must be distinct and below BANDS, as they choose both the window's column and
     the part of picture that is written. */
  DrawJob jobs[BANDS] = {{0, "TwoWindowsFan", DrawFan, 1}, {1, "TwoWindowsBox", DrawBox, 1}};
  HANDLE threads[BANDS];
  int i;

  if (argc != 2) {
    fprintf(stderr, "usage: TwoWindows PICTURE.ppm\n");
    return 64;
  }
#ifdef ON_THE_LAYER
  if (!OpenGL_LoadGLLibraries()) {
    return Fail("LoadGLLibraries");
  }
#endif
  for (i = 0; i < BANDS; i++) {
    threads[i] = CreateThread(NULL, 0, DrawThread, &jobs[i], 0, NULL);
    if (!threads[i]) {
      return Fail("CreateThread");
    }
  }
  /* Also keeps jobs, which lives on this stack, valid for as long as the threads use it. */
  WaitForMultipleObjects(BANDS, threads, TRUE, INFINITE);
  for (i = 0; i < BANDS; i++) {
    if (!GetExitCodeThread(threads[i], &jobs[i].result) || jobs[i].result != 0) {
      fprintf(stderr, "the thread drawing %s failed\n", jobs[i].caption);
      return 1;
    }
    CloseHandle(threads[i]);
  }
  /* The bands are written as one image of the same width and twice the height, which works because
     they are contiguous in memory. */
  return WritePicture(argv[1], picture, BANDS * PICTURE_HEIGHT) ? 0 : Fail("WritePicture");
}
