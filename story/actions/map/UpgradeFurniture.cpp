#include "story/actions/map/UpgradeFurniture.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void UpgradeFurniture::DoSpecificAction() { FinishUnplayed(); }

std::string UpgradeFurniture::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckFurniture(toUpgrade); !why.empty()) return why;
    if (reference != FurnitureType::none) return catalog.CheckFurniture(reference);
    return "";
}

}  // namespace Tansy::TaskActions
