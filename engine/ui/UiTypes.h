#pragma once
// Small value types shared by the UI toolkit.

#include "engine/core/Enum.h"
#include "engine/render/TextMesh.h"  // TextAnchor: where content sits in its rectangle

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

}  // namespace engine
