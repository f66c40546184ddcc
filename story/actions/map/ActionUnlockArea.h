#pragma once
// Unlocks an area of the map. Read from the story files here; played by the story presentation.

#include <cstddef>

#include "foundation/records/AreaSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionUnlockArea : public TaskAction {
public:
    AreaManagement::AreaType areaToUnlock = AreaManagement::AreaType::HouseFront;
    bool instantSkip = false;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("areaToUnlock", areaToUnlock);
        v("instantSkip", instantSkip);
    }
};

}  // namespace Tansy::TaskActions
