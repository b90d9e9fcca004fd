# Runs the game on a virtual display for a number of frames, saves the last frame and checks
# its pixels. Called by CTest with -D MINIMART=... -D CHECKER=... -D CHECKS=... -D WORK_DIR=...
# -D SCENE=... -D XVFB_RUN=...
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing, so the game cannot be run on a virtual display: "
                      "install xvfb and xauth (tools/install-deps.sh)")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
set(shot "${WORK_DIR}/shot.png")
# xvfb-run -a looks for a free display from its start number up; runs started together from
# the same number can take the same display. A random start keeps parallel runs apart. On a
# loaded machine a virtual display can still fail to come up in time: the game then says it
# has no display, which is the machine's fault, not the game's, so that alone is tried again.
foreach(attempt 1 2 3)
  string(RANDOM LENGTH 3 ALPHABET 123456789 server_number)
  execute_process(
    COMMAND "${XVFB_RUN}" -a -n ${server_number} -s "-screen 0 1024x768x24"
            "${MINIMART}" --scene "${SCENE}" --frames 60 --screenshot "${shot}" --software --window 1024x768
            --data-dir "${WORK_DIR}/data"
    RESULT_VARIABLE run_result
    OUTPUT_VARIABLE run_output
    ERROR_VARIABLE run_output
    TIMEOUT 120)
  if(run_result EQUAL 0 OR NOT run_output MATCHES "no display to open a window on")
    break()
  endif()
  message(STATUS "attempt ${attempt} of 3: the virtual display did not come up")
endforeach()
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "minimart ended with ${run_result}:\n${run_output}")
endif()
if(run_output MATCHES "no window icon")
  message(FATAL_ERROR "the window got no icon:\n${run_output}")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "minimart saved no screenshot:\n${run_output}")
endif()
execute_process(COMMAND "${CHECKER}" "${shot}" "${CHECKS}" RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot ${shot} does not match ${CHECKS}")
endif()
