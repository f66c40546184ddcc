# autoplay_run(DIR ARGS SETTINGS EXPECT): the scripted player plays the real game headless in the data
# directory DIR with the flags ARGS (one string) and the settings SETTINGS (a JSON object merged over the
# game's, or empty), and must print the lines EXPECT (separated by "|") in order: the map's and the
# level's scene changes, each level's result, the story's subtask starts and ends, its day's slider and
# where the run was stopped, each on a line of its own (the log's own lines mention them too, and the
# start-up's own scenes are left out).
function(autoplay_run dir args settings expect)
    separate_arguments(flags UNIX_COMMAND "${args}")
    if(settings)
        file(WRITE "${dir}.settings.json" "${settings}")
        list(APPEND flags --settings "${dir}.settings.json")
    endif()
    execute_process(COMMAND "${TANSY}" --headless --autoplay ${flags} --data-dir "${dir}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "tansy --autoplay ${args} exited with ${result}:\n${out}\n${err}")
    endif()
    string(REPLACE ";" "," lines "${out}")
    string(REPLACE "\n" ";" lines "${lines}")
    list(FILTER lines INCLUDE REGEX
         "^(scene: (SceneMap|SceneGame)|level [0-9]+: (won|lost)|story: day [0-9]+ (task [0-9]+ subtask [0-9]+ (started|finished)|slider [0-9]+%)|quit: .*)$")
    string(REPLACE "|" ";" expected "${expect}")
    if(NOT lines STREQUAL expected)
        message(FATAL_ERROR "tansy --autoplay ${args} ${settings} printed\n  \"${lines}\", not\n  \"${expected}\":\n${out}")
    endif()
endfunction()
