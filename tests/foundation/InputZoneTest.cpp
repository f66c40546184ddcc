// Input zones: switching the UI's raycasters by zone, without nesting, and on again at every scene load.

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/SceneController.h"
#include "tests/support/EngineFixture.h"

using Tansy::HUDInputController;
using Tansy::SceneController;
using Zone = HUDInputController::InputZone;

namespace {

class InputZoneTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Components are added inside the construction bracket and activated after it, so that
        // sceneHUD is already set when the HUD wakes.
        engine::World::BeginConstruction();
        auto* popups = engine::GameObject::Create("PopupController");
        popups->AddComponent<Tansy::Popups::PopupController>();
        popupRaycaster = AddRaycaster(popups);
        hud = engine::GameObject::Create("HUD");
        hudRaycaster = AddRaycaster(hud.Get());
        auto* inactive = engine::GameObject::Create("Hidden", hud->transform());
        hiddenRaycaster = AddRaycaster(inactive);
        // The inactive child shows whether the controller also collects raycasters that are
        // switched off in the hierarchy.
        inactive->SetActive(false);
        input = hud->AddComponent<HUDInputController>();
        input->sceneHUD = hud;
        engine::World::EndConstruction();
        engine::World::Activate(popups);
        engine::World::Activate(hud.Get());
    }
    void TearDown() override {
        // The singletons are static and would outlive the world, so they are reset once their
        // objects are gone.
        engine::World::Clear();
        Tansy::Popups::PopupController::ResetInstance();
        HUDInputController::ResetInstance();
        EngineFixture::TearDown();
    }
    static engine::GraphicRaycaster* AddRaycaster(engine::GameObject* go) {
        go->AddComponent<engine::Canvas>();
        return go->AddComponent<engine::GraphicRaycaster>();
    }

    engine::Ref<engine::GameObject> hud;
    engine::Ref<engine::GraphicRaycaster> popupRaycaster, hudRaycaster, hiddenRaycaster;
    HUDInputController* input = nullptr;
};

TEST_F(InputZoneTest, CallsBeforeStartAreIgnored) {
    // No frame has run yet, so the controller has not started, and switching everything off leaves
    // both raycasters on.
    input->ToggleInput(Zone::All, false);
    EXPECT_TRUE(hudRaycaster->enabled());
    EXPECT_TRUE(popupRaycaster->enabled());
}

TEST_F(InputZoneTest, ZonesSwitchTheirOwnRaycasters) {
    Step();
    struct Case {
        Zone zone;
        bool hudOn, hiddenOn, popupOn;
    };
    // Each row gives the state expected after its zone is switched off. GameHUD covers the HUD and
    // its hidden child but not the popups, Popup is the reverse, and All covers the three.
    for (auto c : {Case{Zone::GameHUD, false, false, true}, Case{Zone::Popup, true, true, false},
                   Case{Zone::All, false, false, false}}) {
        SCOPED_TRACE(engine::EnumToString(c.zone));
        input->ToggleInput(c.zone, false);
        EXPECT_EQ(hudRaycaster->enabled(), c.hudOn);
        EXPECT_EQ(hiddenRaycaster->enabled(), c.hiddenOn);  // inactive ones are in the lists too
        EXPECT_EQ(popupRaycaster->enabled(), c.popupOn);
        // Everything goes back on so that the next row starts from the same state.
        input->ToggleInput(Zone::All, true);
    }
}

TEST_F(InputZoneTest, SwitchingDoesNotNestAndLaterOrDestroyedRaycastersAreSkipped) {
    Step();
    // Three calls to switch off are undone by a single call to switch on: the zones hold a state,
    // not a count.
    for (int i = 0; i < 3; ++i) input->ToggleInput(Zone::All, false);
    input->ToggleInput(Zone::All, true);
    EXPECT_TRUE(hudRaycaster->enabled());
    EXPECT_TRUE(popupRaycaster->enabled());

    // The lists were gathered during the first step, so a raycaster added now is in none of them
    // and stays enabled. The destroyed one is still listed and must be passed over without keeping
    // the HUD's own raycaster from being switched.
    auto* late = engine::GameObject::Create("Late", hud->transform());
    engine::Ref<engine::GraphicRaycaster> lateRaycaster = AddRaycaster(late);
    engine::DestroyImmediate(hiddenRaycaster->gameObject());
    input->ToggleInput(Zone::All, false);
    EXPECT_TRUE(lateRaycaster->enabled());
    EXPECT_FALSE(hudRaycaster->enabled());
}

TEST_F(InputZoneTest, EverySceneLoadSwitchesInputOnAgain) {
    Step();
    input->ToggleInput(Zone::All, false);
    // The scene event is raised directly, without loading a scene, and must bring back both zones.
    SceneController::OnSceneLoaded(SceneController::SceneName::SceneMap);
    EXPECT_TRUE(hudRaycaster->enabled());
    EXPECT_TRUE(popupRaycaster->enabled());

    // Once destroyed the component no longer listens.
    input->ToggleInput(Zone::All, false);
    // The popup object is a separate root and survives the HUD. Its raycaster staying off after
    // the next load shows that nobody reacted to the event.
    engine::DestroyImmediate(hud.Get());
    SceneController::OnSceneLoaded(SceneController::SceneName::SceneMap);
    EXPECT_FALSE(popupRaycaster->enabled());
}

}  // namespace
