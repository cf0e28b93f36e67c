// GLU quadrics, a concave outline filled by the GLU tessellator through callbacks, and a BGR
// image drawn with glDrawPixels, as the classic quadrics lessons do. This one includes
// windows.h after its GL headers.
#ifdef ON_THE_LAYER
#include "OpenGLProgram.h"
#else
#include <GL/gl.h>
#include <GL/glu.h>
#endif

#include <windows.h>

#include "Picture.h"

// Renders one fixed scene through an OpenGL context and saves it under the path given on the
// command line. main prepares the window, pixel format, context and camera, then draws the lit
// quadrics, the star and the image in that order; the last two have no depth test, so they cover
// what is already there. The star's vertices reach GL only through the callbacks that DrawStar
// registers. tessErrors links those callbacks back to main, which accepts the run only if the
// count is still zero.
static int tessErrors;

// Receives the pointer given as the last argument of gluTessVertex, or the one TessCombine
// returned, so both must point at three doubles.
static void CALLBACK TessVertex(void* data) {
  glVertex3dv((const GLdouble*)data);
}

static void CALLBACK TessCombine(GLdouble coords[3], void* vertexData[4], GLfloat weight[4],
                                 void** outData) {
  // The tessellator keeps the returned pointer after this call, so the vertex cannot live on the
  // stack. The slots are reused in a ring: the star's five crossings fit, but an outline needing
  // more than 16 new vertices at once would overwrite ones still in use.
  static GLdouble made[16][3];
  static int count;
  GLdouble* vertex = made[count++ % 16];
  vertex[0] = coords[0];
  vertex[1] = coords[1];
  vertex[2] = coords[2];
  (void)vertexData;
  (void)weight;
  *outData = vertex;
}

static void CALLBACK TessError(GLenum error) {
  tessErrors++;
  fprintf(stderr, "tessellation: %s\n", (const char*)gluErrorString(error));
}

static void DrawQuadrics(GLUquadricObj* quadric) {
  static const GLfloat light[4] = {-2.0f, 3.0f, 4.0f, 0.0f};
  // The fourth component is 0, so this is a direction, not a place. GL transforms it by the
  // modelview matrix of this moment, hence the call before any object's own transform.
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // With lighting on, glColor3f has no effect on the surfaces unless it feeds the material.
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_DEPTH_TEST);

  gluQuadricNormals(quadric, GLU_SMOOTH);
  glColor3f(0.9f, 0.3f, 0.2f);
  glPushMatrix();
  glTranslatef(-1.3f, 1.2f, 0.0f);
  gluSphere(quadric, 0.8, 24, 16);
  glPopMatrix();

  glColor3f(0.2f, 0.8f, 0.3f);
  glPushMatrix();
  glTranslatef(1.3f, 1.2f, -0.5f);
  // A GLU cylinder grows along +z from its base. This turn sends that axis to about (0, 0.87,
  // 0.5), so the narrow end points up and towards the viewer.
  glRotatef(-60.0f, 1.0f, 0.0f, 0.0f);
  gluCylinder(quadric, 0.6, 0.2, 1.2, 20, 4);
  glPopMatrix();

  // The draw style stays with the quadric object, so it must go back to GLU_FILL before the
  // partial disk.
  gluQuadricDrawStyle(quadric, GLU_LINE);
  glColor3f(0.3f, 0.4f, 1.0f);
  glPushMatrix();
  glTranslatef(-1.3f, -1.2f, 0.0f);
  gluDisk(quadric, 0.3, 0.8, 16, 3);
  glPopMatrix();
  gluQuadricDrawStyle(quadric, GLU_FILL);
  glColor3f(1.0f, 0.9f, 0.2f);
  glPushMatrix();
  glTranslatef(1.3f, -1.2f, 0.0f);
  // Angles run clockwise from +y: the ring starts at 30 degrees and sweeps 250, ending at 280.
  gluPartialDisk(quadric, 0.2, 0.8, 20, 2, 30.0, 250.0);
  glPopMatrix();
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
}

// A star outline, filled by the nonzero rule: its crossing edges need the combine callback.
static void DrawStar(GLUtesselator* tess) {
  static GLdouble points[5][3] = {{0.0, 0.9, 0.0},
                                  {0.55, -0.75, 0.0},
                                  {-0.85, 0.3, 0.0},
                                  {0.85, 0.3, 0.0},
                                  {-0.55, -0.75, 0.0}};
  // NOTE: glBegin and glEnd go straight to the tessellator, as programs for OpenGL32 pass them.
  gluTessCallback(tess, GLU_TESS_BEGIN, (void(CALLBACK*)())glBegin);
  gluTessCallback(tess, GLU_TESS_END, (void(CALLBACK*)())glEnd);
  gluTessCallback(tess, GLU_TESS_VERTEX, (void(CALLBACK*)())TessVertex);
  gluTessCallback(tess, GLU_TESS_COMBINE, (void(CALLBACK*)())TessCombine);
  gluTessCallback(tess, GLU_TESS_ERROR, (void(CALLBACK*)())TessError);
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  glColor3f(0.9f, 0.9f, 0.9f);
  glPushMatrix();
  glScalef(0.6f, 0.6f, 1.0f);
  gluTessBeginPolygon(tess, NULL);
  gluTessBeginContour(tess);
  for (int i = 0; i < 5; i++) {
    // The first pointer gives the position, the second is what TessVertex gets back. Both are held
    // until the polygon ends, so the points must stay put until then.
    gluTessVertex(tess, points[i], points[i]);
  }
  gluTessEndContour(tess);
  gluTessEndPolygon(tess);
  glPopMatrix();
}

// A small image stored blue, green, red, as Windows bitmaps store it.
static void DrawBgrImage(void) {
  static GLubyte image[32][32][3];
  for (int y = 0; y < 32; y++) {
    for (int x = 0; x < 32; x++) {
      image[y][x][0] = (GLubyte)(x * 8);
      // Cells of 4 by 4 pixels alternate: at x = 4, y = 0 the sum is 1, giving green 255, while at
      // x = 0 it is 0, giving 40.
      image[y][x][1] = (GLubyte)(((x / 4 + y / 4) & 1) ? 255 : 40);
      image[y][x][2] = (GLubyte)(y * 8);
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The raster position goes through the camera like a vertex and marks the image's lower left
  // corner; row 0 is drawn at the bottom.
  glRasterPos2f(-0.15f, -0.15f);
  glDrawPixels(32, 32, GL_BGR_EXT, GL_UNSIGNED_BYTE, image);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: Quadrics PICTURE.ppm\n");
    return 64;
  }
#ifdef ON_THE_LAYER
  if (!OpenGL::LoadGLLibraries()) {
    return Fail("LoadGLLibraries");
  }
#endif
  HWND window = OpenPictureWindow("Quadrics");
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
  pfd.cDepthBits = 16;
  int format = ChoosePixelFormat(dc, &pfd);
  // The format must be set before wglCreateContext, which builds the context for the format the DC
  // has.
  if (!format || !SetPixelFormat(dc, format, &pfd)) {
    return Fail("SetPixelFormat");
  }
  HGLRC context = wglCreateContext(dc);
  if (!context || !wglMakeCurrent(dc, context)) {
    return Fail("wglCreateContext");
  }

  glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, 1.0, 1.0, 20.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0.0, 0.0, 6.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
  glClearColor(0.15f, 0.1f, 0.1f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  GLUquadricObj* quadric = gluNewQuadric();
  GLUtesselator* tess = gluNewTess();
  if (!quadric || !tess) {
    return Fail("gluNewQuadric");
  }
  DrawQuadrics(quadric);
  DrawStar(tess);
  DrawBgrImage();
  gluDeleteTess(tess);
  gluDeleteQuadric(quadric);
  // SavePicture comes first in the condition, so it is tried even after a tessellation error, and
  // while the context is still current.
  const bool saved = SavePicture(argv[1]) && tessErrors == 0;

  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return saved ? 0 : Fail("SavePicture");
}
