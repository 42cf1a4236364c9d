# Runs one console script in a fresh home and fails when the console's exit status says a
# command failed. Replies that failed are shown.
file(REMOVE_RECURSE ${HOME_DIR})
file(MAKE_DIRECTORY ${HOME_DIR})
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(options "")
if(first_line MATCHES "^// options: (.*)$")
  separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND ${WILDHEARTH} --console --home ${HOME_DIR} ${options} --script ${SCRIPT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE replies)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failed "${replies}")
  string(REPLACE ";" "\n" failed "${failed}")
  message(FATAL_ERROR "${SCRIPT} exited with ${status}; failed replies:\n${failed}")
endif()
file(REMOVE_RECURSE ${HOME_DIR})
