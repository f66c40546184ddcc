# Two headless runs of the first level with the same flags and seed must be the same run: the last frames
# are byte-identical. Each run gets a fresh data directory so neither sees the other's saves.
foreach(run a b)
    file(REMOVE_RECURSE "${WORK}/${run}")
    execute_process(COMMAND "${TANSY}" --headless --scene SceneGame --level 1 --seed 7 --frames 300
                            --data-dir "${WORK}/${run}" --screenshot "${WORK}/${run}.png"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "run ${run} exited with ${result}")
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/a.png" "${WORK}/b.png" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
    message(FATAL_ERROR "two runs with seed 7 drew different frames: ${WORK}/a.png and ${WORK}/b.png")
endif()
