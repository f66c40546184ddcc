#pragma once
// Moves a furniture piece to its next version through the upgrade popup. Read from the story files here; played by the story presentation.

#include <map>

#include "foundation/records/FurnitureType.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class UpgradeFurniture : public TaskAction {
public:
    bool focusElement = false;
    float ZoomAmount = 0.8f;
    bool autoSelectFirstOptionInPopup = false;
    FurnitureType toUpgrade = FurnitureType::none;
    FurnitureType reference = FurnitureType::none;
    std::map<int, int> relationships;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("focusElement", focusElement);
        v("ZoomAmount", ZoomAmount);
        v("autoSelectFirstOptionInPopup", autoSelectFirstOptionInPopup);
        v("toUpgrade", toUpgrade);
        v("reference", reference);
        v("relationships", relationships);
    }
};

}  // namespace Tansy::TaskActions
