#pragma once
// Alpha, interactability and raycast blocking for a whole subtree; groups multiply down the tree unless
// a group ignores its parents.

#include "engine/core/GameObject.h"

namespace engine {

class CanvasGroup : public Component {
public:
    bool WantsUpdates() const override { return false; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups above a component let its controls be used.
    static bool AllowsInteraction(const Component* c);

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace engine
