#pragma once
// Pans and zooms the map camera. Read from the story files here; played by the story presentation.

#include "engine/core/MathJson.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class MoveCamera : public TaskAction {
public:
    engine::Vector2 destination;
    float moveDuration = 1;
    float zoomAmount = 0;
    float zoomDuration = 0;
    bool onlyZoom = false;
    bool onlyMove = true;

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("destination", destination);
        v("moveDuration", moveDuration);
        v("zoomAmount", zoomAmount);
        v("zoomDuration", zoomDuration);
        v("onlyZoom", onlyZoom);
        v("onlyMove", onlyMove);
    }
};

}  // namespace Tansy::TaskActions
