#pragma once
// Changes the map's time of day and ends with the blend; a skip ends it at once while the blend goes on.

#include "foundation/records/TimeOfDaySave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionChangeTimeOfDay : public TaskAction {
public:
    TimeOfDay targetTimeOfDay = TimeOfDay::Day;
    float transitionDuration = 0;

    void DoSpecificAction() override;
    void UpdateAction() override;
    // Starts the blend; false outside the map.
    bool ChangeTime();
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("targetTimeOfDay", targetTimeOfDay);
        v("transitionDuration", transitionDuration);
    }
};

}  // namespace Tansy::TaskActions
