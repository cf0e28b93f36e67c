# Drives the programs of tests/consumer/Linux as a user of the binding layer on Linux would, one
# step a run:
#   Install      cmake --install of this build into WORK/install, with its pkg-config file
#   FindPackage  the C++ and the C program found against that package with find_package,
#                configured, built and run
#   PkgConfig    the same two programs compiled and linked by the compilers alone, with what
#                `pkg-config --cflags --libs quendrilgl` gives for that package, and run
#   Info         the information program built from a copy of its sources against the package
#                alone, and run
# Each program draws through EGL's surfaceless platform: no display is needed. Run with cmake -P;
# the build's generator, compilers and flags come in as -D.
cmake_policy(VERSION 3.21)

set(package ${WORK}/install)
set(consumer ${SOURCE_DIR}/tests/consumer/Linux)

function(Configure source build)
  file(REMOVE_RECURSE ${build})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
                          -DCMAKE_BUILD_TYPE=${CONFIG} -DCMAKE_C_COMPILER=${C_COMPILER}
                          -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_C_FLAGS=${C_FLAGS}"
                          "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                          "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
                          -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_PREFIX_PATH=${package} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} did not configure against the package:\n${text}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE result
                  OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} did not build against the package:\n${text}")
  endif()
endfunction()

# Runs a program from a folder of its own and checks what it prints: its flag, a version and the
# clear colour read back.
function(RunConsumer program flag)
  set(alone ${WORK}/run-alone)
  file(REMOVE_RECURSE ${alone})
  file(MAKE_DIRECTORY ${alone})
  execute_process(COMMAND ${program} WORKING_DIRECTORY ${alone} RESULT_VARIABLE result
                  OUTPUT_VARIABLE text ERROR_VARIABLE text TIMEOUT 120)
  message("${program}:\n${text}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${result}")
  endif()
  if(NOT text MATCHES "${flag}: yes\n" OR NOT text MATCHES "GL_VERSION: [^\n]*[0-9]+\\.[0-9]+"
     OR NOT text MATCHES "pixel: 0 0 255 255\n")
    message(FATAL_ERROR "${program} printed no ${flag}, no GL version or not the blue read back")
  endif()
endfunction()

if(STEP STREQUAL "Install")
  file(REMOVE_RECURSE ${package})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${package}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  message("${text}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
  endif()
  foreach(file IN ITEMS lib/cmake/QuendrilGL/QuendrilGLConfig.cmake
                        lib/cmake/QuendrilGL/QuendrilGLConfigVersion.cmake
                        lib/pkgconfig/quendrilgl.pc include/QuendrilGL/OpenGL.h
                        include/QuendrilGL/LinuxOpenGL.h include/QuendrilGL/LinuxEntryPoints.h
                        include/QuendrilGL/LinuxContexts.h include/QuendrilGL/CInterface.h)
    if(NOT EXISTS ${package}/${file})
      message(FATAL_ERROR "Not installed: ${file}")
    endif()
  endforeach()
  foreach(file IN ITEMS LayerShared.h LinuxShared.h RegistryTables.h)
    if(EXISTS ${package}/include/QuendrilGL/${file})
      message(FATAL_ERROR "Installed, though the layer's own: ${file}")
    endif()
  endforeach()

elseif(STEP STREQUAL "FindPackage")
  Configure(${consumer} ${WORK}/find-package)
  file(STRINGS ${WORK}/find-package/CMakeCache.txt found REGEX "^QuendrilGL_DIR:")
  if(NOT found STREQUAL "QuendrilGL_DIR:PATH=${package}/lib/cmake/QuendrilGL")
    message(FATAL_ERROR "Not the package just installed was found: ${found}")
  endif()
  RunConsumer(${WORK}/find-package/LinuxConsumer GLVersion_3_3)
  RunConsumer(${WORK}/find-package/LinuxCConsumer GLESVersion_2_0)

elseif(STEP STREQUAL "PkgConfig")
  find_program(pkg_config pkg-config)
  if(NOT pkg_config)
    message(FATAL_ERROR "pkg-config was not found")
  endif()
  set(ENV{PKG_CONFIG_PATH} ${package}/lib/pkgconfig)
  execute_process(COMMAND ${pkg_config} --cflags --libs quendrilgl RESULT_VARIABLE result
                  OUTPUT_VARIABLE flags ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config --cflags --libs quendrilgl failed:\n${errors}")
  endif()
  message("pkg-config --cflags --libs quendrilgl: ${flags}")
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The folders may be named relative to the .pc file's: where they lead is what counts.
  file(REAL_PATH ${package} real_package)
  set(folders)
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^-[IL](.+)$")
      file(REAL_PATH ${CMAKE_MATCH_1} folder)
      list(APPEND folders ${folder})
    endif()
  endforeach()
  if(NOT "${real_package}/include" IN_LIST folders OR NOT "${real_package}/lib" IN_LIST folders)
    message(FATAL_ERROR "pkg-config's flags do not name the package just installed: ${flags}")
  endif()
  set(build ${WORK}/pkg-config)
  file(REMOVE_RECURSE ${build})
  file(MAKE_DIRECTORY ${build})
  # As a Makefile's rule would: the compiler, the source, pkg-config's flags after it.
  foreach(program IN ITEMS "LinuxConsumer;${CXX_COMPILER};cpp;-std=c++17;GLVersion_3_3"
                           "LinuxCConsumer;${C_COMPILER};c;-std=c99;GLESVersion_2_0")
    list(GET program 0 name)
    list(GET program 1 compiler)
    list(GET program 2 extension)
    list(GET program 3 standard)
    list(GET program 4 flag)
    execute_process(COMMAND ${compiler} ${standard} -Wall -Wextra -Werror
                            ${consumer}/${name}.${extension} -o ${build}/${name} ${flags}
                    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${name}.${extension} did not build with pkg-config's flags:\n${text}")
    endif()
    RunConsumer(${build}/${name} ${flag})
  endforeach()

elseif(STEP STREQUAL "Info")
  # A copy in a folder of its own: a quoted include finds nothing of the project's tree.
  set(copy ${WORK}/info-source)
  file(REMOVE_RECURSE ${copy})
  file(COPY ${SOURCE_DIR}/info/InfoFacts.h ${SOURCE_DIR}/info/InfoFacts.cpp
            ${SOURCE_DIR}/info/LinuxInfo.cpp DESTINATION ${copy})
  Configure(${SOURCE_DIR}/tests/consumer/Info ${WORK}/info -DINFO_FOLDER=${copy})
  # The ES context needs no display; the GLX sections say why there is none without one.
  execute_process(COMMAND ${WORK}/info/QuendrilGLInfo --no-formats RESULT_VARIABLE result
                  OUTPUT_VARIABLE text ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT result EQUAL 0 OR NOT text MATCHES "== The first context's flags"
     OR NOT text MATCHES "== OpenGL ES\ncontext: yes\n"
     OR NOT text MATCHES "GL_VERSION: OpenGL ES [0-9]")
    message(FATAL_ERROR "The information program ended with ${result}:\n${text}${errors}")
  endif()

else()
  message(FATAL_ERROR "Unknown step: ${STEP}")
endif()
