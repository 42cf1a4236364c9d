# Runs the converter without arguments: it says how to call it and ends with status 1, not with a
# crash (whose status is a signal's) nor any other status.
execute_process(COMMAND ${TOOL} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "po2tr without arguments ended with '${status}', not 1:\n${out}${err}")
endif()
