#pragma once
// The lightning ball's flash: its sparks stand at the scene's "LightningBoltTarget"; when its clip ends
// the closing lights show at the shooter's ball and the older HUD's buttons come back.

#include <string>

#include "engine/core/GameObject.h"

class WBoosterLightningFlash : public engine::Component {
public:
    engine::Ref<engine::Transform> sparks;
    engine::Ref<engine::Transform> flash;
    std::string svici;

    template <class V>
    void Fields(V& v) {
        v("sparks", sparks);
        v("flash", flash);
        v("svici", svici);
    }
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void DestroyFlash();
};
