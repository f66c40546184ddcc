# The story across restarts of the program in one data directory. The first run is stopped inside the
# intro: the next plays the intro once from its start, wins two levels, buys the tablet's first card with
# the first star (its one subtask ends the task: the day's slider moves) and the second card with the
# second, and is stopped inside that second subtask, unpaid. The last run finds that card on the tablet
# again (the slider read back as the day left it), buys it and plays it once to its end.
include("${CMAKE_CURRENT_LIST_DIR}/AutoplayRun.cmake")
file(REMOVE_RECURSE "${WORK}")
set(intro "story: day 0 task 0 subtask 0")
autoplay_run("${WORK}" "--seed 7 --frames 20000" [[{"autoplay": {"quitInSubtask": 1}}]]
             "scene: SceneMap|${intro} started|quit: inside day 0 task 0 subtask 0")
autoplay_run("${WORK}" "--seed 7 --frames 40000" [[{"autoplay": {"levels": 2, "quitInSubtask": 3}}]]
             "scene: SceneMap|${intro} started|scene: SceneGame|${intro} finished|level 1: won|scene: SceneMap|story: day 0 task 1 subtask 0 started|story: day 0 task 1 subtask 0 finished|story: day 0 slider 20%|scene: SceneGame|level 2: won|scene: SceneMap|story: day 0 task 2 subtask 0 started|quit: inside day 0 task 2 subtask 0")
autoplay_run("${WORK}" "--seed 7 --frames 20000" [[{"autoplay": {"levels": 0}}]]
             "story: day 0 slider 20%|scene: SceneMap|story: day 0 task 2 subtask 0 started|story: day 0 task 2 subtask 0 finished")
