#pragma once
// A story popup given one text, a text key for the narrator.

#include <string>

#include "story/actions/popup/ShowPopup.h"

namespace Tansy::TaskActions {

class ShowStringPopup : public ShowPopup {
public:
    std::string popupContent;

    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        ShowPopup::Fields(v);
        v("popupContent", popupContent);
    }
};

}  // namespace Tansy::TaskActions
