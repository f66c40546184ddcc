#pragma once
// Shows a story picture over the map with the choice music; the picture stays until an ActionHideVisual
// of the same picture closes it.

#include "story/actions/TaskAction.h"
#include "story/popups/VisualType.h"

namespace Tansy::TaskActions {

class ActionShowVisual : public TaskAction {
public:
    float delay = 1;
    VisualType visualType = VisualType::Intro;
    bool isInstant = false;
    // The last picture popup has been shown.
    static inline bool ShouldFinish = false;
    bool hasStaredCo = false;
    bool isTaskRunning = false;

    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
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
