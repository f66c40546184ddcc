#pragma once
// Plays a furniture region's story transition. Read from the story files here; played by the story presentation.

#include <string>

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionPlayStoryTtransition : public TaskAction {
public:
    int mode = 1;
    std::string transitionPrefab;
    bool switchExistingPrefab = false;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("mode", mode);
        v("transitionPrefab", transitionPrefab);
        v("switchExistingPrefab", switchExistingPrefab);
    }
};

}  // namespace Tansy::TaskActions
