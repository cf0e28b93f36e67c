// The layer from C against the fake libraries: C and C++ share each kind of variable, the C
// types are laid out as the C++ ones, and every operation answers from C as from C++.

#include "BindingTestSupport.h"
#include "c/CInterfaceCases.h"

#include <sstream>
#include <string>
#include <vector>

using namespace OpenGL;

namespace {

using BindingCInterface = BindingCase;

// Splits at each newline; a final newline adds no empty last line, and an empty text gives an
// empty vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The C-style cast is needed because the callers pass function pointers, a module handle, an int
// and bools: static_cast refuses the pointers, and reinterpret_cast refuses the bools.
template <typename Variable>
intptr_t AsValue(Variable value) {
  return (intptr_t)value;
}

TEST_F(BindingCInterface, EachKindOfVariableIsOneObjectForCAndCxx) {
  struct Case {
    // The number by which ReadSharedFromC and WriteSharedFromC pick the variable, so each row must
    // pair it with the same variable that Read and Write touch.
    int Variable;
    const char* Name;
    intptr_t First;
    intptr_t Second;
    // Plain function pointers: the lambdas in the table convert to them only as long as they
    // capture nothing.
    intptr_t (*Read)();
    void (*Write)(intptr_t);
  };
  // Two distinct addresses to store and compare; nothing calls through them here.
  const intptr_t one = AsValue(&DefWindowProcA);
  const intptr_t other = AsValue(&DefWindowProcW);
  const Case cases[] = {
      {0, "glClear", one, other, [] { return AsValue(OpenGL::glClear); },
       [](intptr_t value) { OpenGL::glClear = reinterpret_cast<glClearProc>(value); }},
      {1, "glGenBuffers", one, other, [] { return AsValue(OpenGL::glGenBuffers); },
       [](intptr_t value) { OpenGL::glGenBuffers = reinterpret_cast<PFNGLGENBUFFERSPROC>(value); }},
      {2, "GL_EXT_bgra", 1, 0, [] { return AsValue(GL_EXT_bgra); },
       [](intptr_t value) { GL_EXT_bgra = value != 0; }},
      {3, "GL_ARB_vertex_buffer_object", 1, 0, [] { return AsValue(GL_ARB_vertex_buffer_object); },
       [](intptr_t value) { GL_ARB_vertex_buffer_object = value != 0; }},
      {4, "GLCoreProfile", 1, 0, [] { return AsValue(GLCoreProfile); },
       [](intptr_t value) { GLCoreProfile = value != 0; }},
      {5, "GLVersion_1_2", 1, 0, [] { return AsValue(GLVersion_1_2); },
       [](intptr_t value) { GLVersion_1_2 = value != 0; }},
      {6, "LastPixelFormat", 7, 11, [] { return AsValue(LastPixelFormat); },
       [](intptr_t value) { LastPixelFormat = static_cast<int>(value); }},
      {7, "GLLibraryHandle", one, other, [] { return AsValue(GLLibraryHandle); },
       [](intptr_t value) { GLLibraryHandle = reinterpret_cast<HMODULE>(value); }},
      {8, "FirstContextPending", 0, 1, [] { return AsValue(FirstContextPending); },
       [](intptr_t value) { FirstContextPending = value != 0; }},
  };
  // Ties the table to the count that the C side declares, so a variable added there without a row
  // here fails.
  ASSERT_EQ(static_cast<size_t>(SharedVariableCount), std::size(cases));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // Kept because the writes leave made-up values behind, such as a function's address in
    // GLLibraryHandle. The checks in the loop are EXPECT, not ASSERT, so that a mismatch still
    // reaches the restoring write.
    const intptr_t saved = test.Read();
    // Both ways round, so that a value the variable held already proves nothing.
    for (const auto& [cxxValue, cValue] :
         {std::pair{test.First, test.Second}, std::pair{test.Second, test.First}}) {
      // For LastPixelFormat the first pass writes 7 from C++ and 11 from C, the second 11 and then
      // 7. Were there two separate objects, each side would read its own old value.
      test.Write(cxxValue);
      EXPECT_EQ(cxxValue, ReadSharedFromC(test.Variable)) << "a C++ write seen by C";
      WriteSharedFromC(test.Variable, cValue);
      EXPECT_EQ(cValue, test.Read()) << "a C write seen by C++";
    }
    test.Write(saved);
  }
}

TEST_F(BindingCInterface, TheCTypesAreLaidOutAsTheCxxOnes) {
// The trailing comma turns each row of the list into one array element.
#define LAYOUT_ROW(value) static_cast<long long>(value),
  const long long cxx[] = {C_INTERFACE_LAYOUT(LAYOUT_ROW)};
#undef LAYOUT_ROW
  // Equal counts come first, since the loop indexes both arrays by the C count.
  ASSERT_EQ(std::size(cxx), CLayoutCount);
  for (unsigned row = 0; row < CLayoutCount; ++row) {
    EXPECT_EQ(cxx[row], CLayout[row]) << "row " << row << " of C_INTERFACE_LAYOUT";
  }
}

TEST_F(BindingCInterface, EveryOperationAnswersFromCAsFromCxx) {
  std::string logs[2];
  // Pass 0 runs the sequence from C and pass 1 from C++, each with device contexts of its own, so
  // that the logs can be compared line by line.
  for (int language = 0; language < 2; ++language) {
    const HDC kindDC = LoadFakeForContextKinds();
    const HDC dc = OpenOtherDCForContextKinds();
    ASSERT_NE(nullptr, kindDC);
    ASSERT_NE(nullptr, dc);
    // Starts as an empty string, so the copy into logs is valid even if nothing is written.
    char log[16384] = "";
    (language == 0 ? RunSequenceFromC : RunSequenceFromCxx)(dc, kindDC, log, sizeof log);
    logs[language] = log;
    CloseTestDC(dc);
    CloseTestDC(kindDC);
    LeaveScenarios();
  }
  const std::vector<std::string> fromC = Lines(logs[0]);
  const std::vector<std::string> fromCxx = Lines(logs[1]);
  // Stops here on differing lengths, as the loop below would index past the shorter log.
  ASSERT_EQ(fromCxx.size(), fromC.size()) << logs[0];
  for (size_t line = 0; line < fromC.size(); ++line) {
    EXPECT_EQ(fromCxx[line], fromC[line]);
  }
  // The sequence did reach what it asks for: both answers alike and failing would pass above.
  for (const char* answer :
       {"LoadGLLibraries: 1", "CreateGLContext: 1", "CreateGLContextFor: 1",
        "LoadGLFunctions: 1, glGenBuffers 0",
        "core context: GLVersion_1_1 1, GLVersion_3_3 1, GLUVersion_1_2 1, GL_EXT_bgra 0, "
        "GL_ARB_debug_output 1, WGL_ARB_create_context 1, GLCoreProfile 1",
        "request: 3.3 profile 0, forward 0, debug 0, robust 0, no error 0, share 0, bits 24 8 24 "
        "8, double 1, samples 0, sRGB 0",
        "LoadGLLibraryPair: 0", "heard 2: failure 3", "SetGLFailureCallback: 1"}) {
    // Searching the C log is enough, because the loop above has compared it with the C++ one.
    EXPECT_NE(std::string::npos, logs[0].find(answer)) << answer << " in\n" << logs[0];
  }
}

TEST_F(BindingCInterface, NullPointersOfTheCFormsAskForDefaultsAndLeaveAnswersUnwritten) {
  const HDC dc = LoadFakeForContextKinds();
  const HGLRC fromCxx = CreateGLContextFor(dc, GLContextRequest());
  ASSERT_NE(nullptr, fromCxx);
  const std::vector<std::string> defaultCalls = FixtureCallsNamed("wglCreateContextAttribsARB");
  // Drops the calls of the C++ creation, so that the comparison below sees only those made from C.
  ClearFixtureCalls();
  const HGLRC fromC = CreateContextForNullRequestFromC(dc);
  ASSERT_NE(nullptr, fromC);
  EXPECT_EQ(defaultCalls, FixtureCallsNamed("wglCreateContextAttribsARB"));
  // The answers asked for next depend on the current context. The expected sum is 29: of the five
  // lowest bits, only 2 is clear.
  ActivateGLContext(dc, fromC);
  // 1.0 is known; the context has no swap control; its version, GL and WGL lists are there.
  EXPECT_EQ(1 | 4 | 8 | 16, NullAnswersFromC());
  DeactivateGLContext();
  DestroyGLContext(fromC);
  DestroyGLContext(fromCxx);
  CloseTestDC(dc);
}

} // namespace
