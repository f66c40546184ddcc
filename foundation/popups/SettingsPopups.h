/*
 * Declares popups that differ from the base in the widgets they refer to and in the hooks they
 * override. Fields passes the widget Refs and tunable values to a visitor, OnInitialized fills the
 * widgets when the popup opens, and the public handlers act on the player's input and usually end
 * in Close.
 */
#pragma once
// The settings popup and the small popups reached from it: player name, language, help form, app
// information and rating, plus two plain popups. Their buttons and toggles are bound to the public
// operations in the templates.

#include <string>
#include <vector>

#include "foundation/popups/Popup.h"

namespace engine {
// Declared only, since this header just holds Refs to them; the .cpp includes the full widget
// types.
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Tansy::Popups {

// Holds the level paused from OnInitialized until ResumeGame or OnDestroy, so a new way of closing
// it needs no release of its own.
class PopupSettings : public Popup {
public:
    engine::Ref<engine::Text> facebookButtonText;
    engine::Ref<engine::Toggle> sfxToggle;
    engine::Ref<engine::Toggle> musicToggle;
    // Shows the player's id and is also the source that CopyUserID copies from.
    engine::Ref<engine::Text> userIDField;
    // Set by QuitGame and cleared by ActionAfterClose. It is state of one closing, not a template
    // setting, so Fields leaves it out.
    bool wantsToQuit = false;

    template <class V>
    void Fields(V& v) {
        // This Fields hides the base one, so the base has to be called by name or settings such as
        // hasFader would not be visited.
        Popup::Fields(v);
        v("facebookButtonText", facebookButtonText);
        v("sfxToggle", sfxToggle);
        v("musicToggle", musicToggle);
        v("userIDField", userIDField);
    }

    void OnInitialized(const PopupParams& param) override;
    void FaderPressedOnAction() override;
    void ActionAfterClose() override;

    void SetFacebookButtonCorectText();
    void ResumeGame();
    void OnDestroy() override;
    void QuitGame();
    void CopyUserID();
    void ShowPlayerProfile();
    void HelpAndSupport();
    void RateUs();
    void ShowInformation();
    void ShowLanguageSettings();
    void ToggleSFX(bool value);
    void ToggleMusic(bool value);
    void ConnectFacebook();
    void ToggleNotifications();
    void CommunityFacebook();
    void CommunityInstagram();
    void CommunityTwitter();
    void CommunityYoutube();
    void MoreGamesFirst();
    void MoreGamesSecond();
};

class PopupProfileName : public Popup {
public:
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::InputField> inputField;
    // Counted in characters, not bytes.
    int maxNumCharacters = 16;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("okButton", okButton);
        v("inputField", inputField);
        v("maxNumCharacters", maxNumCharacters);
    }

    void OnInitialized(const PopupParams& param) override;
    void ConfirmName();
    // The name may be stored: not empty and no longer than maxNumCharacters characters.
    bool NameIsAcceptable() const;

private:
    void OnEndEdit(const std::string& text);
};

// Ties a toggle to a language. languageString is compared exactly with LocalizationManager's
// activeLanguage and is also what gets loaded, so it must use the same spelling.
struct LanguageToggle {
    engine::Ref<engine::Toggle> toggle;
    std::string languageString;
    template <class V>
    void Fields(V& v) {
        v("toggle", toggle);
        v("languageString", languageString);
    }
};

class PopupLanguageSettings : public Popup {
public:
    std::vector<LanguageToggle> languageToggles;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("languageToggles", languageToggles);
    }

    void OnInitialized(const PopupParams& param) override;
    // The toggle passed in is the one that changed; it is matched by identity against
    // languageToggles, and one not listed there has no effect.
    void OnToggleChanged(engine::Toggle* toggle);
};

class PopupHelpAndSupport : public Popup {
public:
    engine::Ref<engine::InputField> emailInput;
    engine::Ref<engine::InputField> messageInput;
    // Active while the last checked address was invalid.
    engine::Ref<engine::GameObject> emailErrorTextGO;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("emailInput", emailInput);
        v("messageInput", messageInput);
        v("emailErrorTextGO", emailErrorTextGO);
    }

    void OnInitialized(const PopupParams& param) override;
    void Submit();
};

class PopupInformation : public Popup {
public:
    engine::Ref<engine::Text> descriptionText;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("descriptionText", descriptionText);
    }

    void OnInitialized(const PopupParams& param) override;
    void ShowPrivacyPolicy();
    void ShowToS();
};

class PopupRateUs : public Popup {
public:
    void OnRateClicked();
};

// Adds nothing to the base, but as a type of its own it can be told apart by GetPopup<T>.
class PopupComingSoon : public Popup {};

}  // namespace Tansy::Popups

// Opened by a map HUD button; no behaviour of its own.
class PopupHowToPlay : public Tansy::Popups::Popup {};
