# One seed is one round, in the game and in the test driver: `tansy --headless --autoplay --scene
# SceneGame --level LEVEL --seed SEED` from a fresh data directory WORK must print the same round line
# ("round: level N seed S attempt 1: won, X shots, Y balls fed, ended at T s") as the driver's round of
# that level and seed (`tansy-level-table --verbose`, LEVEL_TABLE), which the level tests play.
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}.settings.json" "{\"autoplay\": {\"quitAfterRound\": true}}")
execute_process(COMMAND "${TANSY}" --headless --autoplay --scene SceneGame --level ${LEVEL} --seed ${SEED}
                        --data-dir "${WORK}" --settings "${WORK}.settings.json"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tansy --autoplay --level ${LEVEL} --seed ${SEED} exited with ${result}:\n${out}\n${err}")
endif()
string(REGEX MATCH "round: level ${LEVEL} seed ${SEED} attempt [0-9]+: [^\n]*" game "${out}")
execute_process(COMMAND "${LEVEL_TABLE}" --seeds ${SEED} --verbose ${LEVEL}
                RESULT_VARIABLE result OUTPUT_VARIABLE table ERROR_VARIABLE rounds)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tansy-level-table --verbose ${LEVEL} exited with ${result}:\n${table}\n${rounds}")
endif()
string(REGEX MATCH "round: level ${LEVEL} seed ${SEED} attempt [0-9]+: [^\n]*" driver "${rounds}")
if(NOT game)
    message(FATAL_ERROR "the game printed no round line for level ${LEVEL} seed ${SEED}:\n${out}")
endif()
if(NOT game STREQUAL driver)
    message(FATAL_ERROR "one seed, two rounds:\n  game:   ${game}\n  driver: ${driver}")
endif()
message(STATUS "${game}")
