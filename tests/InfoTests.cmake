# The information program run as a user runs it, by a driver on the host that reads what it
# prints (python3's json reads the JSON form). The driver is named by its path: an executable
# target would be run through the cross-compiling emulator.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "python3 was not found: the information program's tests are not built")
  return()
endif()

set(info_cases RealLibraries FakeTexts HalfPair Json Options Faults OutputFails)
# Only Wine can be told to refuse its own GL libraries.
if(CMAKE_CROSSCOMPILING)
  list(APPEND info_cases WithoutLibraries Depth8Display)
endif()
foreach(case IN LISTS info_cases)
  # NOTE: Wine's desktop process may start on the depth-8 display and end with it; nothing else
  # may run then.
  set(serial FALSE)
  if(case STREQUAL "Depth8Display")
    set(serial TRUE)
  endif()
  quendril_add_test(Info.${case}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/InfoTest.py ${case} --tool
            $<TARGET_FILE:QuendrilGLInfo> --source ${PROJECT_SOURCE_DIR} --fixtures
            ${BINDING_FIXTURE_ROOT} --runner ${CMAKE_CROSSCOMPILING_EMULATOR}
    PROPERTIES TIMEOUT 300 RUN_SERIAL ${serial})
endforeach()
