#pragma once
// The collect requirements of the level editor: one row per ball type the designer adds, each with its
// amount and a remove button; at most one row of an ingredient ball, whose amount must equal the level's
// ingredient count.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chain/WLevel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace Tansy {

class IntField : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<engine::GameObject> parentRoot;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> xButton;
};

class EnumFieldGenerator : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    using GeneratorEventManager = engine::Event<>;
    static inline GeneratorEventManager OnSizeChanged;

    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::Dropdown> requirements;
    std::map<std::string, engine::Ref<IntField>> BallAmountByName;
    std::vector<std::string> BallTypes;

    void Awake() override;
    void AddOptionsToDropdown();
    void Add();
    void Add(const std::string& label, int value);
    bool CanAdd(const std::string& label) const;
    static bool IsNameOfIngredient(const std::string& name);
    std::pair<std::string, IntField*> GetIngredientField() const;
    void CheckIngredients();
    void CheckIngredientCount(IntField* row);
    void Remove(const std::string& label);
    void Clear();
    WLevel& SetFields(WLevel& level);
    // The rows with an amount above 0; false (the row's name in why) when an amount is not a whole number.
    bool GetContent(std::map<WBallType, int>& out, std::string& why) const;

private:
    void SetupCheckerForNewIngredientInput(const std::string& label, IntField* row);
    void Arrange();
};

}  // namespace Tansy
