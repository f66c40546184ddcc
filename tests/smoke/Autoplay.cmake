# The scripted player plays level 1 of the real game headless: it wins, closes the level complete popup
# and reaches the map, printing each scene change and the level's result on lines of their own.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${TANSY}" --headless --autoplay --scene SceneGame --level 1 --seed 7 --frames 30000
                        --data-dir "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tansy --autoplay exited with ${result}:\n${out}\n${err}")
endif()
# Only whole lines count (the log's own lines mention them too).
string(REPLACE ";" "," lines "${out}")
string(REPLACE "\n" ";" lines "${lines}")
list(FILTER lines INCLUDE REGEX "^(scene: [A-Za-z]+|level [0-9]+: (won|lost))$")
set(expected "scene: SceneGame;level 1: won;scene: SceneMap")
if(NOT lines STREQUAL expected)
    message(FATAL_ERROR "tansy --autoplay printed \"${lines}\", not \"${expected}\":\n${out}")
endif()
