#pragma once
// Hits the graphics of its own canvas (not those of nested canvases, which need their own raycaster):
// enabled graphics marked raycastTarget, under no canvas group that stops raycasts, inside their clip.

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;
    Canvas* canvas() const;
};

}  // namespace engine
