#pragma once
// What the shooter asks of the level's other pieces: whether the swap tutorial runs, the notice of a
// shot for the skulls and the chakra meter, the thunderbolt booster's vacuum and the HUD's booster cancel
// button. Registered by their owners; absent means no tutorial and nobody to tell.

class WBall;

class IShooterServices {
public:
    virtual ~IShooterServices() = default;
    virtual bool IsSwapTutorialActive() const = 0;
    virtual void OnShot(WBall& ball) = 0;
    // A thunderbolt booster ball was fired: the booster's vacuum starts.
    virtual void StartVacuum() = 0;
    virtual void ActivateBoosterCancelButton(bool active) = 0;
};

class WShooterServices {
public:
    static IShooterServices* Get() { return services_; }
    static void Set(IShooterServices* s) { services_ = s; }

private:
    static inline IShooterServices* services_ = nullptr;
};
