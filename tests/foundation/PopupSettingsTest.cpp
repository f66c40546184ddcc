// The settings popups' own rules: the profile name's length check, and the profile and help forms
// as the player fills them in.

#include <gtest/gtest.h>

#include "chain/WMain.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/FireBaseAnalytic.h"
#include "foundation/analytics/JsonLinesFile.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/popups/SettingsPopups.h"
#include "foundation/save/SaveSystem.h"
#include "tests/foundation/FoundationFixture.h"
#include "tests/support/EngineFixture.h"

using Tansy::Popups::Popup;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

namespace {

// Backs the test that wires its popup by hand, with no controller or template. The world's objects
// go first in TearDown, so no popup is left alive when the save records are dropped, and the base
// teardown comes last.
class PopupSettingsTest : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        engine::World::Clear();
        Pellwick::Save::SaveSystem::Reset();
        EngineFixture::TearDown();
    }
};

// Ending an edit must enable or disable OK by the length of the text, and NameIsAcceptable must
// agree with the button for each case.
TEST_F(PopupSettingsTest, ProfileNameIsAcceptedByItsLengthNotByTheFieldsLimit) {
    auto* go = engine::GameObject::Create("PopupProfileName");
    auto* field = engine::GameObject::Create("Field", go->transform())->AddComponent<engine::InputField>();
    auto* ok = engine::GameObject::Create("Ok", go->transform())->AddComponent<engine::Button>();
    auto* popup = go->AddComponent<Tansy::Popups::PopupProfileName>();
    // No template fills these references here, so they are set by hand before OnInitialized runs.
    popup->inputField = field;
    popup->okButton = ok;
    popup->OnInitialized({});
    // Set after OnInitialized, so nothing that call does to the limit can replace the zero.
    field->characterLimit = 0;  // the field's own limit says nothing about the text
    struct Case {
        const char* text;
        bool accepted;
    };
    // The cases sit on the boundary: "Sixteen letters!" is 7 + 1 + 7 + 1 = 16 characters and
    // passes, "Seventeen letters" is 9 + 1 + 7 = 17 and fails. "Čokoladić" has 9 letters in 11
    // bytes of UTF-8, so it is within 16 by either count.
    for (auto c : {Case{"", false}, Case{"Ana", true}, Case{"Sixteen letters!", true},
                   Case{"Seventeen letters", false}, Case{"Čokoladić", true}}) {
        // The text goes in without callbacks and the end of the edit is then raised by hand, so
        // that one event is what drives the check. Field and event carry the same string.
        field->SetTextWithoutNotify(c.text);
        field->onEndEdit.Invoke(c.text);
        EXPECT_EQ(ok->interactable(), c.accepted) << c.text;
        EXPECT_EQ(popup->NameIsAcceptable(), c.accepted) << c.text;
    }
}

// The shipped profile and help templates, opened through the popup controller and played by tapping and
// typing as a player would.
class SettingsPopupFormsTest : public tansy::test::FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        // Set before the input system is added, so the system has it from its first frame.
        engine::Settings::Set("input.mouseAsTouch", true);
        engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs with a null controller or canvas.
        ASSERT_TRUE(Tansy::Localization::LocalizationManager::LoadLanguage("EN"));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* go = engine::GameObject::Create("PopupController");
        canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        auto* root = engine::GameObject::Create("PopupRoot", go->transform());
        auto* rt = root->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta make the root exactly as large as its
        // parent canvas, so popups placed under it are laid out against the whole canvas.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        controller = go->AddComponent<PopupController>();
        controller->popupRoot = root;
        // Gives the new objects one frame before a test opens its first popup.
        Step();
    }
    void TearDown() override {
        // The objects are destroyed before the singletons and static tables are reset, and the
        // base fixture goes last. Without the resets the next test could start with a pointer to a
        // destroyed controller, a mouse button still held or another language's table.
        engine::World::Clear();
        PopupController::ResetInstance();
        Tansy::Audio::AudioManager::ResetInstance();
        engine::Input::Reset();
        Tansy::Localization::LocalizationManager::Reset();
        FoundationFixture::TearDown();
    }

    // Gives null both when nothing was shown and when the popup is of another class, so callers
    // assert on the result before using it. The raw pointer is taken before the frames run and is
    // good only for a popup that stays open through them; tests that close the popup hold a Ref as
    // well.
    template <class T>
    T* Open(PopupType type) {
        auto* popup = dynamic_cast<T*>(controller->ShowPopupOver(type));
        StepFrames(40);  // past the show clip
        return popup;
    }
    // Taps the centre of the control through injected mouse input, so the event system has to find
    // the control where it is drawn. The centre is the mean of two opposite corners: (100, 200)
    // and (300, 260) give (200, 230). Press and release fall in separate frames. The target must
    // not be null and needs a RectTransform.
    void Tap(engine::Component* target) {
        auto c = target->GetComponent<engine::RectTransform>()->GetWorldCorners();
        engine::Vector2 at = canvas->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
        engine::Input::InjectMouse(at, 0, true);
        Step();
        engine::Input::InjectMouse(at, 0, false);
        Step();
    }
    // Each repeat is a full press and release with a frame for each, so three presses take six
    // frames and are not merged into one held key.
    void Key(engine::KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine::Input::InjectKey(key, true);
            Step();
            engine::Input::InjectKey(key, false);
            Step();
        }
    }
    // Taps the field, clears it, types text and presses Return.
    void Enter(engine::InputField* field, const std::string& text) {
        Tap(field);
        EXPECT_TRUE(field->isFocused());
        // One Backspace for each unit of size(), so "Player" takes six. Letters outside ASCII
        // count more than once in UTF-8; the surplus presses then meet an empty field.
        Key(engine::KeyCode::Backspace, static_cast<int>(field->text().size()));
        if (!text.empty()) {
            engine::Input::InjectText(text);
            Step();
        }
        // Return ends the edit, which is what runs a form's check, so callers can read the button
        // or the error text straight afterwards.
        Key(engine::KeyCode::Return);
    }
    // The Ref turns false once the popup is destroyed, which ends the loop early; the frame limit
    // keeps a popup that never closes from hanging the test. The result is also false when the
    // popup has gone but another is showing.
    bool ClosesWithin(engine::Ref<Popup> popup, int frames = 60) {
        for (int i = 0; i < frames && popup; ++i) Step();
        return !popup && !controller->IsAnyPopupShowing();
    }

    // Neither pointer owns its component: both belong to the "PopupController" object and dangle
    // once TearDown clears the world.
    PopupController* controller = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(SettingsPopupFormsTest, ProfileNameIsTypedCheckedAndStored) {
    auto* popup = Open<Tansy::Popups::PopupProfileName>(PopupType::PopupProfileName);
    ASSERT_NE(popup, nullptr);
    // Watches the popup's lifetime. The raw pointer would dangle after the close, while the Ref
    // can still be tested.
    engine::Ref<Popup> ref(popup);
    engine::InputField* field = popup->inputField.Get();
    engine::Button* ok = popup->okButton.Get();
    ASSERT_TRUE(field && ok);
    EXPECT_EQ(field->text(), "Player");  // no name yet: the localised default
    EXPECT_EQ(field->characterLimit, popup->maxNumCharacters);

    Enter(field, "");
    EXPECT_FALSE(ok->interactable());
    // A tap on the disabled button must neither close the popup nor store a name.
    Tap(ok);
    EXPECT_TRUE(ref);
    EXPECT_EQ(::PlayerData::Instance().Name(), "");

    // The field stops at the limit, so a seventeenth letter never reaches the name.
    Enter(field, "Seventeen letters");
    EXPECT_EQ(field->text(), "Seventeen letter");
    EXPECT_TRUE(ok->interactable());

    Enter(field, "Ana");
    EXPECT_TRUE(ok->interactable());
    // The name is stored by the tap itself, so it is checked before the closing animation has been
    // waited for.
    Tap(ok);
    EXPECT_EQ(::PlayerData::Instance().Name(), "Ana");
    EXPECT_TRUE(ClosesWithin(ref));
    Pellwick::Save::SaveSystem::Reset();  // read back from the store
    EXPECT_EQ(::PlayerData::Instance().Name(), "Ana");
}

TEST_F(SettingsPopupFormsTest, HelpFormFlagsABadAddressAndClosesOnceComplete) {
    auto* popup = Open<Tansy::Popups::PopupHelpAndSupport>(PopupType::PopupHelpAndSupport);
    ASSERT_NE(popup, nullptr);
    engine::Ref<Popup> ref(popup);
    engine::InputField* email = popup->emailInput.Get();
    engine::InputField* message = popup->messageInput.Get();
    engine::GameObject* error = popup->emailErrorTextGO.Get();
    auto* submit = popup->transform()->Find("Root/SubmitButton");
    ASSERT_TRUE(email && message && error && submit);
    EXPECT_FALSE(error->activeInHierarchy());

    // The two addresses differ only in the ending: without a dot after the @ the error shows, and
    // adding ".com" hides it again.
    Enter(email, "ana@example");
    EXPECT_TRUE(error->activeInHierarchy());
    Enter(email, "ana@example.com");
    EXPECT_FALSE(error->activeInHierarchy());

    // A valid address alone is not enough to submit. The popup stays, and the address error must
    // not be used to report the missing message.
    Tap(submit);  // no message yet
    EXPECT_TRUE(ref);
    EXPECT_FALSE(error->activeInHierarchy());

    Enter(message, "The chain froze on level 3.");
    Tap(submit);
    EXPECT_TRUE(ClosesWithin(ref));
}

// "PopupOpened" follows the show clip, "PopupClosed" comes at the start of an animated close, and an
// instant close logs nothing.
TEST_F(SettingsPopupFormsTest, OpeningAndClosingAreLoggedToAnalyticsButAnInstantCloseIsNot) {
    using Tansy::Analytics::AnalyticsController;
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsController>();
    // Waits until the providers are ready before the first popup opens, so its events do not
    // arrive ahead of them.
    ASSERT_TRUE(WaitOnWorkers([&] { return analytics->AreAllProviderInitialized(); }));
    // Reads the whole log again at each call and turns every popup event into one string: event
    // "PopupOpened" with parameters [["popupName", "PopupHowToPlay"]] becomes "PopupOpened
    // PopupHowToPlay". Anything but exactly one popupName pair gives "?", so a wrong parameter
    // list fails the comparisons below.
    auto popupEvents = [] {
        std::vector<std::string> out;
        auto file = engine::Paths::DataFile(Tansy::Analytics::FireBaseAnalytic::kFileName);
        for (auto& line : Tansy::Analytics::JsonLinesFile::ReadAll(file)) {
            std::string event = line.value("event", "");
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test that skips other events.
            if (event.rfind("Popup", 0) != 0) continue;
            auto params = line.value("parameters", engine::Json::array());
            bool named = params.size() == 1 && params[0][0] == "popupName";
            out.push_back(event + " " + (named ? params[0][1].get<std::string>() : "?"));
        }
        return out;
    };

    // Shown directly, because Open would run 40 frames and pass the moment at which nothing may be
    // logged yet.
    engine::Ref<Popup> howTo = controller->ShowPopupOver(PopupType::PopupHowToPlay);
    ASSERT_TRUE(howTo);
    EXPECT_TRUE(popupEvents().empty());  // not before the show clip has played
    StepFrames(40);
    EXPECT_EQ(popupEvents(), (std::vector<std::string>{"PopupOpened PopupHowToPlay"}));
    howTo->Close();
    // No frame runs between Close and this check, so the event has to be in the file as soon as
    // the close starts.
    EXPECT_EQ(popupEvents().back(), "PopupClosed PopupHowToPlay");
    EXPECT_TRUE(ClosesWithin(howTo));

    auto* soon = Open<Popup>(PopupType::PopupComingSoon);
    ASSERT_NE(soon, nullptr);
    soon->CloseInstant();
    // The whole list is compared: three entries, with no "PopupClosed" for the popup closed
    // instantly.
    EXPECT_EQ(popupEvents(), (std::vector<std::string>{"PopupOpened PopupHowToPlay", "PopupClosed PopupHowToPlay",
                                                       "PopupOpened PopupComingSoon"}));
}

TEST_F(SettingsPopupFormsTest, SettingsPauseTheGameUntilResumedAndTheQuitPathKeepsThePause) {
    enum class Way { CloseButton, Fader, Quit };
    for (Way way : {Way::CloseButton, Way::Fader, Way::Quit}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Each pass starts unpaused, so the check after opening cannot pass on a value left by the
        // pass before.
        WMain::isGamePaused = false;
        auto* popup = Open<Tansy::Popups::PopupSettings>(PopupType::PopupSettings);
        ASSERT_NE(popup, nullptr);
        engine::Ref<Popup> ref(popup);
        EXPECT_TRUE(WMain::isGamePaused);  // on the map too
        if (way == Way::CloseButton) Tap(popup->transform()->Find("Root/CloseButton"));
        if (way == Way::Quit) Tap(popup->transform()->Find("Root/QuitButton"));
        if (way == Way::Fader) {
            // The fader is the popup's first child. Its click is invoked directly, so this pass
            // covers the handler and not the hit test that Tap goes through.
            auto* fader = popup->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
            ASSERT_NE(fader, nullptr);
            fader->onClick.Invoke();
        }
        // The settings popup goes; on the quit path the quit confirmation takes its place.
        for (int i = 0; i < 60 && ref; ++i) Step();
        // ClosesWithin would not do here, as it also demands that no popup is showing, and the
        // quit path leaves the confirmation open.
        EXPECT_FALSE(ref);
        EXPECT_EQ(WMain::isGamePaused, way == Way::Quit);
        // The level's quit confirmation follows only on the quit path, and holds the pause on.
        auto* quit = controller->GetPopup(PopupType::PopupQuitLevel);
        EXPECT_EQ(quit != nullptr, way == Way::Quit);
        if (quit) quit->CloseInstant();
        StepFrames(2);
    }
    // The pause state is static and outlives the test. The last pass takes the quit path, which
    // holds the pause, so it is released here for the tests that follow.
    Tansy::LevelPause::Reset();
}

TEST_F(SettingsPopupFormsTest, LanguageTogglesLoadOnlyALanguageThatIsNotActive) {
    using Tansy::Localization::LocalizationManager;
    auto* popup = Open<Tansy::Popups::PopupLanguageSettings>(PopupType::PopupLanguageSettings);
    ASSERT_NE(popup, nullptr);
    // Fatal, because the next lines index the list. The order matters too: entry 0 is English and
    // entry 1 is Serbian.
    ASSERT_EQ(popup->languageToggles.size(), 2u);
    engine::Toggle* english = popup->languageToggles[0].toggle.Get();
    engine::Toggle* serbian = popup->languageToggles[1].toggle.Get();
    ASSERT_TRUE(english && serbian);
    EXPECT_TRUE(english->isOn());
    EXPECT_FALSE(serbian->isOn());

    Tap(serbian->transform()->Find("Box"));  // the check box is the toggle's tappable part
    EXPECT_TRUE(serbian->isOn());
    EXPECT_FALSE(english->isOn());
    EXPECT_EQ(LocalizationManager::activeLanguage, "SR");
    EXPECT_EQ(LocalizationManager::Get("loading"), "Učitavanje");

    // The active language again: its table is not read a second time.
    LocalizationManager::languageKeys["loading"] = "kept";
    // "kept" exists only in memory, so reading the Serbian table again would put "Učitavanje"
    // back. The handler is called directly, which leaves the toggle itself on.
    popup->OnToggleChanged(serbian);
    EXPECT_EQ(LocalizationManager::Get("loading"), "kept");

    // Going back to English is a real change, so the table is loaded and the "kept" marker is
    // replaced.
    Tap(english->transform()->Find("Box"));
    EXPECT_EQ(LocalizationManager::activeLanguage, "EN");
    EXPECT_EQ(LocalizationManager::Get("loading"), "Loading");
}

// The music and sound toggles are on while that sound is muted, so their checked art is the "off" switch.
TEST_F(SettingsPopupFormsTest, SoundTogglesMuteOnATapAndThenShowTheOffSwitch) {
    // Created and given a frame before the popup opens, so the toggles have an audio manager to
    // work with from the start.
    auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<Tansy::Audio::AudioManager>();
    Step();
    auto* popup = Open<Tansy::Popups::PopupSettings>(PopupType::PopupSettings);
    ASSERT_NE(popup, nullptr);
    // Pairs each toggle with the query for its own mute state, so music and effects go through the
    // same steps and a toggle wired to the other sound fails.
    struct Case {
        engine::Toggle* toggle;
        bool (Tansy::Audio::AudioManager::*muted)() const;
    };
    for (Case c : {Case{popup->musicToggle.Get(), &Tansy::Audio::AudioManager::MusicMuted},
                   Case{popup->sfxToggle.Get(), &Tansy::Audio::AudioManager::SFXMuted}}) {
        ASSERT_NE(c.toggle, nullptr);
        SCOPED_TRACE(c.toggle->gameObject()->name);
        auto* back = c.toggle->transform()->Find("Switch")->gameObject()->GetComponent<engine::Image>();
        auto* checked = dynamic_cast<engine::Image*>(c.toggle->graphic.Get());
        ASSERT_TRUE(back && checked);
        EXPECT_EQ(back->sprite.path(), "Sprites/UI/toggle_on");
        EXPECT_EQ(checked->sprite.path(), "Sprites/UI/toggle_off");
        // The "off" art is the toggle's check graphic, and its alpha tells whether it is drawn.
        // The thresholds 0.99 and 0.01 leave room for rounding at the ends of the fade.
        auto showsOff = [&] { return checked->tint().a > 0.99f; };
        EXPECT_FALSE((audio->*c.muted)());
        EXPECT_FALSE(showsOff());

        Tap(c.toggle->transform()->Find("Switch"));
        StepFrames(10);  // past the switch's fade
        EXPECT_TRUE((audio->*c.muted)());
        EXPECT_TRUE(showsOff());

        Tap(c.toggle->transform()->Find("Label"));  // the whole row takes the tap
        StepFrames(10);
        EXPECT_FALSE((audio->*c.muted)());
        EXPECT_LT(checked->tint().a, 0.01f);
    }
}

TEST_F(SettingsPopupFormsTest, TappingALanguagesNameChoosesIt) {
    using Tansy::Localization::LocalizationManager;
    auto* popup = Open<Tansy::Popups::PopupLanguageSettings>(PopupType::PopupLanguageSettings);
    ASSERT_NE(popup, nullptr);
    // Serbian comes first because SetUp has loaded English; in the other order the first tap would
    // change nothing and prove nothing.
    for (auto [row, code] : {std::pair{"Root/Serbian/Label", "SR"}, std::pair{"Root/English/Label", "EN"}}) {
        Tap(popup->transform()->Find(row));
        EXPECT_EQ(LocalizationManager::activeLanguage, code) << row;
    }
}

// The notification, community and more-games controls reach their operations when tapped where they are
// drawn, and none of them closes the popup.
TEST_F(SettingsPopupFormsTest, NotificationCommunityAndMoreGamesControlsReachTheirOperations) {
    auto* popup = Open<Tansy::Popups::PopupSettings>(PopupType::PopupSettings);
    ASSERT_NE(popup, nullptr);
    engine::Ref<Popup> ref(popup);
    // Set after the popup has opened, so the buttons have to look the address up when they are
    // tapped.
    engine::Settings::Set("links.moreGamesFirst", "https://tansy.example/store/more-1");
    engine::Settings::Set("links.moreGamesSecond", "https://tansy.example/store/more-2");
    auto opened = [](const char* n) { return "Application: open \"https://tansy.example/store/more-" + std::string(n) + "\""; };
    // The expected line is held as a std::string because opened() builds it at run time, and a
    // plain pointer into that temporary would dangle.
    struct Case {
        const char* path;
        std::string logged;
    };
    for (const Case& c : {Case{"Root/NotificationsToggle/Label", "PopupSettings: notifications toggle"},
                          Case{"Root/FollowUs/FacebookButton", "PopupSettings: community page Facebook"},
                          Case{"Root/FollowUs/InstagramButton", "PopupSettings: community page Instagram"},
                          Case{"Root/FollowUs/TwitterButton", "PopupSettings: community page Twitter"},
                          Case{"Root/FollowUs/YoutubeButton", "PopupSettings: community page Youtube"},
                          Case{"Root/MoreGames/FirstButton", opened("1")},
                          Case{"Root/MoreGames/SecondButton", opened("2")}}) {
        SCOPED_TRACE(c.path);
        auto* target = popup->transform()->Find(c.path);
        ASSERT_NE(target, nullptr);
        // A fresh capture for each row limits the count to that one tap. Exactly 1 catches a
        // control that does nothing as well as one that acts twice.
        tansy::test::LogCapture capture;
        Tap(target);
        EXPECT_EQ(capture.Count(c.logged), 1u);
        EXPECT_TRUE(ref);
    }
}

TEST_F(SettingsPopupFormsTest, InformationShowsTheVersionAndItsPagesOpenInTheBrowser) {
    auto* popup = Open<Tansy::Popups::PopupInformation>(PopupType::PopupInformation);
    ASSERT_NE(popup, nullptr);
    engine::Ref<Popup> ref(popup);
    const std::string text = popup->descriptionText->text;
    EXPECT_NE(text.find("version " + engine::Application::version()), std::string::npos) << text;
    // The text is a format with a {0} slot; finding the slot still there would mean that the
    // version was never filled in.
    EXPECT_EQ(text.find("{0}"), std::string::npos);
    engine::Settings::Set("links.privacyPolicy", "https://tansy.example/privacy");
    engine::Settings::Set("links.termsOfService", "https://tansy.example/terms");
    for (auto [button, page] : {std::pair{"Root/PrivacyButton", "privacy"}, std::pair{"Root/TermsButton", "terms"}}) {
        SCOPED_TRACE(button);
        tansy::test::LogCapture capture;
        Tap(popup->transform()->Find(button));
        EXPECT_EQ(capture.Count(std::string("Application: open \"https://tansy.example/") + page + "\""), 1u);
        EXPECT_TRUE(ref) << "the popup stays";
    }
    // A page without an address says so and opens nothing.
    engine::Settings::Set("links.termsOfService", "");
    tansy::test::LogCapture capture;
    Tap(popup->transform()->Find("Root/TermsButton"));
    EXPECT_TRUE(capture.Contains("no address under \"links.termsOfService\""));
    // Counts by the bare prefix, so an attempt to open any address at all would fail the test.
    EXPECT_EQ(capture.Count("Application: open"), 0u);
}

TEST_F(SettingsPopupFormsTest, RatingIsRememberedOpensTheStoreAndCloses) {
    // The player must start out unrated, or the check at the end would pass without the tap having
    // stored anything.
    ASSERT_FALSE(::PlayerData::Instance().Rated());
    engine::Settings::Set("links.storePage", "https://tansy.example/store/tansy");
    auto* popup = Open<Tansy::Popups::PopupRateUs>(PopupType::PopupRateUs);
    ASSERT_NE(popup, nullptr);
    engine::Ref<Popup> ref(popup);
    tansy::test::LogCapture capture;
    Tap(popup->transform()->Find("Root/RateButton"));
    EXPECT_EQ(capture.Count("Application: open \"https://tansy.example/store/tansy\""), 1u);
    EXPECT_TRUE(ClosesWithin(ref));
    Pellwick::Save::SaveSystem::Reset();  // read back from the store
    EXPECT_TRUE(::PlayerData::Instance().Rated());
}

}  // namespace
