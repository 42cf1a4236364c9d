# Runs one console script in a fresh home. It fails when the console's exit status says a command
# failed (the failed replies are shown), or when a reply differs from an outcome that the script's
# `// expect` lines state (check_replies.py says which).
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
file(WRITE ${HOME_DIR}/replies.txt "${replies}")
execute_process(
  COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_replies.py ${SCRIPT} ${HOME_DIR}/replies.txt
  RESULT_VARIABLE checked
  OUTPUT_VARIABLE unmet)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: replies differ from the outcomes it states:\n${unmet}")
endif()
file(REMOVE_RECURSE ${HOME_DIR})
