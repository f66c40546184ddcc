#pragma once
// A value check on one input of the level editor's form: rules test the input's number against bounds,
// colour the input green or red, write to the editor's console and take part in one verdict shared by all
// checkers. While any input fails, the editor's save button is off.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/debug/NumberText.h"

namespace engine {
class Dropdown;
class Image;
class InputField;
}  // namespace engine

namespace Tansy::DevelopmentHelpers {

class BoundsChecker : public engine::Component {
public:
    using BoundsEventHandler = engine::Event<>;
    // Raised after every check.
    static inline BoundsEventHandler OnValueChanged;

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Image> image;
    engine::Color passedColor = engine::Color::FromRGBA8(112, 255, 112, 255);
    engine::Color failedColor = engine::Color::FromRGBA8(255, 112, 112, 255);
    std::string incorrectMessage = "Incorrect value! The value must be {0}!";
    std::string correctMessage = "All values correct! Good job :)";
    // The rules that run when the input's edit ends (bound by the editor's form).
    std::vector<std::function<void(BoundsChecker&)>> rules;

    engine::InputField* InputField() const;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void GreaterThan(float bound);
    void GreaterThanOrEqualTo(float bound);
    void LessThan(float bound);
    void LessThanOrEqualTo(float bound);
    void EqualTo(float bound);
    // Against another input's number; each direction keeps its own entry.
    void LessThan(engine::InputField* higherStar);
    void GreaterThan(engine::InputField* lowerStar);

    void CheckTimeToCompleteLevel(engine::Dropdown* levelType);
    void CheckDragonfly(engine::Dropdown* levelType);
    void CheckIngredientBehaviorExistance(engine::Dropdown* ingredientBehavior);

    // Runs every bound rule.
    void RunRules();
    void Compare(bool condition, const std::string& symbol, const std::string& message);
    void HandleListOfIncorrectInputs();
    // The input's number: decimals are read as written; 0 when the text is not a number.
    float ReadValue() const;
    const std::set<std::string>& LocalIncorrectInputs() const { return localIncorrectInputs; }
    int Identity() const { return identity_; }

    static bool GetIsAnyFieldIncorrect() { return !GlobalIncorrectFields.empty(); }
    static void ClearGlobalIncorrects() { GlobalIncorrectFields.clear(); }
    static inline std::set<int> GlobalIncorrectFields;
    // "2.5" for 2.5, "0" for 0.
    static std::string FormatBound(float bound);
    // The whole text as a number; false for anything else (blank, "2x", "").
    static bool ParseNumber(const std::string& text, float& out);
    // The whole text of a field as a number of type T: blanks around it and a leading '+' are allowed.
    template <class T>
    static bool ParseTyped(const std::string& text, T& out) {
        size_t b = text.find_first_not_of(" \t");
        size_t e = text.find_last_not_of(" \t");
        if (b == std::string::npos) return false;
        std::string_view number(text.data() + b, e + 1 - b);
        if (number.front() == '+') number.remove_prefix(1);
        return ParseExactNumber(number, out);
    }

private:
    std::set<std::string> localIncorrectInputs;
    int identity_ = 0;
    engine::Connection loadedConnection_;
    static inline int nextIdentity_ = 0;
};

}  // namespace Tansy::DevelopmentHelpers
