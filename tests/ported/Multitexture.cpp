// Two textures on one quad through ARB multitexturing, combined by the texture environment of
// EXT_texture_env_combine, as the classic multitexturing lessons do: glext.h for the constants
// and the function types, and pointers of the program's own filled by wglGetProcAddress. With
// GL_GLEXT_PROTOTYPES the program calls the functions by their names instead.
#include <windows.h>

#ifdef ON_THE_LAYER
#include "OpenGLProgram.h"
#else
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#endif

#include "Picture.h"

#ifndef GL_GLEXT_PROTOTYPES
// Brick and light images are computed, loaded as two textures and drawn on one tilted quad, with
// the second texture unit multiplying its texel into the first one's result. The pointers can be
// filled only once a context is current, and FindMultitexture has to succeed before DrawQuad calls
// through them. The textures array links MakeTextures, DrawQuad and the final deletion.
PFNGLACTIVETEXTUREARBPROC glActiveTextureARB = NULL;
PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB = NULL;
PFNGLCLIENTACTIVETEXTUREARBPROC glClientActiveTextureARB = NULL;
#endif

static GLuint textures[2];

static bool FindMultitexture(void) {
  const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
  // Both extensions are required: one for the second unit, the other for the combine mode set on
  // it.
  if (!extensions || !strstr(extensions, "GL_ARB_multitexture") ||
      !strstr(extensions, "GL_EXT_texture_env_combine")) {
    return false;
  }
#ifndef GL_GLEXT_PROTOTYPES
  glActiveTextureARB = (PFNGLACTIVETEXTUREARBPROC)wglGetProcAddress("glActiveTextureARB");
  glMultiTexCoord2fARB = (PFNGLMULTITEXCOORD2FARBPROC)wglGetProcAddress("glMultiTexCoord2fARB");
  glClientActiveTextureARB =
      (PFNGLCLIENTACTIVETEXTUREARBPROC)wglGetProcAddress("glClientActiveTextureARB");
  if (!glActiveTextureARB || !glMultiTexCoord2fARB || !glClientActiveTextureARB) {
    return false;
  }
#endif
  // Stays 0 if the query fails, which then counts as too few units.
  GLint units = 0;
  glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
  return units >= 2;
}

static void MakeTextures(void) {
  static GLubyte bricks[64][64][3];
  static GLubyte light[64][64][3];
  for (int y = 0; y < 64; y++) {
    for (int x = 0; x < 64; x++) {
      // Courses are 16 rows high and bricks 32 wide, with every other course shifted by half a
      // brick: upright joints stand at x = 0 and 32 in rows 0 to 15, at x = 16 and 48 in rows 16
      // to 31.
      const bool mortar = y % 16 == 0 || (x + (y / 16 % 2) * 16) % 32 == 0;
      bricks[y][x][0] = mortar ? 200 : (GLubyte)(150 + (x * 7 + y * 3) % 60);
      bricks[y][x][1] = mortar ? 200 : 60;
      bricks[y][x][2] = mortar ? 190 : 40;
      const int dx = x - 32, dy = y - 32;
      const int level = 255 - (dx * dx + dy * dy) / 4;
      // The level falls with the squared distance from the centre: 255 in the middle, but 255 -
      // 2048 / 4 = -257 at x = y = 0. The floor of 40 is applied before the cast, as a negative
      // level would wrap round to some other brightness.
      light[y][x][0] = light[y][x][1] = light[y][x][2] = (GLubyte)(level < 40 ? 40 : level);
    }
  }
  glGenTextures(2, textures);
  const GLubyte* images[2] = {&bricks[0][0][0], &light[0][0][0]};
  for (int i = 0; i < 2; i++) {
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    // The default minifying filter expects mipmaps. With level 0 alone the texture would be
    // incomplete and its unit would act as if switched off.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A row is 64 * 3 = 192 bytes, a multiple of the default unpack alignment of 4, so the tightly
    // packed arrays are read correctly.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, images[i]);
  }
}

static void DrawQuad(void) {
  glActiveTextureARB(GL_TEXTURE0_ARB);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, textures[0]);
  // Unit 0 passes the brick colour on unchanged, whatever the current colour is.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

  glActiveTextureARB(GL_TEXTURE1_ARB);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, textures[1]);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE_EXT);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB_EXT, GL_MODULATE);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB_EXT, GL_PREVIOUS_EXT);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB_EXT, GL_TEXTURE);
  // Doubling makes up for the darkening by the product: mortar at 200 under light at 255 gives
  // 0.78 * 1 * 2, clamped to 1, and under light at 40 about 0.25.
  glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE_EXT, 2.0f);

  static const GLfloat corners[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; i++) {
    // Corners from -1 to 1 become 0 to 4, so the bricks repeat four times each way by the default
    // wrapping, while dividing by 4 spreads the light once over the quad.
    const GLfloat s = (corners[i][0] + 1.0f) * 2.0f, t = (corners[i][1] + 1.0f) * 2.0f;
    glMultiTexCoord2fARB(GL_TEXTURE0_ARB, s, t);
    glMultiTexCoord2fARB(GL_TEXTURE1_ARB, s / 4.0f, t / 4.0f);
    glVertex3f(corners[i][0], corners[i][1], 0.0f);
  }
  glEnd();

  // Texturing is switched off unit by unit, ending with unit 0 active as it is in a new context.
  glActiveTextureARB(GL_TEXTURE1_ARB);
  glDisable(GL_TEXTURE_2D);
  glActiveTextureARB(GL_TEXTURE0_ARB);
  glDisable(GL_TEXTURE_2D);
  glClientActiveTextureARB(GL_TEXTURE0_ARB);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: Multitexture PICTURE.ppm\n");
    return 64;
  }
#ifdef ON_THE_LAYER
  if (!OpenGL::LoadGLLibraries()) {
    return Fail("LoadGLLibraries");
  }
#endif
  HWND window = OpenPictureWindow("Multitexture");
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
#if defined(ON_THE_LAYER) && defined(GL_GLEXT_PROTOTYPES)
  if (!OpenGL::LoadGLFunctions()) {
    return Fail("LoadGLFunctions");
  }
#endif
  // The message names one extension, but a missing combine extension, a missing function or too
  // few units end here too.
  if (!FindMultitexture()) {
    return Fail("GL_ARB_multitexture");
  }

  MakeTextures();
  glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(50.0, 1.0, 0.5, 10.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The calls apply to the quad in reverse: it is spun 20 degrees in its plane, leaned back with
  // its top away from the viewer, then moved 2.6 units off, between the near and far planes.
  glTranslatef(0.0f, 0.0f, -2.6f);
  glRotatef(-35.0f, 1.0f, 0.0f, 0.0f);
  glRotatef(20.0f, 0.0f, 0.0f, 1.0f);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawQuad();
  const bool saved = SavePicture(argv[1]);

  glDeleteTextures(2, textures);
  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return saved ? 0 : Fail("SavePicture");
}
