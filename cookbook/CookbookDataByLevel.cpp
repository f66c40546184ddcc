/*
 * Reads the cookbook's unlock table from a JSON resource and answers look-ups by completed-level
 * count or by recipe. Load hands out rows only when both the parse and the order check succeed;
 * otherwise it logs the reason and returns an empty table, in which the look-ups find nothing.
 * They scan from the first row and report a miss as null or -1, so callers must test for both.
 */
#include "cookbook/CookbookDataByLevel.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tansy::Cookbook {

CookbookDataByLevel CookbookDataByLevel::Load(const std::string& path) {
    CookbookDataByLevel table;
    auto json = engine::Resources::LoadJson(path);
    if (!json) {
        engine::Log::Error("cookbook: the unlock table {} is missing or does not parse; no recipe unlocks by level",
                           path);
        return table;
    }
    engine::ReadContext ctx;
    ctx.source = path;
    if (!engine::FromJson(*json, table, ctx)) {
        engine::Log::Error("cookbook: the unlock table {} is broken ({}); no recipe unlocks by level", path,
                           ctx.AllErrors());
        // Returns a new table, not the one being filled, so rows read before the error cannot get
        // out.
        return {};
    }
    if (auto why = table.OrderProblem(); !why.empty()) {
        // The look-ups rely on the order; a table out of order would unlock the wrong rows.
        engine::Log::Error("cookbook: the unlock table {} {}; no recipe unlocks by level", path, why);
        return {};
    }
    return table;
}

std::string CookbookDataByLevel::OrderProblem() const {
    for (size_t i = 0; i < Data.size(); ++i) {
        if (Data[i].Level < 1) return "has a row at level " + std::to_string(Data[i].Level);
        // Equal levels fail as well: of two rows at level 5, GetDataForLevel would only ever
        // return the first.
        if (i > 0 && Data[i].Level <= Data[i - 1].Level)
            return "is not in ascending order of unique levels (level " + std::to_string(Data[i].Level) +
                   " after " + std::to_string(Data[i - 1].Level) + ")";
    }
    return {};
}

const LevelData* CookbookDataByLevel::GetDataForLevel(int completedLevelCount) const {
    for (const auto& row : Data)
        if (row.Level == completedLevelCount) return &row;
    return nullptr;
}

int CookbookDataByLevel::GetRecipeUnlockLevel(RecipeType recipeType) const {
    for (const auto& row : Data)
        if (row.RecipeType == recipeType) return row.Level;
    return -1;
}

int CookbookDataByLevel::GetNextUnlockMoment(int completedLevelCount) const {
    // Needs the ascending order, as the first match wins: with rows at 3, 8 and 12, a count of 5
    // or 8 gives 8, and 13 gives -1.
    for (const auto& row : Data)
        if (row.Level >= completedLevelCount) return row.Level;
    return -1;
}

float CookbookDataByLevel::GetFill(int /*completedLevelCount*/) const { return 0.f; }

}  // namespace Tansy::Cookbook
