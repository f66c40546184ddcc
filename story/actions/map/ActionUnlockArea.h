#pragma once
// Unlocks an area of the map and ends when the map reports that area unlocked (its cover faded away, or
// removed at once with instantSkip). A skip removes the cover at once.

#include <cstddef>

#include "engine/core/Event.h"

#include "foundation/records/AreaSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionUnlockArea : public TaskAction {
public:
    AreaManagement::AreaType areaToUnlock = AreaManagement::AreaType::HouseFront;
    bool instantSkip = false;

    void DoSpecificAction() override;
    void Skip() override;
    // The map's report of an unlocked area: the action ends when it is its own.
    void Finish(AreaManagement::AreaType unlockedArea);
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("areaToUnlock", areaToUnlock);
        v("instantSkip", instantSkip);
    }

private:
    engine::Connection unlocked_;
};

}  // namespace Tansy::TaskActions
