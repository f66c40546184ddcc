// The shipped start-up scene played as a player would: it loads, gives up on the unreachable web
// service, reveals the start menu, and a click on Play changes to the map behind the loading overlay.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/networking/WebService.h"
#include "foundation/popups/PopupController.h"
#include "tests/support/StoryProgress.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/SceneLoadGame.h"
#include "tests/foundation/FoundationFixture.h"

using Tansy::Audio::AudioManager;
using Tansy::Audio::AudioType;
using Tansy::SceneController;

namespace {

// Runs the real scene with real input events rather than calling the controller directly, so the
// mouse position, the canvas and the button must all work together for the test to pass.
class StartUpPlayTest : public tansy::test::FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        // The tests inject mouse events, and this setting lets them stand in for touches.
        engine::Settings::Set("input.mouseAsTouch", true);
        engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
        engine::Input::Reset();
        // The window gets the design size, so the click position does not depend on the window of
        // the machine running the test.
        engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    }
    void TearDown() override {
        // The scene objects go before the static instances are reset, so that no object is left
        // alive that could still ask for a manager.
        engine::World::Clear();
        SceneController::ResetInstance();
        Tansy::Popups::PopupController::ResetInstance();
        AudioManager::ResetInstance();
        Tansy::HUDInputController::ResetInstance();
        engine::Input::Reset();
        FoundationFixture::TearDown();
    }

    // The centre of a UI rectangle in screen pixels.
    static engine::Vector2 ScreenCentre(engine::RectTransform& rect) {
        auto corners = rect.GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (200,
        // 100) give (100, 50).
        engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return rect.gameObject()->GetComponentInParent<engine::Canvas>()->WorldToScreenPoint(middle);
    }

    // A type with no entry, or an entry with no source yet, counts as not playing, so this can be
    // polled before the music has started. The AudioManager itself must exist.
    static bool MusicPlaying(AudioType type) {
        const auto* sound = AudioManager::Instance()->Find(type);
        return sound && sound->source && sound->source->isPlaying();
    }
};

TEST_F(StartUpPlayTest, ClickingPlayAfterTheRevealChangesToTheMapBehindTheOverlay) {
    // A player past the story's last day: no story moment (a cutscene mutes the music) plays on the map.
    tansy::test::PlayPastTheStory();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneLoadGame"));
    auto* startUp = engine::FindObjectOfType<Tansy::Scenes::SceneLoadGame>();
    ASSERT_NE(startUp, nullptr);
    auto* menu = startUp->loadedRoot ? startUp->loadedRoot->GetComponent<engine::CanvasGroup>() : nullptr;
    ASSERT_NE(menu, nullptr);

    // A click before the reveal does nothing.
    auto* play = startUp->loadedRoot->transform()->Find("PlayButton");
    ASSERT_NE(play, nullptr);
    auto* playRect = play->gameObject()->GetComponent<engine::RectTransform>();
    // A bar above 0 shows that the start-up is running while the menu is still hidden, which is
    // the moment the early click is meant for.
    ASSERT_TRUE(StepUntil([&] { return startUp->BarValue() > 0; }, 600));
    // Worked out once and used again for the click after the reveal, so the button has to stay
    // where it is in between.
    const engine::Vector2 at = ScreenCentre(*playRect);
    engine::Input::InjectMouse(at, 0, true);
    // Press and release each get a frame of their own, so that the input system sees both changes
    // and can make a click of them.
    Step();
    engine::Input::InjectMouse(at, 0, false);
    Step();
    StepFrames(3);
    EXPECT_FALSE(startUp->isLoading);
    EXPECT_FALSE(SceneController::Instance()->IsChangingScene());

    ASSERT_TRUE(StepUntil([&] { return startUp->SyncFinished() && startUp->BarValue() == 100; }, 60 * 30))
        << "the sync gives up on the unreachable service and the bar completes";
    // Both conditions count: a menu that is fully visible but not yet interactable would swallow
    // the click that follows.
    ASSERT_TRUE(StepUntil([&] { return menu->alpha >= 1 && menu->interactable; }, 60 * 10)) << "the start menu is revealed";
    EXPECT_TRUE(StepUntil([&] { return MusicPlaying(AudioType::MainMenuMusic); }, 60 * 3));

    engine::Input::InjectMouse(at, 0, true);
    Step();
    engine::Input::InjectMouse(at, 0, false);
    Step();
    ASSERT_TRUE(startUp->isLoading) << "the click reached the play button";
    ASSERT_TRUE(StepUntil([&] { return SceneController::Instance()->IsChangingScene(); }, 5));

    // The overlay is gone again by the time the wait ends, so its appearance has to be noted
    // during the polling.
    bool overlaySeen = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            auto& overlay = SceneController::Instance()->animationRoot;
            // The |= keeps a sighting from an earlier poll, even when the overlay is hidden in all
            // the later ones.
            overlaySeen |= overlay && overlay->activeInHierarchy();
            // The map can become the active scene while the change is still running, so the wait
            // also asks for the change to have ended.
            return engine::SceneManager::GetActiveScene().name == "SceneMap" &&
                   !SceneController::Instance()->IsChangingScene();
        },
        60 * 10));
    EXPECT_TRUE(overlaySeen);
    EXPECT_FALSE(SceneController::Instance()->animationRoot->activeInHierarchy()) << "the overlay is gone again";
    StepFrames(90);  // the start-up music's one-second fade-out may outlast a quick change
    EXPECT_TRUE(MusicPlaying(AudioType::MapMusic));
    // The two checks together show a hand-over: the map's music has started and the menu's has
    // stopped, with no overlap left.
    EXPECT_FALSE(MusicPlaying(AudioType::MainMenuMusic));
}

}  // namespace
