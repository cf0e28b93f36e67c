# The one way a test is registered, in every build of the project (the Windows builds' tests/
# and the Windows-free native build): its name, its command and its properties, given together.
#   quendril_add_test(NAME COMMAND command args... [ENVIRONMENT VAR=value ...]
#                     [PROPERTIES name value ...])
# A property's value holds no ';' (a list would split it); the environment is a list of its own.
function(quendril_add_test name)
  cmake_parse_arguments(CASE "" "" "COMMAND;ENVIRONMENT;PROPERTIES" ${ARGN})
  if(NOT CASE_COMMAND OR CASE_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quendril_add_test(${name}): COMMAND ... [ENVIRONMENT ...] "
                        "[PROPERTIES ...] expected")
  endif()
  add_test(NAME ${name} COMMAND ${CASE_COMMAND})
  if(CASE_PROPERTIES)
    set_tests_properties(${name} PROPERTIES ${CASE_PROPERTIES})
  endif()
  if(CASE_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${CASE_ENVIRONMENT}")
  endif()
endfunction()
