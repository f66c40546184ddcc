#pragma once
// The social login: starts the network's SDK, logs the player in with read permissions, reads the
// player's id, name and e-mail and the square picture, and stores the profile in the player record.
// Every login attempt ends in exactly one of its two callbacks: success once the profile is stored,
// failure for a refused or cancelled login, a profile that cannot be read, or no profile within the
// time-out (setting "social.profileTimeoutSeconds", 20 s by default).

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "foundation/player/FBProfile.h"
#include "foundation/scenes/ServiceLinks.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace engine {
struct SocialShareResult;
}

class FacebookController : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<FacebookController>,
                           public Tansy::Services::ISocialLogin {
public:
    static constexpr const char* kProfileQuery = "/me?fields=id,name,email";
    static constexpr const char* kPictureQuery = "/me/picture?type=square&height=128&width=128";

    bool isAllDataLoaded = false;
    Tansy::FBProfile profileData;
    std::string appLink;

    void Awake() override;
    void OnDestroy() override;

    void Login(std::function<void()> onSuccess, std::function<void()> onFail) override;
    void Logout(std::function<void()> onLogout) override;
    void Share();
    void ShareWithUsers();
    void Invite() {}

    bool LoginRunning() const { return static_cast<bool>(pendingFail_) || static_cast<bool>(pendingSuccess_); }

private:
    void FetchProfile(int attempt);
    engine::Routine WaitForProfilData(int attempt);
    void EndAttempt(bool success);
    void CallbackChackResult(const engine::SocialShareResult& result, const std::string& methodName);

    int attempt_ = 0;
    bool profileFailed_ = false;
    std::function<void()> pendingSuccess_;
    std::function<void()> pendingFail_;
};
