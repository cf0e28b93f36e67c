# The Linux programs' tests: the information program, the examples, the consumers of the
# installed package and the benchmarks, each run as a user runs it. The GLX cases need the X
# display DISPLAY names (scripts/test.sh starts a virtual one); the others need no display.
# QUENDRIL_LINUX_PROGRAM_ENVIRONMENT: what the programs run with (the sanitizer build's options).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(linux_program_driver ${Python3_EXECUTABLE}
                           ${PROJECT_SOURCE_DIR}/tests/linux/LinuxProgramTest.py)
  foreach(case IN ITEMS RealLibraries Json NoDisplay NoLibraries Options)
    quendril_add_test(Linux.Info.${case}
      COMMAND ${linux_program_driver} Info.${case} --info $<TARGET_FILE:QuendrilGLInfo>
      ENVIRONMENT ${QUENDRIL_LINUX_PROGRAM_ENVIRONMENT}
      PROPERTIES TIMEOUT 120)
  endforeach()
  if(TARGET GLXTriangle)
    # NOTE: one example's window at a time: the closing test finds the window by its title.
    foreach(case GLXTriangle GLXTriangleClosed)
      quendril_add_test(Linux.Example.${case}
        COMMAND ${linux_program_driver} Example.${case} --glx $<TARGET_FILE:GLXTriangle>
        ENVIRONMENT ${QUENDRIL_LINUX_PROGRAM_ENVIRONMENT}
        PROPERTIES TIMEOUT 120 RESOURCE_LOCK GLXTriangleWindow)
    endforeach()
    quendril_add_test(Linux.Example.Failures
      COMMAND ${linux_program_driver} Example.Failures --glx $<TARGET_FILE:GLXTriangle> --egl
              $<TARGET_FILE:EGLTriangle>
      ENVIRONMENT ${QUENDRIL_LINUX_PROGRAM_ENVIRONMENT}
      PROPERTIES TIMEOUT 120 RESOURCE_LOCK GLXTriangleWindow)
  endif()
  quendril_add_test(Linux.Example.EGLTriangle
    COMMAND ${linux_program_driver} Example.EGLTriangle --egl $<TARGET_FILE:EGLTriangle>
    ENVIRONMENT ${QUENDRIL_LINUX_PROGRAM_ENVIRONMENT}
    PROPERTIES TIMEOUT 120)
  # The manual's Linux examples compile against the headers they describe.
  quendril_add_test(Linux.Documents
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/linux/LinuxDocumentTest.py --document
            ${PROJECT_SOURCE_DIR}/docs/linux.md --compiler ${CMAKE_CXX_COMPILER} --include
            ${PROJECT_SOURCE_DIR}/glbinding/include
    PROPERTIES TIMEOUT 120)
else()
  message(STATUS "python3 was not found: the Linux programs' tests are not built")
endif()

# Programs of another project on the installed package: with find_package and with pkg-config,
# each a C++ and a C program, and the information program's sources.
if(QUENDRILGL_INSTALL)
  set(linux_consumer_driver
      ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
      -DWORK=${CMAKE_BINARY_DIR}/tests/linux/consumer -DCONFIG=$<CONFIG>
      "-DGENERATOR=${CMAKE_GENERATOR}" -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
      -DC_COMPILER=${CMAKE_C_COMPILER} -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
      "-DC_FLAGS=${CMAKE_C_FLAGS}" "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}"
      "-DEXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}")
  set(linux_consumer_script -P ${PROJECT_SOURCE_DIR}/tests/linux/RunLinuxConsumer.cmake)
  quendril_add_test(Consumer.LinuxInstall
    COMMAND ${linux_consumer_driver} -DSTEP=Install ${linux_consumer_script}
    PROPERTIES FIXTURES_SETUP QuendrilGLLinuxPackage TIMEOUT 60)
  foreach(step IN ITEMS FindPackage PkgConfig Info)
    quendril_add_test(Consumer.Linux${step}
      COMMAND ${linux_consumer_driver} -DSTEP=${step} ${linux_consumer_script}
      PROPERTIES FIXTURES_REQUIRED QuendrilGLLinuxPackage TIMEOUT 300)
  endforeach()
endif()

# Each benchmark once with tiny counts, only to show that it builds and runs; the figures of
# such a run mean nothing.
if(QUENDRIL_BUILD_BENCHMARKS)
  quendril_add_test(Benchmark.LinuxRegistry COMMAND BenchLinuxRegistry --rounds 1 --loads 1)
  quendril_add_test(Benchmark.LinuxCalls COMMAND BenchLinuxCalls --rounds 1 --calls 1)
endif()
