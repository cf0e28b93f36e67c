# The binding layer against the fake libraries of fixtures/, and its Windows-free parts.
quendril_test(
  BindingTest
  SOURCES BindingTestSupport.cpp BindingTestLoading.cpp BindingTestGroups.cpp
          BindingTestContexts.cpp BindingTestProperties.cpp BindingTestExtensionScan.cpp
          BindingTestHeaderOrder.cpp BindingTestLookUp.cpp BindingTestRegistry.cpp
          BindingTestThreads.cpp BindingTestContextRequests.cpp BindingTestProgramNames.cpp
          BindingTestActivation.cpp BindingTestRegistryView.cpp BindingTestCInterface.cpp
          c/CInterfaceC.c c/CInterfaceCxx.cpp
  LIBRARIES QuendrilGL::OpenGL PerNameScan gdi32 user32)
target_compile_definitions(BindingTest PRIVATE FIXTURE_ROOT="${binding_fixture_root}")
add_dependencies(BindingTest BindingFixtures)

quendril_add_test(Binding
  COMMAND BindingTest
          --gtest_filter=-BindingWithoutLibraries.*:BindingThreads.*:BindingLoading.AModuleMapped*)
# In a process of its own: the fixture pair is linked to load at 0x90000000 and 0x91000000,
# which the memory that the other cases took may already hold, so that the system moves it.
quendril_add_test(BindingLoading.HighBase
  COMMAND BindingTest --gtest_filter=BindingLoading.AModuleMapped*)
# Each takes a few seconds; the limit ends one that waits for ever instead of failing.
foreach(case IN ITEMS LoadingAndUnloading TheFirstContext TheVariables TheLock)
  quendril_add_test(BindingThreads.${case}
    COMMAND BindingTest --gtest_filter=BindingThreads.${case}*
    PROPERTIES TIMEOUT 120)
endforeach()
# Wine's own GL and GLU libraries made unloadable, so that no pair can be loaded (only Wine can
# be told so), in Wine's comma form.
if(CMAKE_CROSSCOMPILING)
  quendril_add_test(BindingWithoutLibraries
    COMMAND BindingTest --gtest_filter=BindingWithoutLibraries.*
    ENVIRONMENT "WINEDLLOVERRIDES=opengl32,glu32,mscoree,mshtml=")
endif()

# The layer's shutdown step at process exit frees what is still loaded.
add_executable(BindingShutdownProbe BindingShutdownProbe.cpp)
target_compile_definitions(BindingShutdownProbe PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX
                                                        FIXTURE_ROOT="${binding_fixture_root}")
target_link_libraries(BindingShutdownProbe PRIVATE QuendrilGL::OpenGL)
add_dependencies(BindingShutdownProbe BindingFixtures)
quendril_add_test(BindingShutdown
  COMMAND BindingShutdownProbe
  PROPERTIES PASS_REGULAR_EXPRESSION
          "nothing loaded at start-up. fake pair loaded\r?\nOpenGL.DLL freed\r?\nGLU.DLL freed")
# Again in a program that names nothing of the layer's library-loading file: the unload must
# still come before the statics made at start-up are destroyed, and leave every variable null.
add_executable(BindingShutdownOrderProbe BindingShutdownOrderProbe.cpp)
target_compile_definitions(BindingShutdownOrderProbe PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX
                                                             FIXTURE_ROOT="${binding_fixture_root}")
target_include_directories(BindingShutdownOrderProbe PRIVATE ${PROJECT_SOURCE_DIR}/glbinding)
target_link_libraries(BindingShutdownOrderProbe PRIVATE QuendrilGL::OpenGL)
add_dependencies(BindingShutdownOrderProbe BindingFixtures)
quendril_add_test(BindingShutdown.LinkOrder
  COMMAND BindingShutdownOrderProbe
  PROPERTIES PASS_REGULAR_EXPRESSION
          "registry filled through the fake pair\r?\nOpenGL.DLL freed\r?\nGLU.DLL freed\r?\nat exit: unloaded first, every variable null")
