// The click tutorials on the shipped map: the tablet tutorial lights the HUD's tablet button, its tap opens
// the tablet and moves on to the step the tablet attaches; the cookbook tutorial ends with its one tap.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/Spotlight.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSpace.h"
#include "home/hud/MapHUD.h"
#include "tests/home/HomeFixture.h"

namespace {

using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;
using namespace Tansy::Tutorials;

// Both tests start a tutorial by name on the loaded map, wait for the HUD button to attach itself
// as step 0, then invoke the spotlight's button in place of a finger. The tap has to do two
// things: move the tutorial on and, for the tablet, reach the handler of the button underneath.
// The wait must come before the tap, since until the button has attached there is no step to
// complete.
class MapTutorials : public tansy::test::HomeFixture {
protected:
    Tansy::MapHUD* Hud() { return engine::FindObjectOfType<Tansy::MapHUD>(); }
};

TEST_F(MapTutorials, TheTabletTutorialLightsTheTabletButtonAndItsTapOpensTheTablet) {
    Tansy::TaskProgressSave::Instance().totalTasksCompleted = 3;
    LoadMap();
    ASSERT_NE(Hud(), nullptr);
    auto* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->StartTutorial(TutorialName::TaskTablet1);
    ClickTutorial* tutorial = manager->GetActiveTutorial(TutorialName::TaskTablet1);
    ASSERT_NE(tutorial, nullptr);
    // Gives the HUD's button time to attach; TutorialData is keyed by step number, so an entry
    // under 0 shows that it did.
    Wait(1);
    ASSERT_EQ(tutorial->TutorialData.count(0), 1u) << "the HUD's tablet button took step 0";
    engine::Button* light = manager->SpotlightButton();
    ASSERT_TRUE(light && light->gameObject()->activeInHierarchy());
    // Both places are turned into world points by the same helper, so the spotlight and the HUD
    // button can be compared even if they are laid out apart.
    const engine::Vector3 hole = TutorialSpace::WorldPointOf(light->gameObject());
    const engine::Vector3 tablet = TutorialSpace::WorldPointOf(Hud()->tabletButton->gameObject());
    EXPECT_NEAR(hole.x, tablet.x, 0.02f);
    EXPECT_NEAR(hole.y, tablet.y, 0.02f);

    light->onClick.Invoke();
    // Checked with no frame in between: the step moves from 0 to 1 within the tap itself, whereas
    // the popup is given a second to open.
    EXPECT_EQ(tutorial->CurrentStep, 1);
    Wait(1);
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupTaskTablet), nullptr)
        << "the tap reached the tablet button's own handler";
    EXPECT_TRUE(manager->ActiveTutorialsContainName(TutorialName::TaskTablet1)) << "it waits for the task card";
}

TEST_F(MapTutorials, TheCookbookTutorialEndsWithItsOneTap) {
    // The cookbook button is hidden below three completed tasks, and this tutorial points at it.
    Tansy::TaskProgressSave::Instance().totalTasksCompleted = 3;
    LoadMap();
    auto* manager = TutorialManager::Instance();
    manager->StartTutorial(TutorialName::ShowCookbook);
    Wait(1);
    ClickTutorial* tutorial = manager->GetActiveTutorial(TutorialName::ShowCookbook);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->TutorialData.count(0), 1u) << "the HUD's cookbook button took step 0";
    manager->SpotlightButton()->onClick.Invoke();
    // There is no second step here, so the same tap both ends the tutorial and records it as
    // watched, before another frame runs.
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    EXPECT_TRUE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::ShowCookbook));
}

}  // namespace
