/*
 * Keeps the requirement rows in a map keyed by ball type name, which gives one row per type and
 * lays them out in name order. Rows come from the dropdown or from a loaded level, both through
 * Add(label, value), and GetContent turns them back into amounts by type. An ingredient row also
 * gets a checker that compares its amount with the editor's ingredient count. Awake has to run
 * before AddOptionsToDropdown, which offers the names collected there.
 */
#include "tools/level_editor/EnumFieldGenerator.h"

#include "chain/WBall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/debug/NumberText.h"
#include "tools/level_editor/BoundsChecker.h"
#include "tools/level_editor/EditorWidgets.h"
#include "tools/level_editor/LevelEditor.h"

namespace Tansy {

namespace W = DevelopmentHelpers::EditorWidgets;
using DevelopmentHelpers::BoundsChecker;

void EnumFieldGenerator::Awake() {
    BallTypes.clear();
    for (auto& [value, name] : engine::EnumEntries<WBallType>()) BallTypes.emplace_back(name);
}

void EnumFieldGenerator::AddOptionsToDropdown() {
    if (requirements) {
        requirements->AddOptions(BallTypes);
        requirements->RefreshShownValue();
    }
}

void EnumFieldGenerator::Add() {
    // The empty list must be ruled out first: its upper bound below would be -1, and std::clamp is
    // undefined when the upper bound is under the lower one.
    if (!requirements || requirements->options.empty()) return;
    int at = std::clamp(requirements->value(), 0, static_cast<int>(requirements->options.size()) - 1);
    Add(requirements->options[at].text, 0);
    OnSizeChanged.Invoke();
}

bool EnumFieldGenerator::IsNameOfIngredient(const std::string& name) {
    auto type = engine::EnumFromString<WBallType>(name);
    return type && WBall::IsIngredientBall(static_cast<int>(*type));
}

// Refuses a name that already has a row, so a repeated add leaves the existing amount alone, and
// refuses a second ingredient whatever its name.
bool EnumFieldGenerator::CanAdd(const std::string& label) const {
    if (BallAmountByName.count(label)) return false;
    if (!IsNameOfIngredient(label)) return true;
    return GetIngredientField().second == nullptr;
}

// Finds the first ingredient row in name order. Callers test the pointer, which is null when there
// is none.
std::pair<std::string, IntField*> EnumFieldGenerator::GetIngredientField() const {
    for (auto& [name, row] : BallAmountByName)
        if (row && IsNameOfIngredient(name)) return {name, row.Get()};
    return {"", nullptr};
}

// Stacks the rows 24 units apart. Rows that are gone are skipped without advancing y, so a removal
// leaves no gap.
void EnumFieldGenerator::Arrange() {
    float y = 0;
    for (auto& [name, row] : BallAmountByName) {
        if (!row || !row->parentRoot) continue;
        engine::RectTransform::Of(row->parentRoot.Get())->SetAnchoredPosition({0, -y});
        y += 24;
    }
}

void EnumFieldGenerator::Add(const std::string& label, int value) {
    if (!CanAdd(label)) return;
    auto* root = W::Rect(parent.Get(), label, {0, 0}, {300, 22})->gameObject();
    auto* row = root->AddComponent<IntField>();
    row->parentRoot = root;
    row->label = W::Label(root, "Label", label + " (i)", {0, 0}, {150, 22});
    row->inputField = W::Input(root, label, {154, 0}, {70, 22}, engine::InputField::ContentType::IntegerNumber);
    row->inputField->SetTextWithoutNotify(std::to_string(value));
    engine::Ref<EnumFieldGenerator> self(this);
    row->xButton = W::Button(root, "X", "X", {228, 0}, {24, 22}, [self, label] {
        if (!self) return;
        OnSizeChanged.Invoke();
        self->Remove(label);
    }, {0.93f, 0.6f, 0.6f, 1})->gameObject();
    // The row must be in the map before its checker is set up: that step fires onEndEdit, whose
    // listener finds the row through GetIngredientField.
    BallAmountByName[label] = row;
    SetupCheckerForNewIngredientInput(label, row);
    Arrange();
}

void EnumFieldGenerator::Remove(const std::string& label) {
    auto found = BallAmountByName.find(label);
    if (found == BallAmountByName.end()) return;
    if (found->second && found->second->parentRoot) engine::DestroyImmediate(found->second->parentRoot.Get());
    BallAmountByName.erase(found);
    Arrange();
}

void EnumFieldGenerator::SetupCheckerForNewIngredientInput(const std::string& label, IntField* row) {
    if (!IsNameOfIngredient(label) || !row->inputField) return;
    auto* checker = row->inputField->gameObject()->AddComponent<BoundsChecker>();
    engine::Ref<EnumFieldGenerator> self(this);
    row->inputField->onEndEdit.AddListener([self](const std::string&) {
        if (self) self->CheckIngredients();
    });
    (void)checker;
    // Judges the new row at once, so a starting amount of 0 is compared with the ingredient count
    // before anyone edits it.
    row->inputField->onEndEdit.Invoke(row->inputField->text());
}

void EnumFieldGenerator::CheckIngredients() {
    if (auto [name, row] = GetIngredientField(); row) CheckIngredientCount(row);
}

// Without an editor, an input or a whole ingredient count no comparison is made, and the row keeps
// its last verdict.
void EnumFieldGenerator::CheckIngredientCount(IntField* row) {
    auto* editor = DevelopmentHelpers::LevelEditor::Existing();
    if (!editor || !row->inputField) return;
    auto count = editor->GetIngredientCount();
    if (!count) return;  // the rule needs a whole number to compare with
    if (auto* checker = row->inputField->GetComponent<BoundsChecker>()) checker->EqualTo(static_cast<float>(*count));
}

void EnumFieldGenerator::Clear() {
    for (auto& [name, row] : BallAmountByName)
        if (row && row->parentRoot) engine::DestroyImmediate(row->parentRoot.Get());
    BallAmountByName.clear();
    OnSizeChanged.Invoke();
}

WLevel& EnumFieldGenerator::SetFields(WLevel& level) {
    // Old rows have to go first, since Add skips a name that is already present and would keep the
    // previous level's amount.
    Clear();
    for (auto& [type, count] : level.levelRequirements) Add(engine::EnumToString(type), count);
    OnSizeChanged.Invoke();
    return level;
}

bool EnumFieldGenerator::GetContent(std::map<WBallType, int>& out, std::string& why) const {
    // On failure out holds just the rows read before the bad one, so callers should use it only
    // after a true result.
    out.clear();
    for (auto& [name, row] : BallAmountByName) {
        if (!row || !row->inputField) continue;
        const std::string& text = row->inputField->text();
        int amount = 0;
        if (!ParseExactNumber(text, amount)) {
            why = "the requirement " + name + " is not a whole number";
            return false;
        }
        auto type = engine::EnumFromString<WBallType>(name);
        // Amounts of 0 or less and names that are not a ball type are dropped without an error.
        if (amount > 0 && type) out[*type] = amount;
    }
    return true;
}

}  // namespace Tansy
