// Built three times: as it is, with QUENDRILGL_CHECK_CALLS, whose functions bear "Checked", and
// with QUENDRILGL_CHECK_ERRORS, whose functions bear "ErrorChecked".
#include "OpenGLProgram.h"

#include "ModelMesh.h"
#include "ProgramScene.h"
#include "Rotation.h"

#if defined(QUENDRILGL_CHECK_ERRORS)
// Tested first, so this suffix wins when both macros are defined. The pasting turns
// CreateProgramContext into CreateProgramContextErrorChecked, which lets the three builds be
// linked into one program without clashing names.
#define PROGRAM_SCENE(name) name##ErrorChecked
#elif defined(QUENDRILGL_CHECK_CALLS)
#define PROGRAM_SCENE(name) name##Checked
#else
#define PROGRAM_SCENE(name) name
#endif

namespace {

// Being in an unnamed namespace, each build has its own angle, so drawing with one does not
// advance the others.
int ProgramRotationAngle = 0;

} // namespace

HGLRC PROGRAM_SCENE(CreateProgramContext)(HDC dc) {
  return wglCreateContext(dc);
}

void PROGRAM_SCENE(MakeProgramContextCurrent)(HDC dc, HGLRC context) {
  wglMakeCurrent(dc, context);
}

void PROGRAM_SCENE(DestroyProgramContext)(HGLRC context) {
  if (context) {
    wglDeleteContext(context);
  }
}

void PROGRAM_SCENE(SetupProgramScene)(int width, int height) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_NORMALIZE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glMatrixMode(GL_PROJECTION);
  glViewport(0, 0, width, height);
  gluPerspective(60.0, 4.0 / 3.0, 1.0, 100.0);
  // The frame function works on whichever matrix is selected, so modelview must be the one left
  // selected here.
  glMatrixMode(GL_MODELVIEW);
  // Starting again from 0 makes the frames after each set-up go through the same angles.
  ProgramRotationAngle = 0;
}

void PROGRAM_SCENE(RenderProgramFrame)(HDC dc) {
  ProgramRotationAngle = NextRotationAngle(ProgramRotationAngle);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Paired with the pop after the swap, so each frame starts from the same matrix.
  glPushMatrix();
  glTranslatef(0.0f, 0.0f, -8.0f);
  glRotatef(static_cast<GLfloat>(ProgramRotationAngle), 1.0f, 0.0f, 0.0f);
  for (const auto& triangle : ModelMesh) {
    glBegin(GL_TRIANGLES);
    glNormal3f(triangle[0][0], triangle[0][1], triangle[0][2]);
    for (int vertex = 1; vertex <= 3; ++vertex) {
      glVertex3f(triangle[vertex][0], triangle[vertex][1], triangle[vertex][2]);
    }
    glEnd();
  }
  // Not a name of the platform's GL headers, so the layer's own spelling.
  OpenGL::wglSwapBuffers(dc);
  glPopMatrix();
}
