# The binding layer against the fake libraries of fixtures/, and its Windows-free parts.
quendril_test(
  BindingTest
  SOURCES BindingTestSupport.cpp BindingTestLoading.cpp BindingTestGroups.cpp
          BindingTestContexts.cpp BindingTestProperties.cpp BindingTestExtensionScan.cpp
          BindingTestHeaderOrder.cpp BindingTestLookUp.cpp BindingTestRegistry.cpp
          BindingTestThreads.cpp BindingTestContextRequests.cpp BindingTestProgramNames.cpp
          ${PROJECT_SOURCE_DIR}/bench/PerNameScan.cpp
  LIBRARIES QuendrilGL::OpenGL gdi32 user32)
# The per-name scan that the extension recording replaced, kept with the benchmarks.
target_include_directories(BindingTest PRIVATE ${PROJECT_SOURCE_DIR}/bench)
# Wine shows the Linux root as drive Z:; the tests turn the slashes into backslashes.
set(binding_fixture_root ${BINDING_FIXTURE_ROOT})
if(CMAKE_HOST_UNIX)
  set(binding_fixture_root "Z:${binding_fixture_root}")
endif()
target_compile_definitions(BindingTest PRIVATE FIXTURE_ROOT="${binding_fixture_root}")
add_dependencies(BindingTest BindingFixtures)

add_test(NAME Binding COMMAND BindingTest --gtest_filter=-BindingWithoutLibraries.*:BindingThreads.*)
# Each takes a few seconds; the limit ends one that waits for ever instead of failing.
foreach(case IN ITEMS LoadingAndUnloading TheFirstContext)
  add_test(NAME BindingThreads.${case} COMMAND BindingTest --gtest_filter=BindingThreads.${case}*)
  set_tests_properties(BindingThreads.${case} PROPERTIES TIMEOUT 120)
endforeach()
# Wine's own GL and GLU libraries made unloadable, so that no pair can be loaded (only Wine can
# be told so). The escaped semicolons stay inside the one value instead of splitting CMake's list.
if(CMAKE_CROSSCOMPILING)
  add_test(NAME BindingWithoutLibraries COMMAND BindingTest
                                                --gtest_filter=BindingWithoutLibraries.*)
  set_tests_properties(
    BindingWithoutLibraries PROPERTIES ENVIRONMENT
                                       "WINEDLLOVERRIDES=opengl32=\;glu32=\;mscoree=\;mshtml=")
endif()

# The layer's shutdown step at process exit frees what is still loaded.
add_executable(BindingShutdownProbe BindingShutdownProbe.cpp)
target_compile_definitions(BindingShutdownProbe PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX
                                                        FIXTURE_ROOT="${binding_fixture_root}")
target_link_libraries(BindingShutdownProbe PRIVATE QuendrilGL::OpenGL)
add_dependencies(BindingShutdownProbe BindingFixtures)
add_test(NAME BindingShutdown COMMAND BindingShutdownProbe)
set_tests_properties(
  BindingShutdown
  PROPERTIES PASS_REGULAR_EXPRESSION
             "nothing loaded at start-up; fake pair loaded\r?\nOpenGL.DLL freed\r?\nGLU.DLL freed")
