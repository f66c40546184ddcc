/*
 * Checks one input field against numeric rules and tracks which fields currently fail. A rule
 * compares the field's value and hands the outcome to Compare, which records the rule's symbol in
 * the checker's own set and colours the field. HandleListOfIncorrectInputs then carries the result
 * into GlobalIncorrectFields and fires OnValueChanged. Awake must run first, as it assigns the
 * identity under which a checker stands in that collection.
 */
#include "tools/level_editor/BoundsChecker.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tools/level_editor/LevelEditor.h"

namespace Tansy::DevelopmentHelpers {
namespace {

bool Approximately(float a, float b) {
    // The tolerance grows with the values: near 100 it is about 0.0001. The comparison is strict,
    // so without the tiny floor 0 would not equal 0.
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

std::string Fill(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}

}  // namespace

bool BoundsChecker::ParseNumber(const std::string& text, float& out) {
    // Text that parses to infinity or NaN is refused too.
    return ParseTyped(text, out) && std::isfinite(out);
}

std::string BoundsChecker::FormatBound(float bound) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 50 appears as "50" in messages.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, bound);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

engine::InputField* BoundsChecker::InputField() const { return inputField.Get(); }

void BoundsChecker::Awake() {
    identity_ = ++nextIdentity_;
    if (!inputField) inputField = GetComponent<engine::InputField>();
    if (!image) image = GetComponent<engine::Image>();
    // The handler captures this, so OnDestroy has to disconnect it.
    loadedConnection_ = LevelEditor::OnLevelLoaded.Connect([this] { localIncorrectInputs.clear(); });
}

// A checker that goes away while it fails (a removed requirement row) takes its verdict with it, or the
// save button would stay off until the next load.
void BoundsChecker::OnDestroy() {
    loadedConnection_.Disconnect();
    if (GlobalIncorrectFields.erase(identity_)) OnValueChanged.Invoke();
}

float BoundsChecker::ReadValue() const {
    float value = 0;
    // A missing field, or text that is no number, reads as 0. Compare fails a missing or empty
    // field whatever the comparison says.
    if (!inputField || !ParseNumber(inputField->text(), value)) return 0;
    return value;
}

void BoundsChecker::RunRules() {
    // Runs over a copy, so a rule may change the list without breaking the loop.
    auto copy = rules;
    for (auto& rule : copy) rule(*this);
}

void BoundsChecker::GreaterThan(float bound) {
    Compare(ReadValue() > bound, ">", "greater than " + FormatBound(bound));
}
void BoundsChecker::GreaterThanOrEqualTo(float bound) {
    float v = ReadValue();
    Compare(v > bound || Approximately(v, bound), ">=", "greater than or equal to " + FormatBound(bound));
}
void BoundsChecker::LessThan(float bound) { Compare(ReadValue() < bound, "<", "less than " + FormatBound(bound)); }
void BoundsChecker::LessThanOrEqualTo(float bound) {
    float v = ReadValue();
    Compare(v < bound || Approximately(v, bound), "<=", "less than or equal to " + FormatBound(bound));
}
void BoundsChecker::EqualTo(float bound) { Compare(ReadValue() == bound, "=", "equal to " + FormatBound(bound)); }

void BoundsChecker::LessThan(engine::InputField* higherStar) {
    float other = 0;
    // If the other field holds no number there is nothing to compare with: the rule is skipped and
    // its earlier verdict stays.
    if (!higherStar || !ParseNumber(higherStar->text(), other)) return;
    Compare(ReadValue() < other, "<*",
            "less than " + higherStar->gameObject()->name + " value (" + higherStar->text() + ")");
}

void BoundsChecker::GreaterThan(engine::InputField* lowerStar) {
    float other = 0;
    if (!lowerStar || !ParseNumber(lowerStar->text(), other)) return;
    Compare(ReadValue() > other, ">*",
            "greater than " + lowerStar->gameObject()->name + " value (" + lowerStar->text() + ")");
}

void BoundsChecker::CheckTimeToCompleteLevel(engine::Dropdown* levelType) {
    // The two branches record different symbols. Without this clear, a failed ">" would remain in
    // the set after the dropdown changes and only "=" is being checked.
    localIncorrectInputs.clear();
    if (levelType && levelType->value() == 1) GreaterThan(0.f);
    else EqualTo(0.f);
}

void BoundsChecker::CheckDragonfly(engine::Dropdown* levelType) {
    localIncorrectInputs.clear();
    if (levelType && levelType->value() == 2) GreaterThan(0.f);
    else EqualTo(0.f);
}

void BoundsChecker::CheckIngredientBehaviorExistance(engine::Dropdown* ingredientBehavior) {
    localIncorrectInputs.clear();
    // Value 0, or no dropdown at all, demands exactly 0 here; any other value demands more than 0.
    if (!ingredientBehavior || ingredientBehavior->value() == 0) EqualTo(0.f);
    else GreaterThan(0.f);
}

void BoundsChecker::Compare(bool condition, const std::string& symbol, const std::string& message) {
    auto* editor = LevelEditor::Existing();
    if (!condition || !inputField || inputField->text().empty()) {
        localIncorrectInputs.insert(symbol);
        if (image) image->color = failedColor;
        if (editor) editor->ConsoleLog(Fill(incorrectMessage, message), false);
    } else {
        localIncorrectInputs.erase(symbol);
        // The passed colour returns only when no symbol is left: a field that failed both ">" and
        // "<" keeps the failed colour until both pass.
        if (localIncorrectInputs.empty() && image) image->color = passedColor;
    }
    HandleListOfIncorrectInputs();
}

void BoundsChecker::HandleListOfIncorrectInputs() {
    if (localIncorrectInputs.empty()) {
        // erase reports whether this checker was failing, so the success message appears once,
        // when the last failing field is put right, and not on every passing check.
        if (GlobalIncorrectFields.erase(identity_) && GlobalIncorrectFields.empty())
            if (auto* editor = LevelEditor::Existing()) editor->ConsoleLog(correctMessage, true);
    } else {
        GlobalIncorrectFields.insert(identity_);
    }
    OnValueChanged.Invoke();
}

}  // namespace Tansy::DevelopmentHelpers
