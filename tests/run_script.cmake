# Runs runner scripts in order against one data folder, as restarts of the
# app: a later script sees the save files the earlier ones left. A script
# whose first line is
#   # fails: TEXT
# must fail with TEXT in the runner's report; any other must pass. Every run is held
# to the look check (--check-look): no tappable parts or texts on top of each
# other, no caption that shows a part's name, on any step; with LOOK_TEXT_RULES
# on, no text below the smallest size, outside its shape or broken in a word.
# Faults listed in LOOK_KNOWN (tests/desktop/known_look_faults.txt) await
# their mends: the run prints them and goes on.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script ${scripts})
  file(STRINGS ${script} first LIMIT_COUNT 1)
  set(rules)
  if(NOT LOOK_TEXT_RULES)
    set(rules --look-without-text-rules)
  endif()
  if(LOOK_KNOWN)
    list(APPEND rules --look-known ${LOOK_KNOWN})
  endif()
  execute_process(COMMAND ${RUNNER} --headless --check-look ${rules} --script ${script} --data-dir ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
  if(first MATCHES "^# fails: (.*)$")
    set(want "${CMAKE_MATCH_1}")
    if(rc EQUAL 0)
      message(FATAL_ERROR "${script} passed but should fail with: ${want}\n${out}\n${err}")
    endif()
    string(FIND "${out}${err}" "${want}" pos)
    if(pos EQUAL -1)
      message(FATAL_ERROR "${script} failed, but not with: ${want}\n${out}\n${err}")
    endif()
  elseif(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (${rc}):\n${out}\n${err}")
  endif()
endforeach()
