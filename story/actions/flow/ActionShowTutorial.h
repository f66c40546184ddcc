#pragma once
// Shows the map HUD and starts a tutorial; finishes when the next tutorial ends, or at once when the
// player has watched that tutorial before.

#include "engine/Engine.h"
#include "foundation/records/TutorialName.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionShowTutorial : public TaskAction {
public:
    // Cleared when any tutorial starts and set when any ends.
    static inline bool isFinished = true;
    Tutorials::TutorialName TutName{};

    void DoSpecificAction() override;
    void UpdateAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("TutName", TutName);
    }

    // Follows the tutorial service's starts and ends (called once from the registration list).
    static void ListenToTutorials();

private:
    bool alreadyWatched_ = false;
    static inline engine::Connection started_;
    static inline engine::Connection ended_;
    static inline engine::Connection abandoned_;
};

}  // namespace Tansy::TaskActions
