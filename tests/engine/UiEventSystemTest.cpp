// The event system routes taps to the topmost receiver, honours raycasters, canvas groups and
// interactable flags, and button events keep template listeners apart from run-time ones.

#include "tests/engine/UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

using namespace engine;

namespace {

// Records what listeners pass to it. Its methods take nothing, an int, a bool or a string, so that
// binding by name can be tried with different argument types, and the fields keep the last value
// received.
class ClickCounter : public Component {
public:
    int count = 0;
    int lastArg = 0;
    bool lastFlag = false;
    std::string lastText;
    void Count() { ++count; }
    void CountBy(int n) {
        count += n;
        lastArg = n;
    }
    void Flag(bool on) { lastFlag = on; }
    void Named(const std::string& s) { lastText = s; }
};
class UiEventSystemTest : public tansy::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Templates find types and methods by these names, so they must be registered before a
        // test instantiates one. "TestClickCounter" is the type name the popup template uses.
        ComponentRegistry::Register<ClickCounter>("TestClickCounter");
        UiMethods::Register("Count", &ClickCounter::Count);
        UiMethods::Register("CountBy", &ClickCounter::CountBy);
        UiMethods::Register("Flag", &ClickCounter::Flag);
        UiMethods::Register("Named", &ClickCounter::Named);
    }
};

TEST_F(UiEventSystemTest, ClickReachesTheTopmostInteractableButton) {
    // Two overlapping buttons on one canvas (the later sibling draws on top) and one on a canvas
    // below. Then the top one is disabled, and the tap falls to the next: the button beneath on the
    // same canvas, because a non-interactable button still takes the hit but ignores it.
    Canvas* lower = MakeCanvas("Lower", -5);
    int clicks[3] = {0, 0, 0};
    Button* under = MakeButton("Under", lower, {0, 0});
    Button* first = MakeButton("First", canvas, {0, 0});
    // Shifted by 20 but still over the screen centre, so a tap there lies on all three buttons and
    // the drawing order decides.
    Button* top = MakeButton("Top", canvas, {20, 0});
    under->onClick.AddListener([&] { ++clicks[0]; });
    first->onClick.AddListener([&] { ++clicks[1]; });
    top->onClick.AddListener([&] { ++clicks[2]; });
    Step();
    Tap(ScreenCentre());
    EXPECT_EQ(clicks[2], 1);
    // One tap reaches one button: neither the sibling beneath nor the lower canvas may get it as
    // well.
    EXPECT_EQ(clicks[1] + clicks[0], 0);

    top->SetInteractable(false);
    Tap(ScreenCentre());
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(clicks[1] + clicks[0], 0) << "a disabled button still covers what is beneath";

    // Inactive differs from not interactable: the button no longer takes the hit at all, so the
    // tap goes to the sibling beneath it, still ahead of the lower canvas.
    top->gameObject()->SetActive(false);
    Tap(ScreenCentre());
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0], 0);

    // Outside every button nothing happens, and the pointer is not over the UI.
    Tap(ScreenCentre() + Vector2{400, 0});
    // The total is still the two clicks from before, one on the top button and one on the first.
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 2);
}

TEST_F(UiEventSystemTest, DisabledRaycasterOrNonBlockingGroupLetsTapsThrough) {
    Canvas* lower = MakeCanvas("Lower", -5);
    int under = 0, over = 0;
    MakeButton("Under", lower, {0, 0})->onClick.AddListener([&] { ++under; });
    Button* cover = MakeButton("Cover", canvas, {0, 0});
    cover->onClick.AddListener([&] { ++over; });

    struct Case {
        const char* what;
        // Flips one setting in both directions, so the loop can open the cover and then put it
        // back before the next case.
        std::function<void(bool)> set;  // true: let through
    };
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    Case cases[] = {
        {"raycaster disabled", [&](bool through) { canvas->GetComponent<GraphicRaycaster>()->SetEnabled(!through); }},
        {"group not blocking", [&](bool through) { group->blocksRaycasts = !through; }},
        {"image not a raycast target", [&](bool through) { cover->GetComponent<Image>()->raycastTarget = !through; }},
    };
    for (auto& c : cases) {
        under = over = 0;
        c.set(true);
        Tap(ScreenCentre());
        EXPECT_EQ(under, 1) << c.what;
        EXPECT_EQ(over, 0) << c.what;
        // The counters are not reset between the two taps. The lower button must stay at 1 while
        // the cover goes from 0 to 1, which also proves that the setting was restored and does not
        // leak into the next case.
        c.set(false);
        Tap(ScreenCentre());
        EXPECT_EQ(under, 1) << c.what;
        EXPECT_EQ(over, 1) << c.what;
    }
    // A group that is not interactable keeps blocking but its button does nothing.
    group->interactable = false;
    under = over = 0;
    Tap(ScreenCentre());
    // Neither button may count: the cover ignores the tap, yet it does not pass it on to the
    // button below.
    EXPECT_EQ(under + over, 0);
}

TEST_F(UiEventSystemTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    int a = 0, b = 0;
    MakeButton("A", canvas, {-200, 0})->onClick.AddListener([&] { ++a; });
    MakeButton("B", canvas, {200, 0})->onClick.AddListener([&] { ++b; });
    Step();
    // Press and release are injected separately, with a Step after each, so that the event system
    // sees the press over A and the release over B in different frames.
    Input::InjectMouse(ScreenCentre() + Vector2{-200, 0}, 0, true);
    Step();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    Input::InjectMouse(ScreenCentre() + Vector2{200, 0}, 0, false);
    Step();
    EXPECT_EQ(a + b, 0);
    // With touches: two fingers on two buttons click both.
    Input::InjectTouch(11, ScreenCentre() + Vector2{-200, 0}, TouchPhase::Began);
    Input::InjectTouch(12, ScreenCentre() + Vector2{200, 0}, TouchPhase::Began);
    Step();
    Input::InjectTouch(11, ScreenCentre() + Vector2{-200, 0}, TouchPhase::Ended);
    Input::InjectTouch(12, ScreenCentre() + Vector2{200, 0}, TouchPhase::Ended);
    Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(UiEventSystemTest, TheMouseClicksWithOrWithoutMouseAsTouch) {
    int clicks = 0;
    Button* b = MakeButton("A", canvas, {0, 0});
    b->onClick.AddListener([&] { ++clicks; });
    for (bool asTouch : {true, false}) {
        // The loop ends with false, so the hover check below runs with the mouse as a plain mouse.
        Settings::Set("input.mouseAsTouch", asTouch);
        clicks = 0;
        Tap(ScreenCentre());
        EXPECT_EQ(clicks, 1) << "mouse as touch " << asTouch;
    }
    // Hovering the mouse highlights the button.
    b->colors.fadeDuration = 0;
    // Starts away from the button to establish the normal state; otherwise the highlight could be
    // left over from the taps, which ended on it.
    Input::InjectMouseMove(ScreenCentre() + Vector2{300, 0});
    Step();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
    Input::InjectMouseMove(ScreenCentre());
    Step();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Highlighted);
}

TEST_F(UiEventSystemTest, DisablingTheEventSystemStopsAllUiInput) {
    int clicks = 0;
    MakeButton("A", canvas, {0, 0})->onClick.AddListener([&] { ++clicks; });
    EventSystem::current()->SetEnabled(false);
    Tap(ScreenCentre());
    EXPECT_EQ(clicks, 0);
    // The lookup does not rely on current() still returning a system that is switched off. The
    // second tap then shows that input resumes without rebuilding anything.
    FindObjectOfType<EventSystem>(true)->SetEnabled(true);
    Tap(ScreenCentre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, ColourTintFollowsTheButtonState) {
    Button* b = MakeButton("A", canvas, {0, 0});
    // Without a fade the tint reaches its target at once. With one, a single Step could leave it
    // between two colours and the exact comparisons would fail.
    b->colors.fadeDuration = 0;
    Graphic* g = b->targetGraphic.Get();
    ASSERT_NE(g, nullptr);
    Step();
    EXPECT_EQ(g->tint(), b->colors.normalColor);
    Input::InjectMouse(ScreenCentre(), 0, true);
    Step();
    EXPECT_EQ(g->tint(), b->colors.pressedColor);
    // Released before disabling, so the disabled colour is checked on a button that is no longer
    // held.
    Input::InjectMouse(ScreenCentre(), 0, false);
    Step();
    b->SetInteractable(false);
    Step();
    EXPECT_EQ(g->tint(), b->colors.disabledColor);
}

TEST_F(UiEventSystemTest, SpriteSwapShowsEachStatesArt) {
    auto root = UseTempResources();
    for (const char* name : {"normal", "pressed", "disabled", "other"}) {
        PixelImage img;
        img.width = img.height = 4;
        // The four pictures are identical white squares; the test tells them apart by path, not by
        // pixels.
        img.rgba.assign(4 * 4 * 4, 255);
        std::filesystem::create_directories(root / "Sprites");
        ASSERT_TRUE(img.SavePNG((root / "Sprites" / (std::string(name) + ".png")).string()));
    }
    // Highlighted has no art of its own, so hovering keeps the normal sprite.
    WriteResource("Prefabs/TestButton.json", R"({
        "name": "Ok", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
          {"type": "Image", "fields": {"sprite": "Sprites/normal"}},
          {"type": "Button", "fields": {"transition": "SpriteSwap", "spriteState": {
              "pressedSprite": "Sprites/pressed", "disabledSprite": "Sprites/disabled"}}}]})");
    std::string error;
    GameObject* go = Templates::Instantiate("Prefabs/TestButton", canvas->transform(), &error);
    ASSERT_NE(go, nullptr) << error;
    auto* image = go->GetComponent<Image>();
    auto* button = go->GetComponent<Button>();
    // Reads the image's current sprite on each call, so the checks see what the button has put
    // there.
    auto shown = [&] { return image->sprite.path(); };
    Step();
    EXPECT_EQ(shown(), "Sprites/normal");

    Input::InjectMouse(ScreenCentre(), 0, true);
    Step();
    EXPECT_EQ(shown(), "Sprites/pressed");
    EXPECT_EQ(image->tint(), Color::white()) << "a sprite swap does not tint";
    Input::InjectMouse(ScreenCentre(), 0, false);
    Step();
    // The pointer still rests on the button after the release, so this is the hover state falling
    // back to the normal sprite.
    EXPECT_EQ(shown(), "Sprites/normal");

    button->SetInteractable(false);
    Step();
    EXPECT_EQ(shown(), "Sprites/disabled");
    // Art put on the image by code becomes the normal sprite the button returns to.
    image->sprite = Sprite::Load("Sprites/other");
    // The new art was set while the disabled sprite was showing. The button must notice that the
    // image no longer holds the sprite it swapped in, and must not return to the normal one it
    // remembered.
    button->SetInteractable(true);
    Step();
    EXPECT_EQ(shown(), "Sprites/other");

    // Switched off while pressed, the image keeps its normal art.
    Input::InjectMouse(ScreenCentre(), 0, true);
    Step();
    EXPECT_EQ(shown(), "Sprites/pressed");
    go->SetActive(false);
    // Checked without a Step, so the normal art has to come back as part of the deactivation
    // itself. Otherwise the pressed sprite would remain on a hidden button.
    EXPECT_EQ(shown(), "Sprites/other");
    // Lets go of the injected mouse button, so it does not stay down.
    Input::InjectMouse(ScreenCentre(), 0, false);

    // Written back out, the sprite is again the path the template gave.
    EXPECT_EQ(ToJson(*button)["spriteState"]["disabledSprite"], "Sprites/disabled");
}

TEST_F(UiEventSystemTest, TemplateListenersSurviveRemoveAllListeners) {
    UseTempResources();
    // A click on Close calls Count, which adds 1, and CountBy with its fixed 10. The toggle's Flag
    // has no fixed argument, while its SetActive always passes true.
    WriteResource("Prefabs/TestPopup.json", R"({
        "name": "Popup", "components": [{"type": "TestClickCounter"}, {"type": "RectTransform"}],
        "children": [
          {"name": "Close", "components": [
             {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
             {"type": "Image"},
             {"type": "Button", "fields": {"onClick": [
                 {"target": {"ref": "Popup"}, "method": "Count"},
                 {"target": {"ref": "Popup"}, "method": "CountBy", "arg": 10}]}}]},
          {"name": "Sound", "components": [
             {"type": "RectTransform"},
             {"type": "Toggle", "fields": {"isOn": false, "onValueChanged": [
                 {"target": {"ref": "Popup"}, "method": "Flag"},
                 {"target": {"ref": "Popup/Close"}, "method": "SetActive", "arg": true}]}}]}
        ]})");
    std::string error;
    GameObject* popup = Templates::Instantiate("Prefabs/TestPopup", canvas->transform(), &error);
    ASSERT_NE(popup, nullptr) << error;
    auto* counter = popup->GetComponent<ClickCounter>();
    auto* button = popup->transform()->Find("Close")->gameObject()->GetComponent<Button>();
    // Stops here if the listeners were not read, since the next check asks for the one at index 1.
    ASSERT_EQ(button->onClick.GetPersistentEventCount(), 2);
    EXPECT_EQ(button->onClick.GetPersistentMethodName(1), "CountBy");
    // The target is the popup object, not the counter on it; the method is looked up by name when
    // the event fires.
    EXPECT_EQ(button->onClick.GetPersistentTarget(0), popup);

    int runtime = 0;
    button->onClick.AddListener([&] { ++runtime; });
    Step();
    Tap(ScreenCentre());
    // One tap runs both template listeners: 1 + 10 = 11. The second tap below brings it to 22.
    EXPECT_EQ(counter->count, 11);
    EXPECT_EQ(runtime, 1);

    button->onClick.RemoveAllListeners();
    Tap(ScreenCentre());
    EXPECT_EQ(counter->count, 22) << "template listeners stay";
    EXPECT_EQ(runtime, 1) << "run-time listeners go";

    // The toggle's own value goes to a listener without a fixed argument.
    auto* toggle = popup->transform()->Find("Sound")->gameObject()->GetComponent<Toggle>();
    // Hidden first so that the toggle's second listener has something to change: its fixed true
    // must bring the button back.
    button->gameObject()->SetActive(false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(counter->lastFlag);
    EXPECT_TRUE(button->gameObject()->activeSelf());

    // A listener naming a method nobody has is logged, not fatal.
    tansy::test::LogCapture log;
    PersistentListener bad;
    bad.target = popup;
    bad.method = "Nope";
    button->onClick.AddPersistentListener(bad);
    // Invoked directly, so the outcome depends on the listeners alone and not on hit testing. The
    // capture has to exist before this call to catch the message.
    button->onClick.Invoke();
    EXPECT_TRUE(log.Contains("has no method \"Nope\""));
}

TEST_F(UiEventSystemTest, ToggleGroupKeepsOneOn) {
    auto* groupGo = MakeRect("Group", canvas)->gameObject();
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = MakeRect("T" + std::to_string(i), groupGo->GetComponent<RectTransform>())
                      ->gameObject()
                      ->AddComponent<Toggle>();
        // The state is set before joining the group and without notifying, so the group starts
        // with exactly one toggle on and no listener has fired.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    int changes = 0;
    toggles[0]->onValueChanged.AddListener([&](bool) { ++changes; });
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The listener sits on toggle 0, so the one change it counts is that toggle being switched off
    // by the group, not the click on toggle 2.
    EXPECT_EQ(changes, 1);
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn()) << "the last one on stays on";
    // With this flag the same call that was refused a moment ago succeeds, and the group may be
    // left with none on.
    group->allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
