# Runs one console script twice, each time in a fresh home with the same seed, and fails
# when the two runs did not answer alike, line for line.
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${WILDHEARTH} --console --home ${WORK}/${run} --seed 1234 --script ${SCRIPT}
                  OUTPUT_VARIABLE replies_${run} ERROR_QUIET)
endforeach()
if(NOT replies_a STREQUAL replies_b)
  file(WRITE ${WORK}/a.txt "${replies_a}")
  file(WRITE ${WORK}/b.txt "${replies_b}")
  message(FATAL_ERROR "the same seed and script answered differently: compare ${WORK}/a.txt and ${WORK}/b.txt")
endif()
string(LENGTH "${replies_a}" length)
if(length EQUAL 0)
  message(FATAL_ERROR "the console gave no replies")
endif()
file(REMOVE_RECURSE ${WORK})
