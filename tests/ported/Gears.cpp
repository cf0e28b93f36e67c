// Three lit gears in display lists, drawn once into a window of the program's own, in the way
// of the classic gears demonstrations: windows.h first, its own pixel format and context.
#include <windows.h>

#include <math.h>

// Each gear is compiled once into a display list together with its colour, and the frame then
// places and turns the three lists so that their teeth mesh. SetUpScene has to run before
// DrawGears: it fills gearLists, sets the light and leaves the modelview matrix selected with the
// camera's distance in it. The picture is read from the back buffer before the context goes.
#define PI 3.14159265f

#ifdef ON_THE_LAYER
#include "OpenGLProgram.h"
#else
#include <GL/gl.h>
#include <GL/glu.h>
#endif

#include "Picture.h"

static GLuint gearLists[3];

// A gear of the given radii, face width and teeth, in the z = +-width/2 planes.
static void BuildGear(GLfloat inner, GLfloat outer, GLfloat width, GLint teeth, GLfloat depth) {
  const GLfloat root = outer - depth / 2.0f;
  const GLfloat tip = outer + depth / 2.0f;
  // A quarter of one tooth's share of the circle: with 20 teeth a share is 18 degrees and a step
  // 4.5. A tooth rises over the first step, runs along its tip over the second, falls over the
  // third and leaves a gap over the fourth.
  const GLfloat step = 2.0f * PI / teeth / 4.0f;
  int i;

  glShadeModel(GL_FLAT);
  glNormal3f(0.0f, 0.0f, 1.0f);
  for (int side = 0; side < 2; side++) {
    const GLfloat z = side == 0 ? width / 2.0f : -width / 2.0f;
    if (side == 1) {
      glNormal3f(0.0f, 0.0f, -1.0f);
    }
    glBegin(GL_QUAD_STRIP);
    // The pass with i equal to teeth comes back to the starting angle and closes the ring. The
    // inner point is given twice in a pass, so the part under a tooth is a triangle and the part
    // under a gap a full quad.
    for (i = 0; i <= teeth; i++) {
      const GLfloat angle = i * 2.0f * PI / teeth;
      glVertex3f(inner * cosf(angle), inner * sinf(angle), z);
      glVertex3f(root * cosf(angle), root * sinf(angle), z);
      glVertex3f(inner * cosf(angle), inner * sinf(angle), z);
      glVertex3f(root * cosf(angle + 3 * step), root * sinf(angle + 3 * step), z);
    }
    glEnd();
    glBegin(GL_QUADS);
    for (i = 0; i < teeth; i++) {
      const GLfloat angle = i * 2.0f * PI / teeth;
      glVertex3f(root * cosf(angle), root * sinf(angle), z);
      glVertex3f(tip * cosf(angle + step), tip * sinf(angle + step), z);
      glVertex3f(tip * cosf(angle + 2 * step), tip * sinf(angle + 2 * step), z);
      glVertex3f(root * cosf(angle + 3 * step), root * sinf(angle + 3 * step), z);
    }
    glEnd();
  }

  glBegin(GL_QUAD_STRIP);
  for (i = 0; i < teeth; i++) {
    const GLfloat angle = i * 2.0f * PI / teeth;
    const GLfloat points[4] = {angle, angle + step, angle + 2 * step, angle + 3 * step};
    const GLfloat radii[4] = {root, tip, tip, root};
    for (int k = 0; k < 4; k++) {
      // The fourth point's edge crosses the gap to the root of the next tooth.
      const GLfloat next = k < 3 ? points[k + 1] : angle + 4 * step;
      const GLfloat nextRadius = k < 3 ? radii[k + 1] : root;
      const GLfloat u = nextRadius * cosf(next) - radii[k] * cosf(points[k]);
      const GLfloat v = nextRadius * sinf(next) - radii[k] * sinf(points[k]);
      // (u, v) runs along the outline to the next point; turned a quarter clockwise it points out
      // of the gear. Its length is the edge's, not 1, which is why SetUpScene enables
      // GL_NORMALIZE.
      glNormal3f(v, -u, 0.0f);
      glVertex3f(radii[k] * cosf(points[k]), radii[k] * sinf(points[k]), width / 2.0f);
      glVertex3f(radii[k] * cosf(points[k]), radii[k] * sinf(points[k]), -width / 2.0f);
    }
  }
  // The strip ends on the pair it began with, at angle 0, which closes the rim.
  glVertex3f(root, 0.0f, width / 2.0f);
  glVertex3f(root, 0.0f, -width / 2.0f);
  glEnd();

  // The hole is shaded as a round surface. Its normals point to the axis, and the back edge is
  // given before the front one, the reverse of the rim, so that culling keeps the side facing
  // inwards.
  glShadeModel(GL_SMOOTH);
  glBegin(GL_QUAD_STRIP);
  for (i = 0; i <= teeth; i++) {
    const GLfloat angle = i * 2.0f * PI / teeth;
    glNormal3f(-cosf(angle), -sinf(angle), 0.0f);
    glVertex3f(inner * cosf(angle), inner * sinf(angle), -width / 2.0f);
    glVertex3f(inner * cosf(angle), inner * sinf(angle), width / 2.0f);
  }
  glEnd();
}

static void SetUpScene(void) {
  static const GLfloat light[4] = {5.0f, 5.0f, 10.0f, 0.0f};
  static const GLfloat colours[3][4] = {
      {0.8f, 0.1f, 0.0f, 1.0f}, {0.0f, 0.8f, 0.2f, 1.0f}, {0.2f, 0.2f, 1.0f, 1.0f}};
  static const GLfloat sizes[3][5] = {
      {1.0f, 4.0f, 1.0f, 20, 0.7f}, {0.5f, 2.0f, 2.0f, 10, 0.7f}, {1.3f, 2.0f, 0.5f, 10, 0.7f}};

  // The position is transformed by the modelview matrix of this moment, so the turns in DrawGears
  // do not move the light. With w at 0 it is a direction.
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  glEnable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_NORMALIZE);
  for (int g = 0; g < 3; g++) {
    gearLists[g] = glGenLists(1);
    glNewList(gearLists[g], GL_COMPILE);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colours[g]);
    BuildGear(sizes[g][0], sizes[g][1], sizes[g][2], (GLint)sizes[g][3], sizes[g][4]);
    glEndList();
  }

  glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The view is 1 unit to each side at distance 5, so 8 units at distance 40, where the gears
  // stand.
  glFrustum(-1.0, 1.0, -1.0, 1.0, 5.0, 60.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0.0f, 0.0f, -40.0f);
}

static void DrawGears(GLfloat angle) {
  static const GLfloat places[3][3] = {
      {-3.0f, -2.0f, 0.0f}, {3.1f, -2.0f, 0.0f}, {-3.1f, 4.2f, 0.0f}};
  static const GLfloat turns[3][2] = {{1.0f, 0.0f}, {-2.0f, -9.0f}, {-2.0f, -25.0f}};
  glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  glRotatef(20.0f, 1.0f, 0.0f, 0.0f);
  glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
  for (int g = 0; g < 3; g++) {
    glPushMatrix();
    glTranslatef(places[g][0], places[g][1], places[g][2]);
    // Gears with half the teeth turn twice as fast the other way. At 35 degrees the angles are 35,
    // -79 and -95; the offsets -9 and -25 bring teeth into the large gear's gaps.
    glRotatef(turns[g][0] * angle + turns[g][1], 0.0f, 0.0f, 1.0f);
    glCallList(gearLists[g]);
    glPopMatrix();
  }
  glPopMatrix();
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: Gears PICTURE.ppm\n");
    return 64;
  }
#ifdef ON_THE_LAYER
  if (!OpenGL::LoadGLLibraries()) {
    return Fail("LoadGLLibraries");
  }
#endif
  HWND window = OpenPictureWindow("Gears");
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
  if (!format || !SetPixelFormat(dc, format, &pfd)) {
    return Fail("SetPixelFormat");
  }
  HGLRC context = wglCreateContext(dc);
  if (!context || !wglMakeCurrent(dc, context)) {
    return Fail("wglCreateContext");
  }

  SetUpScene();
  DrawGears(35.0f);
  const bool saved = SavePicture(argv[1]);

  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return saved ? 0 : Fail("SavePicture");
}
