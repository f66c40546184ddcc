#pragma once
// The start-up scene's persistent objects (the cookbook's controller among them) over the services
// fixture, with a clean cookbook record, a wall clock set by the test and helpers that put recipes into
// the record the way the game does.

#include <initializer_list>
#include <utility>

#include "cookbook/CookbookController.h"
#include "foundation/records/CookbookUserSave.h"
#include "tests/services/ServicesFixture.h"

namespace tansy::test {

class CookbookFixture : public ServicesFixture {
protected:
    using IngredientType = Tansy::Cookbook::IngredientType;
    using RecipeType = Tansy::Cookbook::RecipeType;
    using CollectionType = Tansy::Cookbook::CollectionType;
    using Recipe = Tansy::Cookbook::Recipe;

    static constexpr int64_t kStart = 1798545600000;  // 2026-12-29 12:00 UTC

    void SetUp() override;
    void TearDown() override;

    CookbookController& Cookbook() { return *CookbookController::Instance(); }
    CookbookUserSave& Save() { return CookbookUserSave::Instance(); }
    // An active recipe made in place (outside any asset): the ingredients it needs and holds.
    Recipe& AddActive(RecipeType type, std::initializer_list<std::pair<IngredientType, int>> needs,
                      std::initializer_list<std::pair<IngredientType, int>> holds = {}, int cookDuration = 600);
    static void WatchCookbookTutorials();
    // The queued popups, head first.
    static std::vector<Tansy::Popups::PopupType> QueuedPopups();
};

}  // namespace tansy::test
