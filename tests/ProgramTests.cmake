# The whole program under the system, started as a user starts it, watched by a driver from
# outside. A helper program takes the window class first to make the registration fail.
add_executable(ProgramRegisterClassFirst WIN32 ProgramRegisterClassFirst.cpp)
target_compile_definitions(ProgramRegisterClassFirst PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(ProgramRegisterClassFirst PRIVATE demo)

quendril_test(ProgramTest SOURCES ProgramTest.cpp)
target_compile_definitions(
  ProgramTest PRIVATE QUENDRIL_PROGRAM="$<TARGET_FILE:Quendril>"
                      REGISTER_CLASS_FIRST_PROGRAM="$<TARGET_FILE:ProgramRegisterClassFirst>")
add_dependencies(ProgramTest Quendril ProgramRegisterClassFirst BindingFixtures)
target_compile_definitions(ProgramTest PRIVATE FIXTURE_ROOT="${binding_fixture_root}")

# They share the one display and find windows by class and caption: one at a time.
foreach(case IN ITEMS OpensItsWindow GoesOnAfterKeys EndsWithZeroWhenClosed
                      TellsAndEndsWithZeroWhenItsClassCannotBeRegistered)
  add_test(NAME Program.${case} COMMAND ProgramTest --gtest_filter=Program.${case}*)
  set_tests_properties(Program.${case} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endforeach()
add_test(NAME ProgramWithFakeLibraries COMMAND ProgramTest
                                               --gtest_filter=ProgramWithFakeLibraries.*)
set_tests_properties(ProgramWithFakeLibraries PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)

# Wine's own GL and GLU libraries made unloadable; no OpenGL.DLL or GLU.DLL is beside the
# program. Wine's comma form keeps the value free of the ';' that CMake lists split on.
if(CMAKE_CROSSCOMPILING)
  add_test(NAME ProgramWithoutLibraries COMMAND ProgramTest
                                                --gtest_filter=ProgramWithoutLibraries.*)
  set_tests_properties(
    ProgramWithoutLibraries PROPERTIES RUN_SERIAL TRUE TIMEOUT 300
                                       ENVIRONMENT "WINEDLLOVERRIDES=opengl32,glu32,mscoree,mshtml=")
endif()
