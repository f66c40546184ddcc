#pragma once
// Plays a one-off animated piece over a furniture region of the map: the template named region_item[_more]
// is placed in the region, optionally hides the piece of furniture region_item while its default clip
// plays, and is removed afterwards with the piece shown again. The story mode shows nothing and ends on
// the next frame.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionPlayStoryTtransition : public TaskAction {
public:
    enum class TransitionMode { simpleStoryTransition = 1, storyTransition = 2 };

    int mode = 1;
    std::string transitionPrefab;
    bool switchExistingPrefab = false;

    // Run time: the running wait (if any), the placed copy and the furniture it stands in for.
    engine::RoutineHandle storyCo;
    engine::Ref<engine::GameObject> instantiatedObject;
    engine::Ref<engine::GameObject> existingObject;

    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    // "garden_mailbox_letter" -> "Prefabs/Furniture/Garden/Mailbox/garden_mailbox_letter".
    static std::string GetPath(const std::string& transitionName);
    // The furniture region named by the first part, or null.
    static engine::GameObject* GetParent(const std::string& transitionName);
    // The piece of furniture named by the first two parts, or null (no such slot, or not on the map).
    static engine::GameObject* FindExistingPrefab(const std::string& fName);

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("mode", mode);
        v("transitionPrefab", transitionPrefab);
        v("switchExistingPrefab", switchExistingPrefab);
    }

private:
    void PlaySimpleStoryTransition();
    void PlayStoryTransition();
    // Removes the copy and shows the furniture again.
    void Clear();
};

}  // namespace Tansy::TaskActions
