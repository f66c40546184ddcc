# The scripted player from start-up: it taps Play, reaches the map, taps the map's play button and the
# pre-level popup's, wins level 1 and comes back to the map.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${TANSY}" --headless --autoplay --seed 1 --frames 40000 --data-dir "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tansy --autoplay exited with ${result}:\n${out}\n${err}")
endif()
# Only whole lines count (the log's own lines mention them too); the start-up's own scenes are left out.
string(REPLACE ";" "," lines "${out}")
string(REPLACE "\n" ";" lines "${lines}")
list(FILTER lines INCLUDE REGEX "^(scene: (SceneMap|SceneGame)|level [0-9]+: (won|lost))$")
set(expected "scene: SceneMap;scene: SceneGame;level 1: won;scene: SceneMap")
if(NOT lines STREQUAL expected)
    message(FATAL_ERROR "tansy --autoplay printed \"${lines}\", not \"${expected}\":\n${out}")
endif()
