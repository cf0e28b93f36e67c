// Two threads calling the layer at the same moment: loading and unloading, and making the first
// context after a load. NOTE: a process can load the fake libraries only about 540 times (each
// load keeps a TLS slot of their runtime), so each case runs in a process of its own, with
// counts that stay below that.

#include "BindingTestSupport.h"

#include <atomic>
#include <functional>
#include <thread>

using namespace OpenGL;

namespace {

using BindingThreads = BindingCase;

// Runs the work on two threads that start together, and waits for both.
void OnTwoThreadsAtOnce(const std::function<void(int)>& work) {
  std::atomic<int> ready{0};
  const auto thread = [&](int number) {
    ++ready;
    while (ready.load() < 2) {
    }
    work(number);
  };
  std::thread first(thread, 0);
  std::thread second(thread, 1);
  first.join();
  second.join();
}

} // namespace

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
