#pragma once
// A character says a line on the map after a wait, while the story goes on. Read from the story files here; played by the story presentation.

#include <string>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class SayLaterInGame : public TaskAction {
public:
    std::string toSay;
    float delay = 0;
    float actionTime = 0;
    CharacterType character = CharacterType::Zado;
    int orientationBeforeAction = 0;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("toSay", toSay);
        v("delay", delay);
        v("actionTime", actionTime);
        v("character", character);
        v("orientationBeforeAction", orientationBeforeAction);
    }
};

}  // namespace Tansy::TaskActions
