#pragma once
// The social network's SDK: start-up, login with read permissions, graph requests, the app link, feed
// shares and app requests. Results come back through callbacks on the main thread.
//
// On the desktop the network is a local identity stand-in: the player's id, name and e-mail come from
// "social/identity.json" in the data directory (made with a fresh id on the first login when missing)
// and the picture from "social/picture.png" there. Its login screen is a small dialog naming the
// player; the setting "social.loginResult" makes logins "ask" (the default), "succeed", "cancel" or
// "fail". The game then speaks to its own web service with that id, as it would with a real network.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SocialLoginResult {
    std::string error;  // non-empty when the login failed
    bool cancelled = false;
    bool loggedIn = false;
};

struct SocialGraphResult {
    std::string error;
    std::string rawResult;              // the reply's JSON text
    std::vector<uint8_t> picturePng;    // a picture request's image, PNG bytes; empty when none came
};

struct SocialShareResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    // onHideGame(false) when the network's own screen covers the game, (true) when the game shows again.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    // A GET graph request such as "/me?fields=id,name,email".
    virtual void GraphRequest(const std::string& query, std::function<void(const SocialGraphResult&)> onResult) = 0;
    // The game's app link; an empty url when the network has none.
    virtual void GetAppLink(std::function<void(const std::string& url)> onResult) = 0;
    virtual void FeedShare(const std::string& link, const std::string& title, const std::string& caption,
                           const std::string& description, std::function<void(const SocialShareResult&)> onResult) = 0;
    virtual void AppRequest(const std::string& message, const std::vector<std::string>& filters,
                            const std::string& title, std::function<void(const SocialShareResult&)> onResult) = 0;

    static SocialNetwork& Current();
    // Installs a network (a phone's, or a test's fake); nullptr goes back to the local stand-in.
    static void SetCurrent(std::unique_ptr<SocialNetwork> network);
};

class LocalSocialIdentity : public SocialNetwork {
public:
    static constexpr const char* kIdentityFile = "social/identity.json";
    static constexpr const char* kPictureFile = "social/picture.png";
    static constexpr const char* kLoginDialog = "Prefabs/Platform/SocialLoginDialog";

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> onResult) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogOut() override { loggedIn_ = false; }
    void GraphRequest(const std::string& query, std::function<void(const SocialGraphResult&)> onResult) override;
    void GetAppLink(std::function<void(const std::string&)> onResult) override;
    void FeedShare(const std::string& link, const std::string& title, const std::string& caption,
                   const std::string& description, std::function<void(const SocialShareResult&)> onResult) override;
    void AppRequest(const std::string& message, const std::vector<std::string>& filters, const std::string& title,
                    std::function<void(const SocialShareResult&)> onResult) override;

    struct Identity {
        std::string id;
        std::string name;
        std::string email;
        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("name", name);
            v("email", email);
        }
    };
    // The identity in the data directory, made (and written) with a fresh id when missing; false when
    // the file exists but cannot be read, so a broken file is never overwritten.
    static bool LoadIdentity(Identity& identity);

private:
    void Finish(bool confirmed, const std::function<void(const SocialLoginResult&)>& onResult);

    bool initialized_ = false;
    bool loggedIn_ = false;
    std::function<void(bool)> onHideGame_;
};

}  // namespace engine
