# The whole program under the system, started as a user starts it, watched by a driver from
# outside. A helper program takes the window class first to make the registration fail.
add_executable(ProgramRegisterClassFirst WIN32 ProgramRegisterClassFirst.cpp)
target_compile_definitions(ProgramRegisterClassFirst PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(ProgramRegisterClassFirst PRIVATE demo)

# Beside the fake libraries it also asks the binding layer itself and the information program.
quendril_test(ProgramTest SOURCES ProgramTest.cpp LIBRARIES QuendrilGL::OpenGL gdi32 user32)
target_compile_definitions(
  ProgramTest PRIVATE QUENDRIL_PROGRAM="$<TARGET_FILE:Quendril>"
                      REGISTER_CLASS_FIRST_PROGRAM="$<TARGET_FILE:ProgramRegisterClassFirst>"
                      INFO_PROGRAM="$<TARGET_FILE:QuendrilGLInfo>")
add_dependencies(ProgramTest Quendril ProgramRegisterClassFirst QuendrilGLInfo BindingFixtures)
target_compile_definitions(ProgramTest PRIVATE FIXTURE_ROOT="${binding_fixture_root}")

# They share the one display and find windows by class and caption: one at a time.
foreach(case IN ITEMS OpensItsWindow GoesOnAfterKeys EndsWithZeroWhenClosed
                      TellsAndEndsWithZeroWhenItsClassCannotBeRegistered)
  quendril_add_test(Program.${case}
    COMMAND ProgramTest --gtest_filter=Program.${case}*
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endforeach()
quendril_add_test(ProgramWithFakeLibraries
  COMMAND ProgramTest --gtest_filter=ProgramWithFakeLibraries.*
  PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)

# Wine's own GL and GLU libraries made unloadable; no OpenGL.DLL or GLU.DLL is beside the
# program. Wine's comma form keeps the value free of the ';' that CMake lists split on.
if(CMAKE_CROSSCOMPILING)
  quendril_add_test(ProgramWithoutLibraries
    COMMAND ProgramTest --gtest_filter=ProgramWithoutLibraries.*
    ENVIRONMENT "WINEDLLOVERRIDES=opengl32,glu32,mscoree,mshtml="
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endif()
