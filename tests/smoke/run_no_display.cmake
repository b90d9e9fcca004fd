# Without any display the game must say in one line what to do instead, and fail.
# -D MINIMART=... -D WORK_DIR=...
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          "${MINIMART}" --frames 5 --data-dir "${WORK_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 60)
if(result EQUAL 0)
  message(FATAL_ERROR "minimart ran without a display:\n${output}")
endif()
# System libraries may add their own complaints (the display server's client library does);
# the game's own message is one line.
# (semicolons would split CMake's list)
string(REPLACE ";" "," flat "${output}")
string(REGEX MATCHALL "minimart:[^\n]*" own_lines "${flat}")
list(LENGTH own_lines own_count)
if(NOT own_count EQUAL 1)
  message(FATAL_ERROR "expected one line from minimart:\n${output}")
endif()
if(NOT own_lines MATCHES "xvfb-run" OR NOT own_lines MATCHES "--headless")
  message(FATAL_ERROR "the line does not name xvfb-run and --headless:\n${output}")
endif()
