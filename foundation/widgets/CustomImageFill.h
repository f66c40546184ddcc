#pragma once
// A fill that stretches its rectangle's right edge across its parent: 1 reaches the parent's right edge,
// 0 pulls the edge in by the parent's width plus the start offset. Values outside 0..1 are not clamped.

#include "engine/Engine.h"

class CustomImageFill : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }

    float startOffset = 0;

    template <class V>
    void Fields(V& v) {
        v("startOffset", startOffset);
    }

    float fillAmmount() const { return fillAmmount_; }
    void SetFillAmmount(float value);

private:
    float fillAmmount_ = 0;
};
