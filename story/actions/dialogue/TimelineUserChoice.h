#pragma once
// Asks the player a question; each answer is a Choice that plays its branch.

#include <memory>
#include <string>
#include <vector>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class TimelineUserChoice : public TaskAction {
public:
    std::string choiceQuestion;
    CharacterType askerOfTheQuestion = CharacterType::Zado;
    std::vector<TaskActionPtr> choices;
    int choiceNumber = -1;

    void DoSpecificAction() override;
    void UpdateAction() override;
    // The answer the popup reports once the picked answer has reached the bubble column.
    void SetChoice(int choice);
    std::string Validate(const StoryCatalog& catalog) const override;
    void ForEachChild(const std::function<void(TaskActionPtr&)>& visit) override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("choiceQuestion", choiceQuestion);
        v("askerOfTheQuestion", askerOfTheQuestion);
        v("choices", choices);
        v("choiceNumber", choiceNumber);
    }

private:
    // Goes with the action, so an answer reported after its tree was dropped reaches nothing.
    std::shared_ptr<TimelineUserChoice*> alive_ = std::make_shared<TimelineUserChoice*>(this);
};

}  // namespace Tansy::TaskActions
