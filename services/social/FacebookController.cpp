/*
 * Logs the player in to the social network, stores the profile in the player record, and offers
 * sharing and invitations. Login keeps the caller's callbacks and asks the network; once logged
 * in, FetchProfile sends the requests while the routine WaitForProfilData polls the flags their
 * replies set. EndAttempt closes the attempt and answers the caller. The login, profile and
 * picture replies compare the attempt number they captured with attempt_ and drop out when it has
 * moved on.
 */
#include "services/social/FacebookController.h"

#include "engine/platform/SocialNetwork.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"


namespace {
using Tansy::CustomDebug;

// A member of the profile reply as text: a string as it is, a number or flag written out, else "".
std::string TextOf(const engine::Json& json, const char* key) {
    // The key is tested first, so json[key] is read only for a member that exists. An id sent as
    // the number 123 comes out as the text "123".
    if (!json.contains(key)) return "";
    const engine::Json& v = json[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    return "";
}
}  // namespace

void FacebookController::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // A second copy stops here, so it neither replaces the registered login service nor starts the
    // SDK again.
    if (!IsInstance()) return;
    Tansy::Services::ServiceLinks::SetSocialLogin(this);
    auto& sdk = engine::SocialNetwork::Current();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Init(
        [] {
            auto& network = engine::SocialNetwork::Current();
            CustomDebug::Log("Social SDK started");
            if (network.IsInitialized())
                network.ActivateApp();
            else
                engine::Log::Error("Social SDK: failed to initialise");
        },
        // The network's own screen covers the game: the game stands still until it shows again.
        [](bool isGameShown) { engine::Time::timeScale = isGameShown ? 1.f : 0.f; });
}

void FacebookController::OnDestroy() {
    // The link is cleared only if it still points to this object. A login still running is then
    // ended as failed, so its caller gets an answer.
    if (Tansy::Services::ServiceLinks::SocialLogin() == this) Tansy::Services::ServiceLinks::SetSocialLogin(nullptr);
    if (LoginRunning()) EndAttempt(false);
}

void FacebookController::Login(std::function<void()> onSuccess, std::function<void()> onFail) {
    // A refused call gets its own onFail at once; the callbacks and the attempt number of the
    // running login stay as they are.
    if (LoginRunning()) {
        engine::Log::Warning("Social login: a login is already running; this one is refused");
        if (onFail) onFail();
        return;
    }
    const int attempt = ++attempt_;
    // Kept as something to call even when the caller gave none, so the attempt reads as running.
    pendingSuccess_ = onSuccess ? std::move(onSuccess) : std::function<void()>([] {});
    pendingFail_ = onFail ? std::move(onFail) : std::function<void()>([] {});
    engine::Ref<FacebookController> self(this);
    engine::SocialNetwork::Current().LogInWithReadPermissions(
        {"public_profile", "email", "gaming_profile", "gaming_user_picture"},
        [self, attempt](const engine::SocialLoginResult& result) {
            if (!self || attempt != self->attempt_ || !self->LoginRunning()) return;
            if (!result.error.empty()) {
                engine::Log::Error("Social login: {}", result.error);
                self->EndAttempt(false);
            } else if (!result.loggedIn) {
                engine::Log::Error("Social login: the player is not logged in{}", result.cancelled ? " (cancelled)" : "");
                self->EndAttempt(false);
            } else {
                CustomDebug::Log("Social login: logged in");
                // FetchProfile has to come before the routine, because it clears the flags the
                // routine polls. With a true left in isAllDataLoaded by an earlier login, the wait
                // could end at once without the new profile.
                self->FetchProfile(attempt);
                self->StartRoutine(self->WaitForProfilData(attempt));
            }
        });
}

// The picture is requested only after a valid profile has arrived. A failed profile sets
// profileFailed_, which ends the wait early; a failed picture is only logged, and the login still
// succeeds without it.
void FacebookController::FetchProfile(int attempt) {
    profileData = Tansy::FBProfile();
    isAllDataLoaded = false;
    profileFailed_ = false;
    engine::Ref<FacebookController> self(this);
    auto& sdk = engine::SocialNetwork::Current();
    sdk.GraphRequest(kProfileQuery, [self, attempt](const engine::SocialGraphResult& result) {
        if (!self || attempt != self->attempt_) return;
        if (!result.error.empty()) {
            engine::Log::Error("Social login: the profile request failed: {}", result.error);
            self->profileFailed_ = true;
            return;
        }
        auto json = engine::ParseJson(result.rawResult);
        // Only the id is required: a missing name or email is stored as empty text.
        if (!json || !json->is_object() || TextOf(*json, "id").empty()) {
            engine::Log::Error("Social login: the profile reply holds no profile");
            self->profileFailed_ = true;
            return;
        }
        self->profileData.SetName(TextOf(*json, "name")).SetId(TextOf(*json, "id")).SetEmail(TextOf(*json, "email"));
        if (auto* analytics = Tansy::Analytics::AnalyticsController::Instance())
            analytics->AddEvent("ConnectToFacebook", "fbid", self->profileData.GetId());
        engine::SocialNetwork::Current().GraphRequest(kPictureQuery, [self, attempt](const engine::SocialGraphResult& picture) {
            if (!self || attempt != self->attempt_) return;
            if (!picture.error.empty())
                engine::Log::Error("Social login: the picture request failed: {}", picture.error);
            else if (picture.picturePng.empty())
                engine::Log::Error("Image Texture is null!");
            else
                self->profileData.SetProfilePicture(picture.picturePng);
            // The profile is complete once its picture has come or failed to.
            self->isAllDataLoaded = true;
        });
    });
    // The login does not wait for this link. Share uses whatever was stored last, and an empty
    // reply leaves the earlier link in place.
    sdk.GetAppLink([self](const std::string& url) {
        if (self && !url.empty()) self->appLink = url;
    });
}

engine::Routine FacebookController::WaitForProfilData(int attempt) {
    const double timeout = engine::Settings::GetFloat("social.profileTimeoutSeconds", 20.f);
    double waited = 0;
    // Real time: the network's screen may hold the game's time scale at 0.
    while (!isAllDataLoaded && !profileFailed_ && waited < timeout) {
        co_await engine::Wait::NextFrame();
        waited += engine::Time::unscaledDeltaTime;
        // Logout, OnDestroy or a newer login may have closed this attempt during the wait. The
        // routine leaves without calling EndAttempt, since the pending callbacks may by now belong
        // to another login.
        if (attempt != attempt_) co_return;
    }
    if (attempt != attempt_) co_return;
    if (!isAllDataLoaded) {
        if (!profileFailed_) engine::Log::Error("Social login: no profile came within {} s", timeout);
        EndAttempt(false);
        co_return;
    }
    // Stored before EndAttempt, so the success callback already finds the new profile in the
    // player record.
    Tansy::PlayerStatsData::Instance().SetFBProfileData(profileData);
    EndAttempt(true);
}

// The callbacks are moved out and the members cleared before either is called, so a callback may
// itself start a new Login without being refused or having its callbacks wiped afterwards.
// Example: attempt 1 ends and attempt_ becomes 2; the next Login takes 3, and replies still
// carrying 1 are ignored.
void FacebookController::EndAttempt(bool success) {
    auto onSuccess = std::move(pendingSuccess_);
    auto onFail = std::move(pendingFail_);
    // A moved-from std::function is not guaranteed to be empty, hence the explicit clearing.
    pendingSuccess_ = nullptr;
    pendingFail_ = nullptr;
    ++attempt_;  // late replies of this attempt are ignored
    if (success && onSuccess) onSuccess();
    if (!success && onFail) onFail();
}

// A login still running is ended as failed first, so its late replies cannot bring the profile
// back. onLogout runs after the stored profile is cleared but before the network is told to log
// out.
void FacebookController::Logout(std::function<void()> onLogout) {
    isAllDataLoaded = false;
    if (LoginRunning()) EndAttempt(false);
    Tansy::FBProfile cleared = Tansy::PlayerStatsData::Instance().GetFBProfileData();
    cleared.ClearProfilData();
    Tansy::PlayerStatsData::Instance().SetFBProfileData(cleared);
    if (onLogout) onLogout();
    engine::SocialNetwork::Current().LogOut();
}

void FacebookController::Share() {
    using Tansy::Localization::LocalizationManager;
    engine::SocialNetwork::Current().FeedShare(appLink, LocalizationManager::Get("share_title"),
                                               LocalizationManager::Get("share_caption"),
                                               LocalizationManager::Get("share_description"),
                                               [](const engine::SocialShareResult& r) {
                                                   // The instance is looked up when the reply comes
                                                   // instead of being captured, because the component
                                                   // may be gone by then.
                                                   if (auto* fb = Instance()) fb->CallbackChackResult(r, "Share");
                                               });
}

void FacebookController::ShareWithUsers() {
    using Tansy::Localization::LocalizationManager;
    engine::SocialNetwork::Current().AppRequest(LocalizationManager::Get("share_invite_message"), {"app_users"},
                                                LocalizationManager::Get("share_title"),
                                                [](const engine::SocialShareResult& r) {
                                                    if (auto* fb = Instance()) fb->CallbackChackResult(r, "Challemge");
                                                });
}

// Only logs the outcome. Cancelling is tested before an error, and a result with no flag, error or
// raw reply logs nothing.
void FacebookController::CallbackChackResult(const engine::SocialShareResult& result, const std::string& methodName) {
    if (result.cancelled)
        CustomDebug::Log(methodName + ": cancelled");
    else if (!result.error.empty())
        CustomDebug::Log(methodName + ": error " + result.error);
    else if (!result.rawResult.empty())
        CustomDebug::Log(methodName + ": success");
}
