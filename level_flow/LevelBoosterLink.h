#pragma once
// What the level's booster bar asks of the booster manager: to start an in-level booster the player
// owns (or gets free on its unlock level). The booster manager registers it when the level starts; the
// stock itself is the player record's.

#include "foundation/player/Booster.h"

namespace Tansy::LevelFlow {

class IBoosterActivation {
public:
    virtual ~IBoosterActivation() = default;
    // free: on the booster's unlock level nothing is taken from the stock.
    virtual void ActivateBooster(GameLogic::Booster booster, bool free) = 0;
};

class LevelBoosterLink {
public:
    static IBoosterActivation* Get() { return activation_; }
    static void Set(IBoosterActivation* activation) { activation_ = activation; }
    static void Unset(IBoosterActivation* activation) {
        if (activation_ == activation) activation_ = nullptr;
    }

private:
    static inline IBoosterActivation* activation_ = nullptr;
};

}  // namespace Tansy::LevelFlow
