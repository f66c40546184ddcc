/*
 * Starts the camera's pan and zoom on the map and counts time itself to decide when they are over,
 * then gives control back to the player.
 */
#include "story/actions/map/MoveCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "story/actions/map/StoryMap.h"

namespace Tansy::TaskActions {

namespace {
void Move(Home::IHomeApi& home, const MoveCamera& move, float moveSeconds, float zoomSeconds) {
    if (!move.onlyMove) home.ZoomCameraTo(move.zoomAmount, zoomSeconds);
    if (!move.onlyZoom) home.PanCameraTo(move.destination, moveSeconds);
}
}  // namespace

void MoveCamera::DoSpecificAction() {
    t = 0;
    // With zoomAmount 0 only the move counts: durations 1 and 3 give 1, but 3 with any other
    // amount.
    maxTime = zoomAmount == 0 ? moveDuration : std::max(moveDuration, zoomDuration);
    auto* home = MapHome("MoveCamera");
    if (!home) {
        _finished = true;
        return;
    }
    Move(*home, *this, moveDuration, zoomDuration);
}

void MoveCamera::UpdateAction() {
    // Tested before the time is added, so a maxTime of 0 ends on the first update.
    if (t >= maxTime && !_finished) {
        if (auto* home = Home::HomeApi::Get()) home->EnableUserControl();
        _finished = true;
    }
    t += engine::Time::deltaTime;
}

void MoveCamera::Skip() {
    if (auto* home = MapHome("MoveCamera")) {
        Move(*home, *this, 0, 0);
        home->EnableUserControl();
    }
    _finished = true;
}

}  // namespace Tansy::TaskActions
