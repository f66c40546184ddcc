#pragma once
// Closes a story picture. Read from the story files here; played by the story presentation.

#include "story/actions/TaskAction.h"
#include "story/popups/VisualType.h"

namespace Tansy::TaskActions {

class ActionHideVisual : public TaskAction {
public:
    VisualType visualType = VisualType::Intro;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("visualType", visualType);
    }
};

}  // namespace Tansy::TaskActions
