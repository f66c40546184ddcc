/*
 * Builds an idle walk with spoken lines out of story actions and wraps it so that the map can
 * start, update and cancel it. The calls pass through the wrapper to one sequential list.
 */
#include "story/actions/character/IdleCommentWalk.h"

#include "story/actions/character/MoveCharacter.h"
#include "story/actions/dialogue/SayInGame.h"
#include "story/actions/flow/ActionListSequential.h"

namespace Tansy::TaskActions {

namespace {
// A story action run by a character outside the story.
class IdleAction : public ICharacterIdleAction {
public:
    explicit IdleAction(TaskActionPtr action) : action_(std::move(action)) {}
    void Start() override { action_->DoAction(); }
    void UpdateAction() override {
        // A finished list gets no further updates, even if the map goes on calling.
        if (!action_->IsFinished()) action_->UpdateAction();
    }
    void Cancel() override {
        if (!action_->IsFinished()) action_->Cancel();
    }

private:
    TaskActionPtr action_;
};
}  // namespace

std::shared_ptr<ICharacterIdleAction> IdleActionBuilder::CommentWalk(CharacterType character, engine::Vector2 point,
                                                                     const std::vector<std::string>& lines,
                                                                     float secondsPerLine) {
    std::vector<TaskActionPtr> steps;
    // This constructor sets no starting place, so the character walks from where it stands.
    steps.push_back(std::make_shared<MoveCharacter>(character, point.x, point.y));
    // Two lines give three steps, the walk and two bubbles; with no lines the walk is the sole
    // step.
    for (const auto& line : lines) steps.push_back(std::make_shared<SayInGame>(line, secondsPerLine, character));
    return std::make_shared<IdleAction>(std::make_shared<ActionListSequential>(std::move(steps)));
}

IdleActionBuilder& IdleActionBuilder::Instance() {
    // Built on the first call and shared by all later ones.
    static IdleActionBuilder builder;
    return builder;
}

}  // namespace Tansy::TaskActions
