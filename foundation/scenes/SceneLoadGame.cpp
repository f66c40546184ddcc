/*
 * Runs the start-up scene as one coroutine with a few button handlers beside it. Awake hides the
 * menu and prepares saves and language; Start then launches LoadFromDevice, which fills the bar,
 * waits for the cloud sync and reveals the menu last. Web replies arrive through callbacks that
 * write into a shared Reply, which the waiting coroutine polls once a frame. Each failed sync step
 * simply ends its own routine, so the menu still appears with the local record. The login handlers
 * switch all input off and must switch it on again on every path.
 */
#include "foundation/scenes/SceneLoadGame.h"

#include "engine/ui/UiEvent.h"
#include "engine/anim/Animation.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/networking/WebService.h"
#include "foundation/networking/WebServicePlayer.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/ServiceButton.h"
#include "foundation/scenes/ServiceLinks.h"
#include "foundation/widgets/ProgressBar.h"

namespace Tansy::Scenes {

namespace {

using Pellwick::Save::SaveSystem;

// A web reply awaited by a routine. Shared with the callback, so a reply arriving after the scene has
// gone writes into live memory.
struct Reply {
    // The callbacks set this last, after success and content, because the waiting loop goes on as
    // soon as it is true.
    bool done = false;
    bool success = false;
    std::string content;
};

// Reads a player record from its JSON text (plain or with type names); nullptr when it is not one.
std::shared_ptr<PlayerStatsData> ReadPlayerRecord(const std::string& text, const std::string& source) {
    // An empty reply gives nullptr without a log line, while text that fails to parse or to fit
    // the record is logged as an error.
    if (text.empty()) return nullptr;
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json || !json->is_object()) {
        engine::Log::Error("{}: the server's player record is not a JSON object {}", source, error);
        return nullptr;
    }
    auto record = std::make_shared<PlayerStatsData>();
    engine::ReadContext ctx;
    ctx.source = source;
    if (!record->ReadJson(*json, ctx)) {
        engine::Log::Error("{}", ctx.AllErrors());
        return nullptr;
    }
    return record;
}

void ToggleAllInput(bool on) {
    if (auto* input = HUDInputController::Instance()) input->ToggleInput(HUDInputController::InputZone::All, on);
}

Networking::WebServicePlayer* Web() {
    auto* service = Networking::WebService::Instance();
    return service ? &service->GetWebServicePlayer() : nullptr;
}

}  // namespace

void SceneLoadGame::Awake() {
    // The menu stays hidden until SetButtonsState shows it at the end of loading, so play can't be
    // pressed during the sync.
    if (loadedRoot) loadedRoot->SetActive(false);
    if (progressBar) progressBar->gameObject()->SetActive(false);
    SaveSystem::Init();
    Localization::LocalizationManager::InitLanguage();
}

// The routine starts once every object of the scene, the persistent managers among them, has woken.
void SceneLoadGame::Start() { StartRoutine(LoadFromDevice()); }

// Returns the clip's length so that the caller can wait for it. A missing clip gives 0, and
// loading goes on without the animation.
float SceneLoadGame::PlayClip(const std::string& name) {
    if (!Animation || !Animation->GetClip(name)) return 0;
    Animation->Play(name);
    return Animation->GetClip(name)->length;
}

engine::Routine SceneLoadGame::LoadFromDevice() {
    co_await engine::Wait::Seconds(PlayClip("FadeIn"));
    if (progressBar) progressBar->gameObject()->SetActive(true);
    barValue_ = 0;
    while (true) {
        co_await engine::Wait::NextFrame();
        // The bar is paced by frames, not by work done: steps of 3 reach 96 on the 32nd frame. It
        // then rests at 96 while the sync runs, and the jump to 100 comes after the sync has
        // returned.
        barValue_ += 3;
        if (progressBar) progressBar->SetProgress(barValue_);
        if (barValue_ >= 96) {
            co_await HandleDBSync();
            break;
        }
    }
    // Set however the sync ended, including no web service or a failed reply; it means the attempt
    // is over, not that the records agree.
    syncFinished_ = true;
    barValue_ = 100;
    if (progressBar) progressBar->SetProgress(barValue_);
    if (auto* audio = Audio::AudioManager::Instance()) audio->Play(SceneController::SceneName::SceneLoadGame, 3.f, 0.f);
    if (progressBar) progressBar->gameObject()->SetActive(false);
    PlayClip("SceneReveal");
    if (auto* shop = Services::ServiceLinks::Shop()) shop->InitializeShop();
    SetButtonsState();
}

engine::Routine SceneLoadGame::HandleDBSync() {
    // An empty id means this installation has not been registered yet, so a player is created
    // before any progress can be compared.
    if (PlayerStatsData::Instance().GetUUID().empty()) {
        auto succeeded = std::make_shared<bool>(false);
        co_await CreateNewPlayer(succeeded);
        if (!*succeeded) co_return;  // no id: no comparison and no upload; the next start tries again
    }
    co_await DetermineProgress();
}

engine::Routine SceneLoadGame::CreateNewPlayer(std::shared_ptr<bool> succeeded) {
    // Without a web service the caller's flag keeps its initial false, which HandleDBSync treats
    // like a refused creation.
    auto* web = Web();
    if (!web) co_return;
    auto reply = std::make_shared<Reply>();
    web->CreateNewPlayer([reply](bool success) {
        reply->success = success;
        reply->done = true;
    });
    while (!reply->done) co_await engine::Wait::NextFrame();
    *succeeded = reply->success;
}

engine::Routine SceneLoadGame::DetermineProgress() {
    auto* web = Web();
    if (!web) co_return;
    auto reply = std::make_shared<Reply>();
    web->FetchOnlineProgress([reply](bool success, const std::string& content) {
        reply->success = success;
        reply->content = content;
        reply->done = true;
    });
    while (!reply->done) co_await engine::Wait::NextFrame();
    // A failed fetch or an unreadable record ends the sync here, before either the popup or the
    // save, so nothing is decided without a server record to compare.
    if (!reply->success) co_return;
    auto server = ReadPlayerRecord(reply->content, "GetSyncData reply");
    if (!server) co_return;

    auto& local = PlayerStatsData::Instance();
    // The count of completed levels decides. With 12 local and 15 on the server the player is
    // asked to choose; with 15 and 15, or 16 and 15, the local record is kept and saved without
    // asking.
    if (local.GetCompletedLevelsCount() < server->GetCompletedLevelsCount()) {
        auto* popups = Popups::PopupController::Instance();
        if (!popups) co_return;
        auto chosen = std::make_shared<bool>(false);
        Popups::Popup* popup = popups->ShowPopupOver(Popups::PopupType::PopupSync, {server, local.GetUUID()},
                                             [chosen] { *chosen = true; }, {}, false);
        // Without a popup nothing would ever set chosen, and the loop below would hold the loading
        // screen for good.
        if (!popup) co_return;
        while (!*chosen) co_await engine::Wait::NextFrame();
    } else {
        SaveSystem::SaveAll(true);
    }
}

void SceneLoadGame::SetButtonsState() {
    // Called at the end of loading and again after login and logout, so the button follows the
    // stored profile: an empty social id offers Login, any other Logout.
    if (facebookButton) {
        bool loggedOut = PlayerStatsData::Instance().GetFBProfileData().id.empty();
        facebookButton->SetNewState(loggedOut ? ServiceButton::State::Login : ServiceButton::State::Logout);
    }
    if (loadedRoot) loadedRoot->SetActive(true);
}

void SceneLoadGame::LoadMap() {
    // The flag is not cleared in this class, so further presses of play neither stop the music nor
    // ask for the map again.
    if (isLoading) return;
    isLoading = true;
    if (auto* audio = Audio::AudioManager::Instance()) audio->Stop(SceneController::SceneName::SceneLoadGame, 1.f, 0.f);
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene(SceneController::SceneName::SceneMap);
}

void SceneLoadGame::ConnectToFacebook() {
    auto* login = Services::ServiceLinks::SocialLogin();
    if (!login) {
        engine::Log::Warning("SceneLoadGame: no social login service in this build");
        return;
    }
    ToggleAllInput(false);
    // The login may answer after this scene has gone. The weak check then skips the scene's
    // handler but still restores the input switched off above.
    engine::Ref<SceneLoadGame> self(this);
    login->Login([self] { if (self) self->OnFBLogin(); else ToggleAllInput(true); },
                 [self] { if (self) self->OnFBLoginFail(); else ToggleAllInput(true); });
}

void SceneLoadGame::OnFBLoginFail() { ToggleAllInput(true); }

void SceneLoadGame::OnFBLogin() {
    SetButtonsState();
    auto* web = Web();
    if (!web) {
        ToggleAllInput(true);
        return;
    }
    web->CheckIfIDExists([](bool success, const std::string& content) {
        // Success with empty content means that no player owns this social id yet, so it is
        // attached to the current one. Success with content carries the owner's id and saves. A
        // failed request changes nothing and just gives the input back.
        if (success && content.empty()) {
            if (auto* w = Web()) w->UpdateFBID();
        } else if (success) {
            auto json = engine::ParseJson(content);
            const engine::Json* uuid = json && json->is_object() && json->contains("UUID") ? &(*json)["UUID"] : nullptr;
            const engine::Json* saves = json && json->is_object() && json->contains("Saves") ? &(*json)["Saves"] : nullptr;
            std::shared_ptr<PlayerStatsData> record;
            // PlayerStatsData is itself JSON text stored as a string inside Saves, hence the
            // second parse in ReadPlayerRecord. The type of every level is checked first because
            // the reply comes from outside.
            if (uuid && uuid->is_string() && saves && saves->is_object() && saves->contains("PlayerStatsData") &&
                (*saves)["PlayerStatsData"].is_string())
                record = ReadPlayerRecord((*saves)["PlayerStatsData"].get<std::string>(), "CheckIfIDExists reply");
            if (record && !Networking::WebServicePlayer::IsPlayerId(uuid->get<std::string>())) {
                // The popup's server choice would make this the local player's id.
                engine::Log::Error("SceneLoadGame: the social id's owner is not a player id; no sync is offered");
            } else if (record) {
                // Unlike the start-up sync, nothing waits for this popup's answer, and input comes
                // back on right after the request.
                if (auto* popups = Popups::PopupController::Instance())
                    popups->ShowPopupLater(Popups::PopupType::PopupSync, {record, uuid->get<std::string>()});
            } else {
                engine::Log::Error("SceneLoadGame: the social id's server record could not be read");
            }
        }
        ToggleAllInput(true);
    });
}

void SceneLoadGame::LogoutFromFacebook() {
    auto* login = Services::ServiceLinks::SocialLogin();
    if (!login) return;
    engine::Ref<SceneLoadGame> self(this);
    login->Logout([self] {
        if (self) self->SetButtonsState();
    });
}

}  // namespace Tansy::Scenes
