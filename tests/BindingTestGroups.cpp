// The lists of entry points, checked once against facts that do not come from them: the size and
// byte order of the OpenGL 1.1 and GLU 1.2 sets, and the orders written out below.

#include "OpenGL.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Each entry-point list is a macro that applies a macro given to it to every entry. These three
// turn an entry into a quoted name and a comma, so that a whole list expands into the braces of a
// vector; the comma left after the last name is allowed there. The result type and the parameters
// are dropped.
#define NAME_OF(Result, Name, Parameters) #Name,
// An alias entry has one argument more than a plain one: the name its address is looked up under.
// This macro keeps the variable's own name and the next one keeps the lookup name, so the same
// list can be read both ways.
#define NAME_OF_ALIAS(Result, Name, LookupName, Parameters) #Name,
#define LOOKUP_OF_ALIAS(Result, Name, LookupName, Parameters) #LookupName,

// The lists are expanded on these lines, which is why the helper macros can be undefined straight
// after them. The vectors are filled in before the tests run, and the tests just read them.
const std::vector<std::string> GL11Names = {QUENDRILGL_GL11_ENTRY_POINTS(NAME_OF)};
const std::vector<std::string> WGLNames = {QUENDRILGL_WGL_ENTRY_POINTS(NAME_OF, NAME_OF_ALIAS)};
// The same list as WGLNames with the alias macro exchanged. The two vectors therefore have the
// same length, and they can differ at the alias entries alone.
const std::vector<std::string> WGLLookups = {QUENDRILGL_WGL_ENTRY_POINTS(NAME_OF, LOOKUP_OF_ALIAS)};
const std::vector<std::string> GL12Names = {QUENDRILGL_GL12_ENTRY_POINTS(NAME_OF)};
const std::vector<std::string> GLUNames = {QUENDRILGL_GLU_ENTRY_POINTS(NAME_OF)};
const std::vector<std::string> PixelFormatNames = {QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(NAME_OF)};
const std::vector<std::string> ExtensionNames = {QUENDRILGL_EXTENSION_ENTRY_POINTS(NAME_OF)};

#undef LOOKUP_OF_ALIAS
#undef NAME_OF_ALIAS
#undef NAME_OF

// Compares each name with the one before it, starting at index 1 so that index - 1 exists. The
// comparison is strict, so a name written twice in a row fails as well. An empty list passes
// without a single comparison, so the callers check the size themselves.
void ExpectStrictByteOrder(const std::vector<std::string>& names) {
  for (std::size_t index = 1; index < names.size(); ++index) {
    // strcmp goes by byte values, where digits come before capitals and capitals before small
    // letters: glColor3b precedes glColorMask because '3' is 0x33 and 'M' is 0x4d. EXPECT lets the
    // loop go on, so one run reports every misplaced pair.
    EXPECT_LT(std::strcmp(names[index - 1].c_str(), names[index].c_str()), 0)
        << names[index - 1] << " before " << names[index];
  }
}

} // namespace

// The checks complete one another: the count notices a name dropped or added, the set notices one
// name standing in for another by repetition, and the order check notices a name put in the wrong
// place.
TEST(BindingGroups, OpenGL11IsTheWholeSetInByteOrder) {
  EXPECT_EQ(336u, GL11Names.size());
  EXPECT_EQ(GL11Names.size(), std::set<std::string>(GL11Names.begin(), GL11Names.end()).size());
  ExpectStrictByteOrder(GL11Names);
  // front() and back() are undefined on an empty vector, so the test has to stop here if the list
  // expanded to nothing.
  ASSERT_FALSE(GL11Names.empty());
  EXPECT_EQ("glAccum", GL11Names.front());
  EXPECT_EQ("glViewport", GL11Names.back());
}

// No set is needed here: if each name is strictly less than the next, no two names in the list can
// be equal.
TEST(BindingGroups, GLU12IsTheWholeSetInByteOrder) {
  EXPECT_EQ(51u, GLUNames.size());
  ExpectStrictByteOrder(GLUNames);
  ASSERT_FALSE(GLUNames.empty());
  EXPECT_EQ("gluBeginCurve", GLUNames.front());
  EXPECT_EQ("gluUnProject", GLUNames.back());
}

// These groups are not sorted, so their order is compared with a full copy. In the first one, for
// example, wglUseFontBitmapsW stands before the shorter wglUseFontBitmaps. Comparing vectors
// checks the length and each position, so a missing, added or swapped name fails.
TEST(BindingGroups, TheOtherGroupsKeepTheirWrittenOrder) {
  const std::vector<std::string> wgl = {"wglCopyContext",
                                        "wglCreateContext",
                                        "wglCreateLayerContext",
                                        "wglDeleteContext",
                                        "wglGetCurrentContext",
                                        "wglGetCurrentDC",
                                        "wglGetProcAddress",
                                        "wglMakeCurrent",
                                        "wglShareLists",
                                        "wglUseFontBitmapsA",
                                        "wglUseFontBitmapsW",
                                        "wglUseFontBitmaps",
                                        "wglUseFontOutlinesA",
                                        "wglUseFontOutlinesW",
                                        "wglUseFontOutlines",
                                        "wglDescribeLayerPlane",
                                        "wglSetLayerPaletteEntries",
                                        "wglGetLayerPaletteEntries",
                                        "wglRealizeLayerPalette",
                                        "wglSwapLayerBuffers"};
  EXPECT_EQ(wgl, WGLNames);
  // Lookup names equal variable names except for the two generic font functions, which are looked
  // up as their A forms. Counted from zero, wglUseFontBitmaps is at 11 and wglUseFontOutlines at
  // 14; a name inserted before them in the list above moves both indexes.
  std::vector<std::string> wglLookups = wgl;
  wglLookups[11] = "wglUseFontBitmapsA";
  wglLookups[14] = "wglUseFontOutlinesA";
  EXPECT_EQ(wglLookups, WGLLookups);

  const std::vector<std::string> gl12 = {"glDrawRangeElements",
                                         "glTexImage3D",
                                         "glBlendColor",
                                         "glBlendEquation",
                                         "glColorSubTable",
                                         "glCopyColorSubTable",
                                         "glColorTable",
                                         "glCopyColorTable",
                                         "glColorTableParameteriv",
                                         "glColorTableParameterfv",
                                         "glGetColorTable",
                                         "glGetColorTableParameteriv",
                                         "glGetColorTableParameterfv",
                                         "glConvolutionFilter1D",
                                         "glConvolutionFilter2D",
                                         "glCopyConvolutionFilter1D",
                                         "glCopyConvolutionFilter2D",
                                         "glGetConvolutionFilter",
                                         "glSeparableFilter2D",
                                         "glGetSeparableFilter",
                                         "glConvolutionParameteri",
                                         "glConvolutionParameteriv",
                                         "glConvolutionParameterf",
                                         "glConvolutionParameterfv",
                                         "glGetConvolutionParameteriv",
                                         "glGetConvolutionParameterfv",
                                         "glHistogram",
                                         "glResetHistogram",
                                         "glGetHistogram",
                                         "glGetHistogramParameteriv",
                                         "glGetHistogramParameterfv",
                                         "glMinmax",
                                         "glResetMinmax",
                                         "glGetMinmax",
                                         "glGetMinmaxParameteriv",
                                         "glGetMinmaxParameterfv"};
  EXPECT_EQ(gl12, GL12Names);

  // SetPixelFormat is the one name here without the wgl prefix.
  const std::vector<std::string> pixelFormat = {"wglSwapBuffers", "wglChoosePixelFormat",
                                                "wglGetPixelFormat", "SetPixelFormat",
                                                "wglDescribePixelFormat"};
  EXPECT_EQ(pixelFormat, PixelFormatNames);

  // The last three names begin with glu but belong to this group, not to the GLU one.
  const std::vector<std::string> extensions = {"glArrayElementEXT",
                                               "glDrawArraysEXT",
                                               "glVertexPointerEXT",
                                               "glNormalPointerEXT",
                                               "glColorPointerEXT",
                                               "glIndexPointerEXT",
                                               "glTexCoordPointerEXT",
                                               "glEdgeFlagPointerEXT",
                                               "glGetPointervEXT",
                                               "glArrayElementArrayEXT",
                                               "glAddSwapHintRectWIN",
                                               "glColorTableEXT",
                                               "glColorSubTableEXT",
                                               "glGetColorTableEXT",
                                               "glGetColorTableParameterivEXT",
                                               "glGetColorTableParameterfvEXT",
                                               "glLockArraysEXT",
                                               "glUnlockArraysEXT",
                                               "glCopyTexImage1DEXT",
                                               "glCopyTexSubImage1DEXT",
                                               "glCopyTexImage2DEXT",
                                               "glCopyTexSubImage2DEXT",
                                               "glCopyTexSubImage3DEXT",
                                               "glCullParameterfvEXT",
                                               "glCullParameterdvEXT",
                                               "glIndexFuncEXT",
                                               "glIndexMaterialEXT",
                                               "glPolygonOffsetEXT",
                                               "glTexSubImage1DEXT",
                                               "glTexSubImage2DEXT",
                                               "glTexSubImage3DEXT",
                                               "glGenTexturesEXT",
                                               "glDeleteTexturesEXT",
                                               "glBindTextureEXT",
                                               "glPrioritizeTexturesEXT",
                                               "glAreTexturesResidentEXT",
                                               "glIsTextureEXT",
                                               "gluNurbsCallbackDataEXT",
                                               "gluNewNurbsTessellatorEXT",
                                               "gluDeleteNurbsTessellatorEXT"};
  EXPECT_EQ(extensions, ExtensionNames);
}

// WGLLookups is left out on purpose: its alias entries repeat wglUseFontBitmapsA and
// wglUseFontOutlinesA, which would count as duplicates.
TEST(BindingGroups, NoNameIsInTwoGroups) {
  std::set<std::string> all;
  std::size_t count = 0;
  // The braces hold pointers, so the six vectors are not copied.
  for (const auto* group :
       {&GL11Names, &WGLNames, &GL12Names, &GLUNames, &PixelFormatNames, &ExtensionNames}) {
    // The set drops repeats while the count adds full sizes, so the two agree at the end just when
    // no name occurs twice, within a group or across groups.
    all.insert(group->begin(), group->end());
    count += group->size();
  }
  // 336 + 20 + 36 + 51 + 5 + 40 = 488, in the order of the loop. A group that grows or shrinks
  // fails here even if its names stay unique.
  EXPECT_EQ(488u, count);
  EXPECT_EQ(count, all.size());
}
