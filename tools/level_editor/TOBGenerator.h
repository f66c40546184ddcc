#pragma once
// The six colour toggles of the level editor: which ball colours a level's feed uses.

#include <vector>

#include "chain/WLevel.h"
#include "engine/core/GameObject.h"

namespace engine {
class Toggle;
}

namespace Tansy {

class TOBGenerator : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    static constexpr int numberOfTypes = 6;

    engine::Ref<engine::GameObject> parent;
    std::vector<engine::Ref<engine::Toggle>> TOBToggles;

    void Generate();
    // Ticks the level's colours; values outside the six colours are kept for the save but show nothing.
    WLevel& SetFields(WLevel& level);
    int GetSelectedTypesCount() const;
    // The ticked colours. The loaded list keeps its order (its first colour is the feed's fallback) and its
    // unknown entries; colours ticked since are added in ascending order.
    std::vector<WBallType> SelectedTypes() const;

private:
    std::vector<WBallType> loaded_;
};

}  // namespace Tansy
