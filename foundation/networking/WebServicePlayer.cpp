/*
 * Sends the player account requests to the web service and handles their replies. Apart from
 * CreateNewPlayer, which sends an empty body, an operation packs its ids into a small JSON object,
 * read from the PlayerStatsData singleton at call time unless the caller passes them in.
 * CreateNewPlayer and KeepLocalData also act on the reply themselves: on success they save all
 * records before the caller's callback runs. The other operations pass the raw reply on or ignore
 * it.
 */
#include "foundation/networking/WebServicePlayer.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "foundation/networking/WebService.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/SceneController.h"

namespace Tansy::Networking {

namespace {

// Values are strings only, so a number has to be converted by the caller. Pairs are assigned in
// order, so a repeated key keeps its last value.
std::string Body(std::initializer_list<std::pair<const char*, std::string>> members) {
    engine::Json body = engine::Json::object();
    for (auto& [k, v] : members) body[k] = v;
    return body.dump();
}

PlayerStatsData& Player() { return PlayerStatsData::Instance(); }

}  // namespace

// Compares explicit character ranges, so the result does not depend on the locale and bytes
// outside ASCII are refused. "ab-12_Z" passes, "ab 12" fails at the space, and 65 characters fail
// before the loop starts.
bool WebServicePlayer::IsPlayerId(std::string_view id) {
    if (id.empty() || id.size() > kMaxPlayerIdLength) return false;
    for (char c : id) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!safe) return false;
    }
    return true;
}

void WebServicePlayer::CreateNewPlayer(std::function<void(bool)> onResponseRecieved) {
    // The reply handler captures the callback but not this object, so it does not need the
    // WebServicePlayer to be alive when the reply arrives.
    service_.Request(WebService::HttpRequestType::GET, std::string(address) + "/CreateNewPlayer", "",
                     [cb = std::move(onResponseRecieved)](bool success, const std::string& content) {
                         // An empty or odd id would leave the player without a usable account while
                         // claiming one; the id itself stays out of the log.
                         if (success && !IsPlayerId(content)) {
                             engine::Log::Error("CreateNewPlayer: the service's reply ({} bytes) is not a player id "
                                                "of at most {} letters, digits, '-' and '_'",
                                                content.size(), kMaxPlayerIdLength);
                             // From here a malformed id takes the same path as a failed request:
                             // nothing is stored and the callback gets false.
                             success = false;
                         }
                         if (success) {
                             // SetUUID changes memory only, so it must come before SaveAll or the
                             // new id would be missing from the save.
                             Player().SetUUID(content);
                             Pellwick::Save::SaveSystem::SaveAll(true);
                         }
                         if (cb) cb(success);
                     },
                     5.f);
}

// The null callback means the caller gets no word of the outcome.
void WebServicePlayer::UpdateFBID() {
    service_.Request(WebService::HttpRequestType::POST, std::string(address) + "/UpdateFBID",
                     Body({{"UUID", Player().GetUUID()}, {"fbID", Player().GetFBProfileData().id}}), nullptr, 20.f);
}

// The reply goes to the caller unparsed; the local record is not changed here.
void WebServicePlayer::FetchOnlineProgress(std::function<void(bool, const std::string&)> onResponseRecieved) {
    service_.Request(WebService::HttpRequestType::POST, std::string(address) + "/GetSyncData",
                     Body({{"UUID", Player().GetUUID()}, {"className", "PlayerStatsData"}}),
                     std::move(onResponseRecieved), 20.f);
}

void WebServicePlayer::CheckIfIDExists(std::function<void(bool, const std::string&)> onResponseRecieved) {
    service_.Request(WebService::HttpRequestType::POST, std::string(address) + "/CheckIfIDExists",
                     Body({{"ID", Player().GetFBProfileData().id}, {"idType", "fbID"}}),
                     std::move(onResponseRecieved), 20.f);
}

// The id is a parameter, so the account deleted need not be the one in the player record, which
// stays as it is.
void WebServicePlayer::DeleteUser(const std::string& uuid) {
    service_.Request(WebService::HttpRequestType::POST, std::string(address) + "/DeleteUser", Body({{"UUID", uuid}}),
                     nullptr, 20.f);
}

void WebServicePlayer::KeepLocalData(std::function<void()> onResponseRecieved) {
    service_.Request(WebService::HttpRequestType::POST, std::string(address) + "/DeleteSaves",
                     Body({{"UUID", Player().GetUUID()}}),
                     [cb = std::move(onResponseRecieved)](bool success, const std::string&) {
                         // A failed request skips the save, yet the callback has no flag to tell
                         // the caller so.
                         if (success) Pellwick::Save::SaveSystem::SaveAll(true);
                         // The restart runs the start-up again, now without a conflict to offer.
                         if (auto* scenes = SceneController::Instance())
                             scenes->LoadScene(SceneController::SceneName::SceneLoadGame);
                         else
                             engine::Log::Error("KeepLocalData: no scene controller to restart the start-up");
                         if (cb) cb();
                     },
                     20.f);
}

}  // namespace Tansy::Networking
