// The layer's loading on Linux: which files it takes and in what order, what it says of those it
// refuses, the lookup's rule and the unload, on the fakes beside this program and on the system's
// Mesa (the copy of this program that has no library beside it).
// NOTE: before OpenGL.h, whose Xlib defines None, Bool and other names GoogleTest uses.
#include <gtest/gtest.h>

#include "OpenGL.h"
#include "LinuxShared.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace OpenGL;
using OpenGL::Internal::LibraryFileCount;

// Names the tests may set to steer the fakes. TearDown and the end of each LoadCase unset the
// whole list, so a variable a test sets without listing it here must be unset by that test itself,
// or it carries over into the next test of the same process.
const char* const FakeVariables[] = {
    "FAKE_LIBGL_MISSING",    "FAKE_LIBGLU_MISSING", "FAKE_LIBEGL_MISSING", "FAKE_GLX_PROC_ADDRESS",
    "FAKE_EGL_PROC_ADDRESS", "FAKE_EGL_CURRENT",    "FAKE_GL_VERSION",     "FAKE_GL_EXTENSIONS"};

// A text as long as an ELF header, so that the loader reads it as one and refuses it.
const char* const NotALibrary =
    "This file is named like a library but is a text of more than sixty-four bytes.\n";

// The reason text is dropped: a failure shows as an empty string, which SetUp asserts against.
// Callers append file names straight to the result, so it has to end in a slash.
std::string ThisFolder() {
  std::string reason;
  return Internal::ProgramFolder(reason);
}

// The file a function of a loaded library comes from.
std::string FileOf(GLProc function) {
  // dladdr finds the loaded object that holds the address and gives the path it was loaded by,
  // which tells two copies of the same fake apart. A null function gives the empty string, so "no
  // file" and "no function" read alike to the callers.
  Dl_info info{};
  if (!function || !dladdr(reinterpret_cast<void*>(function), &info) || !info.dli_fname) {
    return std::string();
  }
  return info.dli_fname;
}

// The GL, GLX, GLU and EGL variables have different function types; the cast to GLProc lets one
// helper take them all.
template <typename Function>
std::string FileOfFunction(Function function) {
  return FileOf(reinterpret_cast<GLProc>(function));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Returns void because ASSERT_TRUE needs it, and a failure here leaves only this function, not the
// caller. A missing source fails the check, and so does an empty one, since streaming an empty
// buffer sets the output's fail bit.
void Copy(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  ASSERT_TRUE(in && out) << from << " to " << to;
}

// Every variable of the layer's tables: the names of those that are not null.
std::vector<std::string> SetVariables() {
  // The entry point lists call the macro once for each function, and only the name is used: every
  // entry becomes one test of its variable. An empty result therefore means that every variable of
  // the five lists is null, which is how the tests check a failed load and an unload.
  std::vector<std::string> set;
#define NOTE_SET(Result, Name, Parameters)                                                         \
  if (OpenGL::Name) {                                                                              \
    set.push_back(#Name);                                                                          \
  }
  QUENDRILGL_GL11_ENTRY_POINTS(NOTE_SET)
  QUENDRILGL_GL12_ENTRY_POINTS(NOTE_SET)
  QUENDRILGL_GLU_ENTRY_POINTS(NOTE_SET)
  QUENDRILGL_GLX_ENTRY_POINTS(NOTE_SET)
  QUENDRILGL_EGL_ENTRY_POINTS(NOTE_SET)
#undef NOTE_SET
  return set;
}

// Each test gets its own folder under /tmp for copies of the fakes. Copies are needed because the
// dynamic loader gives back the same object for the same file, while a copy at another path is
// loaded as a library of its own whose path FileOf can report.
class Loading : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quendril-loading-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Scratch = std::string(pattern) + "/";
    Fakes = ThisFolder();
    ASSERT_FALSE(Fakes.empty());
  }

  void TearDown() override {
    // Unloading comes first, so that nothing loaded from the scratch folder outlives its files and
    // the next test starts with null variables. The lookup test relies on that when it checks for
    // null before any load.
    UnloadGLLibraries();
    for (const char* variable : FakeVariables) {
      unsetenv(variable);
    }
    for (const std::string& file : Made) {
      std::remove(file.c_str());
    }
    // rmdir removes only empty folders, so the files go first, then the folders from the newest
    // back, and the scratch folder last.
    for (auto folder = Folders.rbegin(); folder != Folders.rend(); ++folder) {
      rmdir(folder->c_str());
    }
    rmdir(Scratch.c_str());
  }

  // A folder of the scratch folder, with copies of these fakes ("GL", "GLU", "EGL") and "broken"
  // files (text, not ELF) of these names.
  std::string Folder(const std::string& name, std::initializer_list<const char*> fakes,
                     std::initializer_list<const char*> broken = {}) {
    // The trailing slash is part of the result, because callers join file names to it directly.
    // Whatever is made here is noted in Folders and Made; a file written into the folder later
    // must be added to Made by its writer, or the rmdir in TearDown fails and the folder stays
    // behind.
    const std::string folder = Scratch + name + "/";
    mkdir(folder.c_str(), 0700);
    Folders.push_back(folder);
    for (const char* fake : fakes) {
      const std::string file = "lib" + std::string(fake) + ".so.1";
      Copy(Fakes + file, folder + file);
      Made.push_back(folder + file);
    }
    for (const char* file : broken) {
      // The unnamed stream closes at the end of this statement, so the text is on disk before a
      // load tries the file.
      std::ofstream(folder + file) << NotALibrary;
      Made.push_back(folder + file);
    }
    return folder;
  }

  std::string Scratch;
  std::string Fakes;
  std::vector<std::string> Made;
  std::vector<std::string> Folders;
};

// The files of one case of LoadGLLibrariesFrom: the program's folder, and each system file by
// its slot ("" for a name no system has).
struct LoadCase {
  const char* Name;
  // The folder beside the program: its fakes and broken files.
  std::vector<const char*> BesideFakes;
  std::vector<const char*> BesideBroken;
  // Folders standing for the system's files, each with a fake of libGL.so.1 (or none), and
  // what each slot names: "<folder>" (its libGL.so.1), "<folder>:GLU", "<folder>:EGL", or "".
  std::vector<const char*> SystemFolders;
  // As the cases fill them, slots 0 and 1 are GLVND's pair (GL, then GLX), slot 2 is libGL.so.1,
  // slot 3 GLU and slot 4 EGL. The last two stay empty throughout.
  const char* Files[LibraryFileCount];
  // Function names the fakes are to lack, given to both the libGL and the libEGL fake; null leaves
  // both whole.
  const char* Missing;
  bool Loads;
  GLFailureKind Kind;
  // What the GL functions' file is (a folder's name, or "" for none), GLU's and EGL's likewise.
  const char* GLFrom;
  const char* GLUFrom;
  const char* EGLFrom;
  // Each part must occur somewhere in the failure text; their order is not checked. Cases that
  // load leave this empty, because their text must be "".
  std::vector<const char*> TextParts;
};

// Calls the inner loader with a folder and slots made for each case, so neither the program's own
// folder nor the machine's libraries decide the outcome. For example, slots {"glvnd", "", "libgl",
// ...} hold half a pair: it is passed over, GL comes from libgl, and GLU stays null because slot 3
// is empty, although the libgl folder does hold a libGLU.so.1.
TEST_F(Loading, TakesTheFirstSetThatServesInOrderAndSaysWhyEachOtherFailed) {
  const LoadCase cases[] = {
      {"beside the program first",
       {"GL", "GLU", "EGL"},
       {},
       {"glvnd", "libgl"},
       {"glvnd", "glvnd", "libgl", "libgl:GLU", "libgl:EGL", "", ""},
       nullptr,
       true,
       NoFailure,
       "beside",
       "beside",
       "beside",
       {}},
      {"GLVND's pair before libGL.so.1",
       {},
       {},
       {"glvnd", "libgl"},
       {"glvnd", "glvnd", "libgl", "libgl:GLU", "libgl:EGL", "", ""},
       nullptr,
       true,
       NoFailure,
       "glvnd",
       "libgl",
       "libgl",
       {}},
      {"a broken file beside the program is passed over",
       {},
       {"libGL.so.1"},
       {"libgl"},
       {"", "", "libgl", "libgl:GLU", "", "", ""},
       nullptr,
       true,
       NoFailure,
       "libgl",
       "libgl",
       "",
       {}},
      {"a pair without its GLX library is passed over",
       {},
       {},
       {"glvnd", "libgl"},
       {"glvnd", "", "libgl", "", "", "", ""},
       nullptr,
       true,
       NoFailure,
       "libgl",
       "",
       "",
       {}},
      {"GLU missing does not refuse GL",
       {"GL"},
       {},
       {},
       {"", "", "", "", "", "", ""},
       nullptr,
       true,
       NoFailure,
       "beside",
       "",
       "",
       {}},
      {"EGL alone, with gl* through eglGetProcAddress",
       {"EGL"},
       {},
       {},
       {"", "", "", "", "", "", ""},
       nullptr,
       true,
       NoFailure,
       "",
       "",
       "beside",
       {}},
      {"nothing loads",
       {},
       {"libGL.so.1"},
       {},
       {"", "", "", "", "", "", ""},
       nullptr,
       false,
       NoLibraryPair,
       "",
       "",
       "",
       {"no OpenGL library loads: ", "libGL.so.1: ", "invalid ELF header",
        "(no name) with (no name) ((no name): no file named; (no name): no file named)",
        "no EGL alone: libEGL.so.1: no file named"}},
      {"every set lacks what a context needs",
       {"GL", "EGL"},
       {},
       {"glvnd"},
       {"glvnd", "glvnd", "", "", "", "", ""},
       "glXCreateNewContext glGetString eglInitialize",
       false,
       LibraryLacksFunctions,
       "",
       "",
       "",
       {"libGL.so.1: loads, but lacks glXCreateNewContext, glGetString)", "libGL.so.1 with ",
        "libGL.so.1: loads, but lacks glGetString; ",
        "libGL.so.1: loads, but lacks glXCreateNewContext)",
        "no EGL alone: libEGL.so.1: loads, but lacks eglInitialize"}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The case's index makes the name unique, as in "beside-3", so a later case never meets the
    // files of an earlier one. The folder is made empty and filled below, since Folder takes
    // initializer lists and the case holds vectors.
    const std::string beside = Folder(std::string("beside-") + std::to_string(&c - cases), {}, {});
    for (const char* fake : c.BesideFakes) {
      const std::string file = "lib" + std::string(fake) + ".so.1";
      Copy(Fakes + file, beside + file);
      Made.push_back(beside + file);
    }
    for (const char* file : c.BesideBroken) {
      std::ofstream(beside + file) << NotALibrary;
      Made.push_back(beside + file);
    }
    std::vector<std::pair<std::string, std::string>> systems;
    for (const char* name : c.SystemFolders) {
      // Each system folder gets all three fakes whatever the slots name, so a file that is present
      // but not named in a slot must not be taken.
      systems.emplace_back(
          name, Folder(name + std::string("-") + std::to_string(&c - cases), {"GL", "GLU", "EGL"}));
    }
    std::string files[LibraryFileCount];
    const char* names[LibraryFileCount] = {};
    for (unsigned slot = 0; slot < LibraryFileCount; ++slot) {
      const std::string file = c.Files[slot];
      // "libgl:GLU" splits into folder "libgl" and kind "GLU" and becomes that folder's
      // libGLU.so.1. Without a colon, find gives npos, substr keeps the whole text as the folder,
      // and the kind is GL. An empty slot matches no folder and stays "".
      const std::size_t colon = file.find(':');
      const std::string folder = file.substr(0, colon);
      const std::string kind = colon == std::string::npos ? "GL" : file.substr(colon + 1);
      for (const auto& [name, path] : systems) {
        if (name == folder) {
          files[slot] = path + "lib" + kind + ".so.1";
        }
      }
      // The pointer is taken only after the slot's string has its final value, and the strings
      // live until the end of the case, so it is still good during the load.
      names[slot] = files[slot].c_str();
    }
    if (c.Missing) {
      setenv("FAKE_LIBGL_MISSING", c.Missing, 1);
      setenv("FAKE_LIBEGL_MISSING", c.Missing, 1);
    }
    const char* const(&slots)[LibraryFileCount] = names;
    bool loaded = false;
    {
      const Internal::OperationReport report;
      // The inner loader is called directly, so the test takes the library lock itself. The block
      // gives the lock back, and then ends the report, before the failure is read and the
      // libraries are unloaded.
      const Internal::LibraryLock lock;
      loaded = Internal::LoadGLLibrariesFrom(beside, "", slots);
    }
    const GLFailure failure = LastGLFailure();
    EXPECT_EQ(loaded, c.Loads);
    EXPECT_EQ(failure.Kind, c.Kind);
    for (const char* part : c.TextParts) {
      EXPECT_TRUE(Contains(failure.Text, part)) << failure.Text << "\nlacks: " << part;
    }
    if (c.Loads) {
      EXPECT_STREQ(failure.Text, "");
      // Each kind of function from the file the case expects, or from none.
      const auto expectFrom = [&](const char* what, const std::string& file, const char* from) {
        // Resolves the expected origin: "beside" is this case's program folder, another name is
        // its system folder, and "" means the function must be null. Only the leading folder is
        // compared, not the file's name.
        const std::string wanted = std::string(from) == "beside" ? beside : "";
        std::string folder;
        for (const auto& [name, path] : systems) {
          if (name == std::string(from)) {
            folder = path;
          }
        }
        if (!*from) {
          EXPECT_EQ(file, "") << what;
        } else {
          const std::string expected = wanted.empty() ? folder : wanted;
          EXPECT_EQ(file.compare(0, expected.size(), expected), 0) << what << ": " << file;
        }
      };
      expectFrom("glXCreateNewContext", FileOfFunction(glXCreateNewContext), c.GLFrom);
      expectFrom("gluGetString", FileOfFunction(gluGetString), c.GLUFrom);
      expectFrom("eglCreateContext", FileOfFunction(eglCreateContext), c.EGLFrom);
      // Holds for every case that loads, also for EGL alone, where no GL library is there to
      // export it.
      EXPECT_NE(glGetString, nullptr);
    } else {
      // A refused load must leave nothing half set: no variable and no handle of any set that was
      // tried on the way.
      EXPECT_EQ(SetVariables(), std::vector<std::string>());
      EXPECT_EQ(GLLibraryHandle, nullptr);
      EXPECT_EQ(EGLLibraryHandle, nullptr);
    }
    // TearDown runs only after the last case, so each case has to unload and clear the environment
    // itself. Otherwise the next one would find libraries already loaded, or fakes that still lack
    // functions.
    UnloadGLLibraries();
    for (const char* variable : FakeVariables) {
      unsetenv(variable);
    }
  }
}

TEST_F(Loading, EGLAloneGivesTheGLFunctionsOfEGL) {
  const std::string beside = Folder("beside", {"EGL"});
  // With every system slot empty, only the folder beside the program can serve.
  const char* const none[LibraryFileCount] = {"", "", "", "", "", "", ""};
  {
    const Internal::LibraryLock lock;
    ASSERT_TRUE(Internal::LoadGLLibrariesFrom(beside, "", none));
  }
  EXPECT_EQ(GLLibraryHandle, nullptr);
  EXPECT_EQ(glXChooseFBConfig, nullptr);
  ASSERT_NE(glGetString, nullptr);
  // There is no GL library handle, so this function came through EGL; the ES text is the answer of
  // the EGL fake's own glGetString.
  EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_VERSION)), "OpenGL ES 3.2 Fake");
  EXPECT_NE(LookUpGLFunction("glGenBuffers"), nullptr);
}

TEST_F(Loading, UnknownProgramFolderIsSaidAndTheSystemIsTried) {
  const char* const none[LibraryFileCount] = {"", "", "", "", "", "", ""};
  const Internal::LibraryLock lock;
  // An empty folder means that it could not be found out, and the second argument says why. That
  // reason must appear in the failure text in place of a file's error, and the system's slots must
  // still be tried.
  EXPECT_FALSE(Internal::LoadGLLibrariesFrom("", "readlink /proc/self/exe: gone", none));
  EXPECT_TRUE(Contains(LastGLFailure().Text,
                       "no OpenGL library loads: libGL.so.1 beside the program (readlink "
                       "/proc/self/exe: gone), (no name) with (no name)"))
      << LastGLFailure().Text;
}

TEST_F(Loading, LoadGLLibrariesTakesTheFakesBesideThisProgram) {
  ASSERT_TRUE(LoadGLLibraries());
  EXPECT_EQ(FileOfFunction(glXCreateNewContext), Fakes + "libGL.so.1");
  EXPECT_EQ(FileOfFunction(gluGetString), Fakes + "libGLU.so.1");
  EXPECT_EQ(FileOfFunction(eglCreateContext), Fakes + "libEGL.so.1");
  EXPECT_EQ(GLXLibraryHandle, GLLibraryHandle);
  // This symbol serves as the mark of the fake: finding it through the handle shows that the fake
  // was loaded and not a system libGL.so.1.
  EXPECT_NE(dlsym(GLLibraryHandle, "FakeLibGLCallLog"), nullptr);
  // Loaded already: the same set, nothing loaded again.
  void* const before = GLLibraryHandle;
  EXPECT_TRUE(LoadGLLibraries());
  EXPECT_EQ(GLLibraryHandle, before);
  EXPECT_STREQ(LastGLFailure().Text, "");
}

TEST_F(Loading, UnloadNullsEveryVariableAndHandle) {
  ASSERT_TRUE(LoadGLLibraries());
  // Taken before the unload, so that the empty list afterwards proves something was cleared and
  // not that nothing had ever been set.
  const std::vector<std::string> set = SetVariables();
  // The fake's gl*, glX*, GLU and EGL functions all became variables.
  for (const char* name : {"glGetString", "glClear", "glDrawRangeElements", "glXChooseFBConfig",
                           "glXGetProcAddressARB", "gluGetString", "eglGetProcAddress"}) {
    EXPECT_NE(std::find(set.begin(), set.end(), name), set.end()) << name;
  }
  UnloadGLLibraries();
  EXPECT_EQ(SetVariables(), std::vector<std::string>());
  EXPECT_EQ(GLLibraryHandle, nullptr);
  EXPECT_EQ(GLXLibraryHandle, nullptr);
  EXPECT_EQ(GLULibraryHandle, nullptr);
  EXPECT_EQ(EGLLibraryHandle, nullptr);
  EXPECT_TRUE(FirstContextPending);
  EXPECT_EQ(LookUpGLFunction("glClear"), nullptr);
}

TEST_F(Loading, GLUWithoutAnyGLUFunctionIsNone) {
  // The GLU file still loads but offers none of its functions, which must count as having no GLU
  // at all, without refusing the GL library next to it.
  setenv("FAKE_LIBGLU_MISSING", "all", 1);
  const std::string beside = Folder("beside", {"GL", "GLU"});
  const char* const none[LibraryFileCount] = {"", "", "", "", "", "", ""};
  {
    const Internal::LibraryLock lock;
    ASSERT_TRUE(Internal::LoadGLLibrariesFrom(beside, "", none));
  }
  EXPECT_EQ(GLULibraryHandle, nullptr);
  EXPECT_EQ(gluGetString, nullptr);
  EXPECT_NE(glXCreateNewContext, nullptr);
  UnloadGLLibraries();
  // Beside the program it is passed over for the system's.
  ASSERT_TRUE(LoadGLLibraries());
  // The variable is still set, so the fake GLU beside the program is still without functions. An
  // empty path differs from the fake's too, so this also holds on a system that has no GLU.
  EXPECT_NE(FileOfFunction(gluGetString), Fakes + "libGLU.so.1");
}

TEST_F(Loading, LoadGLLibraryPairNamesEachFileInTheWindowsForm) {
  const std::string broken = Folder("broken", {}, {"libGL.so.1"}) + "libGL.so.1";
  const std::string fakeGL = Fakes + "libGL.so.1";
  const std::string fakeGLU = Fakes + "libGLU.so.1";
  // A null GLU means that none is asked for, and the load succeeds without it. A null or empty GL
  // name is reported as "(no name)" and refuses the pair.
  struct PairCase {
    const char* Name;
    const char* GL;
    const char* GLU;
    const char* Missing;
    bool Loads;
    GLFailureKind Kind;
    // Looked for as a part of the failure text. The "not a library" case stops where the dynamic
    // loader's own message goes on, so its wording is not fixed here. For cases that load the text
    // is "", which every string contains; there Kind carries the check.
    std::string Text;
  };
  const PairCase cases[] = {
      {"both", fakeGL.c_str(), fakeGLU.c_str(), nullptr, true, NoFailure, ""},
      {"no GLU", fakeGL.c_str(), nullptr, nullptr, true, NoFailure, ""},
      {"not a library", broken.c_str(), fakeGLU.c_str(), nullptr, false, NoLibraryPair,
       broken + " with " + fakeGLU + " (" + broken + ": " + broken},
      {"no name", nullptr, nullptr, nullptr, false, NoLibraryPair,
       "(no name) ((no name): no file named)"},
      {"empty name", "", fakeGLU.c_str(), nullptr, false, NoLibraryPair,
       "(no name) with " + fakeGLU + " ((no name): no file named; " + fakeGLU + ": loads)"},
      {"lacking", fakeGL.c_str(), fakeGLU.c_str(), "glXChooseFBConfig,glXGetCurrentContext", false,
       LibraryLacksFunctions,
       fakeGL + " with " + fakeGLU + " (" + fakeGL +
           ": loads, but lacks glXChooseFBConfig, glXGetCurrentContext; " + fakeGLU + ": loads)"},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Missing) {
      setenv("FAKE_LIBGL_MISSING", c.Missing, 1);
    }
    EXPECT_EQ(LoadGLLibraryPair(c.GL, c.GLU), c.Loads);
    EXPECT_EQ(LastGLFailure().Kind, c.Kind);
    EXPECT_TRUE(Contains(LastGLFailure().Text, c.Text)) << LastGLFailure().Text;
    EXPECT_EQ(LastGLFailure().Code, 0ul);
    EXPECT_EQ(glXCreateNewContext != nullptr, c.Loads);
    // GLU's functions are set only when the pair loaded and a GLU file was named, so the "no GLU"
    // case loads and still leaves this null.
    EXPECT_EQ(gluGetString != nullptr, c.Loads && c.GLU);
    UnloadGLLibraries();
    unsetenv("FAKE_LIBGL_MISSING");
  }
}

// The callback gets nothing of the test's, so it passes the text on through an environment
// variable. setenv copies the string, so the test can read it after the call has returned.
void NoteFailure(GLFailure failure) {
  static std::string heard;
  heard = failure.Text;
  setenv("QUENDRIL_HEARD", heard.c_str(), 1);
}

TEST_F(Loading, TheCallbackHearsAFailedLoad) {
  // The earlier callback is put back right after the load, before any ASSERT can leave the test.
  // Clearing the variable first keeps a leftover value from passing for a call.
  const GLFailureCallback previous = SetGLFailureCallback(NoteFailure);
  unsetenv("QUENDRIL_HEARD");
  EXPECT_FALSE(LoadGLLibraryPair("/nonexistent/libGL.so.1", nullptr));
  SetGLFailureCallback(previous);
  ASSERT_NE(std::getenv("QUENDRIL_HEARD"), nullptr);
  EXPECT_STREQ(std::getenv("QUENDRIL_HEARD"), LastGLFailure().Text);
  EXPECT_TRUE(Contains(LastGLFailure().Text, "No such file or directory")) << LastGLFailure().Text;
  unsetenv("QUENDRIL_HEARD");
}

TEST_F(Loading, LookUpFollowsTheCurrentAPIAndFiltersWhatMeansNone) {
  EXPECT_EQ(LookUpGLFunction("glClear"), nullptr) << "before any load";
  ASSERT_TRUE(LoadGLLibraries());
  EXPECT_EQ(LookUpGLFunction(nullptr), nullptr);
  EXPECT_EQ(LookUpGLFunction(""), nullptr);
  // No EGL context: glXGetProcAddressARB's answer, which has the extension function.
  const auto genBuffers = LookUpGLFunction<void (*)(GLsizei, GLuint*)>("glGenBuffers");
  ASSERT_NE(genBuffers, nullptr);
  GLuint buffers[2] = {};
  genBuffers(2, buffers);
  // The fakes' two glGenBuffers fill the array differently, so the number tells whose function was
  // returned: 2 for the one from GLX, and 101 below for the one from EGL.
  EXPECT_EQ(buffers[1], 2u);
  // An export no lookup knows: the GL library's own.
  EXPECT_EQ(LookUpGLFunction("glViewport"), reinterpret_cast<GLProc>(glViewport));
  EXPECT_EQ(LookUpGLFunction("glNoSuchFunction"), nullptr);
  // An EGL context current: EGL's answer.
  setenv("FAKE_EGL_CURRENT", "1", 1);
  const auto eglGenBuffers = LookUpGLFunction<void (*)(GLsizei, GLuint*)>("glGenBuffers");
  ASSERT_NE(eglGenBuffers, nullptr);
  eglGenBuffers(2, buffers);
  EXPECT_EQ(buffers[1], 101u);
  unsetenv("FAKE_EGL_CURRENT");
  // What drivers give for "none" is none: the extension function is then unknown, and an
  // exported one comes from the library itself.
  for (const char* none : {"0", "1", "2", "3", "-1"}) {
    SCOPED_TRACE(none);
    // The fake now answers these values for a name. Values such as 1 or -1 are not null pointers,
    // so a plain null check would let them through and a caller would jump to them. glGenBuffers
    // has no export to fall back on and becomes null; glClear has one.
    setenv("FAKE_GLX_PROC_ADDRESS", none, 1);
    EXPECT_EQ(LookUpGLFunction("glGenBuffers"), nullptr);
    EXPECT_EQ(LookUpGLFunction("glClear"), reinterpret_cast<GLProc>(glClear));
    unsetenv("FAKE_GLX_PROC_ADDRESS");
    setenv("FAKE_EGL_CURRENT", "1", 1);
    setenv("FAKE_EGL_PROC_ADDRESS", none, 1);
    EXPECT_EQ(LookUpGLFunction("glGenBuffers"), nullptr);
    EXPECT_EQ(LookUpGLFunction("glClear"), reinterpret_cast<GLProc>(glClear));
    unsetenv("FAKE_EGL_PROC_ADDRESS");
    unsetenv("FAKE_EGL_CURRENT");
  }
}

TEST_F(Loading, QueryImplementationPropertiesReadsTheFakesTexts) {
  setenv("FAKE_GL_VERSION", "1.2.1 Fake", 1);
  setenv("FAKE_GL_EXTENSIONS", "GL_EXT_bgra GL_EXT_paletted_texture", 1);
  ASSERT_TRUE(LoadGLLibraries());
  QueryImplementationProperties();
  EXPECT_TRUE(GLVersion_1_2);
  EXPECT_TRUE(GL_EXT_bgra);
  EXPECT_TRUE(GL_EXT_paletted_texture);
  EXPECT_FALSE(GL_ARB_multitexture);
  EXPECT_TRUE(GLUVersion_1_2);
  // A second query without a new load has to clear flags as well as set them: 1.2 was true above
  // and must now be false.
  setenv("FAKE_GL_VERSION", "1.1 Fake", 1);
  QueryImplementationProperties();
  EXPECT_FALSE(GLVersion_1_2);
  EXPECT_TRUE(GLVersion_1_1);
}

TEST_F(Loading, ThreadsLoadingAtOnceAllGetTheOneSet) {
  constexpr int ThreadCount = 8;
  // Each thread writes only its own element and the elements are read after the joins, so the
  // results need no lock. Equal handles show that no thread loaded a second set.
  bool loaded[ThreadCount] = {};
  void* handles[ThreadCount] = {};
  std::vector<std::thread> threads;
  for (int at = 0; at < ThreadCount; ++at) {
    threads.emplace_back([&loaded, &handles, at] {
      loaded[at] = LoadGLLibraries();
      handles[at] = GLLibraryHandle;
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int at = 0; at < ThreadCount; ++at) {
    EXPECT_TRUE(loaded[at]) << at;
    EXPECT_EQ(handles[at], GLLibraryHandle) << at;
  }
  EXPECT_EQ(FileOfFunction(glXCreateNewContext), Fakes + "libGL.so.1");
}

// The copy of this program with nothing beside it, run in the fakes' folder.
TEST(MesaLoading, TheSystemsLibrariesNeverTheCurrentDirectorys) {
  char folder[4096] = "";
  ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
  ASSERT_TRUE(LoadGLLibraries()) << LastGLFailure().Text;
  // The trailing slash keeps a sibling out of the comparison: "/a/fakes-old/libGL.so.1" does not
  // begin with "/a/fakes/".
  const std::string here = std::string(folder) + "/";
  for (const auto& [name, file] :
       {std::pair<const char*, std::string>{"glGetString", FileOfFunction(glGetString)},
        {"glXCreateNewContext", FileOfFunction(glXCreateNewContext)},
        {"gluGetString", FileOfFunction(gluGetString)},
        {"eglGetProcAddress", FileOfFunction(eglGetProcAddress)}}) {
    EXPECT_FALSE(file.empty()) << name;
    EXPECT_NE(file.compare(0, here.size(), here), 0) << name << " from " << file;
  }
  // GLVND's pair: gl* of libOpenGL.so.0, glX* of libGLX.so.0.
  EXPECT_TRUE(Contains(FileOfFunction(glGetString), "libOpenGL.so.0"))
      << FileOfFunction(glGetString);
  EXPECT_TRUE(Contains(FileOfFunction(glXCreateNewContext), "libGLX.so.0"));
  // GLVND splits GL and GLX over two files, so there are two handles; with a single libGL.so.1, as
  // in the next test, one handle serves for both.
  EXPECT_NE(GLXLibraryHandle, GLLibraryHandle);
  for (const char* name : {"glXChooseFBConfig", "glXMakeContextCurrent", "glXGetProcAddressARB",
                           "eglInitialize", "eglCreateContext", "glDrawRangeElements"}) {
    EXPECT_NE(LookUpGLFunction(name), nullptr) << name;
  }
  EXPECT_NE(LookUpGLFunction("glXCreateContextAttribsARB"), nullptr);
  UnloadGLLibraries();
  EXPECT_EQ(SetVariables(), std::vector<std::string>());
}

TEST(MesaLoading, LoadGLLibraryPairTakesTheSystemsLibGL) {
  // Names without a slash go through the dynamic loader's own search, which is how the system's
  // files are found here.
  ASSERT_TRUE(LoadGLLibraryPair("libGL.so.1", "libGLU.so.1")) << LastGLFailure().Text;
  EXPECT_TRUE(Contains(FileOfFunction(glXCreateNewContext), "libGL.so.1"));
  EXPECT_NE(gluGetString, nullptr);
  EXPECT_EQ(GLXLibraryHandle, GLLibraryHandle);
  UnloadGLLibraries();
}

} // namespace
