/*
 * Starts a cookbook test at a fixed time with the persistent objects built, and gives it shortcuts
 * into the shared records. The helpers write to those records directly, so a test can begin in the
 * middle of the game's progress without playing up to it. SetUp has to run first, since it builds
 * the controller the tests call.
 */
#include "tests/cookbook/CookbookFixture.h"

#include "foundation/scenes/LevelEditorMode.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/TutorialSave.h"

namespace tansy::test {

void CookbookFixture::SetUp() {
    ServicesFixture::SetUp();
    SetNow(kStart);
    BuildPersistentObjects();
    ASSERT_NE(CookbookController::Instance(), nullptr);
}

void CookbookFixture::TearDown() {
    // The flag is static and outlives the test, so it is cleared for the next one.
    Tansy::LevelEditorMode::active = false;
    ServicesFixture::TearDown();
}

CookbookFixture::Recipe& CookbookFixture::AddActive(RecipeType type,
                                                    std::initializer_list<std::pair<IngredientType, int>> needs,
                                                    std::initializer_list<std::pair<IngredientType, int>> holds,
                                                    int cookDuration) {
    Recipe recipe;
    recipe.recipeType = type;
    recipe.name = engine::EnumToString(type);
    recipe.cookDuration = cookDuration;
    for (auto [ingredient, amount] : needs) recipe.ingredients.emplace_back(ingredient, "", amount);
    // An ingredient listed twice keeps its last amount here, while the needs above get one entry
    // per pair.
    for (auto [ingredient, amount] : holds) recipe.collectedIngredient[ingredient] = amount;
    Save().activeRecipes.push_back(recipe);
    // Refers to the stored element, not the local copy; adding another recipe may invalidate it.
    return Save().activeRecipes.back();
}

void CookbookFixture::WatchCookbookTutorials() {
    auto& tutorials = Tansy::Tutorials::TutorialSave::Instance();
    tutorials.TutorialsWatched.Add(Tansy::Tutorials::TutorialName::Cookbook0);
    tutorials.TutorialsWatched.Add(Tansy::Tutorials::TutorialName::Cookbook1);
}

std::vector<Tansy::Popups::PopupType> CookbookFixture::QueuedPopups() {
    std::vector<Tansy::Popups::PopupType> types;
    // Other kinds of queue items are left out, so an index here can differ from the queue's.
    for (const auto& item : Tansy::QueuerSystem::Queuer::Queue().buffer)
        if (auto popup = std::dynamic_pointer_cast<Tansy::QueuerSystem::QueuedPopup>(item.value))
            types.push_back(popup->type);
    return types;
}

}  // namespace tansy::test
