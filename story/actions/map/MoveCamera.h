#pragma once
// Pans and zooms the map camera, with the player's control off until the longer of the two has run.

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
    // Run time: seconds since the start, and how long the move lasts.
    float t = 0;
    float maxTime = 0;

    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;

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
