# Runs COMMAND (a list); fails when it exits with anything but 0 or prints
# anything other than appstreamcli's success line. With IGNORE_STDOUT the
# command's standard output is its product (a formatted page), and only what
# it says on standard error counts.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(IGNORE_STDOUT)
  set(out "")
endif()
string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*\n?" "" said "${out}${err}")
string(STRIP "${said}" said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "${COMMAND}\nexit status ${status}\n${out}${err}")
endif()
