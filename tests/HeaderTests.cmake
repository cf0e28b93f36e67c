# The public headers: each compiles on its own, the platform's GL headers after them are
# harmless, and before them they are refused with a message that says why (a refusal is the
# preprocessor's, so preprocessing alone shows it).
set(public_headers OpenGL.h GLDefinitions.h EntryPoints.h Properties.h GLRegistry.h WGLRegistry.h
                   GLRegistryFlags.h OpenGLProgram.h RegistryView.h CInterface.h CDeclarations.h
                   GLProgramNames.h)
set(header_sources headers/HarmlessAfter.cpp ported/NamesAreVariables.cpp)
foreach(header IN LISTS public_headers)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/headers/Alone_${header}.cpp)
  file(WRITE ${source}.in "#include \"${header}\"\n")
  configure_file(${source}.in ${source} COPYONLY)
  list(APPEND header_sources ${source})
endforeach()
# Each again with <windows.h> before it and after it; the chief header's with the registry's
# declarations used.
foreach(header IN LISTS public_headers)
  set(checks "")
  if(header STREQUAL "OpenGL.h")
    set(checks "#include \"RegistryChecks.inc\"\n")
  endif()
  foreach(order WindowsFirst WindowsAfter)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/headers/${order}_${header}.cpp)
    if(order STREQUAL "WindowsFirst")
      file(WRITE ${source}.in "#include <windows.h>\n#include \"${header}\"\n${checks}")
    else()
      file(WRITE ${source}.in "#include \"${header}\"\n#include <windows.h>\n${checks}")
    endif()
    configure_file(${source}.in ${source} COPYONLY)
    list(APPEND header_sources ${source})
  endforeach()
endforeach()
add_library(HeaderCases OBJECT ${header_sources})
target_include_directories(HeaderCases PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/headers)
target_link_libraries(HeaderCases PRIVATE QuendrilGL::OpenGL)
add_dependencies(BindingTest HeaderCases)

if(NOT MSVC)
  set(refusal_flags ${CMAKE_CXX_FLAGS})
  separate_arguments(refusal_flags)
  if(CMAKE_CXX_COMPILER_TARGET)
    list(APPEND refusal_flags --target=${CMAKE_CXX_COMPILER_TARGET})
  endif()
  if(CMAKE_SYSROOT)
    list(APPEND refusal_flags --sysroot=${CMAKE_SYSROOT})
  endif()
  set(refusals "GL/gl.h\;GL/gl.h or GL/glu.h is already included"
               "GL/glu.h\;GL/gl.h or GL/glu.h is already included"
               "GL/glext.h\;GL/glext.h is already included"
               "GL/wglext.h\;GL/wglext.h is already included")
  foreach(refusal IN LISTS refusals)
    list(GET refusal 0 header)
    list(GET refusal 1 message)
    string(REPLACE "/" "_" name ${header})
    quendril_add_test(Headers.Refused.${name}
      COMMAND ${CMAKE_CXX_COMPILER} ${refusal_flags} -std=c++17 -E
              -I${PROJECT_SOURCE_DIR}/glbinding/include/QuendrilGL -DREFUSED_HEADER=<${header}>
              ${CMAKE_CURRENT_SOURCE_DIR}/headers/RefusedBefore.cpp -o
              ${CMAKE_CURRENT_BINARY_DIR}/headers/Refused_${name}.i
      PROPERTIES PASS_REGULAR_EXPRESSION "#error \"?${message}" FAIL_REGULAR_EXPRESSION
              "No such file")
  endforeach()

  # The definitions against the platform's GL headers as this compiler finds them.
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND)
    quendril_add_test(Headers.SameAsPlatform
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/PlatformHeadersTest.py --include
              ${PROJECT_SOURCE_DIR}/glbinding/include/QuendrilGL -- ${CMAKE_CXX_COMPILER}
              ${refusal_flags})
    # Every public header in C, by this build's C compiler and by the other family's for the same
    # target (MinGW's gcc for a clang build, clang for a gcc build) where it is installed.
    set(c_target ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
    set(c_compilers "${CMAKE_C_COMPILER} ${CMAKE_C_FLAGS}")
    if(CMAKE_C_COMPILER_TARGET)
      string(APPEND c_compilers " --target=${CMAKE_C_COMPILER_TARGET}")
      find_program(other_c_compiler ${c_target}-gcc-posix)
      if(other_c_compiler)
        list(APPEND c_compilers "${other_c_compiler}")
      endif()
    else()
      find_program(other_c_compiler NAMES clang-14 clang)
      if(other_c_compiler)
        list(APPEND c_compilers "${other_c_compiler} --target=${c_target}")
      endif()
    endif()
    list(TRANSFORM c_compilers PREPEND "--compiler=")
    quendril_add_test(Headers.InC
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/CHeadersTest.py --include
              ${PROJECT_SOURCE_DIR}/glbinding/include/QuendrilGL ${c_compilers})
    # No name of the layer's own is an external one of namespace OpenGL outside OpenGL::Internal.
    # The registry's internal headers still declare theirs in namespace OpenGL: their names are
    # reported, not failed. llvm-nm 14 does not demangle the 32-bit names (they bear one more
    # leading underscore); MinGW's own nm reads both targets.
    set(symbol_lister ${CMAKE_NM})
    if(CMAKE_CXX_COMPILER_TARGET)
      find_program(mingw_nm ${CMAKE_CXX_COMPILER_TARGET}-nm)
      if(mingw_nm)
        set(symbol_lister ${mingw_nm})
      endif()
    endif()
    quendril_add_test(Headers.OnlyDeclaredNamesExported
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/PublicSymbolsTest.py --library
              $<TARGET_FILE:QuendrilGL> --nm ${symbol_lister} --include
              ${PROJECT_SOURCE_DIR}/glbinding/include/QuendrilGL -- ${CMAKE_CXX_COMPILER}
              ${refusal_flags})
  endif()
endif()
