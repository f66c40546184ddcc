#pragma once
// A lamp of the map: switched on for the evening and the night by the time-of-day manager.

#include "engine/Engine.h"

class LightSource : public engine::Component {
public:
    template <class V>
    void Fields(V&) {}

    bool WantsUpdates() const override { return true; }
    void Start() override;
    void OnDestroy() override;
};
