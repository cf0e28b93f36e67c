// Two threads calling the layer at the same moment: loading and unloading, making the first
// context after a load, reading the variables while another thread switches contexts, and taking
// the lock after an exception left an operation that held it. NOTE: a
// process can load the fake libraries only about 540 times (each load keeps a TLS slot of their
// runtime), so each case runs in a process of its own, with counts that stay below that.

#include "BindingTestSupport.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <thread>

using namespace OpenGL;

namespace {

// While set, every allocation of the thread that set it fails, as when memory runs out.
thread_local bool AllocationsFail = false;

using BindingThreads = BindingCase;

// Runs the work on two threads that start together, and waits for both.
void OnTwoThreadsAtOnce(const std::function<void(int)>& work) {
  std::atomic<int> ready{0};
  const auto thread = [&](int number) {
    ++ready;
    // Yielding, so that a busy machine still runs the thread that is not there yet.
    while (ready.load() < 2) {
      std::this_thread::yield();
    }
    work(number);
  };
  std::thread first(thread, 0);
  std::thread second(thread, 1);
  first.join();
  second.join();
}

} // namespace

// The layer is linked into this program, so its allocations come here too.
void* operator new(std::size_t size) {
  if (!AllocationsFail) {
    if (void* memory = std::malloc(size ? size : 1)) {
      return memory;
    }
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

TEST_F(BindingThreads, LoadingAndUnloadingLeaveNoModuleReferenceBehind) {
  UseScenario("pair");
  OnTwoThreadsAtOnce([](int) {
    for (int round = 0; round < 200; ++round) {
      LoadGLLibraries();
      UnloadGLLibraries();
    }
  });
  UnloadGLLibraries();
  EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleA("GLU.DLL"));
  EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
}

TEST_F(BindingThreads, TheFirstContextMadeOnTwoThreadsGivesBothAContextAndOneRecording) {
  UseScenario("pair-own-setpixelformat");
  HDC dcs[2] = {OpenMemoryDC(), OpenMemoryDC()};
  int withoutContext = 0;
  int roundsNotRecordedOnce = 0;
  for (int round = 0; round < 400; ++round) {
    UnloadGLLibraries();
    HGLRC contexts[2] = {};
    OnTwoThreadsAtOnce(
        [&](int number) { contexts[number] = CreateGLContext(dcs[number], DoubleBuffered, 0, 0); });
    withoutContext += (contexts[0] == nullptr) + (contexts[1] == nullptr);
    if (FirstContextPending || FixtureCallsNamed("glGetString 0x1f02").size() != 1) {
      ++roundsNotRecordedOnce;
    }
  }
  EXPECT_EQ(0, withoutContext);
  EXPECT_EQ(0, roundsNotRecordedOnce);
  for (HDC dc : dcs) {
    CloseTestDC(dc);
  }
}

TEST_F(BindingThreads, TheVariablesStayValidWhileAnotherThreadSwitchesKinds) {
  const HDC dc = LoadFakeForContextKinds();
  GLContextRequest coreRequest;
  GLContextRequest compatibilityRequest;
  compatibilityRequest.MajorVersion = 2;
  compatibilityRequest.MinorVersion = 1;
  compatibilityRequest.Profile = CompatibilityProfile;
  const HDC other = OpenOtherDCForContextKinds();
  const HGLRC core = CreateGLContextFor(dc, coreRequest);
  const HGLRC compatibility = CreateGLContextFor(dc, compatibilityRequest);
  const HGLRC elsewhere = CreateGLContextFor(other, compatibilityRequest);
  ASSERT_NE(nullptr, core);
  ASSERT_NE(nullptr, compatibility);
  ASSERT_NE(nullptr, elsewhere);
  ActivateGLContext(dc, core);
  ASSERT_NE(nullptr, OpenGL::glIsBuffer);
  ASSERT_NE(nullptr, OpenGL::glDrawRangeElements);
  ASSERT_TRUE(GLVersion_3_3);

  // Read as a drawing thread reads them: afresh each time, through volatile.
  const volatile auto& isBuffer = OpenGL::glIsBuffer;
  const volatile auto& drawRangeElements = OpenGL::glDrawRangeElements;
  const volatile bool& version = GLVersion_3_3;
  const volatile bool& extension = GL_ARB_debug_output;
  std::atomic<bool> reading{false};
  std::atomic<bool> switched{false};
  long reads = 0;
  long emptied = 0;
  std::thread reader([&] {
    reading = true;
    while (!switched.load()) {
      ++reads;
      emptied += (isBuffer == nullptr) + (drawRangeElements == nullptr) + !version + !extension;
    }
  });
  while (!reading.load()) {
    std::this_thread::yield();
  }
  // Another kind on the same pixel format, and on another one.
  for (int round = 0; round < 100; ++round) {
    ActivateGLContext(dc, compatibility);
    ActivateGLContext(other, elsewhere);
    ActivateGLContext(dc, core);
    // The fake's log of calls would otherwise grow by some thousand lines a round.
    ClearFixtureCalls();
  }
  switched = true;
  reader.join();
  EXPECT_EQ(0, emptied) << "in " << reads << " reads";
  EXPECT_GT(reads, 0);
  EXPECT_TRUE(GLCoreProfile) << "the last context current is the core one";

  DeactivateGLContext();
  DestroyGLContext(core);
  DestroyGLContext(compatibility);
  DestroyGLContext(elsewhere);
  CloseTestDC(other);
  CloseTestDC(dc);
}

TEST_F(BindingThreads, TheLockIsFreeForAnotherThreadOnceAnExceptionLeftAnOperationHoldingIt) {
#if defined(__clang__)
  // An exception thrown inside MinGW's libstdc++, which g++ built, does not unwind reliably into
  // code clang built: the 32-bit program ends there, the 64-bit one resumes with registers lost.
  GTEST_SKIP() << "exceptions from inside libstdc++ do not unwind in this build";
#endif
  UseScenario("pair-own-setpixelformat");
  const HDC dc = OpenWindowDC();
  ASSERT_TRUE(LoadGLLibraries());
  // The first allocation of CreateGLContextFor comes after it took the lock: the name of its
  // hidden window's class.
  bool threw = false;
  std::thread maker([&] {
    AllocationsFail = true;
    try {
      CreateGLContextFor(dc, GLContextRequest{});
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    AllocationsFail = false;
  });
  maker.join();
  ASSERT_TRUE(threw);
  // A lock left held by the thread that ended would keep this one waiting for ever.
  bool loaded = false;
  std::thread other([&] {
    UnloadGLLibraries();
    loaded = LoadGLLibraries();
  });
  other.join();
  EXPECT_TRUE(loaded);
  CloseTestDC(dc);
}
