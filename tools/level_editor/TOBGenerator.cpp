/*
 * Maps a level's ball colours to toggles and back, with colour value v at index v - 1. Generate
 * must run first, since the other methods index the toggles it makes. SetFields also remembers the
 * loaded list, which SelectedTypes merges with the current ticks.
 */
#include "tools/level_editor/TOBGenerator.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tools/level_editor/EditorWidgets.h"

namespace Tansy {
namespace {

// Guards each value - 1 index into TOBToggles.
bool IsColour(int value) { return value >= 1 && value <= TOBGenerator::numberOfTypes; }

}  // namespace

void TOBGenerator::Generate() {
    TOBToggles.clear();
    for (int i = 0; i < numberOfTypes; ++i) {
        std::string name = engine::EnumToString(static_cast<WBallType>(i + 1));
        auto* toggle = DevelopmentHelpers::EditorWidgets::Toggle(
            parent.Get(), name, name, {static_cast<float>(i % 3) * 95.f, static_cast<float>(i / 3) * 24.f}, {92, 22});
        TOBToggles.emplace_back(toggle);
    }
}

WLevel& TOBGenerator::SetFields(WLevel& level) {
    for (auto& t : TOBToggles)
        if (t) t->SetIsOnWithoutNotify(false);
    loaded_ = level.typeOfballs;
    for (WBallType type : level.typeOfballs) {
        int t = static_cast<int>(type);
        if (IsColour(t) && TOBToggles[t - 1]) TOBToggles[t - 1]->SetIsOnWithoutNotify(true);
    }
    return level;
}

int TOBGenerator::GetSelectedTypesCount() const {
    // Counts ticks only, so it can be lower than the size of SelectedTypes, which also keeps
    // unknown entries.
    return static_cast<int>(std::count_if(TOBToggles.begin(), TOBToggles.end(), [](auto& t) { return t && t->isOn(); }));
}

std::vector<WBallType> TOBGenerator::SelectedTypes() const {
    auto ticked = [&](int value) { return IsColour(value) && TOBToggles[value - 1] && TOBToggles[value - 1]->isOn(); };
    std::vector<WBallType> out;
    // With 3, 9, 1 loaded, 3 then unticked and 5 ticked, this loop gives 9, 1 and the next appends
    // 5. Repeated entries are dropped.
    for (WBallType type : loaded_) {
        int t = static_cast<int>(type);
        if ((!IsColour(t) || ticked(t)) && std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    }
    for (int value = 1; value <= numberOfTypes; ++value) {
        auto type = static_cast<WBallType>(value);
        if (ticked(value) && std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    }
    return out;
}

}  // namespace Tansy
