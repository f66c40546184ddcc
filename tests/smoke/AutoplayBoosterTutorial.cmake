cmake_policy(SET CMP0007 NEW)
# The booster tutorial of level 11 as a player meets it: a save with ten levels won, the scripted player
# starts level 11, the tutorial lifts the Smasher button, the scripted tap uses the booster free, the
# level goes on and is won, and the win gives the three Smashers the tutorial promises (read back from
# the player's record in the save).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(record "{\"$type\": \"Tansy.PlayerStatsData, TansyGame\", \"gold\": 500, \"stars\": 0, \"lives\": 5, \"completedLevelsCount\": 10}")
execute_process(COMMAND "${SQLITE3}" "${WORK}/prefs.sqlite"
                        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);
                         INSERT INTO prefs VALUES ('SaveKeys', 0, 'Tansy.PlayerStatsData');
                         INSERT INTO prefs VALUES ('Tansy.PlayerStatsData', 0, '${record}');"
                RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot write the save at ten levels won: ${err}")
endif()

execute_process(COMMAND "${TANSY}" --headless --autoplay --scene SceneGame --level 11 --seed 1 --frames 4000
                        --data-dir "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tansy --autoplay exited with ${result}:\n${out}\n${err}")
endif()
# Only whole lines count (the log's own lines mention them too).
string(REPLACE ";" "," lines "${out}")
string(REPLACE "\n" ";" lines "${lines}")
list(FILTER lines INCLUDE REGEX "^(scene: [A-Za-z]+|level [0-9]+: (won|lost)|tutorial [A-Za-z]+: .*)$")
# What the map does after the win is not this test's business: only the level's own lines count.
list(LENGTH lines count)
if(count GREATER 3)
    list(SUBLIST lines 0 3 lines)
endif()
set(expected "scene: SceneGame;tutorial Smasher: step 0 tapped BoosterSmasher;level 11: won")
if(NOT lines STREQUAL expected)
    message(FATAL_ERROR "tansy --autoplay printed \"${lines}\", not \"${expected}\":\n${out}")
endif()
file(READ "${WORK}/tansy.log" log)
if(NOT log MATCHES "Is tutorial for Smasher: true")
    message(FATAL_ERROR "the Smasher was not used free on its tutorial:\n${log}")
endif()

execute_process(COMMAND "${SQLITE3}" "${WORK}/prefs.sqlite" "SELECT value FROM prefs WHERE key = 'Tansy.PlayerStatsData'"
                RESULT_VARIABLE result OUTPUT_VARIABLE saved ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot read the player's record back: ${err}")
endif()
string(REGEX REPLACE "[ \n]" "" saved "${saved}")
if(NOT saved MATCHES "\"Smasher\":3[,}]")
    message(FATAL_ERROR "the win did not give three Smashers; the player's record reads:\n${saved}")
endif()
