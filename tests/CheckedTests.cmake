# The checked builds of OpenGLProgram.h: one program of cases built normally, with
# QUENDRILGL_CHECK_CALLS and with QUENDRILGL_CHECK_ERRORS, each run on the table of
# CheckedBuildTest.py; and the program's own declarations of mapped names that must not compile,
# with the compiler's words pinned.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "python3 was not found: the checked builds' tests are not built")
  return()
endif()

# Each build: its name, its definition and its language; C's through OpenGLProgram.h (C99) and
# through OpenGL.h alone (C11), which maps every name of the layer.
set(checked_builds "normal\;\;cpp" "checked\;QUENDRILGL_CHECK_CALLS\;cpp"
                   "errors\;QUENDRILGL_CHECK_ERRORS\;cpp" "c-normal\;\;c"
                   "c-checked\;QUENDRILGL_CHECK_CALLS\;c" "c-errors\;QUENDRILGL_CHECK_ERRORS\;c"
                   "c-every-name-checked\;QUENDRILGL_CHECK_CALLS CHECKED_THROUGH_OPENGL_H\;c")
foreach(build IN LISTS checked_builds)
  list(GET build 0 name)
  list(GET build 1 definition)
  list(GET build 2 language)
  separate_arguments(definition)
  add_executable(CheckedCases_${name} checked/CheckedCases.${language} checked/SecondUnit.${language}
                                     checked/LayerVariables.cpp)
  if(language STREQUAL "c")
    if(CHECKED_THROUGH_OPENGL_H IN_LIST definition)
      set_target_properties(CheckedCases_${name} PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON)
    else()
      set_target_properties(CheckedCases_${name} PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON)
    endif()
  endif()
  target_compile_definitions(CheckedCases_${name} PRIVATE ${definition})
  # NOTE: as the ported programs, it casts wglGetProcAddress's PROC straight to the function's
  # type, which GCC's -Wextra warns of.
  target_compile_options(CheckedCases_${name} PRIVATE -Wno-cast-function-type)
  target_link_libraries(CheckedCases_${name} PRIVATE QuendrilGL::OpenGL)
  quendril_add_test(Checked.${name}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/CheckedBuildTest.py --build ${name}
            --program $<TARGET_FILE:CheckedCases_${name}> --fixtures ${BINDING_FIXTURE_ROOT}
            --runner ${CMAKE_CROSSCOMPILING_EMULATOR}
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endforeach()

if(NOT MSVC)
  set(checked_compile_flags ${CMAKE_CXX_FLAGS})
  separate_arguments(checked_compile_flags)
  if(CMAKE_CXX_COMPILER_TARGET)
    list(APPEND checked_compile_flags --target=${CMAKE_CXX_COMPILER_TARGET})
  endif()
  if(CMAKE_SYSROOT)
    list(APPEND checked_compile_flags --sysroot=${CMAKE_SYSROOT})
  endif()
  quendril_add_test(Checked.OwnDeclarationsRefused
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/CheckedCompileTest.py --include
            ${PROJECT_SOURCE_DIR}/glbinding/include/QuendrilGL -- ${CMAKE_CXX_COMPILER}
            ${checked_compile_flags})
endif()
