# Drives the project of tests/consumer as a user of the binding layer would, one step a run:
#   Install    cmake --install of this build into WORK/install
#   Installed  the consumer found against that package: configured, built, and run alone in a
#              folder, importing none of MinGW's runtime DLLs
#   Embedded   the consumer with glbinding/ as its subdirectory: built and run as Installed; its
#              own install must then carry none of the layer's files
#   OtherMajor a project asking the package for 2.0, then for 0.9: both must be refused
#   IncludeFolders  both spellings of the include compiled with the package's include folder
#              alone, without its CMake files
#   SharedRuntime   the consumer both ways with QUENDRILGL_STATIC_RUNTIME OFF: it must then
#              import MinGW's runtime DLLs, which the other steps' programs must not
#   Info       the information program built from a copy of its source against the package
#              alone, and run
#   C          a C program (tests/consumer/C) found against that package, built and run as
#              Installed; it must also read back what it drew
# Run with cmake -P; the build's generator, toolchain file, compilers and flags come in as -D.
cmake_policy(VERSION 3.21)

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

# MinGW's runtime DLLs, which a program of the static runtime must not import.
set(runtime_dlls "libstdc\\+\\+-6\\.dll|libgcc_s_[a-z0-9]+-1\\.dll|libwinpthread-1\\.dll")

# Builds the consumer in `build`; sets `program` to the .exe and `imports` to the DLLs it names.
function(Build build)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} ${config_option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The consumer did not build:\n${text}")
  endif()
  set(built ${build}/Consumer.exe)
  if(EXISTS ${build}/${CONFIG}/Consumer.exe)
    set(built ${build}/${CONFIG}/Consumer.exe)
  endif()
  file(STRINGS ${build}/CMakeCache.txt objdump REGEX "^CMAKE_OBJDUMP:")
  string(REGEX REPLACE "^[^=]*=" "" objdump "${objdump}")
  if(NOT objdump)
    message(FATAL_ERROR "The consumer's build names no objdump to read the imports with")
  endif()
  execute_process(COMMAND ${objdump} -p ${built} RESULT_VARIABLE result OUTPUT_VARIABLE text
                  ERROR_VARIABLE text)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${text}")
  if(NOT result EQUAL 0 OR NOT names)
    message(FATAL_ERROR "${objdump} -p ${built} listed no imports:\n${text}")
  endif()
  string(REPLACE "DLL Name: " "" names "${names}")
  set(program ${built} PARENT_SCOPE)
  set(imports "${names}" PARENT_SCOPE)
endfunction()

function(BuildAndRun build)
  set(expected ${ARGN})
  Build(${build})
  string(REGEX MATCHALL "${runtime_dlls}" needed "${imports}")
  if(needed)
    message(FATAL_ERROR "The consumer imports MinGW's runtime: ${needed} (all: ${imports})")
  endif()
  # Run as a user would get it: the .exe alone in a folder, with no MinGW DLL beside it.
  set(alone ${build}/alone)
  file(REMOVE_RECURSE ${alone})
  file(MAKE_DIRECTORY ${alone})
  file(COPY ${program} DESTINATION ${alone})
  execute_process(COMMAND ${EMULATOR} ${alone}/Consumer.exe WORKING_DIRECTORY ${alone}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text TIMEOUT 120)
  message("${text}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The consumer ended with ${result}")
  endif()
  if(NOT text MATCHES "GLVersion_1_1: yes" OR NOT text MATCHES "GL_VERSION: [0-9]+\\.[0-9]+")
    message(FATAL_ERROR "The consumer printed no OpenGL 1.1 flag or no GL version")
  endif()
  foreach(line IN LISTS expected)
    if(NOT text MATCHES "${line}")
      message(FATAL_ERROR "The consumer did not print ${line}")
    endif()
  endforeach()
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
                        lib/cmake/QuendrilGL/QuendrilGLRuntime.cmake
                        include/QuendrilGL/OpenGL.h include/QuendrilGL/GLDefinitions.h
                        include/QuendrilGL/EntryPoints.h include/QuendrilGL/Properties.h
                        include/QuendrilGL/GLRegistry.h include/QuendrilGL/GLRegistryFlags.h
                        include/QuendrilGL/WGLRegistry.h
                        include/QuendrilGL/RegistryView.h include/QuendrilGL/CInterface.h
                        include/QuendrilGL/CDeclarations.h include/QuendrilGL/GLProgramNames.h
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
  # The layer's own headers stay with its sources.
  foreach(file IN ITEMS LayerShared.h PropertyRules.h RegistryTables.h)
    if(EXISTS ${package}/include/QuendrilGL/${file})
      message(FATAL_ERROR "Installed, though the layer's own: ${file}")
    endif()
  endforeach()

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

elseif(STEP STREQUAL "C")
  get_filename_component(toolchain_name "${TOOLCHAIN_FILE}" NAME)
  set(TOOLCHAIN_FILE ${package}/lib/cmake/QuendrilGL/toolchains/${toolchain_name})
  Configure(${SOURCE_DIR}/tests/consumer/C ${WORK}/c -DCMAKE_PREFIX_PATH=${package})
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The C consumer did not configure against the package:\n${output}")
  endif()
  BuildAndRun(${WORK}/c "pixel: 0 0 255 255")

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

elseif(STEP STREQUAL "IncludeFolders")
  Configure(${SOURCE_DIR}/tests/consumer/IncludeFolders ${WORK}/include-folders
            -DPACKAGE_PREFIX=${package})
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The include folders' project did not configure:\n${output}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/include-folders ${config_option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "An include did not compile with the package's include folder:\n${text}")
  endif()

elseif(STEP STREQUAL "SharedRuntime")
  get_filename_component(toolchain_name "${TOOLCHAIN_FILE}" NAME)
  set(installed_toolchain ${package}/lib/cmake/QuendrilGL/toolchains/${toolchain_name})
  foreach(way IN ITEMS package embedded)
    if(way STREQUAL "package")
      set(TOOLCHAIN_FILE ${installed_toolchain})
      set(way_option -DCMAKE_PREFIX_PATH=${package})
    else()
      set(way_option -DGLBINDING_FOLDER=${SOURCE_DIR}/glbinding)
    endif()
    Configure(${SOURCE_DIR}/tests/consumer ${WORK}/shared-runtime-${way} ${way_option}
              -DQUENDRILGL_STATIC_RUNTIME=OFF)
    if(NOT configured EQUAL 0)
      message(FATAL_ERROR "The consumer (${way}) did not configure:\n${output}")
    endif()
    Build(${WORK}/shared-runtime-${way})
    if(NOT imports MATCHES "libstdc\\+\\+-6\\.dll")
      message(FATAL_ERROR "With QUENDRILGL_STATIC_RUNTIME OFF the consumer (${way}) still has "
                          "MinGW's runtime linked in; it imports only: ${imports}")
    endif()
  endforeach()

elseif(STEP STREQUAL "Info")
  get_filename_component(toolchain_name "${TOOLCHAIN_FILE}" NAME)
  set(TOOLCHAIN_FILE ${package}/lib/cmake/QuendrilGL/toolchains/${toolchain_name})
  # A copy in a folder of its own: a quoted include finds nothing of the project's tree.
  set(copy ${WORK}/info-source)
  file(REMOVE_RECURSE ${copy})
  file(COPY ${SOURCE_DIR}/info/InfoFacts.h ${SOURCE_DIR}/info/InfoFacts.cpp
            ${SOURCE_DIR}/info/WindowsInfo.cpp DESTINATION ${copy})
  Configure(${SOURCE_DIR}/tests/consumer/Info ${WORK}/info -DCMAKE_PREFIX_PATH=${package}
            -DINFO_FOLDER=${copy})
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The information program did not configure against the package:\n"
                        "${output}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/info ${config_option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The information program did not build against the package:\n${text}")
  endif()
  file(GLOB_RECURSE built ${WORK}/info/QuendrilGLInfo.exe)
  execute_process(COMMAND ${EMULATOR} ${built} --no-formats RESULT_VARIABLE result
                  OUTPUT_VARIABLE text ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT result EQUAL 0 OR NOT text MATCHES "== The first context's flags"
     OR NOT text MATCHES "GL_EXTENSIONS: GL_")
    message(FATAL_ERROR "The information program ended with ${result}:\n${text}${errors}")
  endif()

else()
  message(FATAL_ERROR "Unknown step: ${STEP}")
endif()
