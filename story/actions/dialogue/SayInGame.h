#pragma once
// A character says a line in a bubble on the map. Read from the story files here; played by the story presentation.

#include <string>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class SayInGame : public TaskAction {
public:
    std::string toSay;
    float actionTime = 0;
    float delay = 0;
    CharacterType character = CharacterType::Zado;
    int orientationBeforeAction = 0;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("toSay", toSay);
        v("actionTime", actionTime);
        v("delay", delay);
        v("character", character);
        v("orientationBeforeAction", orientationBeforeAction);
    }
};

}  // namespace Tansy::TaskActions
