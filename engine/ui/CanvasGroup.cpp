/*
 * Searches from the component's own object upwards: the first enabled group that is not
 * interactable forbids use, and one that ignores its parents ends the search.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Component* c) {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
