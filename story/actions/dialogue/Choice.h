#pragma once
// One answer of a question and the branch it plays.

#include <string>

#include "story/actions/flow/ActionListSequential.h"

namespace Tansy::TaskActions {

class Choice : public ActionListSequential {
public:
    std::string choiceText;

    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        ActionListSequential::Fields(v);
        v("choiceText", choiceText);
    }
};

}  // namespace Tansy::TaskActions
