// The action protocol and the flow actions: list stepping, skipping and cancelling, delays, queued and
// conditional starts, a cancelled subtask that starts again from a fresh tree, and a tutorial shown or
// queued once.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "foundation/queue/QueuedTask.h"
#include "foundation/queue/QueuedTutorial.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/TutorialManager.h"
#include "story/actions/flow/ActionDelay.h"
#include "story/actions/flow/ActionListSequential.h"
#include "story/actions/flow/ActionListSimultaneous.h"
#include "story/actions/flow/ActionQueueTutorial.h"
#include "story/actions/flow/ActionShowTutorial.h"
#include "story/actions/flow/ActionStartTaskConditional.h"
#include "story/actions/flow/ActionTodo.h"
#include "tests/story/StoryFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;
using namespace Tansy::TaskActions;

TaskActionPtr Todo() { return std::make_shared<ActionTodo>(); }
std::shared_ptr<ActionDelay> Delay(float seconds) {
    auto delay = std::make_shared<ActionDelay>();
    delay->duration = seconds;
    return delay;
}

class FlowActionTest : public StoryFixture {
protected:
    // One owner's step with a frame of the given length.
    static void Update(TaskAction& action, float seconds = 0.1f) {
        engine::Time::deltaTime = seconds;
        action.UpdateAction();
    }
};

TEST_F(FlowActionTest, ASequentialListEndsAtMostOneChildPerFrame) {
    ActionListSequential list({Todo(), Todo(), Todo()});
    list.DoAction();
    Update(list);
    Update(list);
    EXPECT_FALSE(list.IsFinished());
    Update(list);
    EXPECT_TRUE(list.IsFinished());
}

TEST_F(FlowActionTest, EmptyListsFinishAtTheirOwnMoment) {
    ActionListSequential sequential;
    sequential.DoAction();
    EXPECT_TRUE(sequential.IsFinished());
    ActionListSimultaneous simultaneous;
    simultaneous.DoAction();
    EXPECT_FALSE(simultaneous.IsFinished());
    Update(simultaneous);
    EXPECT_TRUE(simultaneous.IsFinished());
}

TEST_F(FlowActionTest, ASimultaneousListWaitsForItsLongestChild) {
    ActionListSimultaneous list;
    auto shortOne = Delay(1);
    auto longOne = Delay(3);
    list.actionList = {shortOne, longOne};
    list.DoAction();
    for (int i = 0; i < 4; ++i) Update(list, 0.5f);
    EXPECT_TRUE(shortOne->IsFinished());
    EXPECT_FALSE(list.IsFinished());
    Update(list, 0.5f);
    EXPECT_FALSE(list.IsFinished());
    Update(list, 0.5f);
    EXPECT_TRUE(list.IsFinished());
    EXPECT_LT(shortOne->duration, -1.0f);  // the finished child went on being updated
}

TEST_F(FlowActionTest, SkippingAListSkipsChildrenThatRanRunOrNeverStarted) {
    auto first = Delay(0.1f);
    auto second = Delay(5);
    auto third = Delay(5);
    ActionListSequential list({first, second, third});
    list.DoAction();
    Update(list, 0.2f);
    Update(list, 0.2f);
    ASSERT_EQ(list.index, 1);
    list.Skip();
    EXPECT_TRUE(list.IsFinished());
    EXPECT_TRUE(second->IsFinished());
    EXPECT_TRUE(third->IsFinished());
}

TEST_F(FlowActionTest, ACancelledListCancelsOnlyItsRunningChild) {
    ActionListSequential list({Delay(5), Delay(5)});
    list.DoAction();
    list.Cancel();
    EXPECT_TRUE(list.IsFinished());
    EXPECT_FALSE(list.actionList[1]->IsFinished());
}

TEST_F(FlowActionTest, AConditionalStartQueuesOnlyWhenNoListedTaskIsStillOpen) {
    auto& progress = TaskProgressSave::Instance();
    progress.AddTaskToActives(2, 1);
    auto queued = [] { return QueuerSystem::Queuer::Queue().size(); };
    ActionStartTaskConditional start;
    start.id = 3;
    start.taskConditions = {2, 4};
    const int before = queued();
    start.DoAction();
    EXPECT_TRUE(start.IsFinished());
    EXPECT_EQ(queued(), before);
    progress.GetActiveTaskWithID(2)->subTasksSave[0].completed = true;
    start.DoAction();
    EXPECT_EQ(queued(), before + 1);
}

// A cancelled subtask started again plays its whole tree anew: the spent delay and the list's position
// of the first run are gone.
TEST_F(FlowActionTest, ACancelledSubtaskStartsAgainFromAFreshTree) {
    CreateTaskSystem();
    tasks->Begin();
    ASSERT_TRUE(RunUntilIdle());
    GiveStars(10);
    tasks->StartTask(1);  // a list holding a 0.5 s delay
    for (int i = 0; i < 24; ++i) Step();  // 0.4 s
    tasks->CancelCurrentTask();
    tasks->StartTask(1);
    for (int i = 0; i < 18; ++i) Step();  // 0.3 s: the first run's remainder would be spent by now
    EXPECT_TRUE(tasks->taskInProgress);
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(TaskProgressSave::Instance().GetCompletedSubTaskNumber(1), 1);
}

TEST_F(FlowActionTest, TheQueuedStartFinishesWithItsOwnTaskOnly) {
    CreateTaskSystem();
    tasks->Begin();
    ASSERT_TRUE(RunUntilIdle());
    GiveStars(10);
    auto item = QueuerSystem::QueuedTask::CreateInstance(1);
    item->Execute();
    EXPECT_TRUE(item->isExecuting);
    TaskSystemController::OnTaskFinished(5);
    EXPECT_FALSE(item->finished);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(item->finished);
}

// A story tutorial runs until it ends; one the player watched before (the cookbook's, shown by the day-3
// letter and asked for again on day 4) is not started again and the action passes at once.
TEST_F(FlowActionTest, AShownTutorialWaitsForItsEndAndAWatchedOneIsNotShownAgain) {
    using Tutorials::TutorialManager;
    using Tutorials::TutorialName;
    ActionShowTutorial show;
    show.TutName = TutorialName::Cookbook0;
    show.DoAction();
    Update(show);
    auto* tutorials = TutorialManager::Instance();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->ActiveTutorialsContainName(TutorialName::Cookbook0));
    EXPECT_FALSE(show.IsFinished());
    tutorials->EndTutorial(TutorialName::Cookbook0);
    Update(show);
    EXPECT_TRUE(show.IsFinished());

    ActionShowTutorial again;
    again.TutName = TutorialName::Cookbook0;
    again.DoAction();
    Update(again);
    EXPECT_TRUE(again.IsFinished());
    EXPECT_FALSE(tutorials->ActiveTutorialsContainName(TutorialName::Cookbook0));
}

// The intro queues the tablet's first tutorial; replayed once the player has watched it, it queues
// nothing (the tablet would otherwise skip the tutorial's card step) and still finishes at once.
TEST_F(FlowActionTest, AQueuedTutorialIsQueuedUntilThePlayerHasWatchedIt) {
    using Tutorials::TutorialName;
    auto& queue = QueuerSystem::Queuer::Queue().buffer;
    const size_t before = queue.size();
    ActionQueueTutorial first;
    first.TutName = TutorialName::TaskTablet1;
    first.DoAction();
    EXPECT_TRUE(first.IsFinished());
    ASSERT_EQ(queue.size(), before + 1);
    auto* queued = dynamic_cast<QueuerSystem::QueuedTutorial*>(queue.back().value.get());
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->tutorialToStart, TutorialName::TaskTablet1);

    Tutorials::TutorialSave::Instance().TutorialsWatched.Add(TutorialName::TaskTablet1);
    ActionQueueTutorial replayed;
    replayed.TutName = TutorialName::TaskTablet1;
    replayed.DoAction();
    EXPECT_TRUE(replayed.IsFinished());
    EXPECT_EQ(queue.size(), before + 1);
}

}  // namespace
}  // namespace tansy::test
