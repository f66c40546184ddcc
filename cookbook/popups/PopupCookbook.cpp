/*
 * Builds the book from the save in OnInitialized, then lets presses, timed routines and popup
 * callbacks change the save and redraw the parts they touch. A recipe goes from its row through
 * BakeRecipe and IngredientsToOven into the oven, HandleCookCountdown or a paid speed-up turns the
 * oven button to Collect, and Collect starts the flight to the collection page. Outside the
 * tutorial the reward popups follow in a chain: the cake's rewards, then a finished collection's
 * own reward, then the next shop step. Callbacks can come after the popup has gone, so they hold a
 * Ref to it and test it first.
 */
#include "cookbook/popups/PopupCookbook.h"

#include <algorithm>

#include "cookbook/CookbookAnalytics.h"
#include "cookbook/CookbookController.h"
#include "cookbook/popups/CookbookPageParts.h"
#include "cookbook/popups/CookbookTutorial.h"
#include "cookbook/popups/PopupConfirmation.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/rewards/RewardManager.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/tutorials/ClickTutorialComponent.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/widgets/AnimationBridges.h"

namespace Tansy::Popups {

using Cookbook::ActiveRecipeObject;
using Cookbook::CollectionType;
using Cookbook::PendingStatus;
using Cookbook::Recipe;
using Cookbook::RecipeCollection;
using Tutorials::TutorialName;
using Tutorials::TutorialSave;

namespace {

CookbookUserSave& Save() { return CookbookUserSave::Instance(); }
CookbookController* Controller() { return CookbookController::Instance(); }
bool CookbookTutorialsWatched() { return TutorialSave::Instance().AllCookbookTutorialsWatched(); }

}  // namespace

// ---- building ----

void PopupCookbook::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    auto& save = Save();
    // Hidden up to 4 completed levels, shown from 5 on.
    if (closeButton) closeButton->SetActive(PlayerStatsData::Instance().GetCompletedLevelsCount() > 4);
    // This row and the slot below are templates for MakeRow and LoadCollection, so they are hidden
    // and not destroyed.
    if (emptyRecipeObject) emptyRecipeObject->gameObject()->SetActive(false);
    if (collectionRecipeObject) collectionRecipeObject->gameObject()->SetActive(false);
    if (newCakeOverlay) newCakeOverlay->SetActive(false);
    if (blockerImage) blockerImage->SetActive(false);
    for (auto* tut : {cookbookTut0.Get(), cookbookTut1.Get()})
        if (tut) {
            tut->cookbookPopup = this;
            tut->LoadSteps();
            tut->ForceHideShade();
        }

    if (!save.activeCollections.empty()) LoadCollectionPage(save.activeCollections.front().Type);
    // LoadCollectionPage sets the arrows too, but it isn't reached without an active collection;
    // both arrows must then be off.
    SetArrows();

    // The rows have to exist before ShowPage below, which opens the details of the first one.
    for (const auto& recipe : save.activeRecipes)
        if (auto row = MakeRow(recipe, false)) currentlyInstatiatedRecipes.push_back(row);

    if (!save.cookingRecipe) {
        SetupBakingButton(BakingButtonState::Dead);
    } else {
        // Baking may have ended while the book was closed; then no countdown is needed and the
        // button offers Collect straight away.
        if (Controller() && Controller()->IsCookingFinished()) SetupBakingButton(BakingButtonState::Collect);
        else StartOvenCountdown();
        if (auto row = MakeRow(*save.cookingRecipe, true)) {
            // The oven's recipe goes first both on screen and in the list. ShowPage and
            // FirstRowRecipeComplete count on that order.
            row->transform()->SetAsFirstSibling();
            currentlyInstatiatedRecipes.insert(currentlyInstatiatedRecipes.begin(), row);
        }
    }

    // The tutorial itself starts only in OnShow; input is locked from here so that HUD presses
    // can't get in before it.
    if (ShouldStartFirstCookbookTutorial() || ShouldStartSecondCookbookTutorial()) SetInputAll(false);
    ShowPage(GetPageToShow());

    // A full slider means the day's stars are in: the play button stays reachable above the book. Its
    // bar then stays on screen (the map hides the bars this popup asks for right after it is built);
    // the bar's other buttons stay under the fader.
    if (TaskTabletSave::Instance().IsSliderFull()) {
        if (auto* hud = MapHudLink::Get(); hud && hud->PlayButtonVisibility()) {
            hud->PlayButtonVisibility()->Show();
            playButtonShowing = true;
            hidesBottomHUD = false;
        }
    }

    // ShowPage has already cleared the flag of the page it opened, so that page gets no mark even
    // when the save had one.
    bool marks = CookbookTutorialsWatched();
    if (newRecipeAvailableNotif) newRecipeAvailableNotif->SetActive(marks && save.newRecipeAvailable);
    if (newCollectionAvailableNotif) newCollectionAvailableNotif->SetActive(marks && save.newCollectionAvailable);
    if (newOrderAvailableNotif) newOrderAvailableNotif->SetActive(marks && save.newOrderAvailable);
    HandleShopWindow();
}

void PopupCookbook::OnShow(const PopupParams& param) {
    Popup::OnShow(param);
    HandleTutorials();
    // Gives a collection reward that was still pending when the book was last closed. In this
    // class the only other call comes after a cake's reward popup.
    CheckPendingActions();
}

void PopupCookbook::ActionAfterClose() {
    // Also lifts a lock left by a tutorial, or by a cake flight that closing cut short.
    SetInputAll(true);
    if (!playButtonShowing) return;
    playButtonShowing = false;
    if (auto* hud = MapHudLink::Get(); hud && hud->PlayButtonVisibility()) hud->PlayButtonVisibility()->Hide();
}

void PopupCookbook::OnDestroy() {
    if (auto* tutorials = Tutorials::TutorialManager::InstanceIfPresent(); tutorials && inTutorialMode)
        tutorials->HideTTB();
}

void PopupCookbook::SetInputAll(bool on) {
    if (auto* input = HUDInputController::Instance()) input->ToggleInput(HUDInputController::InputZone::All, on);
}

engine::Ref<ActiveRecipeObject> PopupCookbook::MakeRow(const Recipe& recipe, bool inOven) {
    if (!emptyRecipeObject || !recipesParent) return {};
    auto* go = engine::Instantiate(emptyRecipeObject->gameObject(), recipesParent.Get());
    go->SetActive(true);
    auto* row = go->GetComponent<ActiveRecipeObject>();
    row->SetupRecipe(*this, recipe, inOven);
    return engine::Ref<ActiveRecipeObject>(row);
}

// ---- pages ----

int PopupCookbook::GetPageToShow() {
    // Loads the collection that owes something as a side effect, so the player lands on it and not
    // on the one OnInitialized picked. The first such collection in save order wins.
    for (const auto& collection : Save().activeCollections)
        if (collection.PendingAction == PendingStatus::GiveRecipe || collection.PendingAction == PendingStatus::GiveReward) {
            LoadCollectionPage(collection.Type);
            return collectionsPageIndex;
        }
    return activesPageIndex;
}

void PopupCookbook::ShowPage(int index) {
    // activePage starts at 0, which is no page, so the first call from OnInitialized gets through.
    if (index == activePage) return;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Indices count from 1 and the vector from 0: index 2 turns on pages[1] and turns the
        // others off.
        bool on = static_cast<int>(i) == index - 1;
        if (auto* page = pages[i].Get()) {
            page->alpha = on ? 1.f : 0.f;
            page->interactable = on;
            page->blocksRaycasts = on;
            page->gameObject()->SetActive(on);
        }
        if (i < ribbons.size() && ribbons[i]) ribbons[i]->color = on ? engine::Color{1, 1, 1, 1} : engine::Color{0.75f, 0.7f, 0.65f, 1};
    }
    activePage = index;

    auto& save = Save();
    engine::GameObject* mark = nullptr;
    // Opening a page counts as having seen its news. The flag is cleared and saved below, so the
    // mark doesn't come back the next time the book opens.
    if (index == ordersPageIndex) save.newOrderAvailable = false, mark = newOrderAvailableNotif.Get();
    if (index == collectionsPageIndex) save.newCollectionAvailable = false, mark = newCollectionAvailableNotif.Get();
    if (index == activesPageIndex) save.newRecipeAvailable = false, mark = newRecipeAvailableNotif.Get();
    if (mark) mark->SetActive(false);
    save.Save(true);
    if (Controller()) Controller()->UpdateHUDNotif();

    if (index == activesPageIndex) {
        // An empty list has no first row to press: the details side keeps its idle picture.
        if (!currentlyInstatiatedRecipes.empty() && currentlyInstatiatedRecipes.front())
            ShowRecipeDetailsPage(*currentlyInstatiatedRecipes.front());
        else if (idleRepiceImage) idleRepiceImage->SetActive(true);
    }
    // Without an active collection OnInitialized loads none, so the first completed one is shown.
    // Each return to this page goes back to that one as well.
    if (index == collectionsPageIndex && save.activeCollections.empty() && !save.completedCollections.empty())
        LoadCollectionPage(save.completedCollections.front());
}

// ---- recipes and the oven ----

void PopupCookbook::ShowRecipeDetailsPage(ActiveRecipeObject& row) {
    // Outlines are cleared on all rows first, so that only the chosen row is marked.
    for (auto& r : currentlyInstatiatedRecipes)
        if (r) r->SetOutline(false);
    if (recipeDetails) recipeDetails->ShowRecipeDetailsPage(row.RecipeData, row.inOven);
    if (idleRepiceImage) idleRepiceImage->SetActive(false);
    row.SetOutline(true);
}

void PopupCookbook::BakeRecipe(ActiveRecipeObject& row) {
    // A press selects the row in any case. It bakes only with an empty oven, no ingredients in
    // flight and a row that isn't in the oven already.
    ShowRecipeDetailsPage(row);
    if (Save().cookingRecipe || ingredientsFlying_ || row.inOven) return;
    // From the press on, no bake button is usable: a second tap while the ingredients fly would send a
    // second recipe after the first.
    ingredientsFlying_ = true;
    for (auto& r : currentlyInstatiatedRecipes)
        if (r) r->SetBakeUsable(false);
    if (page12Group) page12Group->interactable = false;
    row.RecipeToOven();
    StartRoutine(IngredientsToOven(engine::Ref<ActiveRecipeObject>(&row)));
}

engine::Routine PopupCookbook::IngredientsToOven(engine::Ref<ActiveRecipeObject> row) {
    co_await engine::Wait::Seconds(0.3f);
    std::vector<engine::Ref<CookBookIngredientObject>> flying;
    // Copied, because the details page may rebuild its own list during the waits below. With 4
    // ingredients the flight takes 0.3 + 4 times 0.2 = 1.1 seconds.
    if (recipeDetails) flying = recipeDetails->instantiatedIngreedients;
    for (auto& ingredient : flying) {
        if (ingredient) ingredient->gameObject()->SetActive(false);  // into the oven
        co_await engine::Wait::Seconds(0.2f);
    }
    // Released before the row is tested, so that a row destroyed during the flight can't leave the
    // flag set and the page locked.
    ingredientsFlying_ = false;
    if (page12Group) page12Group->interactable = true;
    if (!row) co_return;
    if (Controller() && Controller()->StartCookingRecipe(row->RecipeData.recipeType)) {
        // The save's copy replaces the row's own, so the row and the details page show the recipe
        // as it is stored while baking.
        if (Save().cookingRecipe) row->RecipeData = *Save().cookingRecipe;
        if (recipeDetails) recipeDetails->ShowRecipeDetailsPage(row->RecipeData, true);
        StartOvenCountdown();
    }
    // Reached also when the controller doesn't start the recipe, so the buttons come back for
    // another try.
    for (auto& r : currentlyInstatiatedRecipes)
        if (r) r->SetBakeUsable(true);
}

void PopupCookbook::StartOvenCountdown() {
    // A second countdown would write the same texts and overwrite the handle of the first, which
    // SpeedUpCooking needs to stop it.
    if (engine::Routines::IsRunning(cookCountdownCo)) return;
    cookCountdownCo = StartRoutine(HandleCookCountdown());
}

void PopupCookbook::ShowTime(int seconds) {
    if (bakingTimeText) bakingTimeText->text = PopupConfirmation::FormatTime(seconds);
    if (speedUpCostText && Save().cookingRecipe)
        speedUpCostText->text = std::to_string(Cookbook::ActiveRecipeManager::SpeedUpCost(*Save().cookingRecipe));
}

engine::Routine PopupCookbook::HandleCookCountdown() {
    SetupBakingButton(BakingButtonState::SpeedUp);
    ovenFrames_ = StartRoutine(OvenFrames());
    if (inTutorialMode && blockerImage) blockerImage->SetActive(true);
    // The end is fixed once and the time left is read from the clock, so late wake-ups don't
    // stretch the countdown: with 90 seconds to go, a wait of 1.2 seconds leaves 88.8, shown as
    // 01:29.
    UnixDateTime end = UnixDateTime::Now().AddSeconds(Controller() ? Controller()->RemainingCookingTimeInSeconds() : 0);
    ShowTime(static_cast<int>(std::round((end - UnixDateTime::Now()).TotalSeconds())));
    while (UnixDateTime::Now() < end && Save().cookingRecipe && !Save().cookingRecipe->IsCookingFinished()) {
        co_await engine::Wait::Seconds(1.f);
        int remaining = static_cast<int>(std::round((end - UnixDateTime::Now()).TotalSeconds()));
        ShowTime(remaining);
        if (inTutorialMode && remaining == 1)
            if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->HideTTB();
    }
    // The frames have to stop before the button is set, or the next one would paint over the
    // picture of the finished oven.
    StopRoutine(ovenFrames_);
    SetupBakingButton(BakingButtonState::Collect);
    if (inTutorialMode) {
        if (blockerImage) blockerImage->SetActive(false);
        if (speedUpButton) Tutorials::ClickTutorialComponent::Attach(speedUpButton->gameObject(), TutorialName::CollectRecipe, 0, 0, true);
        if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->StartTutorial(TutorialName::CollectRecipe);
    }
    cookCountdownCo = {};
}

engine::Routine PopupCookbook::OvenFrames() {
    // Six pictures a second, starting over after the last: 3 pictures run 0, 1, 2, 0. An empty
    // list ends the routine at once.
    for (size_t frame = 0; !ovenBaking.empty(); frame = (frame + 1) % ovenBaking.size()) {
        if (ovenImage) ovenImage->sprite = engine::Sprite::Load(ovenBaking[frame]);
        co_await engine::Wait::Seconds(1.f / 6.f);
    }
}

void PopupCookbook::SetupBakingButton(BakingButtonState state) {
    // One button serves for both speeding up and collecting; OvenButtonPressed goes by this state
    // to tell which is meant.
    bakingState_ = state;
    bool showCost = state == BakingButtonState::SpeedUp;
    if (speedUpButton) speedUpButton->gameObject()->SetActive(state != BakingButtonState::Dead);
    if (collectButtonText) {
        collectButtonText->gameObject()->SetActive(!showCost);
        collectButtonText->text = Localization::LocalizationManager::Get("Collect");
    }
    if (speedUpButtonText) {
        speedUpButtonText->gameObject()->SetActive(showCost);
        speedUpButtonText->text = Localization::LocalizationManager::Get("Speed Up");
    }
    if (speedUpCostText) {
        speedUpCostText->gameObject()->SetActive(showCost);
        if (showCost && Save().cookingRecipe)
            speedUpCostText->text = std::to_string(Cookbook::ActiveRecipeManager::SpeedUpCost(*Save().cookingRecipe));
    }
    if (bakingTimeText) bakingTimeText->gameObject()->SetActive(showCost);
    // While a recipe bakes, the picture belongs to OvenFrames and is left alone here.
    if (ovenImage && state != BakingButtonState::SpeedUp)
        ovenImage->sprite = engine::Sprite::Load(state == BakingButtonState::Collect ? ovenDone : ovenEmpty);
}

void PopupCookbook::OvenButtonPressed() {
    // Collecting works during the tutorials. Paying for speed doesn't until all of them are
    // watched; such a press is ignored.
    if (bakingState_ == BakingButtonState::Collect) Collect();
    else if (bakingState_ == BakingButtonState::SpeedUp && CookbookTutorialsWatched()) QuerySpeedUpCooking();
}

void PopupCookbook::QuerySpeedUpCooking() {
    const auto& oven = Save().cookingRecipe;
    if (!oven || !Controller()) return;
    UnixDateTime end = UnixDateTime::Now().AddSeconds(Controller()->RemainingCookingTimeInSeconds());
    // The confirmation answers only after it has closed, when the book may be gone too; the Ref
    // then tests false.
    engine::Ref<PopupCookbook> self(this);
    std::function<void(bool)> callback = [self](bool confirmed) {
        if (self) self->SpeedUpCooking(confirmed);
    };
    // Kept so that SpeedUpCooking can read the price the player last saw. If the popup is of
    // another type, the cast gives null and no price is passed on.
    if (auto* popups = PopupController::Instance())
        confirmation_ = dynamic_cast<PopupConfirmation*>(
            popups->ShowPopupOver(PopupType::PopupConfirmation, {callback, end, oven->ImagePath()}));
}

void PopupCookbook::SpeedUpCooking(bool confirmed) {
    if (!confirmed || !Controller()) return;
    // Stays empty when the confirmation has gone or showed no price above 0; otherwise the
    // controller gets the price the player agreed to.
    std::optional<int> shown;
    if (confirmation_ && confirmation_->shownCost > 0) shown = confirmation_->shownCost;
    engine::Ref<PopupCookbook> self(this);
    Controller()->SpeedUpCooking(
        [self](GoldChangeStatus status) {
            if (!self) return;
            // Without enough gold the shop opens, and the countdown carries on untouched behind
            // it.
            if (status == GoldChangeStatus::NOT_ENOUGH_GOLD) {
                if (auto* popups = PopupController::Instance()) popups->ShowPopupOver(PopupType::PopupShop);
                return;
            }
            // Stopping the countdown keeps its next tick from overwriting 00:00. It then never
            // reaches its own stop of the oven frames, so these are stopped here as well.
            self->StopRoutine(self->cookCountdownCo);
            self->cookCountdownCo = {};
            self->StopRoutine(self->ovenFrames_);
            if (self->bakingTimeText) self->bakingTimeText->text = "00:00";
            self->SetupBakingButton(BakingButtonState::Collect);
            MapHudLink::UpdateCollectables();
        },
        shown);
}

void PopupCookbook::Collect() {
    auto& save = Save();
    if (!save.cookingRecipe || !Controller()) return;
    // A copy, because the recipe is still needed after the controller has finished with the one in
    // the save.
    Recipe baked = *save.cookingRecipe;
    // A recipe activated outside any collection (the level editor's play-test) has no page to land on:
    // it is paid without the flight.
    std::optional<CollectionType> collection;
    if (save.GetCollection(baked.ParentCollectionType)) {
        collection = baked.ParentCollectionType;
        // Loaded before CollectCake, so the slot is drawn as it was until then; CollectFlight
        // calls the slot's Collect when the cake lands.
        LoadCollectionPage(baked.ParentCollectionType);
        Controller()->Collections().CollectCake(baked);
    }
    if (completedRecipeImage) completedRecipeImage->sprite = engine::Sprite::Load(baked.ImagePath());
    if (completedRecipeName) completedRecipeName->text = Localization::LocalizationManager::Get("cb_recipe_" + baked.name);
    if (newCakeOverlay) newCakeOverlay->SetActive(true);

    for (auto it = currentlyInstatiatedRecipes.begin(); it != currentlyInstatiatedRecipes.end();) {
        if (*it && (*it)->RecipeData.recipeType == baked.recipeType) {
            (*it)->DestroyMeGently();
            // erase returns the next element, so the iterator is moved on by hand only in the
            // other branch.
            it = currentlyInstatiatedRecipes.erase(it);
        } else {
            ++it;
        }
    }
    if (recipeDetails) recipeDetails->HideRecipeDetailsPage();
    if (idleRepiceImage) idleRepiceImage->SetActive(true);
    SetupBakingButton(BakingButtonState::Dead);
    engine::Ref<PopupCookbook> self(this);
    // The rewards are only stored here; they are shown once the flight is over.
    Controller()->FinishRecipeCooking([self](const std::vector<Reward>& rewards, GoldChangeStatus) {
        if (self) self->newCakeRewards = rewards;
    });
    // Stays locked until ShowCakeRewards, so that no HUD press falls into the flight.
    SetInputAll(false);
    StartRoutine(CollectFlight(collection, baked.recipeType));
}

engine::Routine PopupCookbook::CollectFlight(std::optional<CollectionType> collection, Cookbook::RecipeType baked) {
    co_await engine::Wait::Seconds(0.8f);  // the new cake pops
    // Stays empty without a collection or a matching slot, and the rewards then start from the
    // zero position. The flight takes 0.8 + 0.4 = 1.2 seconds with a collection and 0.8 without.
    engine::Ref<CollectionRecipeObject> landed;
    if (collection) {
        ShowPage(collectionsPageIndex);
        co_await engine::Wait::Seconds(0.4f);  // and flies to its place
        if (auto* slot = SlotOf(baked)) {
            slot->Collect();
            landed = slot;
        }
    }
    if (newCakeOverlay) newCakeOverlay->SetActive(false);
    ShowCakeRewards(landed.Get());
}

void PopupCookbook::ShowCakeRewards(CollectionRecipeObject* slot) {
    SetInputAll(true);
    // In tutorial mode the reward popup is left to PlayRewardtutorial, and the tutorial only moves
    // on a step.
    if (inTutorialMode && cookbookTut1) {
        cookbookTut1->MoveToNextStep();
        return;
    }
    engine::Vector3 from{0, 0, 0};
    if (slot && slot->recipeRewardImage) {
        from = slot->recipeRewardImage->transform()->position();
        slot->recipeRewardImage->SetActive(false);
    }
    engine::Ref<PopupCookbook> self(this);
    if (auto* popups = PopupController::Instance())
        popups->ShowPopupOver(PopupType::PopupReward, {newCakeRewards, from}, [self] {
            // Checked only now, so that the reward of a collection this cake completed comes after
            // the cake's own.
            if (self) self->CheckPendingActions();
        });
}

// ---- collections ----

CollectionRecipeObject* PopupCookbook::SlotOf(Cookbook::RecipeType type) const {
    auto it = recipesInCollectionByType.find(type);
    // Null when the type isn't in the collection now loaded, as the map holds only the slots of
    // that one.
    return it == recipesInCollectionByType.end() ? nullptr : it->second.Get();
}

void PopupCookbook::LoadCollectionPage(CollectionType type) {
    if (!Controller()) return;
    int index = Controller()->GetCollectionIndex(type);
    if (index < 0) return;
    collectionPage = index;
    if (auto* collection = Controller()->GetCollection(collectionPage)) LoadCollection(*collection);
    SetArrows();
}

void PopupCookbook::LoadCollection(const RecipeCollection& collection) {
    const auto& completedList = Save().completedCollections;
    bool completed = std::find(completedList.begin(), completedList.end(), collection.Type) != completedList.end();
    if (collectionTitle) collectionTitle->text = Localization::LocalizationManager::Get(collection.Name);
    if (exclusiveRewardText) exclusiveRewardText->text = completed ? completedCollectionText : inProgressColectionText;
    if (exclusiveReward) exclusiveReward->SetActive(!completed);
    // Slots are reused and only ever added: after a collection of 6, one of 4 leaves 2 hidden and
    // one of 9 adds 3.
    while (collectionRecipeObject && collectionsRoot && spawnedRecipesInCollection.size() < collection.RecipesInCollection.size()) {
        auto* go = engine::Instantiate(collectionRecipeObject->gameObject(), collectionsRoot.Get());
        spawnedRecipesInCollection.emplace_back(go->GetComponent<CollectionRecipeObject>());
    }
    for (auto& slot : spawnedRecipesInCollection)
        if (slot) slot->gameObject()->SetActive(false);
    // Rebuilt for each collection, or SlotOf would find slots that now show other cakes.
    recipesInCollectionByType.clear();
    for (size_t i = 0; i < collection.RecipesInCollection.size() && i < spawnedRecipesInCollection.size(); ++i) {
        const auto& recipe = collection.RecipesInCollection[i];
        auto& slot = spawnedRecipesInCollection[i];
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        // In a completed collection every cake counts as collected, whatever its own isCollected
        // says.
        slot->Setup(recipe, questionMark, completed || recipe.isCollected);
        recipesInCollectionByType[recipe.recipeType] = slot;
    }
}

void PopupCookbook::SetArrows() {
    // With 3 collections, page 0 has only the right arrow and page 2 only the left. Page -1,
    // nothing loaded, has neither.
    int all = Save().AllCollectionsCount();
    if (collectionsPageButtonLeft) collectionsPageButtonLeft->SetInteractable(collectionPage > 0);
    if (collectionsPageButtonRight) collectionsPageButtonRight->SetInteractable(collectionPage >= 0 && collectionPage < all - 1);
}

void PopupCookbook::NextCollectionPage() {
    if (collectionPage >= Save().AllCollectionsCount() - 1 || !Controller()) return;
    ++collectionPage;
    if (auto* c = Controller()->GetCollection(collectionPage)) LoadCollection(*c);
    SetArrows();
}

void PopupCookbook::PreviousCollectionPage() {
    if (collectionPage <= 0 || !Controller()) return;
    --collectionPage;
    if (auto* c = Controller()->GetCollection(collectionPage)) LoadCollection(*c);
    SetArrows();
}

void PopupCookbook::CheckPendingActions() {
    for (const auto& collection : Save().activeCollections) {
        if (collection.PendingAction == PendingStatus::GiveReward) {
            GiveExclusiveReward(collection.Type);
            // The walk must end here, because CompleteCollection takes an entry out of the list
            // being walked. Further pending rewards wait for the next call.
            return;
        }
        // A collection that owes its own recipe gives nothing (no collection ships one); the walk stops.
        if (collection.PendingAction == PendingStatus::GiveRecipe) return;
    }
}

void PopupCookbook::GiveExclusiveReward(CollectionType type) {
    auto* collection = Save().GetCollection(type);
    if (!collection || !Controller()) return;
    // Marked before anything is handed out, so that a repeated call can't find this reward still
    // pending.
    collection->PendingAction = PendingStatus::AllGiven;
    // Copied while the entry still exists; the collection pointer mustn't be used after
    // CompleteCollection.
    std::vector<Reward> rewards = collection->CollectionRewards;
    Controller()->CompleteCollection(type);  // the active copy goes
    Cookbook::AddCookbookEvent("RecipeCollectionFinished", {Analytics::EventParameter("collectionID", engine::EnumToString(type))});
    if (exclusiveReward) exclusiveReward->SetActive(false);
    if (exclusiveRewardText) exclusiveRewardText->text = completedCollectionText;
    // Given here and not in the popup's callback, so the reward doesn't depend on the popup. Only
    // the shop step waits for it, or follows directly when there is no popup controller.
    RewardManager::GivePlayerRewards(rewards);
    engine::Ref<PopupCookbook> self(this);
    if (auto* popups = PopupController::Instance())
        popups->ShowPopupOver(PopupType::PopupReward, {rewards, engine::Vector3{0, 0, 0}}, [self] {
            if (self) self->ProgressShop();
        });
    else
        ProgressShop();
}

void PopupCookbook::HandleShopWindow() {
    // One step per completed collection, as many as there are steps: more collections than steps show
    // every step (they used to show none).
    int n = std::min(static_cast<int>(Save().completedCollections.size()), static_cast<int>(shopData.size()));
    // 3 completed collections and 5 steps apply steps 0 to 2.
    for (int k = 0; k < n; ++k) shopData[static_cast<size_t>(k)].SetStates();
    shopStepsShown_ = n;
    if (shopWindow) shopWindow->UpdateTooltip();
}

void PopupCookbook::ProgressShop() {
    // Applies the newest collection's step alone, as the earlier ones are already in place. The
    // fourth completed collection gives k = 3; past the last step only the tooltip is refreshed.
    int k = static_cast<int>(Save().completedCollections.size()) - 1;
    if (k >= 0 && k < static_cast<int>(shopData.size())) {
        shopData[static_cast<size_t>(k)].SetStates();
        shopStepsShown_ = std::max(shopStepsShown_, k + 1);
    }
    if (shopWindow) shopWindow->UpdateTooltip();
}

// ---- tutorials ----

bool PopupCookbook::FirstRowRecipeComplete() const {
    const auto& save = CookbookUserSave::Instance();
    // With no active recipes the answer is false, even when there is one in the oven.
    if (save.activeRecipes.empty()) return false;
    // The oven's recipe has the top row, so it is asked before the list.
    const Recipe& first = save.cookingRecipe ? *save.cookingRecipe : save.activeRecipes.front();
    return first.AreIngredientsCollected();
}

bool PopupCookbook::ShouldStartFirstCookbookTutorial() const {
    // Meant for a player whose first recipe still lacks ingredients; once they are complete, this
    // tutorial is passed over for the second.
    return !TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Cookbook0) && !FirstRowRecipeComplete() &&
           !CookbookUserSave::Instance().activeRecipes.empty();
}

bool PopupCookbook::ShouldStartSecondCookbookTutorial() const {
    if (TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Cookbook1)) return false;
    const auto& save = CookbookUserSave::Instance();
    // One collected cake in the first active collection is enough, so the tutorial can resume
    // after the oven has been emptied.
    bool collected = !save.activeCollections.empty() && save.activeCollections.front().GetNumberOfCollectedRecipes() > 0;
    return FirstRowRecipeComplete() || save.cookingRecipe.has_value() || collected;
}

void PopupCookbook::HandleTutorials() {
    if (ShouldStartFirstCookbookTutorial()) StartTutorial(TutorialName::Cookbook0);
    else if (ShouldStartSecondCookbookTutorial()) StartTutorial(TutorialName::Cookbook1);
}

void PopupCookbook::StartTutorial(TutorialName name) {
    auto* tutorials = Tutorials::TutorialManager::Instance();
    if (!tutorials) return;
    tutorials->StartTutorial(name);
    inTutorialMode = true;
    if (name == TutorialName::Cookbook0) {
        if (cookbookTut0) cookbookTut0->ExecuteStep(0);
        return;
    }
    if (!cookbookTut1) return;
    const auto& save = Save();
    // Picks up Cookbook1 where the save stands: active recipes give step 0, one baking gives step
    // 1, one already baked gives step 1 with the collect click, and an empty oven gives step 3 on
    // the collections page.
    if (!save.activeRecipes.empty()) {
        cookbookTut1->ExecuteStep(0);
    } else if (save.cookingRecipe && !save.cookingRecipe->IsCookingFinished()) {
        cookbookTut1->MoveToStepAndExecute(1);
    } else if (save.cookingRecipe) {
        // The baking is already over, so step 1 is set without being executed and the
        // CollectRecipe tutorial takes over at the oven button.
        cookbookTut1->SetStep(1);
        if (speedUpButton)
            Tutorials::ClickTutorialComponent::Attach(speedUpButton->gameObject(), TutorialName::CollectRecipe, 0, 0, true);
        tutorials->StartTutorial(TutorialName::CollectRecipe);
    } else {
        cookbookTut1->MoveToStepAndExecute(3);
        ShowPage(collectionsPageIndex);
    }
}

void PopupCookbook::PlayRecipeToOvenTutorial() { StartRoutine(RecipeToOvenTutorial()); }

engine::Routine PopupCookbook::RecipeToOvenTutorial() {
    if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->HideTTB();
    // Bakes the first row outside the oven and stops there, as the oven holds one recipe.
    for (auto& row : currentlyInstatiatedRecipes)
        if (row && !row->inOven) {
            BakeRecipe(*row);
            break;
        }
    // A fixed wait: the tutorial moves on after 1 second and doesn't ask whether the ingredients
    // have all landed.
    co_await engine::Wait::Seconds(1.f);
    if (cookbookTut1) cookbookTut1->MoveToNextStep();
}

void PopupCookbook::PlayRewardtutorial() {
    if (cookbookTut1) cookbookTut1->ForceHideShade();
    if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->HideTTB();
    // Shows the rewards that ShowCakeRewards held back in tutorial mode; the tutorial moves on
    // from the popup's callback.
    engine::Ref<PopupCookbook> self(this);
    if (auto* popups = PopupController::Instance())
        popups->ShowPopupOver(PopupType::PopupReward, {newCakeRewards, engine::Vector3{0, 0, 0}}, [self] {
            if (self && self->cookbookTut1) self->cookbookTut1->MoveToNextStep();
        });
}

void PopupCookbook::ContinueCollectionTutorial() {
    // Does nothing once Cookbook1 has been watched, so later visits don't move the tutorial.
    if (!TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Cookbook1) && cookbookTut1)
        cookbookTut1->MoveToNextStep();
}

}  // namespace Tansy::Popups
