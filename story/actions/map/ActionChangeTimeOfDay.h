#pragma once
// Changes the map's time of day. Read from the story files here; played by the story presentation.

#include "foundation/records/TimeOfDaySave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionChangeTimeOfDay : public TaskAction {
public:
    TimeOfDay targetTimeOfDay = TimeOfDay::Day;
    float transitionDuration = 0;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("targetTimeOfDay", targetTimeOfDay);
        v("transitionDuration", transitionDuration);
    }
};

}  // namespace Tansy::TaskActions
