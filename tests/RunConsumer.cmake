# Drives the project of tests/consumer as a user of the binding layer would, one step a run:
#   Install    cmake --install of this build into WORK/install
#   Installed  the consumer found against that package: configured, built and run
#   Embedded   the consumer with glbinding/ as its subdirectory: configured, built and run; its
#              own install must then carry none of the layer's files
#   OtherMajor a project asking the package for 2.0, then for 0.9: both must be refused
# Run with cmake -P; the build's generator, toolchain file, compilers and flags come in as -D.

set(package ${WORK}/install)
# The commands as the README gives them; a multi-configuration build also names its one.
set(config_option)
if(MULTI_CONFIG)
  set(config_option --config ${CONFIG})
endif()

# A fresh configure of a project with this build's toolchain; sets `configured` and `output`.
function(Configure source build)
  file(REMOVE_RECURSE ${build})
  set(arguments -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${CONFIG}
                -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}")
  foreach(setting IN ITEMS TOOLCHAIN_FILE MAKE_PROGRAM GENERATOR_PLATFORM GENERATOR_TOOLSET)
    if(${setting})
      list(APPEND arguments "-DCMAKE_${setting}=${${setting}}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} ${ARGN} RESULT_VARIABLE result
                  OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(configured ${result} PARENT_SCOPE)
  set(output "${text}" PARENT_SCOPE)
endfunction()

function(BuildAndRun build)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} ${config_option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The consumer did not build:\n${text}")
  endif()
  set(program ${build}/Consumer.exe)
  if(EXISTS ${build}/${CONFIG}/Consumer.exe)
    set(program ${build}/${CONFIG}/Consumer.exe)
  endif()
  execute_process(COMMAND ${EMULATOR} ${program} RESULT_VARIABLE result OUTPUT_VARIABLE text
                  ERROR_VARIABLE text TIMEOUT 120)
  message("${text}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The consumer ended with ${result}")
  endif()
  if(NOT text MATCHES "GLVersion_1_1: yes" OR NOT text MATCHES "GL_VERSION: [0-9]+\\.[0-9]+")
    message(FATAL_ERROR "The consumer printed no OpenGL 1.1 flag or no GL version")
  endif()
endfunction()

if(STEP STREQUAL "Install")
  file(REMOVE_RECURSE ${package})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} ${config_option}
                          --prefix ${package} RESULT_VARIABLE result OUTPUT_VARIABLE text
                          ERROR_VARIABLE text)
  message("${text}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
  endif()
  foreach(file IN ITEMS lib/cmake/QuendrilGL/QuendrilGLConfig.cmake
                        lib/cmake/QuendrilGL/QuendrilGLConfigVersion.cmake
                        include/QuendrilGL/OpenGL.h include/QuendrilGL/GLDefinitions.h
                        include/QuendrilGL/EntryPoints.h include/QuendrilGL/Properties.h
                        include/QuendrilGL/GLRegistry.h include/QuendrilGL/GLRegistryFlags.h
                        lib/cmake/QuendrilGL/toolchains/x86_64-w64-mingw32.cmake
                        lib/cmake/QuendrilGL/toolchains/i686-w64-mingw32-clang.cmake
                        lib/cmake/QuendrilGL/toolchains/clang-mingw-w64.cmake)
    if(NOT EXISTS ${package}/${file})
      message(FATAL_ERROR "Not installed: ${file}")
    endif()
  endforeach()
  file(GLOB loose LIST_DIRECTORIES false ${package}/include/*)
  if(loose)
    message(FATAL_ERROR "Installed loose in include/: ${loose}")
  endif()

elseif(STEP STREQUAL "Installed")
  # Configured as a user of the package is: with the toolchain file that the package carries.
  get_filename_component(toolchain_name "${TOOLCHAIN_FILE}" NAME)
  set(installed_toolchain ${package}/lib/cmake/QuendrilGL/toolchains/${toolchain_name})
  if(NOT EXISTS ${installed_toolchain})
    message(FATAL_ERROR "The package carries no toolchain file ${toolchain_name}")
  endif()
  set(TOOLCHAIN_FILE ${installed_toolchain})
  Configure(${SOURCE_DIR}/tests/consumer ${WORK}/installed -DCMAKE_PREFIX_PATH=${package})
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The consumer did not configure against the package:\n${output}")
  endif()
  file(STRINGS ${WORK}/installed/CMakeCache.txt found REGEX "^QuendrilGL_DIR:")
  if(NOT found STREQUAL "QuendrilGL_DIR:PATH=${package}/lib/cmake/QuendrilGL")
    message(FATAL_ERROR "Not the package just installed was found: ${found}")
  endif()
  BuildAndRun(${WORK}/installed)

elseif(STEP STREQUAL "Embedded")
  Configure(${SOURCE_DIR}/tests/consumer ${WORK}/embedded
            -DGLBINDING_FOLDER=${SOURCE_DIR}/glbinding)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The consumer did not configure with glbinding/ added:\n${output}")
  endif()
  BuildAndRun(${WORK}/embedded)
  file(REMOVE_RECURSE ${WORK}/embedded-install)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${WORK}/embedded ${config_option}
                          --prefix ${WORK}/embedded-install RESULT_VARIABLE result
                          OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The consumer's install failed:\n${text}")
  endif()
  file(GLOB_RECURSE installed ${WORK}/embedded-install/*)
  if(installed)
    message(FATAL_ERROR "The consumer's install carried the layer's files: ${installed}")
  endif()

elseif(STEP STREQUAL "OtherMajor")
  foreach(version IN ITEMS 2.0 0.9)
    Configure(${SOURCE_DIR}/tests/consumer/OtherMajor ${WORK}/other-major
              -DCMAKE_PREFIX_PATH=${package} -DREQUESTED_VERSION=${version})
    message("${output}")
    if(configured EQUAL 0)
      message(FATAL_ERROR "A request for QuendrilGL ${version} was accepted")
    endif()
    # Refused for its version, not missed: the installed package was considered.
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
    string(REPLACE "." "\\." pattern "requested version \"${version}\"")
    string(REPLACE "." "\\." installed "QuendrilGLConfig.cmake, version: ${PACKAGE_VERSION}")
    if(NOT flat MATCHES "${pattern}" OR NOT flat MATCHES "${installed}")
      message(FATAL_ERROR "The installed package was not considered for ${version}")
    endif()
  endforeach()

else()
  message(FATAL_ERROR "Unknown step: ${STEP}")
endif()
