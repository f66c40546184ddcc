// The long press on the map and the upgrade popup it opens: the hold thresholds and the ring, one popup
// per press, the refusal message on pieces that may not be re-chosen, and the popup's preview, cancel and
// confirm, also for a story step whose piece is not among the offered versions.

#include <gtest/gtest.h>

#include "foundation/popups/PopupController.h"
#include "foundation/records/FurnitureSave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/camera/CameraController.h"
#include "home/furniture/FurnitureClicker.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/MapFurniture.h"
#include "home/hud/CheckForClicks.h"
#include "home/hud/FloatingMessage.h"
#include "home/hud/FurnitureOptionButton.h"
#include "home/hud/PopupUpgradeFurniture.h"
#include "tests/home/HomeFixture.h"

using Tansy::CameraController;
using Tansy::CheckForClicks;
using Tansy::FurnitureManager;
using Tansy::FurnitureSave;
using Tansy::FurnitureType;
using Tansy::PopupUpgradeFurniture;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

namespace {

using Tansy::Tutorials::TutorialName;

// Plays a long press from the mouse down to the saved record: AimAt finds a pixel on a piece, the
// click detector times the hold, and the popup swaps the piece through the FurnitureManager. Times
// are counted in frames of 1/60 s. Two tests open the popup directly with hand-made parameters, to
// reach the story step and the walk-through. A version above 0 has to be saved before LoadMap
// wherever the press should open the popup, since a piece at version 0 may not be re-chosen.
class LongPressTest : public tansy::test::HomeFixture {
protected:
    void SetUp() override {
        // The base comes first because it starts a fresh save; a tutorial marked before that would
        // be lost.
        HomeFixture::SetUp();
        // The first opening's walk-through has a test of its own.
        Tansy::Tutorials::TutorialSave::Instance().TutorialsWatched.Add(TutorialName::UpgradeFurniture);
    }
    // Centres the camera on the piece's first click collider and returns that point on the screen.
    engine::Vector2 AimAt(FurnitureType type) {
        MapFurniture* piece = FurnitureManager::Instance()->GetFurniture(type);
        auto* clicker = piece->GetComponentInChildren<FurnitureClicker>(true);
        engine::Vector2 c{0, 0};
        // Each corner adds 1/n of itself, which gives their average: (0,0), (2,0), (2,2) and (0,2)
        // lead to (1,1). The points are local to the clicker, so the result still has to go
        // through its transform.
        for (auto p : clicker->points) c = c + p * (1.f / static_cast<float>(clicker->points.size()));
        const engine::Vector3 w = clicker->transform()->TransformPoint({c.x, c.y, 0});
        CameraController::Instance()->SetCameraPosition(w);
        Step();
        // If another piece's collider lay in front at this point, the press would reach that piece
        // and the test would measure the wrong one.
        EXPECT_EQ(FurnitureClicker::Raycast({w.x, w.y})->parent.Get(), piece) << "the piece is the front-most there";
        // The pixel is computed after the camera has moved, and not assumed to be the middle of
        // the screen.
        return ScreenOf({w.x, w.y});
    }
    PopupUpgradeFurniture* OpenPopup() {
        return PopupController::Instance()->GetPopup<PopupUpgradeFurniture>(PopupType::PopupTaskUpgradeFurniture);
    }
    // Empty entries in activePopups are not counted.
    int OpenPopups() {
        int n = 0;
        for (auto& p : PopupController::Instance()->activePopups) n += p ? 1 : 0;
        return n;
    }
    // Takes the closing method as a parameter, so cancel and confirm share the same wait. 40
    // frames, about 0.67 s, cover the hide animation; the popup pointer must not be used
    // afterwards.
    void CloseAndSettle(PopupUpgradeFurniture* popup, void (PopupUpgradeFurniture::*how)()) {
        (popup->*how)();
        StepFrames(40);
        ASSERT_EQ(OpenPopup(), nullptr);
    }
};

TEST_F(LongPressTest, TheRingShowsAfterATenthAndThePopupOpensOnceAfterFourTenths) {
    FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox] = 2;
    LoadMap();
    const engine::Vector2 at = AimAt(FurnitureType::garden_mailbox);
    auto* detector = engine::FindObjectOfType<CheckForClicks>();
    ASSERT_NE(detector->loadingImage.Get(), nullptr);

    MouseDown(at);
    // The frame counts add up over one hold: 3 frames are 0.05 s, 12 are 0.2 s and 27 are 0.45 s,
    // just past the 0.4 s that open the popup.
    StepFrames(3);  // 0.05 s
    EXPECT_FALSE(detector->loadingImage->gameObject()->activeSelf()) << "too short for the ring";
    StepFrames(9);  // 0.2 s
    EXPECT_TRUE(detector->loadingImage->gameObject()->activeSelf());
    // At 0.2 s the hold is halfway to the popup. The wide bounds ask for a partly filled ring
    // without fixing its exact curve.
    EXPECT_GT(detector->loadingImage->fillAmount, 0.25f);
    EXPECT_LT(detector->loadingImage->fillAmount, 0.75f);
    EXPECT_EQ(OpenPopup(), nullptr);
    StepFrames(15);  // 0.45 s
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_FALSE(detector->loadingImage->gameObject()->activeSelf());
    EXPECT_TRUE(detector->changeInProgress());
    // The button stays down for another second, more than twice the opening time, so a timer that
    // started over would show a second popup.
    StepFrames(60);
    EXPECT_EQ(OpenPopups(), 1) << "holding on opens no second popup";
    MouseUp(at);
    Step();
    // The popup is still open here, so being able to edit again depends on the release and not on
    // the popup closing.
    EXPECT_TRUE(detector->canEdit());
}

TEST_F(LongPressTest, ShortHoldsAndDragsOpenNothing) {
    FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox] = 2;
    LoadMap();
    const engine::Vector2 at = AimAt(FurnitureType::garden_mailbox);
    MouseDown(at);
    // 20 frames are 0.33 s. The 30 frames after the release would reveal a timer that kept
    // running.
    StepFrames(20);
    MouseUp(at);
    StepFrames(30);
    EXPECT_EQ(OpenPopup(), nullptr) << "lifted before 0.4 s";

    MouseDown(at);
    // The drag moves 4 px a frame for 40 frames, 160 px in 0.67 s. That is longer than the opening
    // time, so only the movement can be what keeps the popup away.
    for (int i = 1; i <= 40; ++i) {
        MouseMove({at.x + 4.f * i, at.y});
        Step();
    }
    EXPECT_EQ(OpenPopup(), nullptr) << "a drag moves the camera instead";
    MouseUp({at.x + 160, at.y});
    Step();
}

TEST_F(LongPressTest, APieceThatMayNotBeRechosenAnswersWithAMessageForThreeSeconds) {
    LoadMap();  // every slot at version 0
    const engine::Vector2 at = AimAt(FurnitureType::garden_mailbox);
    auto* detector = engine::FindObjectOfType<CheckForClicks>();
    MouseDown(at);
    StepFrames(30);
    MouseUp(at);
    Step();
    EXPECT_EQ(OpenPopup(), nullptr);
    ASSERT_NE(detector->message(), nullptr);
    EXPECT_FALSE(detector->message()->textMesh->text.empty());
    // The message appeared during the hold, so it is a little older than the waits alone: about
    // 2.6 s at the first check and 3.3 s at the second, on either side of its 3 s.
    Wait(2.5);
    EXPECT_NE(detector->message(), nullptr);
    Wait(0.7);
    EXPECT_EQ(detector->message(), nullptr) << "gone after 3 s";
}

TEST_F(LongPressTest, ThePopupPreviewsInPlaceCancelRestoresAndConfirmWritesAtOnce) {
    FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox] = 2;
    LoadMap();
    const engine::Vector2 at = AimAt(FurnitureType::garden_mailbox);
    // Both the press and the show animation get 30 frames. The 0.5 s hold is past the opening
    // time, and the popup is fully shown before a test touches its buttons.
    auto longPress = [&] {
        MouseDown(at);
        StepFrames(30);
        MouseUp(at);
        StepFrames(30);  // the show animation
    };
    longPress();
    PopupUpgradeFurniture* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->versions, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(popup->buttons.size(), 3u);
    // selectedItem holds a version number and not a button index: version 2 belongs to buttons[1],
    // whose background is compared below.
    EXPECT_EQ(popup->selectedItem, 2) << "the piece's own version is pre-selected";
    EXPECT_TRUE(popup->confirmButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->cancelButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->buttons[1]->optionBkg->sprite.name(), popup->buttons[1]->selectedBg.name());
    auto* manager = FurnitureManager::Instance();
    EXPECT_EQ(manager->GetFurniture(FurnitureType::garden_mailbox)->Version, 2);

    popup->buttons[2]->btn->onClick.Invoke();
    EXPECT_EQ(manager->GetFurniture(FurnitureType::garden_mailbox)->Version, 3) << "previewed in the scene";
    CloseAndSettle(popup, &PopupUpgradeFurniture::CancelUpgrade);
    EXPECT_EQ(manager->GetFurniture(FurnitureType::garden_mailbox)->Version, 2) << "cancel restores";
    // The preview of version 3 never reached the record, so cancelling only has to put the scene
    // back.
    EXPECT_EQ(FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox], 2);
    EXPECT_FALSE(engine::FindObjectOfType<CheckForClicks>()->changeInProgress());

    longPress();
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Chosen by version number this time, where the click above went through the button at index
    // 2.
    popup->SelectVersion(3);
    CloseAndSettle(popup, &PopupUpgradeFurniture::ConfirmUpgrade);
    // The piece is fetched again because each preview replaces the object in the scene.
    MapFurniture* chosen = manager->GetFurniture(FurnitureType::garden_mailbox);
    EXPECT_EQ(chosen->Version, 3);
    EXPECT_FALSE(chosen->IsPulsing());
    // Dropping the records in memory makes the next read come from the written save, which shows
    // that the confirm itself wrote it.
    Pellwick::Save::SaveSystem::Reset();
    EXPECT_EQ(FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox], 3) << "written at once";
}

// Stands in for a story step and records what the popup tells it: the last piece shown, and how
// often it was asked to go on or to cancel. The piece is kept as a Ref because a later preview can
// destroy it.
struct FakeStep : Tansy::IFurnitureUpgradeStep {
    engine::Ref<MapFurniture> shown;
    int transitions = 0, cancels = 0;
    void SetInstantiatedFurniture(MapFurniture* piece) override { shown = piece; }
    void UpgradeTransition(bool) override { ++transitions; }
    void CancelUpgrade() override { ++cancels; }
};

TEST_F(LongPressTest, AStoryStepsPopupShowsConfirmOnlyOnceAVersionIsChosen) {
    LoadMap();
    auto* manager = FurnitureManager::Instance();
    // The test holds the only shared pointer and the popup gets a weak one, so the step can be
    // made to vanish while the popup is open.
    auto step = std::make_shared<FakeStep>();
    auto open = [&](bool autoSelect) {
        // The parameters are read by position: the piece, the step, the click detector, a flag and
        // the auto-select flag. The empty std::any keeps the detector's place, so that the flags
        // after it do not shift.
        Tansy::Popups::PopupParams params{engine::Ref<MapFurniture>(manager->GetFurniture(FurnitureType::garden_gate)),
                                          std::weak_ptr<Tansy::IFurnitureUpgradeStep>(step), std::any{}, false, autoSelect};
        PopupController::Instance()->ShowPopupOver(PopupType::PopupTaskUpgradeFurniture, params);
        StepFrames(30);
        return OpenPopup();
    };
    PopupUpgradeFurniture* popup = open(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->versions, (std::vector<int>{1, 2, 3})) << "the upgrade choices of version 0";
    // -1 stands for no selection.
    EXPECT_EQ(popup->selectedItem, -1) << "version 0 is not offered, so nothing is pre-selected";
    EXPECT_EQ(manager->GetFurniture(FurnitureType::garden_gate)->Version, 0);
    EXPECT_FALSE(popup->confirmButton->gameObject()->activeSelf()) << "nothing to confirm yet";
    EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf());
    popup->ConfirmUpgrade();
    Step();
    EXPECT_EQ(OpenPopup(), popup) << "a confirm with nothing chosen does nothing";

    popup->buttons[0]->btn->onClick.Invoke();
    EXPECT_TRUE(popup->confirmButton->gameObject()->activeSelf());
    EXPECT_EQ(step->shown.Get(), manager->GetFurniture(FurnitureType::garden_gate));
    EXPECT_EQ(step->shown->Version, 1);
    CloseAndSettle(popup, &PopupUpgradeFurniture::ConfirmUpgrade);
    // Exactly one transition also shows that the earlier confirm, with nothing chosen, never
    // reached the step.
    EXPECT_EQ(step->transitions, 1);
    // Unlike the confirm after a long press, this one leaves the record alone: the scene shows
    // version 1 while the save still says 0.
    EXPECT_EQ(FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_gate], 0)
        << "a task's choice is written when the task ends";

    // The confirmed version 1 is still in the scene, so the piece is put back to 0 for the second
    // opening to start from the same state as the first.
    manager->SwitchFurnitureID(FurnitureType::garden_gate, 0);
    popup = open(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->versions.empty());
    EXPECT_EQ(popup->selectedItem, popup->versions.front()) << "auto-selected";
    // This drops the last strong reference, so the popup's weak pointer expires and the confirm
    // has to close without a step to call.
    step.reset();
    CloseAndSettle(popup, &PopupUpgradeFurniture::ConfirmUpgrade);  // the step is gone: nothing to tell
}

TEST_F(LongPressTest, TheFirstOpeningWalksThroughEveryOptionThenConfirm) {
    // Undoes the fixture's mark, so that this opening counts as the first.
    Tansy::Tutorials::TutorialSave::Instance().TutorialsWatched.Remove(TutorialName::UpgradeFurniture);
    FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox] = 2;
    LoadMap();
    // Here the step's place is empty and the click detector fills the third, the opposite of the
    // story step's parameters.
    Tansy::Popups::PopupParams params{
        engine::Ref<MapFurniture>(FurnitureManager::Instance()->GetFurniture(FurnitureType::garden_mailbox)), std::any{},
        engine::Ref<CheckForClicks>(engine::FindObjectOfType<CheckForClicks>()), true};
    PopupController::Instance()->ShowPopupOver(PopupType::PopupTaskUpgradeFurniture, params);
    StepFrames(30);
    PopupUpgradeFurniture* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->tutorialRunning());
    auto* tutorials = Tansy::Tutorials::TutorialManager::Instance();
    for (size_t i = 0; i < popup->buttons.size(); ++i) {
        SCOPED_TRACE(i);
        // With three buttons, step 0 allows the first one only, step 1 the first two and step 2
        // all of them.
        for (size_t j = 0; j < popup->buttons.size(); ++j)
            EXPECT_EQ(popup->buttons[j]->btn->interactable(), j <= i) << "only the step's button (and those done) take taps";
        // Checked before the click, because the click on the last option is what brings the
        // confirm button up.
        EXPECT_FALSE(popup->confirmButton->gameObject()->activeSelf()) << "confirm waits for the last option";
        popup->buttons[i]->btn->onClick.Invoke();
        Step();
        EXPECT_EQ(popup->selectedItem, popup->versions[i]);
    }
    EXPECT_TRUE(popup->confirmButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->confirmButton->interactable());
    // Having tried all options does not end the walk-through; it stays active until the confirm
    // button is pressed.
    EXPECT_TRUE(tutorials->ActiveTutorialsContainName(TutorialName::UpgradeFurniture));
    popup->confirmButton->onClick.Invoke();
    StepFrames(40);
    EXPECT_FALSE(tutorials->ActiveTutorialsContainName(TutorialName::UpgradeFurniture));
    EXPECT_TRUE(Tansy::Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::UpgradeFurniture));
    EXPECT_EQ(OpenPopup(), nullptr) << "the confirm closed the popup";
    // The last step selected version 3, so that is what the confirm writes over the 2 set at the
    // start.
    EXPECT_EQ(FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox], 3);
}

}  // namespace
