// The tutorial service on a small map: a click tutorial follows its authored steps across the HUD and a
// popup, ends once and leaves the buttons as it found them; the overlays' own rules (the spotlight asked
// for while it fades out, the fade's lift, the text box's hide, the shade's hole).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/ClickTutorialComponent.h"
#include "foundation/tutorials/HUDEventHandler.h"
#include "foundation/tutorials/Pointer.h"
#include "foundation/tutorials/Spotlight.h"
#include "foundation/tutorials/TutorialFade.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSpace.h"
#include "foundation/tutorials/TutorialSteps.h"
#include "foundation/tutorials/TutorialTextBox.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy::Tutorials;
using Pellwick::Save::SaveSystem;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

// The resource folder of the source tree, passed in by the build. SetUp only reads from it.
const std::filesystem::path kShipped = TANSY_SOURCE_RESOURCES;

// The camera shows 2 * 3.84 = 7.68 world units over a reference height of 768, which makes 100
// reference pixels a unit. The two buttons stand 800 pixels apart, so a light on one leaves the
// other in the shade. The object names matter, because the tutorial steps find their buttons by
// path.
const char* kMapScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"orthographicSize": 3.84}}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "MapHUD", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "fields": {"referenceResolution": [1366, 768], "matchWidthOrHeight": 0.5}},
      {"type": "GraphicRaycaster"}],
   "children": [
    {"name": "BottomBar", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "anchoredPosition": [0, 80], "sizeDelta": [0, 160]}}],
     "children": [
      {"name": "TabletButton", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [400, 0],
          "sizeDelta": [120, 120]}}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "OtherButton", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-400, 0],
          "sizeDelta": [120, 120]}}, {"type": "Image"}, {"type": "Button"}]}]}]},
  {"template": "Prefabs/Tutorial/TutorialManager"}]})";

// The card sits off the popup's centre, so a pointer placed by the popup instead of by the card
// would miss its checks. The card has neither a Canvas nor a GraphicRaycaster of its own, so any
// found on it later came from the tutorial.
const char* kTablet = R"({"name": "PopupTaskTablet", "components": [{"type": "RectTransform",
    "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "PopupComingSoon"}],
  "children": [{"name": "Root", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 400]}}],
    "children": [{"name": "Card", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-100, 50],
        "sizeDelta": [200, 120]}}, {"type": "Image"}, {"type": "Button"}]}]}]})";

// Step 0 lights a button that is there from the start. Step 1 names a button that exists only
// after the popup opens, so it can register only then. Its "final" flag makes the tap on the card
// end the tutorial.
const char* kTabletTutorial = R"({"tutorial": "TaskTablet1", "scene": "SceneMap", "steps": [
  {"button": "SceneMap/MapHUD/BottomBar/TabletButton", "highlight": {"radius": 0.8},
   "pointer": {"angle": 90, "offset": 1.2}, "text": {"key": "tut_test", "position": [0, 100, 0]}},
  {"button": "PopupTaskTablet/Root/Card", "fade": {"buttonEnabled": false}, "pointer": {"angle": 0, "offset": 1.5},
   "final": true}]})";

// Loads the small map with a popup controller and the tutorial manager for each test, and records
// each tutorial end in order. Several services keep static state, which TearDown has to put back
// so that one test does not shape the next.
class TutorialServiceTest : public FoundationFixture {
protected:
    // The order matters: resource files and settings come first, then input and save, then the
    // popup controller, and last the scene with the manager, which relies on all of them.
    void SetUp() override {
        FoundationFixture::SetUp();
        UseTempResources();
        // The shipped prefabs and animations are copied into the temporary root, where tests may
        // write and replace tutorial files without touching the source tree.
        for (const char* file : {"Prefabs/Tutorial/TutorialManager.json", "Prefabs/Tutorial/TutorialTextBox.json",
                                 "Prefabs/Tutorial/Pointer.json", "Animations/Tutorial/ShowTTB.json",
                                 "Animations/Tutorial/HideTTB.json", "Animations/Popups/PopupShow.json",
                                 "Animations/Popups/PopupHide.json"}) {
            auto to = std::filesystem::path(engine::Paths::ResourcesRoot()) / file;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(kShipped / file, to);
        }
        WriteResource("Scenes/SceneMap.json", kMapScene);
        WriteResource("Prefabs/Popups/PopupTaskTablet.json", kTablet);
        WriteResource("Tutorials/TaskTablet1.json", kTabletTutorial);
        // The catalog has to forget steps read earlier, or it would not pick up the file just
        // written. Tests that rewrite the file repeat this call before they start the tutorial.
        TutorialCatalog::Reset();
        engine::Settings::Set("input.mouseAsTouch", true);
        // "Tutorial" is the layer that lifted objects are moved to, so it has to be in the list.
        // The reload comes after the setting, as it reads the list anew.
        engine::Settings::Set("render.sortingLayers", engine::Json::array({"Default", "Balls", "Popup", "Tutorial"}));
        engine::RenderSystem::ReloadSortingLayers();
        engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
        engine::Input::Reset();
        engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        SaveSystem::Init();

        // The controller object is completed before it is activated, so its components and sorting
        // order are in place when it comes to life.
        engine::World::BeginConstruction();
        auto* popups = engine::GameObject::Create("PopupController");
        popups->AddComponent<engine::Canvas>()->sortingOrder = 50;
        popups->AddComponent<engine::GraphicRaycaster>();
        controller = popups->AddComponent<PopupController>();
        engine::World::EndConstruction();
        engine::World::Activate(popups);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
        // One frame runs before the manager is looked up, and the ASSERT below stops the test if
        // the scene did not bring one.
        Step();
        manager = TutorialManager::InstanceIfPresent();
        ASSERT_NE(manager, nullptr);
        finished = TutorialManager::OnTutorialFinished.Connect([this](TutorialName n) { ends.push_back(n); });
    }
    // The connection goes first, since its listener writes into this fixture and clearing the
    // world must not call it any more.
    void TearDown() override {
        finished.Disconnect();
        engine::World::Clear();
        PopupController::ResetInstance();
        // A test may have put a lambda here that refers to its own local variable, which is gone
        // by now.
        Tansy::HUDEventHandler::IsBottomHudHidden = nullptr;
        TutorialCatalog::Reset();
        engine::Input::Reset();
        FoundationFixture::TearDown();
    }

    // Uses the same lookup as the authored steps, so a test and a tutorial mean the same object by
    // the same path.
    static engine::GameObject* Find(const std::string& path) { return ResolveTutorialPath(path); }
    // Corners 0 and 2 lie opposite each other, so their mean is the centre whatever the pivot. The
    // object's own canvas turns it into the screen coordinates that the injected mouse needs.
    static engine::Vector2 ScreenCentre(engine::GameObject* go) {
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return go->GetComponentInParent<engine::Canvas>()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    }
    // Press and release fall into separate frames, so the input system sees both changes and the
    // button gets a complete click.
    void Tap(engine::Vector2 at) {
        engine::Input::InjectMouse(at, 0, true);
        Step();
        engine::Input::InjectMouse(at, 0, false);
        Step();
    }
    // Runs frames and counts each as a sixtieth of a second: Wait(0.5) makes about thirty of them.
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Step();
    }
    Spotlight& Spot() { return *manager->TutorialSpotlight; }

    PopupController* controller = nullptr;
    TutorialManager* manager = nullptr;
    // Keeps repeats, so a size of 1 proves that a tutorial ended exactly once.
    std::vector<TutorialName> ends;
    engine::Connection finished;
};

// Follows the whole path: start, light and pointer on the map button, a tap that opens the popup
// and moves on, fade and pointer on the card, the final tap, and then taps that must no longer
// concern the tutorial.
TEST_F(TutorialServiceTest, AClickTutorialFollowsItsStepsAcrossAPopupAndEndsOnce) {
    auto* tablet = Find("SceneMap/MapHUD/BottomBar/TabletButton");
    auto* other = Find("SceneMap/MapHUD/BottomBar/OtherButton");
    ASSERT_TRUE(tablet && other);
    int opened = 0, otherTaps = 0;
    // The screen's own run-time listener, which the tutorial must leave alone.
    tablet->GetComponent<engine::Button>()->onClick.AddListener([&] {
        ++opened;
        controller->ShowPopupOver(PopupType::PopupTaskTablet);
    });
    other->GetComponent<engine::Button>()->onClick.AddListener([&] { ++otherTaps; });

    manager->StartTutorial(TutorialName::TaskTablet1);
    ClickTutorial* tutorial = manager->GetActiveTutorial(TutorialName::TaskTablet1);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->TutorialData.size(), 1u) << "the step whose button is on screen registers at once";
    ASSERT_TRUE(tutorial->arrow);
    ASSERT_TRUE(manager->ttb);
    // Gives the spotlight time to appear before positions are measured.
    Wait(0.5);
    ASSERT_TRUE(manager->SpotlightButton()->gameObject()->activeSelf());
    engine::Vector3 target = TutorialSpace::WorldPointOf(tablet);
    engine::Vector3 hole = TutorialSpace::WorldPointOf(manager->SpotlightButton()->gameObject());
    EXPECT_NEAR(hole.x, target.x, 0.01f);
    EXPECT_NEAR(hole.y, target.y, 0.01f);
    engine::Vector3 arrowAt = TutorialSpace::WorldPointOf(tutorial->arrow->gameObject());
    // An angle of 90 degrees points straight up, so the offset of 1.2 units falls wholly on y.
    EXPECT_NEAR(arrowAt.y - target.y, 1.2f, 0.05f) << "the pointer stands above its target";

    Tap(ScreenCentre(other));  // the shade takes taps outside the light
    EXPECT_EQ(otherTaps, 0);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show. It is
    // taken before the tap, because the next step brings a pointer of its own.
    engine::Ref<Pointer> firstArrow = tutorial->arrow;
    Tap(ScreenCentre(tablet));
    // One tap does two things: the button's own listener opens the popup and the tutorial moves on
    // to step 1.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(tutorial->CurrentStep, 1);
    EXPECT_FALSE(firstArrow);
    // Covers the popup's show animation. The card moves during it, so positions are compared only
    // afterwards.
    Wait(0.6);
    auto* card = Find("PopupTaskTablet/Root/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(tutorial->TutorialData.size(), 2u) << "the popup's button registered step 1 once it opened";
    ASSERT_TRUE(tutorial->arrow);
    engine::Vector3 cardAt = TutorialSpace::WorldPointOf(card);
    engine::Vector3 arrowNow = TutorialSpace::WorldPointOf(tutorial->arrow->gameObject());
    // An angle of 0 degrees points to the right, so here the offset of 1.5 falls on x and y stays
    // level with the card.
    EXPECT_NEAR(arrowNow.x - cardAt.x, 1.5f, 0.05f) << "the pointer follows the card as its popup settles";
    EXPECT_NEAR(arrowNow.y, cardAt.y, 0.05f);
    EXPECT_TRUE(manager->fade->gameObject()->activeSelf());
    ASSERT_NE(card->GetComponent<engine::Canvas>(), nullptr) << "the card is lifted above the fade";
    EXPECT_EQ(card->GetComponent<engine::Canvas>()->sortingLayerName, "Tutorial");

    Tap(ScreenCentre(card));
    // Comparing the whole list checks both the name and that there was a single end. The tap
    // counts although the step sets "buttonEnabled" to false for its fade.
    EXPECT_EQ(ends, std::vector<TutorialName>{TutorialName::TaskTablet1});
    EXPECT_TRUE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::TaskTablet1));
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    // The tutorial is over at once, but the fade still needs its time to go and to return the
    // card.
    Wait(0.6);
    EXPECT_FALSE(manager->fade->gameObject()->activeSelf());
    EXPECT_EQ(card->GetComponent<engine::Canvas>(), nullptr) << "the lift is taken back";

    // Later taps reach the buttons' own listeners only: the finished tutorial does not end again.
    EXPECT_EQ(card->GetComponent<engine::Button>()->onClick.runtimeListenerCount(), 0);
    // The one listener left is the test's own from the start of the test. The card had none, hence
    // the 0 above.
    EXPECT_EQ(tablet->GetComponent<engine::Button>()->onClick.runtimeListenerCount(), 1);
    Tap(ScreenCentre(card));
    // The popup has to be gone before the map button can be tapped again.
    controller->GetPopup(PopupType::PopupTaskTablet)->Close();
    Wait(0.5);
    Tap(ScreenCentre(tablet));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TutorialServiceTest, AStepOnTheBottomBarWaitsForItsShowAnimation) {
    bool hidden = true;
    // The HUD's state is asked through this hook. The lambda refers to the local flag, so the test
    // can change the answer later.
    Tansy::HUDEventHandler::IsBottomHudHidden = [&] { return hidden; };
    WriteResource("Tutorials/TaskTablet1.json", R"({"tutorial": "TaskTablet1", "scene": "SceneMap", "steps": [
      {"button": "SceneMap/MapHUD/BottomBar/TabletButton", "waitsForAnimation": true, "pointer": {}, "final": true}]})");
    TutorialCatalog::Reset();
    manager->StartTutorial(TutorialName::TaskTablet1);
    Step();
    ClickTutorial* tutorial = manager->GetActiveTutorial(TutorialName::TaskTablet1);
    // The button is on screen, yet a step that waits for the animation must not register while the
    // bar reports itself hidden.
    EXPECT_TRUE(tutorial->TutorialData.empty());
    // The flag changes before the event is sent, so a listener that asks the hook again gets the
    // same answer as the event gives.
    hidden = false;
    Tansy::HUDEventHandler::OnBottomHUD(true);
    // No frame runs in between: the registration happens within the event call itself.
    EXPECT_EQ(tutorial->TutorialData.size(), 1u);
    EXPECT_TRUE(tutorial->arrow);
}

// The step names no button, so nothing registers by itself and the test attaches both buttons to
// step 0 by hand.
TEST_F(TutorialServiceTest, TheFirstRegistrationOfAStepWins) {
    auto* tablet = Find("SceneMap/MapHUD/BottomBar/TabletButton");
    auto* other = Find("SceneMap/MapHUD/BottomBar/OtherButton");
    WriteResource("Tutorials/TaskTablet1.json", R"({"tutorial": "TaskTablet1", "scene": "SceneMap", "steps": [
      {"pointer": {}, "final": true}]})");
    TutorialCatalog::Reset();
    manager->StartTutorial(TutorialName::TaskTablet1);
    ASSERT_NE(ClickTutorialComponent::Attach(other, TutorialName::TaskTablet1, 0), nullptr);
    // The second Attach still returns a component, but it does not replace the button already
    // entered for the step.
    ASSERT_NE(ClickTutorialComponent::Attach(tablet, TutorialName::TaskTablet1, 0), nullptr);
    ClickTutorial* tutorial = manager->GetActiveTutorial(TutorialName::TaskTablet1);
    EXPECT_EQ(tutorial->TutorialData.at(0)->ProgressionButton.Get(), other->GetComponent<engine::Button>());
    // The tap on the first button ends the tutorial, so the entry that was kept is also the one
    // that works.
    Tap(ScreenCentre(other));
    EXPECT_EQ(ends.size(), 1u);
}

// The temporary resources hold no step file for this name. The tutorial then ends within
// StartTutorial itself, before any frame, and leaves a message in the log instead of staying
// active with nothing to tap.
TEST_F(TutorialServiceTest, AClickTutorialWithoutStepsEndsAtOnce) {
    LogCapture log;
    manager->StartTutorial(TutorialName::UpgradeFurniture);
    EXPECT_EQ(ends, std::vector<TutorialName>{TutorialName::UpgradeFurniture});
    EXPECT_TRUE(log.Contains("has no step file"));
}

TEST_F(TutorialServiceTest, WatchedTutorialsStayWatchedAndEndAlwaysReports) {
    manager->EndTutorial(TutorialName::Cookbook0);  // never started: still reported and saved
    EXPECT_EQ(ends.size(), 1u);
    manager->StartTutorial(TutorialName::Cookbook0);  // a watched tutorial may run again
    // Unlike UpgradeFurniture above, this tutorial stays active after its start although no step
    // file was written for it. It runs until EndTutorial is called.
    EXPECT_TRUE(manager->ActiveTutorialsContainName(TutorialName::Cookbook0));
    manager->EndTutorial(TutorialName::Cookbook0);
    // Dropping the save and loading it again shows that the watched mark was really stored and not
    // just held in memory. Cookbook1 below shows that only the ended name was marked.
    SaveSystem::Reset();
    SaveSystem::Init();
    EXPECT_TRUE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Cookbook0));
    EXPECT_FALSE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Cookbook1));
}

// A spotlight asked for while the last one fades out used to be dropped, leaving the step without the
// button that takes its tap (and a gameplay step paused for good).
TEST_F(TutorialServiceTest, ASpotlightAskedForWhileItFadesOutShowsOnceItHasGone) {
    manager->ShowSpotlight(engine::Vector2{-2, 1}, 0.5f);
    Wait(0.4);
    manager->HideSpotlight();
    // Short enough to stay within the fade-out. The ASSERT makes sure of that, as the rest of the
    // test would prove nothing otherwise.
    Wait(0.1);
    ASSERT_TRUE(Spot().isSpotlightHiding());
    manager->ShowSpotlight(engine::Vector2{3, -1}, 0.7f);
    EXPECT_TRUE(Spot().isSpotlightHiding()) << "the fade-out is not cut short";
    // Leaves time for the rest of the fade-out and for the second light to come up.
    Wait(0.6);
    EXPECT_TRUE(Spot().IsShowing());
    ASSERT_TRUE(manager->SpotlightButton()->gameObject()->activeSelf());
    engine::Vector3 at = TutorialSpace::WorldPointOf(manager->SpotlightButton()->gameObject());
    // Place and width are those of the second request, (3, -1) and 0.7, with nothing left of the
    // first.
    EXPECT_NEAR(at.x, 3, 0.01f);
    EXPECT_NEAR(at.y, -1, 0.01f);
    EXPECT_NEAR(Spot().spotlightMaterial->GetFloat("_SpotWidth"), 0.7f, 1e-6f);
}

// An object lifted above the fade comes back exactly as it was: an added canvas goes, an own canvas gets
// its sorting back (it used to stay on the "Tutorial" layer after the tutorial).
TEST_F(TutorialServiceTest, TheFadePutsLiftedObjectsBackAsTheyWere) {
    auto* tablet = Find("SceneMap/MapHUD/BottomBar/TabletButton");
    auto* other = Find("SceneMap/MapHUD/BottomBar/OtherButton");
    // These values all differ from the lifted ones (true, "Tutorial", 1), so a field that is not
    // put back shows up at the end.
    auto* own = other->AddComponent<engine::Canvas>();
    own->overrideSorting = false;
    own->sortingLayerName = "Popup";
    own->sortingOrder = 5;
    // The tablet button comes twice, so an object that has been lifted and put back must be able
    // to go through it again.
    for (engine::GameObject* go : {tablet, other, tablet}) {
        manager->ShowFade(go, false);
        Wait(0.4);
        auto* lifted = go->GetComponent<engine::Canvas>();
        ASSERT_NE(lifted, nullptr);
        EXPECT_TRUE(lifted->overrideSorting);
        EXPECT_EQ(lifted->sortingLayerName, "Tutorial");
        EXPECT_EQ(lifted->sortingOrder, 1);
        EXPECT_NE(go->GetComponent<engine::GraphicRaycaster>(), nullptr);
        // After 0.4 s the fade is well on its way, above 0.6, but still below its full amount, so
        // both bounds are strict.
        EXPECT_LT(manager->fade->currentAlpha, TutorialFade::fadeAmount);
        EXPECT_GT(manager->fade->currentAlpha, 0.6f);
        manager->HideFade();
        Wait(0.4);
        // Neither button had a raycaster, so it goes in both cases, even where the canvas belongs
        // to the object and stays.
        EXPECT_EQ(go->GetComponent<engine::GraphicRaycaster>(), nullptr);
    }
    EXPECT_EQ(tablet->GetComponent<engine::Canvas>(), nullptr);
    // The same component must still be there, not a new one with equal values.
    ASSERT_EQ(other->GetComponent<engine::Canvas>(), own);
    EXPECT_FALSE(own->overrideSorting);
    EXPECT_EQ(own->sortingLayerName, "Popup");
    EXPECT_EQ(own->sortingOrder, 5);
    EXPECT_FALSE(manager->fade->gameObject()->activeSelf());
}

TEST_F(TutorialServiceTest, ATextBoxHiddenTwiceHidesAndCallsBackOnce) {
    int calls = 0;
    TTBData data;
    data.ShowsTTB = true;
    data.ZadoSays = "tut_test";
    TutorialTextBox* box = manager->ShowTTB(data, [&] { ++calls; }, true);
    ASSERT_NE(box, nullptr);
    // The box destroys itself after hiding. The Ref notices that, while the plain pointer may be
    // used only before the wait.
    engine::Ref<TutorialTextBox> ref(box);
    EXPECT_FALSE(box->button->interactable()) << "see-through: taps go to what lies beneath";
    EXPECT_FALSE(box->button->GetComponent<engine::Image>()->raycastTarget);
    box->Hide();
    // Comes while the first hide is still running, and must neither start another one nor add a
    // second callback.
    box->Hide();
    Wait(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
}

// Compares the area of the shade's mesh with the screen rectangle less the part of the hole inside
// it, which the test works out by itself on a grid of points.
TEST_F(TutorialServiceTest, TheShadeCoversTheScreenButItsHole) {
    auto* shade = Spot().darkeningImage.Get();
    struct Case {
        engine::Vector2 at;
        float radius;
    };
    // A hole in the middle, one over a corner and a small one. The camera shows 3.84 units up from
    // its centre, so the hole at y 3.6 with radius 0.8 would reach 4.4 and is cut off at the top.
    for (const Case& c : {Case{{0, 0}, 1.f}, Case{{-6.5f, 3.6f}, 0.8f}, Case{{2, -1}, 0.3f}}) {
        manager->ShowSpotlight(c.at, c.radius);
        Wait(0.4);
        engine::Rect r = shade->rectTransform()->rect();
        engine::UiMesh mesh;
        shade->PopulateMesh(mesh);
        // The radius is given in world units, the mesh in pixels.
        float holePixels = c.radius * TutorialSpace::PixelsPerUnit();
        engine::Vector2 centre = shade->HoleCentre();
        // The part of the hole inside the screen (the corner case clips a quarter of it away).
        float visibleHole = 0;
        // Lays 400 by 400 cells over the square around the hole and tests the middle of each cell.
        // A cell covers (2 * holePixels / n) squared, which is 0.25 square pixels for a radius of
        // 100.
        const int n = 400;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                float x = centre.x - holePixels + 2 * holePixels * (i + 0.5f) / n;
                float y = centre.y - holePixels + 2 * holePixels * (j + 0.5f) / n;
                bool in = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) <= holePixels * holePixels;
                if (in && r.Contains({x, y})) visibleHole += 4 * holePixels * holePixels / (n * n);
            }
        // One percent of the screen rectangle is allowed as error, since the mesh follows the
        // circle with straight edges and the grid is an estimate too.
        EXPECT_NEAR(mesh.Area(), r.width * r.height - visibleHole, 0.01f * r.width * r.height)
            << "hole at " << c.at.x << ", " << c.at.y;
        // The next light has to start from a hidden one, as a request during the fade-out would be
        // held back until it ends.
        manager->HideSpotlight();
        Wait(0.4);
    }
}

}  // namespace
}  // namespace tansy::test
