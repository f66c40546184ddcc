#pragma once
// Registers the shop with the start-up's service link for the whole run, so the start-up can prepare
// the catalogue once its loading bar is full. It sits on a persistent object of the start-up scene.

#include "engine/Engine.h"

namespace Tansy {

class ShopServiceLink : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    bool registered_ = false;  // a second start-up scene's copy leaves the first one's registration alone
};

}  // namespace Tansy
