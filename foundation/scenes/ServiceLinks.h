#pragma once
// The links to services of the shop, ads and social-login subsystems. Each service registers
// itself when it wakes; while one is missing the start-up goes on without it.

#include <functional>
#include <string>

namespace Tansy::Services {

// The social network's login. Exactly one of the two callbacks runs per login attempt.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;
    virtual void Login(std::function<void()> onSuccess, std::function<void()> onFail) = 0;
    virtual void Logout(std::function<void()> onLogout) = 0;
};

// Prepares the shop's catalogue with the store; the start-up does not wait for it.
class IShopInitializer {
public:
    virtual ~IShopInitializer() = default;
    virtual void InitializeShop() = 0;
};

// Rewarded video ads. ShowRewardVideo's callback runs when the video closes; rewarded is true only when
// the video was watched to its end (a video closed early pays nothing).
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardVideo(std::function<void(bool rewarded)> onClosed, const std::string& place) = 0;
};

class ServiceLinks {
public:
    static void SetSocialLogin(ISocialLogin* login) { socialLogin_ = login; }
    static ISocialLogin* SocialLogin() { return socialLogin_; }
    static void SetShop(IShopInitializer* shop) { shop_ = shop; }
    static IShopInitializer* Shop() { return shop_; }
    static void SetRewardedVideo(IRewardedVideo* ads) { rewardedVideo_ = ads; }
    static IRewardedVideo* RewardedVideo() { return rewardedVideo_; }

private:
    static inline ISocialLogin* socialLogin_ = nullptr;
    static inline IShopInitializer* shop_ = nullptr;
    static inline IRewardedVideo* rewardedVideo_ = nullptr;
};

}  // namespace Tansy::Services
