# Runs one console script twice, each time in a fresh home with the same seed and settings,
# and fails when the two runs did not answer alike, byte for byte. The first run keeps to one
# core and reads the script with --script; the second has every core and a disk slowed down
# (SLOW_WRITES_MS), so that a save still being written when the next comes due shows in the
# replies if the world waits on it, and reads the same lines from standard input.
#   -DWILDHEARTH=... -DSCRIPT=... -DWORK=... [-DSEED=N] [-DSETS=key=value;...]
#   [-DTASKSET=path] [-DSLOW_WRITES_MS=N]
if(NOT DEFINED SEED)
  set(SEED 1234)
endif()
set(options --seed ${SEED})
foreach(setting IN LISTS SETS)
  list(APPEND options --set ${setting})
endforeach()
set(one_core)
if(TASKSET)
  set(one_core ${TASKSET} -c 0)
endif()
set(slow_disk ${CMAKE_COMMAND} -E env WH_SLOW_WRITES_MS=${SLOW_WRITES_MS})
if(NOT SLOW_WRITES_MS)
  set(slow_disk)
endif()
set(launch_a ${one_core})
set(launch_b ${slow_disk})
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
endforeach()
execute_process(COMMAND ${launch_a} ${WILDHEARTH} --console --home ${WORK}/a ${options} --script ${SCRIPT}
                OUTPUT_VARIABLE replies_a ERROR_QUIET)
execute_process(COMMAND ${launch_b} ${WILDHEARTH} --console --home ${WORK}/b ${options}
                INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE replies_b ERROR_QUIET)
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
