// Creating, activating and releasing rendering contexts, and the implementation properties read
// on the way, against the fake GL with a SetPixelFormat of its own (so that gdi32 never touches
// the test's device contexts) and the fake GLU.

#include "BindingTestFlags.h"
#include "BindingTestSupport.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

using namespace OpenGL;

namespace {

using BindingContexts = BindingCase;

// A made-up value that only ever goes to the fakes. It is positive as a signed number, which
// matters because null and negative handles are treated as failures, and it lies below the handles
// counted up from 0x100000 in the thousand-context test.
HGLRC const MadeUpContext = reinterpret_cast<HGLRC>(0x5a5a0);

// The scenario has to be chosen before the load that uses it. Tests assert the result, since what
// follows calls through the loaded pointers. After UnloadGLLibraries it can be called again for a
// fresh load.
bool LoadFakePair() {
  UseScenario("pair-own-setpixelformat");
  return LoadGLLibraries();
}

// Every field, so that a difference names the field.
std::string RecordText(const PIXELFORMATDESCRIPTOR& record) {
  // Both sides of a comparison go through this text, so one mismatch shows the whole record. The
  // size and version print in hex along with the flags: an nSize of 40 reads as 28.
  std::ostringstream text;
  text << std::hex << "nSize " << record.nSize << " nVersion " << record.nVersion << " dwFlags "
       << record.dwFlags << std::dec;
  const std::pair<const char*, BYTE> bytes[] = {{"iPixelType", record.iPixelType},
                                                {"cColorBits", record.cColorBits},
                                                {"cRedBits", record.cRedBits},
                                                {"cRedShift", record.cRedShift},
                                                {"cGreenBits", record.cGreenBits},
                                                {"cGreenShift", record.cGreenShift},
                                                {"cBlueBits", record.cBlueBits},
                                                {"cBlueShift", record.cBlueShift},
                                                {"cAlphaBits", record.cAlphaBits},
                                                {"cAlphaShift", record.cAlphaShift},
                                                {"cAccumBits", record.cAccumBits},
                                                {"cAccumRedBits", record.cAccumRedBits},
                                                {"cAccumGreenBits", record.cAccumGreenBits},
                                                {"cAccumBlueBits", record.cAccumBlueBits},
                                                {"cAccumAlphaBits", record.cAccumAlphaBits},
                                                {"cDepthBits", record.cDepthBits},
                                                {"cStencilBits", record.cStencilBits},
                                                {"cAuxBuffers", record.cAuxBuffers},
                                                {"iLayerType", record.iLayerType},
                                                {"bReserved", record.bReserved}};
  for (const auto& [name, value] : bytes) {
    // Without the cast a BYTE would stream as a character, and a field of zero would put a NUL
    // into the text.
    text << ' ' << name << ' ' << static_cast<int>(value);
  }
  text << " dwLayerMask " << record.dwLayerMask << " dwVisibleMask " << record.dwVisibleMask
       << " dwDamageMask " << record.dwDamageMask;
  return text.str();
}

// Builds a bitmap format whose channels lie at given bit positions of the palette index. For 3-3-2
// that is red 3 bits at shift 0, green 3 at shift 3 and blue 2 at shift 6. Fields not set stay
// zero, and PFD_NEED_PALETTE comes in through flags so that a case can leave it out.
PIXELFORMATDESCRIPTOR PaletteFormat(DWORD flags, BYTE colorBits, BYTE redBits, BYTE redShift,
                                    BYTE greenBits, BYTE greenShift, BYTE blueBits,
                                    BYTE blueShift) {
  PIXELFORMATDESCRIPTOR format = {};
  format.nSize = sizeof(format);
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | flags;
  format.cColorBits = colorBits;
  format.cRedBits = redBits;
  format.cRedShift = redShift;
  format.cGreenBits = greenBits;
  format.cGreenShift = greenShift;
  format.cBlueBits = blueBits;
  format.cBlueShift = blueShift;
  return format;
}

std::vector<PALETTEENTRY> SelectedPaletteEntries(HDC dc) {
  HPALETTE palette = static_cast<HPALETTE>(GetCurrentObject(dc, OBJ_PAL));
  // For a palette GetObjectA writes just a WORD, the number of entries. Starting at zero means a
  // failed call yields an empty list, which the callers' size checks then report.
  WORD count = 0;
  GetObjectA(palette, sizeof(count), &count);
  std::vector<PALETTEENTRY> entries(count);
  // An EXPECT, because the ASSERT macros return without a value and so cannot stand in a function
  // that returns one.
  EXPECT_EQ(count, GetPaletteEntries(palette, 0, count, entries.data()));
  return entries;
}

// The layer leaves its palette selected for good; the test takes it back.
void DropSelectedPalette(HDC dc) {
  HGDIOBJ palette = GetCurrentObject(dc, OBJ_PAL);
  HGDIOBJ stock = GetStockObject(DEFAULT_PALETTE);
  // The stock palette goes in first, because a GDI object should be out of its device context
  // before it is deleted.
  SelectPalette(dc, static_cast<HPALETTE>(stock), FALSE);
  // A format that needs no palette leaves the stock one selected, and that one is not the test's
  // to delete.
  if (palette != stock) {
    DeleteObject(palette);
  }
}

// The calls of one implementation query, in order: the version from GL and then GLU, then the
// extensions from GL and then GLU. The numbers are GL_VERSION, GLU_VERSION, GL_EXTENSIONS and
// GLU_EXTENSIONS. Without gluGetString the two GLU calls drop out and the GL calls keep their
// order.
std::vector<std::string> QueryCalls(bool gluPresent) {
  if (!gluPresent) {
    return {"glGetString 0x1f02", "glGetString 0x1f03"};
  }
  return {"glGetString 0x1f02", "gluGetString 0x189c0", "glGetString 0x1f03",
          "gluGetString 0x189c1"};
}

// The calls of a context creation up to the context itself. The order is part of the expectation:
// the format must be set on the device context before wglCreateContext, and the format chosen is
// the one set and described. The 40 is the size of PIXELFORMATDESCRIPTOR.
std::vector<std::string> FormatCalls(HDC dc, int format) {
  const std::string dcText = FixtureHandle(dc);
  return {"wglChoosePixelFormat " + dcText, "SetPixelFormat " + dcText + " " + FixtureInt(format),
          "wglDescribePixelFormat " + dcText + " " + FixtureInt(format) + " 40",
          "wglCreateContext " + dcText};
}

// The first list is taken by value, so it can be extended without changing the caller's, and calls
// can be nested.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

} // namespace

// The flags are sums of PFD bits: double buffer 1, stereo 2, window 4, bitmap 8, GDI 0x10, OpenGL
// 0x20. A window with double buffering, GDI and stereo gives 1 + 2 + 4 + 0x10 + 0x20 = 0x37.
// Memory and metafile device contexts both ask for bitmap drawing instead of window drawing, so
// double buffering alone gives 1 + 8 + 0x20 = 0x29.
TEST_F(BindingContexts, TheRequestFollowsTheOptionsAndTheKindOfDeviceContext) {
  ASSERT_TRUE(LoadFakePair());
  // The device context, the arguments of CreateGLContext, and the dwFlags requested.
  const std::tuple<const char*, HDC (*)(), ContextOption, BYTE, BYTE, DWORD> cases[] = {
      {"window", OpenWindowDC, DoubleBuffered, 0, 0, 0x25},
      {"window", OpenWindowDC, DoubleBuffered, 24, 8, 0x25},
      {"window", OpenWindowDC, NoContextOptions, 0, 0, 0x24},
      {"window", OpenWindowDC, {}, 0, 0, 0x24},
      {"window", OpenWindowDC, DoubleBuffered | SupportGDI | Stereo, 16, 1, 0x37},
      {"window", OpenWindowDC, Stereo, 32, 0, 0x26},
      {"memory", OpenMemoryDC, DoubleBuffered, 0, 0, 0x29},
      {"memory", OpenMemoryDC, SupportGDI, 8, 0, 0x38},
      {"metafile", OpenMetafileDC, DoubleBuffered, 0, 0, 0x29},
      {"enhanced metafile", OpenEnhancedMetafileDC, NoContextOptions, 4, 2, 0x28},
  };
  for (const auto& [kind, open, options, colorBits, stencilBits, flags] : cases) {
    SCOPED_TRACE(std::string(kind) + " DC, dwFlags " + FixtureHex(flags));
    HDC dc = open();
    ASSERT_NE(nullptr, dc);
    // Fields not named below are expected to be zero, and the text comparison covers them too. The
    // depth is 32 in each case, whatever the arguments.
    PIXELFORMATDESCRIPTOR expected = {};
    expected.nSize = 40;
    expected.nVersion = 1;
    expected.dwFlags = flags;
    expected.cColorBits = colorBits;
    expected.cDepthBits = 32;
    expected.cStencilBits = stencilBits;
    // The result is ignored: the test is about the request the fake received, not the context.
    CreateGLContext(dc, options, colorBits, stencilBits);
    EXPECT_EQ(RecordText(expected), RecordText(FakeLastRequest()));
    CloseTestDC(dc);
  }
}

TEST_F(BindingContexts, OnlyTheFirstContextAfterALoadQueriesTheImplementation) {
  ASSERT_TRUE(LoadFakePair());
  HDC dc = OpenMemoryDC();
  SetFakeContextResult(MadeUpContext);
  SetFakeChosenFormat(9);
  SetFakeString(GL_VERSION, "1.2.1 Fake");
  SetFakeString(GL_EXTENSIONS, "GL_EXT_abgr GL_WIN_swap_hint");
  SetFakeGluString(GLU_VERSION, "1.2.2.0 Fake");
  SetFakeGluString(GLU_EXTENSIONS, "GLU_EXT_nurbs_tessellator");
  SetEveryFlag(false);
  // A stale flag, set although the extension text lacks the name. The query has to clear it, or it
  // would turn up in ExtensionsFlagged below.
  GL_EXT_bgra = true;
  ClearFixtureCalls();

  EXPECT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, 0, 0));
  const std::string current =
      "wglMakeCurrent " + FixtureHandle(dc) + " " + FixtureHandle(MadeUpContext);
  // The query needs a current context, so the new one is made current after its creation, read,
  // and released again. The whole log is compared, so an extra call or a changed order fails.
  EXPECT_EQ(Joined(Joined(FormatCalls(dc, 9), Joined({current}, QueryCalls(true))),
                   {"wglMakeCurrent 0x0 0x0"}),
            FixtureCalls());
  EXPECT_FALSE(FirstContextPending);
  EXPECT_EQ(std::vector<bool>(5, true), VersionFlagValues());
  const std::set<std::string> flagged = {"GL_EXT_abgr", "GL_WIN_swap_hint",
                                         "GLU_EXT_nurbs_tessellator"};
  EXPECT_EQ(flagged, ExtensionsFlagged());
  EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext()) << "the first context must leave none current";

  // The texts now differ from those recorded. A second query would lower the version flags and
  // replace the extension set, so the unchanged values below show that nothing was read again.
  SetFakeString(GL_VERSION, "1.0");
  SetFakeString(GL_EXTENSIONS, "GL_EXT_bgra");
  ClearFixtureCalls();
  EXPECT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, 0, 0));
  // Just the four creation calls: with no query due, the context is not made current at all.
  EXPECT_EQ(FormatCalls(dc, 9), FixtureCalls());
  EXPECT_EQ(std::vector<bool>(5, true), VersionFlagValues());
  EXPECT_EQ(flagged, ExtensionsFlagged());
  CloseTestDC(dc);
}

// Zero is how wglChoosePixelFormat reports failure. The layer does not stop there: it sets and
// describes format 0 and returns whatever context the driver gives.
TEST_F(BindingContexts, AFormatOfZeroIsPassedOnAndTheContextStillReturned) {
  ASSERT_TRUE(LoadFakePair());
  HDC dc = OpenMemoryDC();
  SetFakeChosenFormat(0);
  SetFakeContextResult(MadeUpContext);
  ClearFixtureCalls();
  EXPECT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, 0, 0));
  const std::vector<std::string> calls = FixtureCalls();
  // Guards the begin() + 4 below, which would run past the end of a shorter log. Calls after the
  // first four are left out of the comparison.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(FormatCalls(dc, 0), std::vector<std::string>(calls.begin(), calls.begin() + 4));
  CloseTestDC(dc);
}

TEST_F(BindingContexts, AFailedContextLeavesTheQueryForTheNextThatSucceeds) {
  ASSERT_TRUE(LoadFakePair());
  HDC dc = OpenMemoryDC();
  SetFakeChosenFormat(2);
  // Null and negative handles both count as failures, and either comes back to the caller
  // unchanged. The log must end at wglCreateContext, and the query stays pending for a later
  // context.
  for (HGLRC failed : {HGLRC(nullptr), reinterpret_cast<HGLRC>(INT_PTR(-5))}) {
    SCOPED_TRACE(FixtureHandle(failed));
    SetFakeContextResult(failed);
    ClearFixtureCalls();
    EXPECT_EQ(failed, CreateGLContext(dc, DoubleBuffered, 0, 0));
    EXPECT_EQ(FormatCalls(dc, 2), FixtureCalls());
    EXPECT_TRUE(FirstContextPending);
  }
  SetFakeContextResult(MadeUpContext);
  ClearFixtureCalls();
  EXPECT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, 0, 0));
  // One call makes the context current and one releases it; the two glGetString calls read the
  // version and the extensions.
  EXPECT_EQ(2u, FixtureCallsNamed("wglMakeCurrent").size());
  EXPECT_EQ(2u, FixtureCallsNamed("glGetString").size());
  EXPECT_FALSE(FirstContextPending);
  CloseTestDC(dc);
}

TEST_F(BindingContexts, AFailingCallOfTheDriverIsAnsweredAsItShouldBe) {
  ASSERT_TRUE(LoadFakePair());
  HDC dc = OpenMemoryDC();
  SetFakeContextResult(MadeUpContext);
  SetFakeChosenFormat(6);
  SetFakeString(GL_VERSION, "1.2");
  const std::string current =
      "wglMakeCurrent " + FixtureHandle(dc) + " " + FixtureHandle(MadeUpContext);
  // The call that fails; the context then returned; whether the properties are recorded from it.
  // NOTE: the pixel format's choice and setting are passed on unexamined.
  const std::tuple<const char*, HGLRC, bool> cases[] = {
      {"wglChoosePixelFormat", MadeUpContext, true},
      {"SetPixelFormat", MadeUpContext, true},
      {"wglCreateContext", nullptr, false},
      {"wglMakeCurrent", MadeUpContext, false},
  };
  for (const auto& [failing, context, recorded] : cases) {
    SCOPED_TRACE(failing);
    // Each case starts from a fresh load, so that the first-context query is due again even after
    // a case that recorded the properties. The device context stays open throughout.
    UnloadGLLibraries();
    ASSERT_TRUE(LoadFakePair());
    SetFakeContextResult(MadeUpContext);
    SetFakeChosenFormat(6);
    SetFakeString(GL_VERSION, "1.2");
    SetFakeFailingCall(failing, ERROR_INVALID_PIXEL_FORMAT);
    SetEveryFlag(false);
    ClearFixtureCalls();
    EXPECT_EQ(context, CreateGLContext(dc, DoubleBuffered, 0, 0));
    EXPECT_EQ(!recorded, FirstContextPending);
    EXPECT_EQ(recorded ? std::vector<bool>(5, true) : std::vector<bool>(5, false),
              VersionFlagValues());
    // One query calls glGetString twice, so half the count is the number of queries.
    EXPECT_EQ(recorded ? 1u : 0u, FixtureCallsNamed("glGetString").size() / 2);
    const std::vector<std::string> activations = {current, "wglMakeCurrent 0x0 0x0"};
    // Whenever there is a context, activation is tried and then released, even if wglMakeCurrent
    // fails. Without a context neither call is made.
    EXPECT_EQ(context ? activations : std::vector<std::string>{},
              FixtureCallsNamed("wglMakeCurrent"));
    EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext());
  }
  CloseTestDC(dc);
}

// A failed activation must leave no trace in LastPixelFormat. If 7 were stored, the later
// activation would see an unchanged format and skip resolving, leaving the extension pointers
// null.
TEST_F(BindingContexts, AFailedActivationIsRecordedNowhereAndTheNextOneIsAskedAgain) {
  ASSERT_TRUE(LoadFakePair());
  HDC dc = OpenMemoryDC();
  SetFakeChosenFormat(7);
  SetFakeContextResult(MadeUpContext);
  SetFakeString(GL_VERSION, "1.2");
  SetEveryFlag(false);
  SetFakeFailingCall("wglMakeCurrent", ERROR_INVALID_HANDLE);
  // The context is returned although it could not be made current; only its query is put off.
  ASSERT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, 0, 0));
  ClearFixtureCalls();
  ActivateGLContext(dc, MadeUpContext);
  EXPECT_EQ(0, LastPixelFormat);
  EXPECT_EQ(std::vector<std::string>{}, FixtureCallsNamed("wglGetProcAddress"));
  EXPECT_EQ(nullptr, glArrayElementEXT);
  EXPECT_TRUE(FirstContextPending);
  EXPECT_FALSE(GLVersion_1_1);

  // Once the driver makes contexts current, the next context records and the next activation
  // resolves.
  SetFakeFailingCall("wglMakeCurrent", 0);
  ASSERT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, 0, 0));
  EXPECT_FALSE(FirstContextPending);
  EXPECT_EQ(std::vector<bool>(5, true), VersionFlagValues());
  ActivateGLContext(dc, MadeUpContext);
  EXPECT_EQ(7, LastPixelFormat);
  // The fake's address depends on both the name and the pixel format, so this shows that the
  // pointer was resolved for format 7.
  EXPECT_EQ(FakeProcAddress("glArrayElementEXT", 7), reinterpret_cast<INT_PTR>(glArrayElementEXT));
  DeactivateGLContext();
  CloseTestDC(dc);
}

TEST_F(BindingContexts, APaletteFormatGetsItsPaletteSelected) {
  ASSERT_TRUE(LoadFakePair());
  SetFakeContextResult(MadeUpContext);
  const std::vector<int> bits1 = {0, 255};
  const std::vector<int> bits2 = {0, 85, 170, 255};
  // Level i of a channel with n bits is i * 255 / (2^n - 1), rounded down. With three bits, level
  // 2 is 510 / 7 = 72.86, hence 72, and level 7 is exactly 255.
  const std::vector<int> bits3 = {0, 36, 72, 109, 145, 182, 218, 255};
  // A channel without bits has this single level, so the modulo below gives 0 for each index.
  const std::vector<int> noBits = {0};
  // The chosen format, the palette's entry count (0: none, the stock palette stays), and the
  // values of the red, green and blue channels by the channel's own number in the entry index.
  const std::tuple<const char*, PIXELFORMATDESCRIPTOR, WORD, std::vector<int>, std::vector<int>,
                   std::vector<int>>
      cases[] = {
          {"3-3-2", PaletteFormat(PFD_NEED_PALETTE, 8, 3, 0, 3, 3, 2, 6), 256, bits3, bits3, bits2},
          {"3-0-2", PaletteFormat(PFD_NEED_PALETTE, 8, 3, 0, 0, 3, 2, 6), 256, bits3, noBits,
           bits2},
          {"1-2-1", PaletteFormat(PFD_NEED_PALETTE, 4, 1, 0, 2, 1, 1, 3), 16, bits1, bits2, bits1},
          {"16 colour bits", PaletteFormat(PFD_NEED_PALETTE, 16, 5, 0, 6, 5, 5, 11), 0, {}, {}, {}},
          {"no palette needed", PaletteFormat(0, 8, 3, 0, 3, 3, 2, 6), 0, {}, {}, {}},
      };
  for (const auto& [name, format, count, red, green, blue] : cases) {
    SCOPED_TRACE(name);
    HDC dc = OpenMemoryDC();
    SetFakeChosenFormat(4);
    SetFakeDescription(4, format);
    EXPECT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, format.cColorBits, 0));
    // The log is cleared just after this in each round, so the count covers the current round
    // alone.
    EXPECT_EQ(1u, FixtureCallsNamed("wglCreateContext").size());
    ClearFixtureCalls();
    // No palette is made if the format does not ask for one, nor for 16 colour bits, even with
    // PFD_NEED_PALETTE set.
    if (count == 0) {
      EXPECT_EQ(GetStockObject(DEFAULT_PALETTE), GetCurrentObject(dc, OBJ_PAL));
    } else {
      const std::vector<PALETTEENTRY> entries = SelectedPaletteEntries(dc);
      ASSERT_EQ(count, entries.size());
      for (unsigned index = 0; index < count; ++index) {
        const PALETTEENTRY& entry = entries[index];
        // Each channel's number is cut out of the index by its shift and the count of its levels.
        // For 3-3-2, index 71 gives red 71 % 8 = 7, so 255; green (71 >> 3) % 8 = 0, so 0; blue
        // (71 >> 6) % 4 = 1, so 85.
        const int expected[] = {red[(index >> format.cRedShift) % red.size()],
                                green[(index >> format.cGreenShift) % green.size()],
                                blue[(index >> format.cBlueShift) % blue.size()], 0};
        const int actual[] = {entry.peRed, entry.peGreen, entry.peBlue, entry.peFlags};
        EXPECT_EQ(std::vector<int>(expected, expected + 4), std::vector<int>(actual, actual + 4))
            << "entry " << index;
      }
    }
    DropSelectedPalette(dc);
    CloseTestDC(dc);
  }
}

// Palettes are GDI objects and would pile up if each context on the same device context left one
// behind. The test follows a palette through its life: a thousand contexts, their destruction, and
// an unload with a context still undestroyed.
TEST_F(BindingContexts, ContextsOnAPaletteFormatLeaveAtMostOnePalette) {
  ASSERT_TRUE(LoadFakePair());
  HDC dc = OpenMemoryDC();
  SetFakeChosenFormat(4);
  SetFakeDescription(4, PaletteFormat(PFD_NEED_PALETTE, 8, 3, 0, 3, 3, 2, 6));
  const HGDIOBJ stock = GetStockObject(DEFAULT_PALETTE);
  std::vector<HGLRC> contexts;
  std::set<HGDIOBJ> palettes;
  for (INT_PTR round = 0; round < 1000; ++round) {
    // Each context gets its own handle, 16 apart, so the layer can tell them apart when they are
    // destroyed.
    contexts.push_back(reinterpret_cast<HGLRC>(0x100000 + round * 0x10));
    SetFakeContextResult(contexts.back());
    ASSERT_EQ(contexts.back(), CreateGLContext(dc, DoubleBuffered, 8, 0));
    // A set, so a palette that stays in place over many contexts is counted once.
    palettes.insert(GetCurrentObject(dc, OBJ_PAL));
  }
  const auto livePalettes = [&palettes] {
    // GetObjectType returns 0 for a deleted handle, so this counts the palettes that still exist
    // among those seen.
    return std::count_if(palettes.begin(), palettes.end(),
                         [](HGDIOBJ palette) { return GetObjectType(palette) == OBJ_PAL; });
  };
  EXPECT_EQ(1, livePalettes());
  const HGDIOBJ selected = GetCurrentObject(dc, OBJ_PAL);
  EXPECT_NE(stock, selected);
  EXPECT_EQ(OBJ_PAL, GetObjectType(selected));

  // Kept while any context made there is left, deselected and deleted with the last.
  for (std::size_t index = 0; index + 1 < contexts.size(); ++index) {
    // The loop stops one short of the end, leaving a single context to hold the palette.
    DestroyGLContext(contexts[index]);
  }
  EXPECT_EQ(selected, GetCurrentObject(dc, OBJ_PAL));
  EXPECT_EQ(1, livePalettes());
  // Destroying the last context puts the stock palette back and deletes the layer's own.
  DestroyGLContext(contexts.back());
  EXPECT_EQ(stock, GetCurrentObject(dc, OBJ_PAL));
  EXPECT_EQ(0, livePalettes());

  // One that no context is destroyed for goes at unload.
  SetFakeContextResult(MadeUpContext);
  ASSERT_EQ(MadeUpContext, CreateGLContext(dc, DoubleBuffered, 8, 0));
  const HGDIOBJ last = GetCurrentObject(dc, OBJ_PAL);
  ASSERT_EQ(OBJ_PAL, GetObjectType(last));
  UnloadGLLibraries();
  EXPECT_EQ(stock, GetCurrentObject(dc, OBJ_PAL));
  // Zero means that the handle no longer names an object: the palette was deleted, not merely
  // deselected.
  EXPECT_EQ(0u, GetObjectType(last));
  CloseTestDC(dc);
}

// The values are written out here rather than derived from shifts, as a check independent of the
// general palette test. Index 7 is full red, 8 the first step of green, 64 the first step of blue,
// and 255 all three at full.
TEST_F(BindingContexts, The332PaletteHasTheEntriesOfItsRecord) {
  ASSERT_TRUE(LoadFakePair());
  HDC dc = OpenMemoryDC();
  SetFakeChosenFormat(4);
  SetFakeDescription(4, PaletteFormat(PFD_NEED_PALETTE, 8, 3, 0, 3, 3, 2, 6));
  CreateGLContext(dc, DoubleBuffered, 8, 0);
  const std::vector<PALETTEENTRY> entries = SelectedPaletteEntries(dc);
  // An ASSERT, since the indexes below reach up to 255.
  ASSERT_EQ(256u, entries.size());
  const std::tuple<unsigned, int, int, int> expected[] = {
      {0, 0, 0, 0},   {1, 36, 0, 0},    {7, 255, 0, 0},      {8, 0, 36, 0},
      {64, 0, 0, 85}, {71, 255, 0, 85}, {255, 255, 255, 255}};
  for (const auto& [index, red, green, blue] : expected) {
    EXPECT_EQ(red, entries[index].peRed) << "entry " << index;
    EXPECT_EQ(green, entries[index].peGreen) << "entry " << index;
    EXPECT_EQ(blue, entries[index].peBlue) << "entry " << index;
    EXPECT_EQ(0, entries[index].peFlags) << "entry " << index;
  }
  DropSelectedPalette(dc);
  CloseTestDC(dc);
}

// What counts is the pixel format, not the device context or the context handle, which is the same
// in all steps. Just the last format is remembered, so going from 3 to 5 and back to 3 resolves
// again. A device context without a format reports 0, which is treated like any other value: the
// first such step resolves and the second does not.
TEST_F(BindingContexts, ExtensionsAreResolvedAgainOnlyWhenThePixelFormatChanges) {
  ASSERT_TRUE(LoadFakePair());
  HDC first = OpenMemoryDC();
  HDC second = OpenMemoryDC();
  HDC withoutFormat = OpenMemoryDC();
  SetFakePixelFormatOf(first, 3);
  SetFakePixelFormatOf(second, 5);
  // The device context activated, its pixel format, and whether the table is resolved again.
  const std::tuple<HDC, int, bool> steps[] = {
      {first, 3, true},         {first, 3, false},         {second, 5, true},
      {first, 3, true},         {second, 5, true},         {second, 5, false},
      {withoutFormat, 0, true}, {withoutFormat, 0, false}, {first, 3, true},
  };
  int step = 0;
  for (const auto& [dc, format, resolves] : steps) {
    SCOPED_TRACE("step " + std::to_string(++step));
    ClearFixtureCalls();
    ActivateGLContext(dc, MadeUpContext);
    // The format is read before the activation, and the entry points are resolved after it,
    // because wglGetProcAddress needs a current context.
    std::vector<std::string> expected = {"wglGetPixelFormat " + FixtureHandle(dc),
                                         "wglMakeCurrent " + FixtureHandle(dc) + " " +
                                             FixtureHandle(MadeUpContext)};
    if (resolves) {
      // The log is compared as a whole, so ExtensionEntryPoints must list the names in the order
      // in which the layer resolves them.
      for (const auto& [name, address] : ExtensionEntryPoints()) {
        expected.push_back("wglGetProcAddress " + name + " " + FixtureInt(format));
      }
    }
    EXPECT_EQ(expected, FixtureCalls());
    EXPECT_EQ(format, LastPixelFormat);
    // Checked in steps without resolving too: the pointers kept from before must still belong to
    // the current format.
    for (const auto& [name, address] : ExtensionEntryPoints()) {
      EXPECT_EQ(FakeProcAddress(name.c_str(), format), reinterpret_cast<INT_PTR>(address)) << name;
    }
  }
  // Were the list empty, the loops above would compare nothing, so its size is checked as well.
  EXPECT_EQ(40u, ExtensionEntryPoints().size());
  for (HDC dc : {first, second, withoutFormat}) {
    CloseTestDC(dc);
  }
}

TEST_F(BindingContexts, DeactivateAndDestroyCallOnlyWhatTheyMust) {
  ASSERT_TRUE(LoadFakePair());
  // Null and negative handles, the values a failed creation returns, can be destroyed without
  // reaching the driver. An empty list of calls demands exactly that.
  const std::tuple<const char*, std::function<void()>, std::vector<std::string>> cases[] = {
      {"destroy 0", [] { DestroyGLContext(nullptr); }, {}},
      {"destroy a negative handle",
       [] { DestroyGLContext(reinterpret_cast<HGLRC>(INT_PTR(-2))); },
       {}},
      {"destroy a context",
       [] { DestroyGLContext(MadeUpContext); },
       {"wglDeleteContext " + FixtureHandle(MadeUpContext)}},
      {"deactivate", [] { DeactivateGLContext(); }, {"wglMakeCurrent 0x0 0x0"}},
  };
  for (const auto& [name, operation, calls] : cases) {
    SCOPED_TRACE(name);
    ClearFixtureCalls();
    operation();
    EXPECT_EQ(calls, FixtureCalls());
  }
}

TEST_F(BindingContexts, TheQueryReadsTheLibrariesTextsAndTakesNullForEmpty) {
  ASSERT_TRUE(LoadFakePair());
  // The loop sets the pointer to null for the case without gluGetString, so the loaded one is kept
  // here to be put back for the others.
  const gluGetStringProc gluGetStringLoaded = gluGetString;
  ASSERT_NE(nullptr, gluGetStringLoaded);
  // The four texts (null: the library answers null), whether gluGetString is there, the
  // version flags, and the extension flags then set.
  const std::tuple<const char*, const char*, const char*, const char*, bool, std::vector<bool>,
                   std::set<std::string>>
      cases[] = {
          {"4.5 (Compatibility Profile) Mesa 22.3.6",
           "GL_EXT_bgra GL_EXT_texture3D",
           "1.2.2.0 Microsoft Corporation",
           "GLU_EXT_nurbs_tessellator",
           true,
           {true, true, true, true, true},
           {"GL_EXT_bgra", "GL_EXT_texture3D", "GLU_EXT_nurbs_tessellator"}},
          {nullptr,
           "GL_EXT_bgra",
           "1.2",
           "",
           true,
           {true, false, false, true, true},
           {"GL_EXT_bgra"}},
          {"1.1",
           nullptr,
           "1.2",
           "GLU_EXT_TEXTURE",
           true,
           {true, true, false, true, true},
           {"GLU_EXT_TEXTURE"}},
          {"2.0",
           "",
           nullptr,
           "GLU_EXT_TEXTURE",
           true,
           {true, true, true, true, false},
           {"GLU_EXT_TEXTURE"}},
          {"1.0",
           "GL_EXT_abgr",
           "1.2",
           nullptr,
           true,
           {true, false, false, true, true},
           {"GL_EXT_abgr"}},
          {"1.2",
           "GL_EXT_abgr",
           "1.2",
           "GLU_EXT_TEXTURE",
           false,
           {true, true, true, false, false},
           {"GL_EXT_abgr"}},
      };
  // The version flags are three for GL followed by two for GLU. A null GL version still leaves the
  // 1.0 flag set, and a null GLU version the first GLU flag, while 2.0 and 4.5 count as at least
  // 1.2. With gluGetString absent both GLU flags are false, and the GLU extension the fake would
  // offer is not flagged.
  for (const auto& [glVersion, glExtensions, gluVersion, gluExtensions, gluPresent, versions,
                    flagged] : cases) {
    SCOPED_TRACE(glVersion ? glVersion : "(null)");
    SetFakeString(GL_VERSION, glVersion);
    SetFakeString(GL_EXTENSIONS, glExtensions);
    SetFakeGluString(GLU_VERSION, gluVersion);
    SetFakeGluString(GLU_EXTENSIONS, gluExtensions);
    gluGetString = gluPresent ? gluGetStringLoaded : nullptr;
    // Starting with everything set shows that the query clears what the texts do not name.
    SetEveryFlag(true);
    // The 1.0 flag is expected true in each case, so it starts false; otherwise a query that never
    // set it would go unnoticed.
    GLVersion_1_0 = false;
    ClearFixtureCalls();
    QueryImplementationProperties();
    EXPECT_EQ(QueryCalls(gluPresent), FixtureCalls());
    EXPECT_EQ(versions, VersionFlagValues());
    EXPECT_EQ(flagged, ExtensionsFlagged());
  }
}
