#pragma once
// Finds what lies under a screen point for the event system. Raycasters register while enabled;
// disabling one lets pointers through everything it would have hit.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class BaseRaycaster : public Component {
public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) = 0;
    static std::vector<BaseRaycaster*> all();
};

}  // namespace engine
