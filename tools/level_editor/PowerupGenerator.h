#pragma once
// The four power-up rows of the level editor: earliest second, latest second and duration of each.

#include <map>
#include <string>
#include <vector>

#include "chain/WLevel.h"
#include "engine/core/GameObject.h"

namespace engine {
class InputField;
}

namespace Tansy {

class PowerupGenerator : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    static constexpr int inputsPerRow = 3;

    engine::Ref<engine::GameObject> parent;
    std::vector<std::vector<engine::Ref<engine::InputField>>> powerupFields;
    std::vector<std::string> PossiblePowerups{"reverse", "stop", "slow", "plus5"};

    void Generate();
    // Empties every row, then fills the rows the level names: no value of the level shown before stays.
    WLevel& SetFields(WLevel& level);
    // The rows as the level's power-ups; a row left blank is not written. False (and the row's name in
    // why) when a number does not parse.
    bool GetPowerups(std::map<std::string, std::vector<float>>& out, std::string& why) const;
};

}  // namespace Tansy
