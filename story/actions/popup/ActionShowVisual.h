#pragma once
// Shows a story picture over the map. Read from the story files here; played by the story presentation.

#include "story/actions/TaskAction.h"
#include "story/popups/VisualType.h"

namespace Tansy::TaskActions {

class ActionShowVisual : public TaskAction {
public:
    float delay = 1;
    VisualType visualType = VisualType::Intro;
    bool isInstant = false;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("delay", delay);
        v("visualType", visualType);
        v("isInstant", isInstant);
    }
};

}  // namespace Tansy::TaskActions
