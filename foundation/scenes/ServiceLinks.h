#pragma once
// The start-up's links to services of the shop and social-login subsystems. Each service registers
// itself when it wakes; while one is missing the start-up goes on without it.

#include <functional>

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

class ServiceLinks {
public:
    static void SetSocialLogin(ISocialLogin* login) { socialLogin_ = login; }
    static ISocialLogin* SocialLogin() { return socialLogin_; }
    static void SetShop(IShopInitializer* shop) { shop_ = shop; }
    static IShopInitializer* Shop() { return shop_; }

private:
    static inline ISocialLogin* socialLogin_ = nullptr;
    static inline IShopInitializer* shop_ = nullptr;
};

}  // namespace Tansy::Services
