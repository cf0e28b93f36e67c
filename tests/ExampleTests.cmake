# The modern example run as a user runs it, by a driver on the host that reads the picture it
# saves; the too-old case puts the fake GL, reporting 2.1, beside a copy of it.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "python3 was not found: the example's tests are not built")
  return()
endif()

foreach(case IN ITEMS Picture TooOld Options)
  add_test(NAME Example.${case}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/ExampleTest.py ${case}
                   --program $<TARGET_FILE:ModernTriangle> --fixtures ${BINDING_FIXTURE_ROOT}
                   --runner ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(Example.${case} PROPERTIES TIMEOUT 300)
endforeach()
