# A program of another project built against the layer in the two ways the README shows, with
# this build's generator, toolchain file, compilers and flags.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(consumer_driver
    ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/consumer -DCONFIG=$<CONFIG> -DMULTI_CONFIG=${multi_config}
    "-DGENERATOR=${CMAKE_GENERATOR}" -DGENERATOR_PLATFORM=${CMAKE_GENERATOR_PLATFORM}
    -DGENERATOR_TOOLSET=${CMAKE_GENERATOR_TOOLSET} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DTOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
    "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DEXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR} -DPACKAGE_VERSION=${QuendrilGL_VERSION})
set(consumer_script -P ${CMAKE_CURRENT_SOURCE_DIR}/RunConsumer.cmake)

quendril_add_test(Consumer.Embedded
  COMMAND ${consumer_driver} -DSTEP=Embedded ${consumer_script}
  PROPERTIES TIMEOUT 300)

# The package's tests only where this build installs it.
if(QUENDRILGL_INSTALL)
  quendril_add_test(Consumer.Install
    COMMAND ${consumer_driver} -DSTEP=Install ${consumer_script}
    PROPERTIES FIXTURES_SETUP QuendrilGLPackage TIMEOUT 60)
  quendril_add_test(Consumer.Installed
    COMMAND ${consumer_driver} -DSTEP=Installed ${consumer_script}
    PROPERTIES FIXTURES_REQUIRED QuendrilGLPackage TIMEOUT 300)
  quendril_add_test(Consumer.IncludeFolders
    COMMAND ${consumer_driver} -DSTEP=IncludeFolders ${consumer_script}
    PROPERTIES FIXTURES_REQUIRED QuendrilGLPackage TIMEOUT 300)
  quendril_add_test(Consumer.SharedRuntime
    COMMAND ${consumer_driver} -DSTEP=SharedRuntime ${consumer_script}
    PROPERTIES FIXTURES_REQUIRED QuendrilGLPackage TIMEOUT 600)
  # The information program on the installed headers alone.
  quendril_add_test(Consumer.Info
    COMMAND ${consumer_driver} -DSTEP=Info ${consumer_script}
    PROPERTIES FIXTURES_REQUIRED QuendrilGLPackage TIMEOUT 300)
  # A C program on the package.
  quendril_add_test(Consumer.C
    COMMAND ${consumer_driver} -DSTEP=C ${consumer_script}
    PROPERTIES FIXTURES_REQUIRED QuendrilGLPackage TIMEOUT 300)
  quendril_add_test(Consumer.OtherMajorRefused
    COMMAND ${consumer_driver} -DSTEP=OtherMajor ${consumer_script}
    PROPERTIES FIXTURES_REQUIRED QuendrilGLPackage TIMEOUT 300)
endif()
