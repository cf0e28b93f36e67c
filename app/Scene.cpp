/*
 * Draws a lit, depth-tested mesh that turns about the x axis, calling OpenGL through function
 * variables that can be null. The check for nulls needs no rendering context and belongs before
 * the other two steps, which call without testing. The state is then set once on the current
 * context, and frames follow. They rely on what the set-up leaves behind: the modelview matrix
 * selected and the angle at 0, so the first frame stands at 10 degrees.
 */
#include "Demo.h"
#include "ModelMesh.h"
#include "Rotation.h"

#include <string>
#include <utility>

using namespace OpenGL;

int RotationAngle = 0;

std::string MissingSceneFunctions() {
  std::string missing;
  const std::pair<const char*, bool> used[] = {{"glEnable", glEnable != nullptr},
                                               {"glHint", glHint != nullptr},
                                               {"glMatrixMode", glMatrixMode != nullptr},
                                               {"glViewport", glViewport != nullptr},
                                               {"gluPerspective", gluPerspective != nullptr},
                                               {"glClear", glClear != nullptr},
                                               {"glPushMatrix", glPushMatrix != nullptr},
                                               {"glTranslatef", glTranslatef != nullptr},
                                               {"glRotatef", glRotatef != nullptr},
                                               {"glBegin", glBegin != nullptr},
                                               {"glNormal3f", glNormal3f != nullptr},
                                               {"glVertex3f", glVertex3f != nullptr},
                                               {"glEnd", glEnd != nullptr},
                                               {"wglSwapBuffers", wglSwapBuffers != nullptr},
                                               {"glPopMatrix", glPopMatrix != nullptr}};
  for (const auto& [name, present] : used) {
    if (!present) {
      // The space goes before each name but the first: with glHint and glEnd absent, the text is
      // "glHint glEnd".
      missing += (missing.empty() ? "" : " ") + std::string(name);
    }
  }
  return missing;
}

void SetupScene() {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_NORMALIZE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glMatrixMode(GL_PROJECTION);
  glViewport(0, 0, ScreenWidth, ScreenHeight);
  // NOTE: the aspect is a fixed 4/3, whatever the screen's shape, and the perspective is
  // multiplied onto the new context's identity matrix without a reset.
  gluPerspective(60.0, 4.0 / 3.0, 1.0, 100.0);
  glMatrixMode(GL_MODELVIEW);
  RotationAngle = 0;
}

// NOTE: exactly 486 calls per frame, the mesh in immediate mode, one glBegin/glEnd per triangle;
// no flush, no pacing.
void RenderFrame() {
  RotationAngle = NextRotationAngle(RotationAngle);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  // The transform given last reaches the vertices first, so the mesh turns about its own x axis
  // and is then moved 8 units away, between the clipping planes at 1 and 100. In the other order
  // it would circle the eye.
  glTranslatef(0.0f, 0.0f, -8.0f);
  glRotatef(static_cast<GLfloat>(RotationAngle), 1.0f, 0.0f, 0.0f);
  for (const auto& triangle : ModelMesh) {
    // Six calls for each triangle make 480 for the 80 of them; the six calls outside the loop
    // bring the frame to 486.
    glBegin(GL_TRIANGLES);
    glNormal3f(triangle[0][0], triangle[0][1], triangle[0][2]);
    for (int vertex = 1; vertex <= 3; ++vertex) {
      glVertex3f(triangle[vertex][0], triangle[vertex][1], triangle[vertex][2]);
    }
    glEnd();
  }
  wglSwapBuffers(MainDC);
  glPopMatrix();
}
