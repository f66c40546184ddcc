#pragma once
// Grows a ball's trail along x over its first frames: scale elapsedtime / time at the end of each frame
// until elapsedtime passes time. elapsedtime is kept, so enabling the trail again leaves it grown.

#include "engine/core/GameObject.h"

class WballTrailScaler : public engine::Component {
public:
    float time = 5;
    float elapsedtime = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
    }

    void OnEnable() override { StartRoutine(Grow()); }

private:
    engine::Routine Grow();
};
