#pragma once
// The older HUD's lightning ball on the shooter's ball: fired, it zaps every second ball of the chains
// with a flash; 1.5 s later the buttons and the chains' flow come back.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class WBooster1Ball : public engine::Component {
public:
    std::string lightningFlash;

    template <class V>
    void Fields(V& v) {
        v("lightningFlash", lightningFlash);
    }
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void ZapBalls();

private:
    engine::Routine EndAfterZap();
};
