// SetupScene and RenderFrame against the fake GL and GLU, which log every call with the bit
// patterns of its arguments.

#include "BindingTestSupport.h"
#include "Demo.h"
#include "ModelMesh.h"

#include <string>
#include <vector>

namespace {

// Builds the log that one frame should leave, in exact order, with angleBits as the hex text of
// the float angle. In the fixed lines c1000000 is -8 and 3f800000 is 1, so the model is moved back
// by 8 and turned about the x axis.
std::vector<std::string> ExpectedFrame(const char* angleBits) {
  std::vector<std::string> calls = {
      "glClear 0x4100", "glPushMatrix", "glTranslatef 00000000 00000000 c1000000",
      std::string("glRotatef ") + angleBits + " 3f800000 00000000 00000000"};
  for (const auto& triangle : ModelMesh) {
    calls.push_back("glBegin 0x4");
    calls.push_back(
        FixtureLine("glNormal3f", {FixtureFloat(triangle[0][0]), FixtureFloat(triangle[0][1]),
                                   FixtureFloat(triangle[0][2])}));
    // Row 0 of a triangle is its one normal; rows 1 to 3 are its corners.
    for (int vertex = 1; vertex <= 3; ++vertex) {
      calls.push_back(FixtureLine("glVertex3f", {FixtureFloat(triangle[vertex][0]),
                                                 FixtureFloat(triangle[vertex][1]),
                                                 FixtureFloat(triangle[vertex][2])}));
    }
    calls.push_back("glEnd");
  }
  calls.push_back("wglSwapBuffers " + FixtureHandle(MainDC));
  calls.push_back("glPopMatrix");
  return calls;
}

class Scene : public BindingCase {
protected:
  // The base fixture and the libraries come first, and the log is cleared last, so that a test
  // sees only the calls it causes itself.
  void SetUp() override {
    BindingCase::SetUp();
    UseScenario("pair");
    ASSERT_TRUE(OpenGL::LoadGLLibraries());
    MainDC = OpenWindowDC();
    ScreenWidth = 1366;
    ScreenHeight = 768;
    ClearFixtureCalls();
  }
  void TearDown() override {
    CloseTestDC(MainDC);
    MainDC = nullptr;
    BindingCase::TearDown();
  }
};

TEST_F(Scene, SetupSceneMakesItsTenCallsAndStartsTheAngleAtZero) {
  // A start other than zero, so that the final check proves SetupScene resets the angle.
  RotationAngle = 1234;
  SetupScene();
  const std::vector<std::string> expected = {
      "glEnable 0xb71",
      "glEnable 0xb44",
      "glEnable 0xba1",
      "glEnable 0xb50",
      "glEnable 0x4000",
      "glHint 0xc50 0x1102",
      "glMatrixMode 0x1701",
      "glViewport 0 0 1366 768",
      // 60, the double nearest to 4/3 (not computed from the screen), 1 and 100.
      "gluPerspective 404e000000000000 3ff5555555555555 3ff0000000000000 4059000000000000",
      "glMatrixMode 0x1700",
  };
  EXPECT_EQ(expected, FixtureCalls());
  EXPECT_EQ(0, RotationAngle);
}

TEST_F(Scene, EachFrameSendsTheMeshTurnedTenDegreesFurther) {
  SetupScene();
  // The frames whose exact angles are known: 10, 20, 360 (the 36th) and 370.
  const std::vector<std::pair<int, const char*>> frames = {
      {1, "41200000"}, {2, "41a00000"}, {36, "43b40000"}, {37, "43b90000"}};
  int drawn = 0;
  for (const auto& [frame, angleBits] : frames) {
    // Stops one frame short, so the cleared log holds just the frame to compare. For frame 36,
    // with 2 drawn, this runs 33 times.
    while (drawn < frame - 1) {
      RenderFrame();
      ++drawn;
    }
    ClearFixtureCalls();
    RenderFrame();
    ++drawn;
    const std::vector<std::string> calls = FixtureCalls();
    // 4 opening calls, 6 for each of 80 triangles and 2 closing ones make 486. ExpectedFrame reads
    // the same ModelMesh, so only this number notices a triangle added or lost.
    EXPECT_EQ(486u, calls.size()) << "frame " << frame;
    EXPECT_EQ(ExpectedFrame(angleBits), calls) << "frame " << frame;
    EXPECT_EQ(frame * 10, RotationAngle);
  }
}

TEST_F(Scene, TheAngleWrapsInTwosComplementAndGoesOnRising) {
  SetupScene();
  // The first frame still fits in an int; the second reaches 2147483650, which less 2^32 is
  // -2147483646. Floats just below 2^31 lie 128 apart, so the angles round to 2^31 or -2^31, and
  // only the check of RotationAngle tells the last two frames apart.
  RotationAngle = 2147483630;
  // Table of (angle after the frame, bits of the nearest float passed to glRotatef).
  const std::vector<std::pair<int, const char*>> frames = {
      {2147483640, "4f000000"}, {-2147483646, "cf000000"}, {-2147483636, "cf000000"}};
  for (const auto& [angle, angleBits] : frames) {
    ClearFixtureCalls();
    RenderFrame();
    EXPECT_EQ(angle, RotationAngle);
    const std::vector<std::string> calls = FixtureCalls();
    // Ends the test before calls[3], the frame's fourth call, could be read past the end.
    ASSERT_GT(calls.size(), 3u);
    EXPECT_EQ(std::string("glRotatef ") + angleBits + " 3f800000 00000000 00000000", calls[3]);
  }
}

} // namespace
