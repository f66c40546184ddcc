#pragma once
// A story popup given one text, a text key for the narrator.

#include <string>

#include "story/actions/popup/ShowPopup.h"

namespace Tansy::TaskActions {

class ShowStringPopup : public ShowPopup {
public:
    std::string popupContent;

    void DoSpecificAction() override;
    // Follows ShowPopup::IsClosed, which only the narrator and new-area popups set.
    void UpdateAction() override;

    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        ShowPopup::Fields(v);
        v("popupContent", popupContent);
    }
};

}  // namespace Tansy::TaskActions
