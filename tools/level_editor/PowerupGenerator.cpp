/*
 * Shows a level's power-up timings as rows of text fields and reads them back. Generate builds one
 * row per name in PossiblePowerups, and row i of powerupFields belongs to name i, which SetFields
 * and GetPowerups rely on. Generate therefore has to run before either can do anything.
 */
#include "tools/level_editor/PowerupGenerator.h"

#include "engine/ui/InputField.h"
#include "tools/level_editor/BoundsChecker.h"
#include "tools/level_editor/EditorWidgets.h"
#include "tools/level_editor/LevelEditor.h"

namespace Tansy {

namespace W = DevelopmentHelpers::EditorWidgets;

void PowerupGenerator::Generate() {
    powerupFields.clear();
    for (size_t i = 0; i < PossiblePowerups.size(); ++i) {
        // Rows are 24 apart and fields 62: for "slow" (i = 2) the last field (j = 2) sits at x =
        // 84 + 124 = 208, y = 48.
        float y = static_cast<float>(i) * 24.f;
        W::Label(parent.Get(), PossiblePowerups[i], PossiblePowerups[i] + " (f)", {0, y}, {80, 22});
        std::vector<engine::Ref<engine::InputField>> inputs;
        for (int j = 0; j < inputsPerRow; ++j)
            inputs.emplace_back(W::Input(parent.Get(), PossiblePowerups[i] + "_" + std::to_string(j),
                                         {84.f + static_cast<float>(j) * 62.f, y}, {58, 22},
                                         engine::InputField::ContentType::DecimalNumber));
        powerupFields.push_back(std::move(inputs));
    }
}

WLevel& PowerupGenerator::SetFields(WLevel& level) {
    for (auto& row : powerupFields)
        for (auto& input : row)
            if (input) input->SetTextWithoutNotify("");
    for (size_t i = 0; i < PossiblePowerups.size() && i < powerupFields.size(); ++i) {
        auto found = level.powerUpArray.find(PossiblePowerups[i]);
        if (found == level.powerUpArray.end()) continue;
        // Values beyond the row's fields are not shown; a shorter list leaves the remaining fields
        // empty.
        for (size_t j = 0; j < found->second.size() && j < powerupFields[i].size(); ++j)
            if (powerupFields[i][j]) powerupFields[i][j]->SetTextWithoutNotify(DevelopmentHelpers::LevelEditor::FormatFloat(found->second[j]));
    }
    return level;
}

bool PowerupGenerator::GetPowerups(std::map<std::string, std::vector<float>>& out, std::string& why) const {
    out.clear();
    for (size_t i = 0; i < PossiblePowerups.size() && i < powerupFields.size(); ++i) {
        bool blank = true;
        // A null field counts as empty here, but fails the row below once another field holds
        // text.
        for (auto& input : powerupFields[i]) blank = blank && (!input || input->text().empty());
        if (blank) continue;
        std::vector<float> values;
        for (auto& input : powerupFields[i]) {
            float v = 0;
            if (!input || !DevelopmentHelpers::BoundsChecker::ParseNumber(input->text(), v)) {
                // Rows before this one are already in out, so the caller should use out only after
                // true.
                why = "power-up " + PossiblePowerups[i] + " needs three numbers";
                return false;
            }
            values.push_back(v);
        }
        out[PossiblePowerups[i]] = std::move(values);
    }
    return true;
}

}  // namespace Tansy
