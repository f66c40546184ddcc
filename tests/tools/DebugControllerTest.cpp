// The debug overlay: its actions on the player record, the time scale and its message panel, the save
// presets, the frame-rate label, and when it removes itself.

#include <gtest/gtest.h>

#include "cookbook/CookbookController.h"
#include "engine/ui/Text.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "tests/level_flow/LevelFlowFixture.h"
#include "tools/debug_menu/DebugController.h"
#include "tools/debug_menu/FPSdata.h"
#include "foundation/scenes/WSceneLoading.h"

using Tansy::Debugs::DebugController;

namespace {

// Drives the debug overlay through its button lists: Press finds a button by name and runs its
// action, and the tests then read the player record, cookbook save, time scale or language it
// changed. SetUp turns the debug switch on before Make hands out the overlay, since the overlay
// removes itself when the switch is off. The time scale, the switch and the overlay's instance are
// static state shared by the tests, so TearDown restores the scale and drops the instance before
// the base fixture closes. The last two tests turn the switch off or load the level editor to see
// the overlay go or lose its effect.
class DebugControllerTest : public tansy::test::LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        Debug(true, false);
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        DebugController::ResetInstance();
        LevelFlowFixture::TearDown();
    }
    static void Debug(bool active, bool webService) {
        Tansy::DebugSettings s;
        s.isCustomDebugActive = active;
        s.isWebServiceDebugActive = webService;
        Tansy::CustomDebug::SetDebugSettings(s);
    }
    // The fixture's start-up objects hold the overlay already; a second one would remove itself.
    DebugController* Make() {
        if (auto* existing = DebugController::Instance()) return existing;
        auto* go = engine::GameObject::Create("DebugController");
        auto* debug = go->AddComponent<DebugController>();
        // One frame runs before the overlay is handed out. Where the overlay removes itself in
        // that frame the returned pointer is stale, so the tests that expect this ignore it.
        Step();
        return debug;
    }
    static void Press(const std::vector<Tansy::Debugs::DebugButton>& list, const std::string& name) {
        // The first button of that name runs and ends the search. A missing name fails the test
        // without stopping it, so the lines after the press still run.
        for (auto& b : list)
            if (b.name == name) return b.action();
        ADD_FAILURE() << "no button " << name;
    }
    static bool Has(const std::vector<Tansy::Debugs::DebugButton>& list, const std::string& name) {
        for (auto& b : list)
            if (b.name == name) return true;
        return false;
    }
};

TEST_F(DebugControllerTest, MapActionsChangeTheRecordWithinItsLimits) {
    auto* debug = Make();
    auto& player = Player(3, 50, 5);
    const int stars = player.GetStarsCount();
    // Taking 100 from 50 gold is refused whole, not cut down to 0. The two gifts then give 50 +
    // 100 + 1000 = 1150.
    Press(debug->buttonsInSceneMap, "Remove 100 gold");
    EXPECT_EQ(player.GetGoldAmount(), 50);
    Press(debug->buttonsInSceneMap, "Add 100 gold");
    Press(debug->buttonsInSceneMap, "Add 1000 gold");
    EXPECT_EQ(player.GetGoldAmount(), 1150);
    // The record already holds 5 lives, so one more leaves 5, and taking one gives 4.
    Press(debug->buttonsInSceneMap, "Add Life");
    EXPECT_EQ(player.GetLivesCount(), 5);
    Press(debug->buttonsInSceneMap, "Remove Life");
    EXPECT_EQ(player.GetLivesCount(), 4);
    Press(debug->buttonsInSceneMap, "Add Star");
    EXPECT_EQ(player.GetStarsCount(), stars + 1);
    EXPECT_EQ(debug->buttonsInSceneMap.back().name, "Add 1000 gold");
    EXPECT_FALSE(Has(debug->buttonsInSceneGame, "Add 1000 gold"));

    // The web-service buttons show only with their switch; the test player's id is a setting.
    EXPECT_FALSE(Has(debug->buttonsInSceneLoading, "Fake UUID"));
    // The buttons are put in when the lists are built, so the loading list is cleared and built
    // again for the new switch to show.
    Debug(true, true);
    debug->ClearAllActions();
    debug->AddLoadingActions();
    engine::Settings::Set("debug.fakeUuid", "0f0e0d0c-0b0a-4909-8807-060504030201");
    Press(debug->buttonsInSceneLoading, "Fake UUID");
    EXPECT_EQ(player.GetUUID(), "0f0e0d0c-0b0a-4909-8807-060504030201");
}

TEST_F(DebugControllerTest, CookbookButtonsUnlockTheRecipeAndCollectionAndFillTheRecipe) {
    using Tansy::Cookbook::CollectionType;
    using Tansy::Cookbook::IngredientType;
    using Tansy::Cookbook::RecipeType;
    auto* debug = Make();
    ASSERT_NE(CookbookController::Instance(), nullptr);
    auto& save = CookbookUserSave::Instance();
    // The save is one shared instance. Anything unlocked before this test would upset the null
    // recipe and the single collection expected below.
    save.activeRecipes.clear();
    save.activeCollections.clear();
    save.completedCollections.clear();
    // Searches afresh on each call, because a pointer kept across a button press could go stale
    // when the press adds to the list.
    auto chocolateCake = [&]() -> Tansy::Cookbook::Recipe* {
        for (auto& r : save.activeRecipes)
            if (r.recipeType == RecipeType::ChocolateCake) return &r;
        return nullptr;
    };
    for (const char* name : {"Add Strawberry", "Add Hazelnut", "Add Chocolate", "Unlock Recipe", "Unlock Collection"})
        for (auto& b : debug->buttonsInSceneMap)
            if (b.name == name) {
                EXPECT_EQ(b.bgColor, debug->lightBlue) << name;
            }

    // The recipe joins its collection, which has to be unlocked first.
    Press(debug->buttonsInSceneMap, "Unlock Recipe");
    EXPECT_EQ(chocolateCake(), nullptr);
    Press(debug->buttonsInSceneMap, "Unlock Collection");
    ASSERT_EQ(save.activeCollections.size(), 1u);
    EXPECT_EQ(save.activeCollections[0].Type, CollectionType::DoMeAFlavor);
    Press(debug->buttonsInSceneMap, "Unlock Recipe");
    ASSERT_NE(chocolateCake(), nullptr);
    EXPECT_EQ(chocolateCake()->CollectedAmount(IngredientType::Chocolate), 0);
    Press(debug->buttonsInSceneMap, "Add Strawberry");  // the cake takes none
    EXPECT_EQ(chocolateCake()->CollectedAmount(IngredientType::Chocolate), 0);
    Press(debug->buttonsInSceneMap, "Add Chocolate");
    // Any growth passes, so the amount that one press adds can change without touching this test.
    EXPECT_GT(chocolateCake()->CollectedAmount(IngredientType::Chocolate), 0);
}

TEST_F(DebugControllerTest, TimeScaleButtonsAndTheMessagePanel) {
    auto* debug = Make();
    // Two presses take the scale from 1 to 4; a step that added 1 would stop at 3.
    Press(debug->buttonsInSceneMap, "Speed Up Game Time");
    Press(debug->buttonsInSceneMap, "Speed Up Game Time");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 4);
    EXPECT_TRUE(debug->debugPanel->gameObject()->activeSelf());
    // The panel is open right after the press, but its text is read only once a frame has run.
    Step();
    EXPECT_EQ(debug->debugContent->text, "Time Scale = 4");
    Press(debug->buttonsInSceneGame, "Reset Game Time");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(debug->debugPanel->gameObject()->activeSelf());
    // A second reset at scale 1 has to leave it at 1. The button comes from the game list although
    // the map list sped time up: both act on the same scale.
    Press(debug->buttonsInSceneGame, "Reset Game Time");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(DebugControllerTest, APresetMergesItsRecordsAndAMissingOneSaysSo) {
    auto* debug = Make();
    // Starting from an empty record, the 5 completed levels checked below can only come from the
    // preset.
    Player(0, 0, 5);
    Press(debug->buttonsInSceneLoading, "Load Day 1 End Save");
    EXPECT_EQ(debug->debugContent->text, "Success! Data loaded.");
    EXPECT_EQ(Tansy::PlayerStatsData::Instance().GetCompletedLevelsCount(), 5) << "a level won for each star of the first day";
    // The capture has to stand before the load, or it would miss the message that names the
    // preset's path.
    tansy::test::LogCapture log;
    debug->LoadSaveFromPreset("save_day9_end");
    EXPECT_TRUE(log.Contains("Saves/save_day9_end"));
    EXPECT_NE(debug->debugContent->text.find("save_day9_end"), std::string::npos);
}

TEST_F(DebugControllerTest, TheFrameRateIsMeasuredInRealTimeWindows) {
    auto* debug = Make();
    // Frames have already run since the overlay was made. Zeroing the counters starts a new window
    // here, so the label reads 0 until that window closes.
    debug->frameCount = 0;
    debug->dt = 0;
    debug->_fps = 0;
    // At half speed a rate taken from scaled time would read 120, as 60 frames would count as half
    // a second. The 60 expected below holds only for real time.
    engine::Time::timeScale = 0.5f;
    Step();
    EXPECT_EQ(debug->fps->text, "0 FPS");
    for (int i = 0; i < 60; ++i) {
        Step();
        if (debug->_fps > 0) {
            EXPECT_EQ(debug->fps->text, "60 FPS") << "frame " << i;
        }
    }
    // One long frame closes a slow window; its leftover keeps closing windows after it.
    Step(0.6);
    // The slow window may mix short frames with the long one and give no round number, so the
    // expected text is formatted from the measured rate itself.
    EXPECT_EQ(debug->fps->text, DebugController::FormatRate("{value} FPS", debug->_fps));
    EXPECT_LT(debug->_fps, 10);
    EXPECT_GT(debug->dt, 0.25f);
    Step();
    EXPECT_LT(debug->dt, 0.25f);
}

TEST_F(DebugControllerTest, TheSecondFrameRateSamplerIsSingleAndStaysHeldOff) {
    // Everything below describes a sampler that is held off, so the test stops here if it is
    // switched on.
    ASSERT_FALSE(FPSdata::FPS_on);
    auto make = [] {
        auto* go = engine::GameObject::Create("FPSdata");
        auto* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(go->transform(), false);
        auto* sampler = go->AddComponent<FPSdata>();
        // The label is assigned before the first Step, so it is in place when the sampler's first
        // frame runs.
        sampler->fpsText = label->AddComponent<engine::Text>();
        return sampler;
    };
    FPSdata* first = make();
    // The second sampler's pointer is not kept, because that object is gone after the next Step.
    make();
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<FPSdata>().size(), 1u) << "a second sampler removes itself";
    EXPECT_EQ(FPSdata::instance.Get(), first);
    EXPECT_FALSE(first->debug);
    EXPECT_FALSE(first->fpsText->gameObject()->activeSelf()) << "its label stays hidden";
    EXPECT_EQ(first->platform, "Android");
    EXPECT_EQ(first->activeScene, engine::SceneManager::GetActiveScene().name);

    // It outlives a scene change, and the new scene restarts its count of sent events.
    first->sendEvents = 4;
    // The new scene is built empty, so a sampler found in it can only be the one that was carried
    // over.
    engine::SceneManager::RegisterBuilder("FpsSamplerScene", [](engine::Scene&) {});
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("FpsSamplerScene"));
    Step();
    ASSERT_EQ(FPSdata::instance.Get(), first);
    EXPECT_EQ(first->activeScene, "FpsSamplerScene");
    EXPECT_EQ(first->sendEvents, 0);
    EXPECT_TRUE(engine::Routines::IsRunning(first->fpsCoroutine));
    // The routine goes on running while held off: 150 frames are 2.5 seconds, and no sample is
    // taken in them.
    StepFrames(150);
    EXPECT_EQ(first->fps, 0) << "held off, it samples nothing";
    // The older loader's begin-load stops the sampling until the next scene is in.
    WSceneLoading::Instance()->SceneBeginLoad.Invoke();
    EXPECT_FALSE(engine::Routines::IsRunning(first->fpsCoroutine));
}

TEST_F(DebugControllerTest, WithoutTheSwitchOrInTheEditorThereIsNoOverlay) {
    // An overlay left from start-up has to go first. Make would return it, and no new overlay
    // would then meet the switch in its off state.
    if (auto* existing = DebugController::Instance()) engine::DestroyImmediate(existing->gameObject());
    Debug(false, false);
    Make();
    Step();
    EXPECT_EQ(engine::FindObjectOfType<DebugController>(), nullptr);

    // With the switch on again, only the editor scene can account for the missing overlay.
    Debug(true, false);
    Make();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneLevelEditor"));
    Step();
    EXPECT_EQ(engine::FindObjectOfType<DebugController>(), nullptr);
}

TEST_F(DebugControllerTest, TheLanguageOverrideAppliesOnlyWhileTheSwitchIsOn) {
    using Tansy::Localization::LocalizationManager;
    using Tansy::Localization::SystemLanguage;
    if (auto* existing = DebugController::Instance()) engine::DestroyImmediate(existing->gameObject());
    // An overlay whose override is unset reads English and forces nothing else.
    auto* plain = Make();
    EXPECT_EQ(plain->OverrideLanguage(), SystemLanguage::English);
    engine::DestroyImmediate(plain->gameObject());
    Step();

    // The override arrives as a component field, written by its enum name, and the assert below
    // proves it was read before the language is tried.
    auto node = engine::Json::parse(R"({"name": "DebugController", "components": [
        {"type": "DebugController", "fields": {"overrideLanguage": "SerboCroatian"}}]})");
    engine::Templates::InstantiateJson(node, "test", nullptr, nullptr, false);
    Step();
    auto* debug = DebugController::Instance();
    ASSERT_NE(debug, nullptr);
    ASSERT_EQ(debug->overrideLanguage, SystemLanguage::SerboCroatian);

    Press(debug->buttonsInSceneMap, "Init Localization");
    EXPECT_EQ(LocalizationManager::activeLanguage, "SR");
    EXPECT_EQ(LocalizationManager::Get("play"), "Igraj");

    // The overlay still stands with its override set, so the return to English comes from the
    // switch alone.
    Debug(false, false);
    Press(debug->buttonsInSceneMap, "Init Localization");
    EXPECT_EQ(LocalizationManager::activeLanguage, "EN");
    EXPECT_EQ(LocalizationManager::Get("play"), "Play");

    // A removed overlay forces nothing any more.
    Debug(true, false);
    // The switch is on again, so only the overlay's removal can drop the override. InitLanguage is
    // called directly because there is no button left to press.
    engine::DestroyImmediate(debug->gameObject());
    LocalizationManager::InitLanguage();
    EXPECT_EQ(LocalizationManager::activeLanguage, "EN");
}

}  // namespace
