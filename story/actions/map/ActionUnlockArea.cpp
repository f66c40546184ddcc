/*
 * Listens for the map's unlock reports, then asks for the unlock; Finish ends the action when its
 * own area is reported. If the map refuses, the action ends at once.
 */
#include "story/actions/map/ActionUnlockArea.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "story/StoryCatalog.h"
#include "story/actions/map/StoryMap.h"

namespace Tansy::TaskActions {

void ActionUnlockArea::DoSpecificAction() {
    auto* home = MapHome("ActionUnlockArea");
    if (!home) {
        _finished = true;
        return;
    }
    // The connection goes with the action, so a dropped task leaves no listener behind.
    unlocked_ = home->ListenAreaUnlocked([this](AreaManagement::AreaType area) { Finish(area); });
    if (!home->UnlockArea(areaToUnlock, instantSkip)) {
        engine::Log::Warning("Story: the map has no areas; {} is not unlocked", engine::EnumToString(areaToUnlock));
        unlocked_.Disconnect();
        _finished = true;
    }
}

void ActionUnlockArea::Finish(AreaManagement::AreaType unlockedArea) {
    // Reports of other areas are ignored and the listener stays connected.
    if (unlockedArea != areaToUnlock) return;
    unlocked_.Disconnect();
    _finished = true;
}

void ActionUnlockArea::Skip() {
    // Set before the step is run again, so this request asks for the instant unlock. The action
    // then ends without waiting for a report.
    instantSkip = true;
    DoSpecificAction();
    unlocked_.Disconnect();
    _finished = true;
}

std::string ActionUnlockArea::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckArea(areaToUnlock);
}

}  // namespace Tansy::TaskActions
