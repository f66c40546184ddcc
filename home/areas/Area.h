#pragma once
// The cover over a locked area of the map. Unlocking fades it out, records the area as unlocked, tells
// whoever waits and removes the cover.

#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/records/AreaSave.h"

namespace Tansy::AreaManagement {

class Area : public engine::Component {
public:
    using AreaEventHandler = engine::Event<AreaType>;
    static inline AreaEventHandler OnAreaUnlocked;
    static constexpr float kShapeAlpha = 0.4941176f;

    AreaType type = AreaType::HouseFront;
    std::vector<engine::Ref<engine::SpriteRenderer>> areaSpriteRenderers;
    engine::Ref<engine::SpriteRenderer> areaShapeRenderer;  // the tinted shape of the area, may be absent
    float fadeTime = 1.3f;
    bool isRunning = false;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("areaShapeRenderer", areaShapeRenderer);
        v("fadeTime", fadeTime);
    }

    virtual void Unlock(bool instant);

private:
    engine::Routine UnlockCo(float fade);
};

}  // namespace Tansy::AreaManagement
