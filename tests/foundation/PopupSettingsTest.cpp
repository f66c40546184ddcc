// The settings popups' own rules: the profile name's length check, and the profile and help forms
// as the player fills them in.

#include <gtest/gtest.h>

#include "chain/WMain.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/FireBaseAnalytic.h"
#include "foundation/analytics/JsonLinesFile.h"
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

class PopupSettingsTest : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        engine::World::Clear();
        Pellwick::Save::SaveSystem::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(PopupSettingsTest, ProfileNameIsAcceptedByItsLengthNotByTheFieldsLimit) {
    auto* go = engine::GameObject::Create("PopupProfileName");
    auto* field = engine::GameObject::Create("Field", go->transform())->AddComponent<engine::InputField>();
    auto* ok = engine::GameObject::Create("Ok", go->transform())->AddComponent<engine::Button>();
    auto* popup = go->AddComponent<Tansy::Popups::PopupProfileName>();
    popup->inputField = field;
    popup->okButton = ok;
    popup->OnInitialized({});
    field->characterLimit = 0;  // the field's own limit says nothing about the text
    struct Case {
        const char* text;
        bool accepted;
    };
    for (auto c : {Case{"", false}, Case{"Ana", true}, Case{"Sixteen letters!", true},
                   Case{"Seventeen letters", false}, Case{"Čokoladić", true}}) {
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
        engine::Settings::Set("input.mouseAsTouch", true);
        engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
        ASSERT_TRUE(Tansy::Localization::LocalizationManager::LoadLanguage("EN"));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* go = engine::GameObject::Create("PopupController");
        canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        auto* root = engine::GameObject::Create("PopupRoot", go->transform());
        auto* rt = root->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        controller = go->AddComponent<PopupController>();
        controller->popupRoot = root;
        Step();
    }
    void TearDown() override {
        engine::World::Clear();
        PopupController::ResetInstance();
        engine::Input::Reset();
        Tansy::Localization::LocalizationManager::Reset();
        FoundationFixture::TearDown();
    }

    template <class T>
    T* Open(PopupType type) {
        auto* popup = dynamic_cast<T*>(controller->ShowPopupOver(type));
        StepFrames(40);  // past the show clip
        return popup;
    }
    void Tap(engine::Component* target) {
        auto c = target->GetComponent<engine::RectTransform>()->GetWorldCorners();
        engine::Vector2 at = canvas->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
        engine::Input::InjectMouse(at, 0, true);
        Step();
        engine::Input::InjectMouse(at, 0, false);
        Step();
    }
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
        Key(engine::KeyCode::Backspace, static_cast<int>(field->text().size()));
        if (!text.empty()) {
            engine::Input::InjectText(text);
            Step();
        }
        Key(engine::KeyCode::Return);
    }
    bool ClosesWithin(engine::Ref<Popup> popup, int frames = 60) {
        for (int i = 0; i < frames && popup; ++i) Step();
        return !popup && !controller->IsAnyPopupShowing();
    }

    PopupController* controller = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(SettingsPopupFormsTest, ProfileNameIsTypedCheckedAndStored) {
    auto* popup = Open<Tansy::Popups::PopupProfileName>(PopupType::PopupProfileName);
    ASSERT_NE(popup, nullptr);
    engine::Ref<Popup> ref(popup);
    engine::InputField* field = popup->inputField.Get();
    engine::Button* ok = popup->okButton.Get();
    ASSERT_TRUE(field && ok);
    EXPECT_EQ(field->text(), "Player");  // no name yet: the localised default
    EXPECT_EQ(field->characterLimit, popup->maxNumCharacters);

    Enter(field, "");
    EXPECT_FALSE(ok->interactable());
    Tap(ok);
    EXPECT_TRUE(ref);
    EXPECT_EQ(::PlayerData::Instance().Name(), "");

    // The field stops at the limit, so a seventeenth letter never reaches the name.
    Enter(field, "Seventeen letters");
    EXPECT_EQ(field->text(), "Seventeen letter");
    EXPECT_TRUE(ok->interactable());

    Enter(field, "Ana");
    EXPECT_TRUE(ok->interactable());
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

    Enter(email, "ana@example");
    EXPECT_TRUE(error->activeInHierarchy());
    Enter(email, "ana@example.com");
    EXPECT_FALSE(error->activeInHierarchy());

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
    ASSERT_TRUE(StepUntil([&] { return analytics->AreAllProviderInitialized(); }));
    auto popupEvents = [] {
        std::vector<std::string> out;
        auto file = engine::Paths::DataFile(Tansy::Analytics::FireBaseAnalytic::kFileName);
        for (auto& line : Tansy::Analytics::JsonLinesFile::ReadAll(file)) {
            std::string event = line.value("event", "");
            if (event.rfind("Popup", 0) != 0) continue;
            auto params = line.value("parameters", engine::Json::array());
            bool named = params.size() == 1 && params[0][0] == "popupName";
            out.push_back(event + " " + (named ? params[0][1].get<std::string>() : "?"));
        }
        return out;
    };

    engine::Ref<Popup> howTo = controller->ShowPopupOver(PopupType::PopupHowToPlay);
    ASSERT_TRUE(howTo);
    EXPECT_TRUE(popupEvents().empty());  // not before the show clip has played
    StepFrames(40);
    EXPECT_EQ(popupEvents(), (std::vector<std::string>{"PopupOpened PopupHowToPlay"}));
    howTo->Close();
    EXPECT_EQ(popupEvents().back(), "PopupClosed PopupHowToPlay");
    EXPECT_TRUE(ClosesWithin(howTo));

    auto* soon = Open<Popup>(PopupType::PopupComingSoon);
    ASSERT_NE(soon, nullptr);
    soon->CloseInstant();
    EXPECT_EQ(popupEvents(), (std::vector<std::string>{"PopupOpened PopupHowToPlay", "PopupClosed PopupHowToPlay",
                                                       "PopupOpened PopupComingSoon"}));
}

TEST_F(SettingsPopupFormsTest, SettingsPauseTheGameUntilResumedAndTheQuitPathKeepsThePause) {
    enum class Way { CloseButton, Fader, Quit };
    for (Way way : {Way::CloseButton, Way::Fader, Way::Quit}) {
        SCOPED_TRACE(static_cast<int>(way));
        WMain::isGamePaused = false;
        auto* popup = Open<Tansy::Popups::PopupSettings>(PopupType::PopupSettings);
        ASSERT_NE(popup, nullptr);
        engine::Ref<Popup> ref(popup);
        EXPECT_TRUE(WMain::isGamePaused);  // on the map too
        tansy::test::LogCapture capture;
        if (way == Way::CloseButton) Tap(popup->transform()->Find("Root/CloseButton"));
        if (way == Way::Quit) Tap(popup->transform()->Find("Root/QuitButton"));
        if (way == Way::Fader) {
            auto* fader = popup->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
            ASSERT_NE(fader, nullptr);
            fader->onClick.Invoke();
        }
        EXPECT_TRUE(ClosesWithin(ref));
        EXPECT_EQ(WMain::isGamePaused, way == Way::Quit);
        // The level's quit confirmation is asked for only on the quit path (its template is another's).
        EXPECT_EQ(capture.Contains("Popup is null: Prefabs/Popups/PopupQuitLevel"), way == Way::Quit);
    }
    WMain::isGamePaused = false;
}

TEST_F(SettingsPopupFormsTest, LanguageTogglesLoadOnlyALanguageThatIsNotActive) {
    using Tansy::Localization::LocalizationManager;
    auto* popup = Open<Tansy::Popups::PopupLanguageSettings>(PopupType::PopupLanguageSettings);
    ASSERT_NE(popup, nullptr);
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
    popup->OnToggleChanged(serbian);
    EXPECT_EQ(LocalizationManager::Get("loading"), "kept");

    Tap(english->transform()->Find("Box"));
    EXPECT_EQ(LocalizationManager::activeLanguage, "EN");
    EXPECT_EQ(LocalizationManager::Get("loading"), "Loading");
}

}  // namespace
