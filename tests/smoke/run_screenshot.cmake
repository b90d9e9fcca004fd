# Runs the game on a virtual display for a number of frames, saves the last frame and checks
# its pixels. Called by CTest with -D MINIMART=... -D CHECKER=... -D CHECKS=... -D WORK_DIR=...
# -D SCENE=... -D VIRTUAL_DISPLAY=... (tools/virtual-display.sh, which says so when Xvfb is
# missing).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
set(shot "${WORK_DIR}/shot.png")
execute_process(
  COMMAND sh "${VIRTUAL_DISPLAY}" "${MINIMART}" --scene "${SCENE}" --frames 60 --screenshot "${shot}"
          --software --window 1024x768 --data-dir "${WORK_DIR}/data"
  RESULT_VARIABLE run_result
  OUTPUT_VARIABLE run_output
  ERROR_VARIABLE run_output
  TIMEOUT 120)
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
