# Runs the game program and passes when it refuses: a non-zero exit and a line that says why.
# -D MINIMART=... -D ARGS="a|b|c" -D EXPECT="text the output must hold"
string(REPLACE "|" ";" args "${ARGS}")
set(command "${MINIMART}" ${args})
execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(rc EQUAL 0)
  message(FATAL_ERROR "exit 0 where a refusal was expected:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "exit ${rc}, but the output lacks \"${EXPECT}\":\n${out}${err}")
endif()
