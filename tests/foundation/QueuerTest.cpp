// The deferred queue: priority order, one item at a time, its save across restarts, and the items that
// would otherwise hold it for good (a popup thrown away unshown, a missing template, a tutorial left with
// its scene).

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/QueuedTask.h"
#include "foundation/queue/QueuedTutorial.h"
#include "foundation/queue/Queuer.h"
#include "foundation/queue/TaskLink.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSteps.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy::QueuerSystem;
using Pellwick::Save::SaveSystem;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;
using Tansy::SceneController;
using Tansy::Tutorials::TutorialManager;
using Tansy::Tutorials::TutorialName;

std::vector<std::string>* gRan = nullptr;

// An item that notes when it runs and finishes only when the test says so.
class LabelItem : public QueuedKind<LabelItem> {
public:
    std::string label;
    void Execute() override {
        Queued::Execute();
        if (gRan) gRan->push_back(label);
    }
    template <class V>
    void Fields(V& v) {
        v("label", label);
    }
};

std::shared_ptr<LabelItem> Label(const std::string& text) {
    auto item = std::make_shared<LabelItem>();
    item->label = text;
    return item;
}

class FakeStory : public ITaskStarter {
public:
    bool AddAndStartTask(int id) override {
        started.push_back(id);
        return true;
    }
    std::vector<int> started;
};

class QueuerTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        UseTempResources();
        WriteResource("Animations/Popups/PopupShow.json", R"({"length": 0.2, "tracks": []})");
        WriteResource("Animations/Popups/PopupHide.json", R"({"length": 0.2, "tracks": []})");
        for (const char* name : {"PopupNotice", "PopupLetter", "PopupReward", "PopupNewRecipe"})
            WriteResource(std::string("Prefabs/Popups/") + name + ".json",
                          std::string(R"({"name": ")") + name + R"(", "components": [{"type": "PopupComingSoon"}]})");
        WriteResource("Scenes/SceneMap.json", R"({"objects": []})");
        gRan = &ran;
        engine::TypeRegistry<Queued>::Instance().Register<LabelItem>("Tests.LabelItem");
        SaveSystem::Init();
        engine::World::BeginConstruction();
        auto* popups = engine::GameObject::Create("PopupController");
        popups->AddComponent<engine::Canvas>();
        popups->AddComponent<engine::GraphicRaycaster>();
        controller = popups->AddComponent<PopupController>();
        auto* queueGo = engine::GameObject::Create("Queuer");
        queuer = queueGo->AddComponent<Queuer>();
        engine::World::EndConstruction();
        engine::World::Activate(popups);
        engine::World::Activate(queueGo);
        Step();
    }
    void TearDown() override {
        engine::World::Clear();
        PopupController::ResetInstance();
        Queuer::ResetInstance();
        TaskLink::Set(nullptr);
        gRan = nullptr;
        FoundationFixture::TearDown();
    }
    // A new run: the live records are forgotten and read back from the store.
    void Restart() {
        SaveSystem::Reset();
        SaveSystem::Init();
    }
    std::vector<std::string> QueuedLabels() {
        std::vector<std::string> out;
        for (auto& entry : Queuer::Queue().buffer) {
            if (auto* l = dynamic_cast<LabelItem*>(entry.value.get())) out.push_back(l->label);
            else out.push_back("?");
        }
        return out;
    }
    void FinishRunning() {
        for (auto& entry : Queuer::Queue().buffer)
            if (entry.value->isExecuting) entry.value->Finish();
        Step();
    }

    std::vector<std::string> ran;
    PopupController* controller = nullptr;
    Queuer* queuer = nullptr;
};

TEST_F(QueuerTest, RunsItemsOneAtATimeInPriorityOrder) {
    Queuer::Add(Label("a"));
    Queuer::Add(Label("b"));
    Queuer::AddAsFirst(Label("c"));
    EXPECT_EQ(QueuedLabels(), (std::vector<std::string>{"c", "a", "b"}));

    queuer->ExecuteAll();
    queuer->ExecuteAll();  // already running: nothing more starts
    StepFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"c"}));
    Queuer::AddAsFirst(Label("d"));  // put in front while c runs: taken next
    FinishRunning();
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "d"}));
    FinishRunning();
    FinishRunning();
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "d", "a", "b"}));
    FinishRunning();
    EXPECT_TRUE(Queuer::QueueEmpty());
    EXPECT_FALSE(queuer->IsExecuting());
}

TEST_F(QueuerTest, RunsWhenTheMapHasLoadedAndWhenAStoryTaskFinishes) {
    Queuer::Add(Label("a"));
    Queuer::Add(Label("b"));
    SceneController::OnSceneLoadAnimationCompleted(SceneController::SceneName::SceneGame);
    EXPECT_TRUE(ran.empty());
    SceneController::OnSceneLoadAnimationCompleted(SceneController::SceneName::SceneMap);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    FinishRunning();
    FinishRunning();
    Queuer::Add(Label("c"));
    TaskLink::OnTaskFinished(12);  // in any scene
    EXPECT_EQ(ran.back(), "c");
}

TEST_F(QueuerTest, ComesBackAfterARestartWithItsKindsOrderAndParameters) {
    Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupNewRecipe, {7, std::string("Pie"), true, 1.5f, 2.0f}));
    Queuer::Add(QueuedTutorial::CreateInstance(TutorialName::TaskTablet1));
    Queuer::Add(QueuedTask::CreateInstance(42));
    Queuer::AddAsFirst(Label("first"));
    Queuer::Queue().buffer[1].value->isExecuting = true;  // run-time state is not saved

    Restart();
    auto& buffer = Queuer::Queue().buffer;
    ASSERT_EQ(buffer.size(), 4u);
    EXPECT_EQ(buffer[0].priority, -1);
    EXPECT_EQ(dynamic_cast<LabelItem&>(*buffer[0].value).label, "first");
    auto& popup = dynamic_cast<QueuedPopup&>(*buffer[1].value);
    EXPECT_EQ(popup.type, PopupType::PopupNewRecipe);
    auto params = popup.Params();
    ASSERT_EQ(params.size(), 5u);
    EXPECT_EQ(std::any_cast<int>(params[0]), 7);
    EXPECT_EQ(std::any_cast<std::string>(params[1]), "Pie");
    EXPECT_TRUE(std::any_cast<bool>(params[2]));
    EXPECT_FLOAT_EQ(std::any_cast<float>(params[3]), 1.5f);
    EXPECT_FLOAT_EQ(std::any_cast<float>(params[4]), 2.0f);  // a whole float stays a float
    EXPECT_FALSE(popup.isExecuting);
    EXPECT_FALSE(popup.finished);
    EXPECT_EQ(dynamic_cast<QueuedTutorial&>(*buffer[2].value).tutorialToStart, TutorialName::TaskTablet1);
    EXPECT_EQ(dynamic_cast<QueuedTask&>(*buffer[3].value).id, 42);
}

TEST_F(QueuerTest, AnUnreadableEntryIsLeftOutAndTheRestKept) {
    Queuer::Add(Label("a"));
    Queuer::Add(Label("b"));
    Queuer::Add(Label("c"));
    auto text = engine::Json::parse(engine::PlayerPrefs::GetString("Tansy.QueuerSystem.QueuerSave"));
    auto& values = text["queuedActions"]["buffer"]["$values"];
    values[1]["value"]["$type"] = "Tests.NoSuchItem";
    values[2]["value"]["label"] = 5;  // a field of the wrong type
    engine::PlayerPrefs::SetString("Tansy.QueuerSystem.QueuerSave", text.dump());

    LogCapture log;
    Restart();
    EXPECT_EQ(QueuedLabels(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(log.Count("left out an unreadable queue entry"), 2u);
}

TEST_F(QueuerTest, ClearingIsSavedOnlyWithTheNextChange) {
    Queuer::Add(Label("a"));
    Queuer::Add(Label("b"));
    queuer->Clear();
    Restart();
    EXPECT_EQ(QueuedLabels(), (std::vector<std::string>{"a", "b"}));
    queuer->Clear();
    Queuer::Add(Label("c"));
    Restart();
    EXPECT_EQ(QueuedLabels(), (std::vector<std::string>{"c"}));
}

// Kept on purpose: the store still holds an item while it runs, so a game killed mid-item runs it again.
TEST_F(QueuerTest, AnItemCutShortByAKillRunsAgainAfterTheRestart) {
    Queuer::Add(Label("a"));
    Queuer::Add(Label("b"));
    queuer->ExecuteAll();
    StepFrames(2);
    Restart();
    EXPECT_EQ(QueuedLabels(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(QueuerTest, APopupWaitsForItsCloseBehindAnOpenOne) {
    controller->ShowPopupOver(PopupType::PopupNotice);
    Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupLetter));
    queuer->ExecuteAll();
    StepFrames(20);
    EXPECT_EQ(controller->GetPopup(PopupType::PopupLetter), nullptr);
    EXPECT_EQ(controller->PendingPopupsCount(), 1);
    controller->GetPopup(PopupType::PopupNotice)->Close();
    StepFrames(20);
    ASSERT_NE(controller->GetPopup(PopupType::PopupLetter), nullptr);
    EXPECT_FALSE(Queuer::QueueEmpty());
    controller->GetPopup(PopupType::PopupLetter)->Close();
    StepFrames(20);
    EXPECT_TRUE(Queuer::QueueEmpty());
    EXPECT_FALSE(queuer->IsExecuting());
}

// A popup item still waiting in the popup controller's pending list when every popup is force-closed
// (a scene change) used to wait for a close that never comes, stopping the queue for the rest of the run.
TEST_F(QueuerTest, APopupThrownAwayUnshownIsReleasedAndShowsOnTheNextRun) {
    controller->ShowPopupOver(PopupType::PopupNotice);
    Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupLetter));
    Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupReward));
    queuer->ExecuteAll();
    StepFrames(5);
    ASSERT_EQ(controller->PendingPopupsCount(), 1);

    controller->ForceCloseAllPopups();
    StepFrames(20);
    EXPECT_FALSE(queuer->IsExecuting());
    ASSERT_EQ(Queuer::Queue().size(), 2);
    EXPECT_EQ(controller->GetPopup(PopupType::PopupLetter), nullptr);

    queuer->ExecuteAll();  // the next run (the map loaded again) shows it
    StepFrames(20);
    ASSERT_NE(controller->GetPopup(PopupType::PopupLetter), nullptr);
    controller->GetPopup(PopupType::PopupLetter)->Close();
    StepFrames(20);
    ASSERT_NE(controller->GetPopup(PopupType::PopupReward), nullptr);
}

// Leaving the map clears the queue and force-closes the popups; items queued afterwards (a level's
// rewards) still run when the map is back.
TEST_F(QueuerTest, AfterLeavingTheMapWithAPendingPopupLaterItemsStillRun) {
    controller->ShowPopupOver(PopupType::PopupNotice);
    Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupLetter));
    queuer->ExecuteAll();
    StepFrames(5);
    queuer->Clear();
    controller->ForceCloseAllPopups();
    StepFrames(20);
    Queuer::Add(Label("won level"));
    SceneController::OnSceneLoadAnimationCompleted(SceneController::SceneName::SceneMap);
    EXPECT_EQ(ran, (std::vector<std::string>{"won level"}));
}

TEST_F(QueuerTest, APopupWithoutATemplateDoesNotHoldTheQueue) {
    Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupShop));
    Queuer::Add(Label("next"));
    LogCapture log;
    queuer->ExecuteAll();
    StepFrames(3);
    EXPECT_TRUE(log.Contains("PopupShop cannot be shown"));
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
}

TEST_F(QueuerTest, ATutorialItemWaitsForItsOwnTutorialOrItsScenesEnd) {
    auto* manager = TutorialManager::Instance();  // no template here: a bare manager
    Queuer::Add(QueuedTutorial::CreateInstance(TutorialName::Strawberry));
    Queuer::Add(Label("after"));
    queuer->ExecuteAll();
    Step();
    EXPECT_TRUE(manager->ActiveTutorialsContainName(TutorialName::Strawberry));
    manager->StartTutorial(TutorialName::Swap);
    manager->EndTutorial(TutorialName::Swap);
    StepFrames(3);
    EXPECT_TRUE(ran.empty());
    manager->EndTutorial(TutorialName::Strawberry);
    StepFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    FinishRunning();

    // Started again, and its scene goes away before it ends: released, not stuck.
    Queuer::Add(QueuedTutorial::CreateInstance(TutorialName::Strawberry));
    queuer->ExecuteAll();
    Step();
    engine::Destroy(TutorialManager::Instance()->gameObject());
    StepFrames(3);
    EXPECT_FALSE(queuer->IsExecuting());
    EXPECT_EQ(Queuer::Queue().size(), 1);
}

// The story queues the tablet's tutorial and at once sends the player to the first level: leaving the map
// cleared the queue, so the tutorial was never shown. It now stays, is held back while a task ends in the
// level, and starts when the map is on screen again, ahead of what the level queued.
TEST_F(QueuerTest, AMapTutorialQueuedBeforeLeavingTheMapShowsWhenTheMapIsBack) {
    Tansy::Tutorials::TutorialCatalog::Reset();
    WriteResource("Tutorials/TaskTablet1.json", R"({"tutorial": "TaskTablet1", "scene": "SceneMap",
        "steps": [{"button": "SceneMap/MapHUD/TabletButton", "final": true}]})");
    WriteResource("Scenes/SceneGame.json", R"({"objects": []})");
    Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupLetter));
    Queuer::Add(QueuedTutorial::CreateInstance(TutorialName::TaskTablet1));
    queuer->Clear();  // the map is left
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    Queuer::Add(Label("won level"));

    TaskLink::OnTaskFinished(1);  // a story task ends during the level: the map's tutorial waits
    StepFrames(3);
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorialsContainName(TutorialName::TaskTablet1));
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(queuer->IsExecuting());
    ASSERT_EQ(Queuer::Queue().size(), 2);

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
    SceneController::OnSceneLoadAnimationCompleted(SceneController::SceneName::SceneMap);
    Step();
    auto* manager = TutorialManager::Instance();
    EXPECT_TRUE(manager->ActiveTutorialsContainName(TutorialName::TaskTablet1));
    EXPECT_TRUE(ran.empty());
    manager->EndTutorial(TutorialName::TaskTablet1);
    StepFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"won level"}));
    Tansy::Tutorials::TutorialCatalog::Reset();
}

TEST_F(QueuerTest, ATaskItemStartsItsTaskAndWaitsForItsEnd) {
    {
        LogCapture log;
        Queuer::Add(QueuedTask::CreateInstance(9));
        queuer->ExecuteAll();  // no story: the start is dropped with an error instead of holding the queue
        Step();
        EXPECT_TRUE(log.Contains("no story is running to start task 9"));
        EXPECT_TRUE(Queuer::QueueEmpty());
    }
    FakeStory story;
    TaskLink::Set(&story);
    Queuer::Add(QueuedTask::CreateInstance(3));
    Queuer::Add(Label("after"));
    queuer->ExecuteAll();
    Step();
    EXPECT_EQ(story.started, std::vector<int>{3});
    TaskLink::OnTaskFinished(5);
    StepFrames(2);
    EXPECT_TRUE(ran.empty());
    TaskLink::OnTaskFinished(3);
    StepFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
}

}  // namespace
}  // namespace tansy::test
