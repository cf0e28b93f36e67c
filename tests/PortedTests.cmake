# Small programs written as programs for OpenGL32 and GLU32 are, each built twice from one
# source: linked to the system's libraries, and on the layer with only the include lines
# changed and the load added (ON_THE_LAYER). Both draw under Wine with the real libraries and
# their pictures must be equal. A driver on the host runs them (an executable target would be
# run through the cross-compiling emulator).
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "python3 was not found: the ported programs' tests are not built")
  return()
endif()

# The C programs' standards, C99 or C11; a source without one is C++.
set(ported_c_standard_TwoWindows 99)
set(ported_c_standard_SharedTextures 11)
set(ported_c_standard_CoreContext 99)

function(ported_program name source)
  cmake_parse_arguments(PORTED "LAYER" "" "DEFINITIONS" ${ARGN})
  if(DEFINED ported_c_standard_${source})
    add_executable(${name} ported/${source}.c ported/Picture.h)
    set_target_properties(${name} PROPERTIES C_STANDARD ${ported_c_standard_${source}}
                                             C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  else()
    add_executable(${name} ported/${source}.cpp ported/Picture.h)
  endif()
  target_compile_definitions(${name} PRIVATE ${PORTED_DEFINITIONS})
  # NOTE: such programs cast wglGetProcAddress's PROC straight to the function's type, as they
  # are written; GCC's -Wextra warns of that cast.
  if(NOT MSVC)
    target_compile_options(${name} PRIVATE -Wno-cast-function-type)
  endif()
  if(PORTED_LAYER)
    target_compile_definitions(${name} PRIVATE ON_THE_LAYER)
    target_link_libraries(${name} PRIVATE QuendrilGL::OpenGL)
  else()
    target_link_libraries(${name} PRIVATE opengl32 glu32 gdi32)
  endif()
endfunction()

# Each case: the test's name, the source, and the definitions of the layer's build.
set(ported_cases "Gears\;Gears" "BitmapFonts\;BitmapFonts" "Quadrics\;Quadrics"
                 "Multitexture\;Multitexture"
                 "MultitexturePrototypes\;Multitexture\;GL_GLEXT_PROTOTYPES"
                 "GearsChecked\;Gears\;QUENDRILGL_CHECK_CALLS"
                 "QuadricsChecked\;Quadrics\;QUENDRILGL_CHECK_CALLS"
                 "TwoWindows\;TwoWindows" "SharedTextures\;SharedTextures"
                 "CoreContext\;CoreContext"
                 "SharedTexturesChecked\;SharedTextures\;QUENDRILGL_CHECK_CALLS")
foreach(case IN LISTS ported_cases)
  list(GET case 0 name)
  list(GET case 1 source)
  set(definitions)
  list(LENGTH case fields)
  if(fields GREATER 2)
    list(GET case 2 definitions)
  endif()
  if(NOT TARGET Ported${source}System)
    ported_program(Ported${source}System ${source})
  endif()
  ported_program(Ported${name}Layer ${source} LAYER DEFINITIONS ${definitions})
  quendril_add_test(Ported.${name}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/PortedProgramTest.py pictures --runner
            ${CMAKE_CROSSCOMPILING_EMULATOR} --system $<TARGET_FILE:Ported${source}System> --layer
            $<TARGET_FILE:Ported${name}Layer>
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endforeach()

# With the check of calls, a call before the load names the function and ends the program.
add_executable(PortedNullCall ported/NullCall.cpp)
target_link_libraries(PortedNullCall PRIVATE QuendrilGL::OpenGL)
foreach(function glClear SetPixelFormat gluNewQuadric glActiveTextureARB)
  quendril_add_test(Ported.NullCall.${function}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/PortedProgramTest.py nullcall --runner
            ${CMAKE_CROSSCOMPILING_EMULATOR} --program $<TARGET_FILE:PortedNullCall> --name
            ${function})
endforeach()
