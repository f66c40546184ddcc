/*
 * Fills the settings popups from player, audio and language data when they open, and writes
 * changes back from their button and toggle handlers. PopupSettings also holds the level paused
 * while it is up, and opens the other popups on top of itself through the controller. Widget Refs
 * are mostly checked before use, so a template may leave a widget out. Popups that store something
 * save the profile before they close.
 */
#include "foundation/popups/SettingsPopups.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/debug/CustomUtil.h"
#include "foundation/debug/WUtil.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/scenes/ServiceLinks.h"

namespace Tansy::Popups {

namespace {
Audio::AudioManager* Audio() { return Audio::AudioManager::Instance(); }
PopupController* Popups() { return PopupController::Instance(); }
void OpenOnTop(PopupType type) {
    if (auto* popups = Popups()) popups->ShowPopupOver(type);
}
// The key is looked up under the "links." prefix, so "storePage" reads the setting
// "links.storePage". Without an address only a warning is logged.
void OpenLink(const char* key) {
    std::string url = engine::Settings::GetString(std::string("links.") + key);
    if (url.empty()) engine::Log::Warning("Settings: no address under \"links.{}\"", key);
    else engine::Application::OpenURL(url);
}
// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "Zoë" is
// four bytes, 5A 6F C3 AB; AB is skipped and the result is 3.
size_t CharacterCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char b : text) n += (b & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
}  // namespace

// ---- settings --------------------------------------------------------------------------------------------

void PopupSettings::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    // Released by ResumeGame, or by OnDestroy when the popup goes any other way.
    LevelPause::Hold(this);
    SetFacebookButtonCorectText();
    if (auto* audio = Audio()) {
        // A toggle that is on means muted. It is set without notifying, so showing the current
        // state does not run ToggleSFX and write the same value back.
        if (sfxToggle) sfxToggle->SetIsOnWithoutNotify(audio->SFXMuted());
        if (musicToggle) musicToggle->SetIsOnWithoutNotify(audio->MusicMuted());
    }
    if (userIDField) userIDField->text = PlayerStatsData::Instance().GetUUID();
}

void PopupSettings::SetFacebookButtonCorectText() {
    if (!facebookButtonText) return;
    bool loggedOut = PlayerStatsData::Instance().GetFBProfileData().id.empty();
    facebookButtonText->text = loggedOut ? "Connect to Facebook" : "Logout form Facebook";
}

// The pause is released before the close, so the level already runs while the popup animates out.
void PopupSettings::ResumeGame() {
    LevelPause::Release(this);
    Close();
}

void PopupSettings::OnDestroy() {
    // Gone with its scene or force-closed: it must not keep the next level paused.
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
}

void PopupSettings::FaderPressedOnAction() {
    // A tap on the fader counts as resuming, not as a bare Close, so the pause is lifted at once
    // here too.
    ResumeGame();
    Popup::FaderPressedOnAction();
}

// Only notes the wish and closes; ActionAfterClose opens the quit popup afterwards. The pause is
// not released here, so the level stays held until OnDestroy.
void PopupSettings::QuitGame() {
    wantsToQuit = true;
    Close();
}

// Runs before HandlePopupClose looks at the queue, so the quit popup is already listed as active
// by then and pending popups wait behind it.
void PopupSettings::ActionAfterClose() {
    if (!wantsToQuit) return;
    wantsToQuit = false;
    OpenOnTop(PopupType::PopupQuitLevel);
}

void PopupSettings::CopyUserID() {
    if (userIDField) WUtil::CopyToClipboard(userIDField->text);
}

void PopupSettings::ShowPlayerProfile() { OpenOnTop(PopupType::PopupProfileName); }
void PopupSettings::HelpAndSupport() { OpenOnTop(PopupType::PopupHelpAndSupport); }
void PopupSettings::RateUs() { OpenOnTop(PopupType::PopupRateUs); }
void PopupSettings::ShowInformation() { OpenOnTop(PopupType::PopupInformation); }
void PopupSettings::ShowLanguageSettings() { OpenOnTop(PopupType::PopupLanguageSettings); }

void PopupSettings::ToggleSFX(bool value) {
    if (auto* audio = Audio()) audio->SetSFXMute(value, true);
}

void PopupSettings::ToggleMusic(bool value) {
    if (auto* audio = Audio()) audio->SetMusicMute(value, true);
}

// Logs in or out by the same test that picks the button's label, an empty stored profile id, so
// the action matches the text shown.
void PopupSettings::ConnectFacebook() {
    auto* login = Services::ServiceLinks::SocialLogin();
    if (!login) {
        engine::Log::Warning("PopupSettings: no social login service in this build");
        return;
    }
    // The service may answer after the popup has closed; the Ref then tests false and the label is
    // left alone.
    engine::Ref<PopupSettings> self(this);
    auto refresh = [self] {
        if (self) self->SetFacebookButtonCorectText();
    };
    if (PlayerStatsData::Instance().GetFBProfileData().id.empty()) login->Login(refresh, {});
    else login->Logout(refresh);
}

void PopupSettings::ToggleNotifications() { CustomDebug::Log("PopupSettings: notifications toggle"); }
void PopupSettings::CommunityFacebook() { CustomDebug::Log("PopupSettings: community page Facebook"); }
void PopupSettings::CommunityInstagram() { CustomDebug::Log("PopupSettings: community page Instagram"); }
void PopupSettings::CommunityTwitter() { CustomDebug::Log("PopupSettings: community page Twitter"); }
void PopupSettings::CommunityYoutube() { CustomDebug::Log("PopupSettings: community page Youtube"); }
void PopupSettings::MoreGamesFirst() { OpenLink("moreGamesFirst"); }
void PopupSettings::MoreGamesSecond() { OpenLink("moreGamesSecond"); }

// ---- profile name ------------------------------------------------------------------------------------------

void PopupProfileName::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    if (!inputField) return;
    inputField->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
    const std::string& name = PlayerData::Instance().Name();
    // With no stored name the localized default is put in as ordinary text, so confirming it
    // unchanged stores it as the name.
    inputField->SetTextWithoutNotify(name.empty() ? Localization::LocalizationManager::Get("player_name") : name);
}

bool PopupProfileName::NameIsAcceptable() const {
    if (!inputField) return false;
    const std::string& text = inputField->text();
    // A negative limit is raised to 0 before the cast, where it would otherwise become a huge
    // unsigned number; at 0 no name passes. With the default of 16, sixteen accented letters pass
    // although they take 32 bytes.
    return !text.empty() && CharacterCount(text) <= static_cast<size_t>(std::max(maxNumCharacters, 0));
}

void PopupProfileName::OnEndEdit(const std::string& /*text*/) {
    if (okButton) okButton->SetInteractable(NameIsAcceptable());
}

void PopupProfileName::ConfirmName() {
    // Checked again because the button's state is refreshed only when an edit ends.
    if (!NameIsAcceptable()) return;
    auto& profile = PlayerData::Instance();
    profile.Name(inputField->text());
    profile.Save(true);
    Close();
}

// ---- language ------------------------------------------------------------------------------------------------

void PopupLanguageSettings::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    for (auto& entry : languageToggles) {
        // The toggle of the active language is switched on silently, so opening the popup does not
        // go through OnToggleChanged.
        if (entry.languageString == Localization::LocalizationManager::activeLanguage) {
            if (entry.toggle) entry.toggle->SetIsOnWithoutNotify(true);
            break;
        }
    }
}

// Acts only on the entry whose toggle was switched on. The toggle being switched off is ignored,
// and so is the language already in use, which would be loaded again for nothing.
void PopupLanguageSettings::OnToggleChanged(engine::Toggle* toggle) {
    for (auto& entry : languageToggles) {
        if (entry.toggle.Get() != toggle || !toggle->isOn() ||
            entry.languageString == Localization::LocalizationManager::activeLanguage)
            continue;
        Localization::LocalizationManager::LoadLanguageOrEnglish(entry.languageString);
        CustomDebug::Log("Changing language to: " + entry.languageString);
    }
}

// ---- help ------------------------------------------------------------------------------------------------------

void PopupHelpAndSupport::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    if (!emailInput) return;
    emailInput->onEndEdit.AddListener([this](const std::string& address) {
        bool valid = !address.empty() && CustomUtil::IsValidEmailAddress(address);
        if (emailErrorTextGO) emailErrorTextGO->SetActive(!valid);
    });
}

void PopupHelpAndSupport::Submit() {
    std::string address = emailInput ? emailInput->text() : "";
    // Validated again here, so submitting does not depend on the address field having reported an
    // end of edit. A bad address shows the error text; an empty message just keeps the popup open.
    bool valid = CustomUtil::IsValidEmailAddress(address);
    if (emailErrorTextGO) emailErrorTextGO->SetActive(!valid);
    if (!valid || !messageInput || messageInput->text().empty()) return;
    // The form sends nothing; the address is the player's and stays out of the log.
    CustomDebug::Log("PopupHelpAndSupport: message submitted");
    Close();
}

// ---- information and rating ------------------------------------------------------------------------------------

void PopupInformation::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    if (!descriptionText) return;
    std::string text = Localization::LocalizationManager::Get("app_information");
    // Only the first "{0}" is replaced, 3 characters long: in "v{0}" it is found at 1 and the
    // result is "v" followed by the app version. A text without the marker is shown unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, engine::Application::version());
    descriptionText->text = text;
}

void PopupInformation::ShowPrivacyPolicy() { OpenLink("privacyPolicy"); }
void PopupInformation::ShowToS() { OpenLink("termsOfService"); }

void PopupRateUs::OnRateClicked() {
    auto& profile = PlayerData::Instance();
    // The click itself counts as having rated, and it is saved before the store page opens and may
    // take the player out of the app.
    profile.Rated(true);
    profile.Save(true);
    OpenLink("storePage");
    Close();
}

}  // namespace Tansy::Popups

