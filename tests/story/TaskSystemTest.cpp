// The task system over the two-day fixture story: the order of tasks, payment in stars, the slider and
// the day change, the saves and their online copy, restarts, and the faults that lost earned progress.

#include <gtest/gtest.h>

#include "foundation/player/Booster.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/save/SaveSystem.h"
#include "story/tasks/TaskController.h"
#include "tests/story/StoryFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;

class TaskSystemTest : public StoryFixture {
protected:
    TaskProgressSave& Progress() { return TaskProgressSave::Instance(); }
    TaskTabletSave& Tablet() { return TaskTabletSave::Instance(); }
    int Stars() { return PlayerStatsData::Instance().GetStarsCount(); }
    // Plays the starting task of day 0 to its end.
    void PlayFirstTask() {
        CreateTaskSystem();
        tasks->Begin();
        ASSERT_TRUE(tasks->taskInProgress);
        ASSERT_TRUE(RunUntilIdle());
    }
    // Buys and plays the next subtask of a task, as a tap on its card does.
    void Play(int taskID) {
        tasks->StartTask(taskID);
        ASSERT_TRUE(tasks->taskInProgress) << "task " << taskID << " did not start";
        ASSERT_TRUE(RunUntilIdle());
    }
};

TEST_F(TaskSystemTest, AFreshGameStartsTheDaysFirstTaskForFree) {
    GiveStars(1);
    PlayFirstTask();
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Progress().currentDayTasksCompleted, 1);
    EXPECT_EQ(Progress().totalTasksCompleted, 1);
    // Its AddTask unlocked task 1 at the subtask's end, new for the tablet.
    ASSERT_TRUE(Progress().GetActiveTaskWithID(1));
    EXPECT_TRUE(tasks->NewTasksAvailable());
    EXPECT_EQ(home.Count("OnTaskStart"), 1u);
    EXPECT_EQ(home.Count("DisableUserControl"), 1u);
    EXPECT_EQ(home.Count("EnableUserControl"), 1u);
    EXPECT_EQ(home.Count("SaveAllFurnitureVersions"), 1u);
    // The next start of the map starts nothing by itself.
    tasks = Restart();
    tasks->Begin();
    EXPECT_FALSE(tasks->taskInProgress);
}

TEST_F(TaskSystemTest, EachSubtaskIsPaidAtItsEndAndTheLastMovesTheSlider) {
    PlayFirstTask();
    GiveStars(10);
    Play(1);  // subtask 0 of task 1 costs 2
    EXPECT_EQ(Stars(), 8);
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 1);
    EXPECT_FLOAT_EQ(Tablet().DesiredSliderProgress, 0.0f);
    Play(1);  // subtask 1 costs 3, ends the task, and queues hidden task 2
    EXPECT_EQ(Stars(), 5);
    EXPECT_TRUE(Progress().GetActiveTaskWithID(1)->IsCompleted());
    EXPECT_FLOAT_EQ(Tablet().DesiredSliderProgress, 0.4f);
    EXPECT_EQ(Progress().currentDayTasksCompleted, 3);
    // A completed task has nothing left to start.
    tasks->StartTask(1);
    EXPECT_FALSE(tasks->taskInProgress);
}

TEST_F(TaskSystemTest, TheEndingTaskMovesTheStoryToTheNextDay) {
    PlayFirstTask();
    GiveStars(20);
    Play(1);
    Play(1);
    tasks->AddAndStartTask(2);  // the queued start of the hidden task
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(Progress().GetActiveTaskWithID(3));
    Tablet().SliderProgress = Tablet().DesiredSliderProgress;  // the tablet was shown in between
    Play(3);
    EXPECT_EQ(Progress().currentDay, 1);
    EXPECT_EQ(Tablet().CurrentDay, 1);
    EXPECT_FLOAT_EQ(Tablet().DesiredSliderProgress, 0.0f);
    EXPECT_EQ(Tablet().PresentsClaimed, 0);
    // Day 1's starting task starts at once and ends on its own.
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Progress().currentDayTasksCompleted, 1);
    ASSERT_EQ(Progress().activeTasks.size(), 2u);
    EXPECT_EQ(Progress().activeTasks[1].id, 1);
}

// The day's rewards the slider reached in its last move would be wiped with the tablet's record at the
// day change; they are handed out first.
TEST_F(TaskSystemTest, TheDaysLastRewardsAreHandedOutBeforeTheDayChanges) {
    PlayFirstTask();
    GiveStars(20);
    Play(1);
    Play(1);
    tasks->AddAndStartTask(2);
    ASSERT_TRUE(RunUntilIdle());
    const int gold = PlayerStatsData::Instance().GetGoldAmount();
    Play(3);  // the slider reaches 1.0 without the tablet ever showing: both rewards are due
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), gold + 50);
    EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(GameLogic::Booster::Bomb), 1);
}

// The ending task of a day changed the day after its first subtask, so the rest never played.
TEST_F(TaskSystemTest, AnEndingTaskWithSeveralSubtasksChangesTheDayOnlyAfterItsLast) {
    WriteResource("Days/Day1/Tasks/task1_subtask1.json",
                  R"({"costType": 1, "costAmount": 1, "rootAction": {"ThisClassType": "Tansy.TaskActions.ActionTodo"}})");
    Progress().currentDay = 1;
    Progress().Save(false);
    GiveStars(5);
    CreateTaskSystem();
    tasks->Begin();
    ASSERT_TRUE(RunUntilIdle());
    Play(1);
    EXPECT_EQ(Progress().currentDay, 1);
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 1);
    Play(1);
    EXPECT_EQ(Progress().currentDay, 2);
}

// A second start while a subtask plays would run a second tree on the same record.
TEST_F(TaskSystemTest, ASecondStartWhileATaskPlaysIsRefusedAndAQueuedOneWaitsItsTurn) {
    PlayFirstTask();
    GiveStars(10);
    tasks->StartTask(1);
    ASSERT_TRUE(tasks->taskInProgress);
    tasks->StartTask(1);
    EXPECT_EQ(tasks->RunningSubTaskNumber(), 0);
    std::vector<int> finished;
    auto connection = TaskSystemController::OnTaskFinished.Connect([&](int id) { finished.push_back(id); });
    EXPECT_TRUE(tasks->AddAndStartTask(1));  // the running task itself: already met
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(finished, std::vector<int>{1});
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 1);
}

// A start the story asks for is paid at its end like any other; one the player cannot pay for stays on
// the tablet instead of counting as completed for free.
TEST_F(TaskSystemTest, AQueuedStartThePlayerCannotPayForDoesNotCountAsCompleted) {
    PlayFirstTask();
    GiveStars(1);
    EXPECT_FALSE(tasks->AddAndStartTask(1));
    EXPECT_FALSE(tasks->taskInProgress);
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 0);
    EXPECT_EQ(Stars(), 1);
    GiveStars(2);
    EXPECT_TRUE(tasks->AddAndStartTask(1));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 1);
    EXPECT_EQ(Stars(), 0);
}

TEST_F(TaskSystemTest, CancellingAbortsWithoutPayingOrCompleting) {
    PlayFirstTask();
    GiveStars(10);
    tasks->CancelCurrentTask();  // nothing runs: only the camera comes back
    EXPECT_EQ(home.Count("EnableUserControl"), 2u);
    tasks->StartTask(1);
    tasks->CancelCurrentTask();
    EXPECT_FALSE(tasks->taskInProgress);
    StepFrames(3);
    EXPECT_EQ(Stars(), 10);
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 0);
}

TEST_F(TaskSystemTest, ATaskStoppedByAKillPlaysOnceFromItsStartOnTheNextRun) {
    CreateTaskSystem();
    tasks->Begin();
    ASSERT_TRUE(tasks->taskInProgress);
    Step();
    tasks = Restart();  // killed mid-task: nothing of it was saved
    EXPECT_EQ(Progress().currentDayTasksCompleted, 0);
    std::vector<int> finished;
    auto connection = TaskSystemController::OnTaskFinished.Connect([&](int id) { finished.push_back(id); });
    tasks->Begin();
    tasks->Begin();  // a second begin of the same map start changes nothing
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(finished, std::vector<int>{0});
    EXPECT_EQ(Progress().currentDayTasksCompleted, 1);
    ASSERT_EQ(Progress().activeTasks.size(), 2u);
}

TEST_F(TaskSystemTest, ProgressSurvivesARestartAndGoesIntoTheOnlineCopy) {
    PlayFirstTask();
    GiveStars(10);
    Play(1);
    tasks = Restart();
    EXPECT_EQ(Progress().currentDayTasksCompleted, 2);
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 1);
    EXPECT_FALSE(Progress().GetActiveTaskWithID(1)->subTasksSave.back().IsDelayTask());
    auto online = Progress().ToOnlineCopy();
    for (const char* field : {"totalTasksCompleted", "currentDay", "currentDayTasksCompleted", "activeTasks"})
        EXPECT_TRUE(online.contains(field)) << field;
    auto tabletCopy = Tablet().ToOnlineCopy();
    EXPECT_EQ(tabletCopy["CurrentDay"], -1);
    tasks->Begin();
    Play(1);
    EXPECT_EQ(Progress().GetCompletedSubTaskNumber(1), 2);
}

TEST_F(TaskSystemTest, AfterTheLastDayTheMapRunsWithNothingToPlay) {
    Progress().currentDay = 2;
    Progress().Save(false);
    CreateTaskSystem();
    tasks->Begin();
    EXPECT_FALSE(tasks->currentDay);
    EXPECT_FALSE(tasks->taskInProgress);
    tasks->StartTask(0);
    EXPECT_FALSE(tasks->AddAndStartTask(0));
    EXPECT_FALSE(tasks->NewTasksAvailable());
}

// A task whose subtask files are missing is logged and never blocks the map.
TEST_F(TaskSystemTest, ATaskWithoutSubtasksIsLoggedAndSkipped) {
    std::filesystem::remove(std::filesystem::path(engine::Paths::ResourcesRoot()) / "Days/Day0/Tasks/task0_subtask0.json");
    engine::Resources::ClearCache();
    LogCapture log;
    CreateTaskSystem();
    tasks->Begin();
    EXPECT_FALSE(tasks->taskInProgress);
    EXPECT_TRUE(log.Contains("Days/Day0: task 0 has no subtask files"));
}

}  // namespace
}  // namespace tansy::test
