#include "story/actions/popup/ShowStringPopup.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

std::string ShowStringPopup::Validate(const StoryCatalog& catalog) const {
    if (popupType == Popups::PopupType::PopupNarator) return catalog.CheckTextKey(popupContent);
    return "";
}

}  // namespace Tansy::TaskActions
