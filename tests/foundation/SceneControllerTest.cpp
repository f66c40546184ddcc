// Scene changes: the order of their steps, their guards and the start-up events.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/scenes/SceneController.h"
#include "engine/render/Screen.h"
#include "foundation/scenes/WSceneController.h"
#include "foundation/scenes/WSceneLoading.h"
#include "tests/support/EngineFixture.h"

using Tansy::ISceneChangeServices;
using Tansy::SceneController;
using SceneName = SceneController::SceneName;

namespace {

// Stands in for the services the scene controller calls, turning each call into one line of text
// so a test can compare the order of the steps. Log events are also kept whole in events, because
// the fixture empties its list of steps after start-up while the start event test still needs the
// names and parameters.
class RecordingServices : public ISceneChangeServices {
public:
    // The fixture's SetUp points this at Record. The music, queue and popup overrides call it
    // unchecked, and an empty std::function throws when called, so it must be set before a
    // controller runs; LogEvent alone also works without it.
    std::function<void(const std::string&)> record;
    std::vector<std::pair<std::string, Parameters>> events;
    void StopSceneMusic(SceneName scene, float fade) override {
        // The fade is printed by fmt, so 1.0f appears as "1" and the call reads "StopMusic
        // SceneMap 1", the form the expectations use.
        record(fmt::format("StopMusic {} {}", engine::EnumToString(scene), fade));
    }
    void StartSceneMusic(SceneName scene, float fade) override {
        record(fmt::format("StartMusic {} {}", engine::EnumToString(scene), fade));
    }
    void ClearDeferredQueue() override { record("ClearQueue"); }
    void ForceCloseAllPopups() override { record("ForceCloseAllPopups"); }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
        // The value of timeFromAppStart differs from run to run, so it is left out of the line to
        // keep exact comparison possible.
        std::string line = "Log " + name;
        for (auto& [k, v] : parameters)
            if (k != "timeFromAppStart") line += " " + k + "=" + v;
        if (record) record(line);
    }
};

class SceneControllerTest : public tansy::test::EngineFixture {
protected:
    // The base set-up comes first, then the temporary resources and preferences, so the files
    // written below land in this test's own directory. The clip lengths, 0.5 and 0.25 seconds, are
    // the figures that the timing checks and frame counts rely on.
    void SetUp() override {
        EngineFixture::SetUp();
        UseTempResources();
        engine::PlayerPrefs::Open((TempDir() / "prefs.db").string());
        WriteResource("Animations/Overlay/StartLoad.json", R"({"length": 0.5, "tracks": []})");
        WriteResource("Animations/Overlay/EndLoad.json", R"({"length": 0.25, "tracks": []})");
        // The scenes are empty, so whatever a test finds in the world was put there by the test or
        // by the code under test. "Elsewhere" has no SceneName value and serves as the unknown
        // scene.
        for (const char* name : {"SceneLoadGame", "SceneMap", "SceneGame", "SceneLevelEditor", "Elsewhere"})
            WriteResource(std::string("Scenes/") + name + ".json", R"({"objects": []})");
        // This is the engine's own signal, recorded as "loaded X"; the controller's signal is
        // recorded as "OnSceneLoaded X". Keeping the two apart shows which comes first.
        engineLoaded = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene& s) { Record("loaded " + s.name); });
        services.record = [this](const std::string& s) { Record(s); };
        SceneController::SetServices(&services);
        loadedConnection = SceneController::OnSceneLoaded.Connect(
            [this](SceneName s) { Record("OnSceneLoaded " + engine::EnumToString(s)); });
        completedConnection = SceneController::OnSceneLoadAnimationCompleted.Connect(
            [this](SceneName s) { Record("OnSceneLoadAnimationCompleted " + engine::EnumToString(s)); });
    }
    // The signals and the services pointer are static and refer to this fixture, so they must be
    // released before it dies. The services stay set until the world has been cleared.
    void TearDown() override {
        loadedConnection.Disconnect();
        completedConnection.Disconnect();
        engineLoaded.Disconnect();
        engine::World::Clear();
        SceneController::SetServices(nullptr);
        SceneController::ResetInstance();
        engine::PlayerPrefs::Close();
        EngineFixture::TearDown();
    }

    // The controller as the start-up scene holds it: an overlay animator and a hidden overlay root.
    SceneController* MakeController(bool withClips = true) {
        // The clips and animationRoot are assigned between BeginConstruction and EndConstruction,
        // so the controller is fully wired by the time its object is activated.
        engine::World::BeginConstruction();
        auto* go = engine::GameObject::Create("SceneController");
        auto* animator = go->AddComponent<engine::Animator>();
        if (withClips)
            animator->clips = {engine::AnimationClip::Load("Animations/Overlay/StartLoad"),
                               engine::AnimationClip::Load("Animations/Overlay/EndLoad")};
        auto* root = engine::GameObject::Create("Overlay", go->transform());
        root->SetActive(false);
        auto* controller = go->AddComponent<SceneController>();
        controller->animationRoot = root;
        overlay = root;
        this->animator = animator;
        engine::World::EndConstruction();
        engine::World::Activate(go);
        Step();
        // The frame above lets the start-up events through. Their lines are dropped here so that a
        // test sees only the scene change, but services.events is left alone.
        steps.clear();
        times.clear();
        return controller;
    }

    // Adds the overlay's state at the moment of the call, such as "loaded SceneGame [shown
    // StartLoad]", so one comparison covers both the order and what the screen shows. Before
    // MakeController has run there is no overlay and no suffix. steps and times grow together and
    // share their indices.
    void Record(const std::string& what) {
        std::string state;
        if (overlay) state += overlay->activeSelf() ? " [shown" : " [hidden";
        if (animator && !animator->currentStateName().empty()) state += " " + animator->currentStateName();
        if (overlay) state += "]";
        steps.push_back(what + state);
        times.push_back(engine::Time::time);
    }
    // Returns steps.size() when nothing matches, so "less than steps.size()" means the step
    // happened. The match is anchored at the start: "loaded" does not find "OnSceneLoaded
    // SceneGame".
    size_t IndexOf(const std::string& prefix) const {
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i].rfind(prefix, 0) == 0) return i;
        return steps.size();
    }

    // Loading raises the engine's signal and records a line, which is cleared so that a test
    // starts from an empty list. A failed ASSERT here leaves only this helper, not the calling
    // test. services.events is not cleared.
    void EnterScene(const std::string& name) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(name));
        steps.clear();
        times.clear();
    }

    RecordingServices services;
    std::vector<std::string> steps;
    std::vector<float> times;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::Animator> animator;
    engine::Connection loadedConnection, completedConnection, engineLoaded;
};

TEST_F(SceneControllerTest, LeavingTheMapRunsTheStepsInOrder) {
    EnterScene("SceneMap");
    auto* controller = MakeController();
    float start = engine::Time::time;
    controller->LoadScene(SceneName::SceneGame);
    StepFrames(120);

    // The overlay is still hidden while the music stops and the queue is cleared, shown from the
    // closing of popups until the scene has loaded, and hidden again before the new music starts.
    const std::vector<std::string> expected = {
        "StopMusic SceneMap 1 [hidden StartLoad]",
        "ClearQueue [hidden StartLoad]",
        "ForceCloseAllPopups [shown StartLoad]",
        "loaded SceneGame [shown StartLoad]",
        "OnSceneLoaded SceneGame [shown StartLoad]",
        "StartMusic SceneGame 1 [hidden EndLoad]",
        "Log SceneEntered sceneName=SceneGame [hidden EndLoad]",
        "OnSceneLoadAnimationCompleted SceneGame [hidden EndLoad]",
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneGame");
    // Popups close and the scene loads only once "StartLoad" has played; the end waits for "EndLoad".
    ASSERT_EQ(times.size(), expected.size());
    // The millisecond of slack absorbs rounding in the summed frame times.
    EXPECT_GE(times[IndexOf("ForceCloseAllPopups")] - start, 0.5f - 1e-3f);
    EXPECT_GE(times[IndexOf("StartMusic")] - times[IndexOf("OnSceneLoaded")], 0.25f - 1e-3f);
    EXPECT_FALSE(controller->IsChangingScene());
}

TEST_F(SceneControllerTest, QueueAndMusicDependOnTheScenesLeftAndEntered) {
    // Each row is one change, run with a fresh controller.
    struct Case {
        const char* from;
        SceneName to;
        const char* stopped;  // music stopped: the scene being left, an unknown one counting as start-up
        bool clearsQueue;
        bool startsMusic;
    };
    // The queue is cleared only in the rows that leave SceneMap, and music starts in all but the
    // one entering SceneLoadGame. SceneMap to SceneLoadGame therefore clears the queue and starts
    // nothing.
    const Case cases[] = {
        {"SceneGame", SceneName::SceneMap, "SceneGame", false, true},
        {"SceneMap", SceneName::SceneLoadGame, "SceneMap", true, false},
        {"Elsewhere", SceneName::SceneMap, "SceneLoadGame", false, true},
        {"SceneMap", SceneName::SceneLevelEditor, "SceneMap", true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + engine::EnumToString(c.to));
        EnterScene(c.from);
        auto* controller = MakeController();
        controller->LoadScene(c.to);
        StepFrames(90);
        // Index 0 means that stopping the music is the first step recorded, ahead of any queue
        // clearing.
        EXPECT_EQ(IndexOf(std::string("StopMusic ") + c.stopped + " 1"), 0u);
        EXPECT_EQ(IndexOf("ClearQueue") < steps.size(), c.clearsQueue);
        EXPECT_EQ(IndexOf("StartMusic") < steps.size(), c.startsMusic);
        EXPECT_LT(IndexOf("OnSceneLoadAnimationCompleted " + engine::EnumToString(c.to)), steps.size());
        // The old controller and the static instance must both go before the next row builds its
        // own.
        engine::World::Clear();
        SceneController::ResetInstance();
    }
}

TEST_F(SceneControllerTest, ASecondChangeDuringAChangeIsIgnoredAndLogged) {
    EnterScene("SceneMap");
    auto* controller = MakeController();
    tansy::test::LogCapture log;
    controller->LoadScene(SceneName::SceneGame);
    Step();
    controller->LoadScene(SceneName::SceneLevelEditor);
    // Starting the coroutine directly goes round LoadScene, so the guard is checked on both
    // entries; hence the two log lines expected below.
    controller->StartRoutine(controller->LoadSceneCoroutine(SceneName::SceneLoadGame));
    StepFrames(120);
    EXPECT_EQ(log.Count("ignored while another scene change runs"), 2u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneGame");
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](auto& s) { return s.rfind("loaded", 0) == 0; }), 1);

    // Once it is over, the next change runs.
    controller->LoadScene(SceneName::SceneMap);
    StepFrames(120);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneMap");
}

TEST_F(SceneControllerTest, MissingOverlayClipsMakeTheWaitsZero) {
    EnterScene("SceneGame");
    auto* controller = MakeController(false);
    controller->LoadScene(SceneName::SceneMap);
    // With clips the change would wait 0.5 and then 0.25 seconds; here four frames must be enough
    // for all of it.
    StepFrames(4);
    EXPECT_LT(IndexOf("OnSceneLoadAnimationCompleted SceneMap"), steps.size());
}

TEST_F(SceneControllerTest, StartEventsTellTheFirstRunFromLaterOnes) {
    EnterScene("SceneLoadGame");
    MakeController();
    // Reads services.events anew at each call, so it can be used again after the list is cleared.
    // The name timeFromAppStart is kept without its value, which proves the parameter was sent.
    auto names = [&] {
        std::vector<std::string> out;
        for (auto& [name, params] : services.events) {
            std::string line = name;
            for (auto& [k, v] : params)
                if (k != "timeFromAppStart") line += " " + k + "=" + v;
                else line += " " + k;
            out.push_back(line);
        }
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"AppFirstOpen", "AppStarted isFirstStart=True",
                                                 "DayStarted dayNumber=0",
                                                 "SceneEntered sceneName=SceneLoadGame timeFromAppStart"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("first_run"), 1);

    // Acts out a second launch: the world and the instance are dropped but the preferences stay
    // open, so first_run is still 1 and neither AppFirstOpen nor DayStarted is expected.
    services.events.clear();
    engine::World::Clear();
    SceneController::ResetInstance();
    EnterScene("SceneLoadGame");
    MakeController();
    EXPECT_EQ(names(), (std::vector<std::string>{"AppStarted isFirstStart=False",
                                                 "SceneEntered sceneName=SceneLoadGame timeFromAppStart"}));
}

TEST_F(SceneControllerTest, UnknownActiveSceneCountsAsStartUp) {
    EnterScene("Elsewhere");
    EXPECT_EQ(SceneController::GetActiveScene(), SceneName::SceneLoadGame);
    EXPECT_TRUE(SceneController::isSceneLoading());
    EnterScene("SceneGame");
    EXPECT_TRUE(SceneController::isSceneGame());
}

TEST_F(SceneControllerTest, OlderLoaderAnnouncesTheLoadThenLoadsAtOnceAndSurvives) {
    EnterScene("SceneGame");
    std::vector<std::string> order;
    // The handler notes the active scene when the signal fires; "begin in SceneGame" shows that
    // the announcement precedes the load.
    engine::Connection begin = WSceneLoading::Instance()->SceneBeginLoad.Connect([&] {
        order.push_back("begin in " + WSceneLoading::GetActiveScene());
    });
    WSceneLoading::LoadScene("SceneMap", [&] { order.push_back("action"); });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"begin in SceneGame", "action"}));
    EXPECT_TRUE(WSceneLoading::IsActiveScene("SceneMap"));
    EXPECT_EQ(WSceneLoading::sceneToLoad, "SceneMap");
    ASSERT_NE(WSceneLoading::Instance(), nullptr);
    EXPECT_EQ(WSceneLoading::Instance()->gameObject()->name, "SceneLoader");
    EXPECT_EQ(engine::FindObjectsOfType<WSceneLoading>().size(), 1u);  // the same loader, kept across the load
    // The name is static and outlives the load, so it is emptied for later tests.
    WSceneLoading::sceneToLoad.clear();
}

TEST_F(SceneControllerTest, OlderOrientationTrackerFollowsTheWindowShapeOncePerFrame) {
    WSceneController::ResetState();
    using State = WSceneController::ScreenOrientationState;
    EXPECT_EQ(WSceneController::state, State::LANDSCAPE);
    struct Case {
        int width, height;
        bool nextFrame;
        State expected;
    };
    // The rows build on each other. Row three's 1400x800 is never evaluated because no frame
    // passes, so the square window in row four still finds PORTRAIT from 768x1366.
    const Case cases[] = {
        {1366, 768, true, State::LANDSCAPE}, {768, 1366, true, State::PORTRAIT},
        {1400, 800, false, State::PORTRAIT},  // the same frame keeps the state worked out
        {1000, 1000, true, State::PORTRAIT},  // a square window changes nothing
        {1400, 800, true, State::LANDSCAPE}, {800, 1400, true, State::PORTRAIT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        if (c.nextFrame) Step();
        engine::Screen::SetWindowSize(c.width, c.height);
        EXPECT_EQ(WSceneController::GetState(), c.expected);
    }

    auto* tracker = WSceneController::Instance();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->gameObject()->name, "(singleton) WSceneController");
    EXPECT_EQ(WSceneController::Instance(), tracker);
    auto* copy = engine::GameObject::Create("Copy")->AddComponent<WSceneController>();
    // A Ref turns false once its object is destroyed, so it can be tested after the frame in which
    // the duplicate removes itself; a raw pointer would dangle.
    engine::Ref<engine::GameObject> copyObject = copy->gameObject();
    Step();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(WSceneController::Instance(), tracker);
    // Window size and tracker state are static, so both are put back for the tests that follow.
    engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    engine::World::Clear();
    WSceneController::ResetState();
}

}  // namespace
