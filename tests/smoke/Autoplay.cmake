# One round of the scripted player from a fresh data directory: the flags ARGS (and the settings SETTINGS,
# a JSON object, when given) must print the lines EXPECT (see AutoplayRun.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/AutoplayRun.cmake")
file(REMOVE_RECURSE "${WORK}")
autoplay_run("${WORK}" "${ARGS}" "${SETTINGS}" "${EXPECT}")
