// The cookbook's popups played as the player sees them: a round from the first ingredient level to the
// baked cake, the speed-up's confirmation, collections paying once, the tutorials' start, and the
// popup's guards (an empty first page, a double tap on bake, a cake of no collection), and the map's
// cookbook badge.

#include <gtest/gtest.h>

#include "chain/GameData.h"
#include "chain/WLevel.h"
#include "cookbook/popups/CookbookPageParts.h"
#include "cookbook/popups/CookbookTutorial.h"
#include "cookbook/popups/PopupConfirmation.h"
#include "cookbook/popups/PopupCookbook.h"
#include "cookbook/popups/PopupNewRecipe.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TutorialSave.h"
#include "engine/ui/Button.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialTextBox.h"
#include "home/hud/MapHUD.h"
#include "tests/cookbook/CookbookFixture.h"
#include "tests/support/StoryProgress.h"

namespace {

using namespace tansy::test;
using Tansy::PlayerStatsData;
using Tansy::Cookbook::CollectionType;
using Tansy::Cookbook::IngredientType;
using Tansy::Cookbook::PendingStatus;
using Tansy::Cookbook::RecipeType;
using Tansy::Popups::PopupConfirmation;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupCookbook;
using Tansy::Popups::PopupType;
using Tansy::Tutorials::TutorialName;
using State = PopupCookbook::BakingButtonState;

class CookbookPopups : public CookbookFixture {
protected:
    void TearDown() override {
        Tansy::Data::GameData::Reset();
        CookbookFixture::TearDown();
    }
    PopupCookbook* OpenCookbook() { return Open<PopupCookbook>(PopupType::PopupCookbook); }
    // Closes every reward popup that opens, as the player's taps would, until pred holds.
    bool TapRewardsUntil(const std::function<bool()>& pred, double seconds = 20) {
        return StepSeconds([&] {
            if (auto* reward = PopupController::Instance()->GetPopup(PopupType::PopupReward); reward && !reward->isClosing)
                reward->Close();
            return pred();
        }, seconds);
    }
    void Win(int level) {
        PlayerStatsData::Instance().completedLevelsCount = level;
        Tansy::Data::GameData::CurrentLevel = WLevel::LoadLevel(level);
        ASSERT_TRUE(Tansy::Data::GameData::CurrentLevel);
        // What the level scene's loader does when the level starts.
        auto ingredient = Cookbook().GetIngredientTypeForLevel(*Tansy::Data::GameData::CurrentLevel);
        if (ingredient != IngredientType::None)
            Tansy::Data::GameData::CurrentLevel->ingredientType = Cookbook().GetBallTypeByIngredient(ingredient);
        Cookbook().OnLevelWon();
    }
};

TEST_F(CookbookPopups, FromTheFirstIngredientLevelToTheBakedCake) {
    WatchCookbookTutorials();
    Win(2);  // unlocks the first recipe
    Win(3);  // the first ingredient level: strawberries
    ASSERT_EQ(Save().activeRecipes.size(), 1u);
    EXPECT_TRUE(Save().activeRecipes[0].AreIngredientsCollected());

    auto& player = PlayerStatsData::Instance();
    player.gold = 300;
    int goldBefore = player.gold;
    auto* popup = OpenCookbook();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActivePage(), PopupCookbook::activesPageIndex);
    EXPECT_FALSE(Save().newRecipeAvailable);  // the recipes page clears its mark
    ASSERT_EQ(popup->RecipeRows().size(), 1u);
    ASSERT_TRUE(popup->RecipeRows()[0]->bakeButton->gameObject()->activeSelf());

    Tap(popup->RecipeRows()[0]->bakeButton.Get());
    ASSERT_TRUE(StepSeconds([] { return CookbookUserSave::Instance().cookingRecipe.has_value(); }, 5));
    ASSERT_TRUE(StepSeconds([&] { return popup->BakingState() == State::SpeedUp; }, 2));

    // The recipe bakes 10 s: the speed-up costs the first step's 50 coins.
    popup->QuerySpeedUpCooking();
    StepFrames(30);
    auto* confirmation = dynamic_cast<PopupConfirmation*>(PopupController::Instance()->GetPopup(PopupType::PopupConfirmation));
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->goldAmountText->text, "50");
    confirmation->Confirm();
    ASSERT_TRUE(StepSeconds([&] { return popup->BakingState() == State::Collect; }, 5));
    EXPECT_EQ(player.gold, goldBefore - 50);

    popup->OvenButtonPressed();  // collect: the cake flies to its collection, then its reward shows
    bool rewardShown = false;
    bool markLeftWithReward = false;
    ASSERT_TRUE(TapRewardsUntil([&] {
        if (!rewardShown && PopupController::Instance()->GetPopup(PopupType::PopupReward)) {
            rewardShown = true;
            auto* slot = popup->SlotOf(RecipeType::StrawberryCake);
            markLeftWithReward = slot && !slot->recipeRewardImage->activeSelf();
        }
        return rewardShown && !PopupController::Instance()->GetPopup(PopupType::PopupReward);
    }));
    EXPECT_TRUE(markLeftWithReward) << "the slot's reward mark gives way to the reward popup";
    EXPECT_FALSE(Save().cookingRecipe);
    EXPECT_EQ(player.gold, goldBefore - 50 + 100);  // the cake's reward
    const auto* collection = Save().GetCollection(CollectionType::DoMeAFlavor);
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(collection->GetRecipe(RecipeType::StrawberryCake)->isCollected);
    EXPECT_EQ(popup->BakingState(), State::Dead);
    EXPECT_EQ(popup->ActivePage(), PopupCookbook::collectionsPageIndex);
    ASSERT_NE(popup->SlotOf(RecipeType::StrawberryCake), nullptr);
    EXPECT_TRUE(popup->SlotOf(RecipeType::StrawberryCake)->lit);
}

TEST_F(CookbookPopups, TheUnlockLevelQueuesTheNewRecipePopupWithTheRecipe) {
    WatchCookbookTutorials();
    Win(2);
    Tansy::QueuerSystem::Queuer::Queue().buffer.clear();
    Win(5);  // HazelnutCake
    auto& queue = Tansy::QueuerSystem::Queuer::Queue().buffer;
    ASSERT_FALSE(queue.empty());
    auto item = std::dynamic_pointer_cast<Tansy::QueuerSystem::QueuedPopup>(queue.front().value);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->type, PopupType::PopupNewRecipe);
    auto* letter = Open<Tansy::Popups::PopupNewRecipe>(PopupType::PopupNewRecipe, item->Params());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->cakeName->text, "Hazelnut Cake");
}

TEST_F(CookbookPopups, TheConfirmationShowsWhatItChargesAndGivesUpAtTheEnd) {
    struct Case {
        double secondsLeft;
        const char* time;
        const char* price;
    };
    for (auto c : {Case{901, "15:01", "100"}, Case{900, "15:00", "100"}, Case{899.4, "14:59", "50"}}) {
        std::optional<bool> answer;
        std::function<void(bool)> callback = [&](bool ok) { answer = ok; };
        auto end = Tansy::UnixDateTime(NowMs()).AddSeconds(c.secondsLeft);
        auto* popup = Open<PopupConfirmation>(PopupType::PopupConfirmation, {callback, end, std::string("Images/CookBookCakes/HazelnutCake")});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->timerText->text, c.time) << c.secondsLeft;
        EXPECT_EQ(popup->goldAmountText->text, c.price) << c.secondsLeft;
        popup->Decline();
        ASSERT_TRUE(StepSeconds([&] { return answer.has_value(); }, 3));
        EXPECT_FALSE(*answer);
    }
    // Opened with 1.4 s left it closes at once, unconfirmed; with 2.6 s it gives up at 1 s.
    for (double left : {1.4, 2.6}) {
        std::optional<bool> answer;
        std::function<void(bool)> callback = [&](bool ok) { answer = ok; };
        auto end = Tansy::UnixDateTime(NowMs()).AddSeconds(left);
        PopupController::Instance()->ShowPopupOver(PopupType::PopupConfirmation, {callback, end, std::string()});
        ASSERT_TRUE(StepSeconds([&] {
            AdvanceNowMs(16);
            return answer.has_value();
        }, 6)) << left;
        EXPECT_FALSE(*answer) << left;
    }
}

TEST_F(CookbookPopups, AnEmptyFirstPageOpensWithItsIdlePicture) {
    auto* popup = OpenCookbook();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActivePage(), PopupCookbook::activesPageIndex);
    EXPECT_TRUE(popup->RecipeRows().empty());
    EXPECT_TRUE(popup->idleRepiceImage->activeSelf());
    EXPECT_EQ(popup->BakingState(), State::Dead);
}

TEST_F(CookbookPopups, ADoubleTapOnBakeSendsOneRecipe) {
    WatchCookbookTutorials();
    AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 1}}, {{IngredientType::Strawberry, 1}});
    AddActive(RecipeType::HazelnutCake, {{IngredientType::Hazelnut, 1}}, {{IngredientType::Hazelnut, 1}});
    auto* popup = OpenCookbook();
    ASSERT_EQ(popup->RecipeRows().size(), 2u);
    popup->BakeRecipe(*popup->RecipeRows()[0]);
    EXPECT_TRUE(popup->IngredientsFlying());
    EXPECT_FALSE(popup->RecipeRows()[1]->bakeButton->interactable());
    popup->BakeRecipe(*popup->RecipeRows()[1]);
    ASSERT_TRUE(StepSeconds([&] { return !popup->IngredientsFlying(); }, 5));
    ASSERT_TRUE(Save().cookingRecipe);
    EXPECT_EQ(Save().cookingRecipe->recipeType, RecipeType::StrawberryCake);
    ASSERT_EQ(Save().activeRecipes.size(), 1u);
    EXPECT_EQ(Save().activeRecipes[0].recipeType, RecipeType::HazelnutCake);
}

TEST_F(CookbookPopups, ACakeOfNoCollectionIsPaidWithoutAPage) {
    WatchCookbookTutorials();
    ASSERT_NE(Cookbook().ActivateRecipe(RecipeType::HazelnutCake), nullptr);  // the play-test's way
    Save().activeRecipes[0].collectedIngredient[IngredientType::Hazelnut] = 3;
    ASSERT_TRUE(Cookbook().StartCookingRecipe(RecipeType::HazelnutCake));
    AdvanceNowMs(3'600'000);
    auto& player = PlayerStatsData::Instance();
    int gold = player.gold;
    auto* popup = OpenCookbook();
    ASSERT_EQ(popup->BakingState(), State::Collect);
    popup->Collect();
    ASSERT_TRUE(TapRewardsUntil([&] { return PopupController::Instance()->GetPopup(PopupType::PopupReward) == nullptr &&
                                             !CookbookUserSave::Instance().cookingRecipe && player.gold > gold; }));
    EXPECT_EQ(player.gold, gold + 150);
    EXPECT_EQ(popup->CollectionPage(), -1);
}

TEST_F(CookbookPopups, AFullCollectionPaysItsRewardOnceAndMovesTheShopWindowOn) {
    WatchCookbookTutorials();
    ASSERT_TRUE(Cookbook().UnlockRecipe(CollectionType::PieOfTheBeholder, RecipeType::NutberryIceCream, true));
    ASSERT_TRUE(Cookbook().UnlockRecipe(CollectionType::PieOfTheBeholder, RecipeType::ChoconutPie, false));
    auto* collection = Save().GetCollection(CollectionType::PieOfTheBeholder);
    collection->GetRecipe(RecipeType::NutberryIceCream)->isCollected = true;
    collection->GetRecipe(RecipeType::ChoconutPie)->isCollected = true;
    collection->PendingAction = PendingStatus::GiveReward;
    auto& player = PlayerStatsData::Instance();
    int gold = player.gold;

    auto* popup = OpenCookbook();  // shows the owing collection and pays it
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActivePage(), PopupCookbook::collectionsPageIndex);
    ASSERT_TRUE(TapRewardsUntil([&] { return popup->ShopStepsShown() == 1; }));
    EXPECT_EQ(player.gold, gold + 1000);
    EXPECT_EQ(Save().completedCollections, std::vector<CollectionType>{CollectionType::PieOfTheBeholder});
    EXPECT_TRUE(Save().activeCollections.empty());
    popup->CheckPendingActions();  // nothing is owed any more
    StepFrames(10);
    EXPECT_EQ(player.gold, gold + 1000);

    // More completed collections than the window has steps shows every step.
    popup->shopData.resize(1);
    Save().completedCollections.push_back(CollectionType::BerryTale);
    popup->HandleShopWindow();
    EXPECT_EQ(popup->ShopStepsShown(), 1);
}

TEST_F(CookbookPopups, TheFirstOpeningTeachesByTheRecipesState) {
    AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 1}});
    auto* popup = OpenCookbook();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->inTutorialMode);
    auto* tutorials = Tansy::Tutorials::TutorialManager::Instance();
    EXPECT_TRUE(tutorials->ActiveTutorialsContainName(TutorialName::Cookbook0));
    EXPECT_EQ(popup->cookbookTut0->currentStep, 0);
    // Its last step opens the pre-level popup and marks it watched.
    popup->cookbookTut0->MoveToNextStep();
    popup->cookbookTut0->MoveToNextStep();
    StepFrames(30);
    EXPECT_TRUE(Tansy::Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Cookbook0));
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupPlay), nullptr);
}

TEST_F(CookbookPopups, ACompleteRecipeTeachesBakingInstead) {
    AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 1}}, {{IngredientType::Strawberry, 1}});
    auto* popup = OpenCookbook();
    ASSERT_NE(popup, nullptr);
    auto* tutorials = Tansy::Tutorials::TutorialManager::Instance();
    EXPECT_TRUE(tutorials->ActiveTutorialsContainName(TutorialName::Cookbook1));
    EXPECT_FALSE(tutorials->ActiveTutorialsContainName(TutorialName::Cookbook0));
    EXPECT_EQ(popup->cookbookTut1->currentStep, 0);
    EXPECT_GE(popup->cookbookTut1->steps.size(), 4u);
}

}  // namespace

// The mark on the map's cookbook button: on at the map's start for a new recipe, not before the
// cookbook's tutorials are watched, and it follows the oven while the map stands.
TEST_F(CookbookPopups, TheMapsCookbookBadgeShowsWhatWaitsInTheCookbook) {
    auto badge = [] {
        auto* hud = Tansy::MapHUD::Instance();
        return hud && hud->cookbookIndicator && hud->cookbookIndicator->activeSelf();
    };
    auto loadMap = [this] {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
        Step();
        ASSERT_NE(Tansy::MapHUD::Instance(), nullptr);
    };

    Save().newRecipeAvailable = true;
    loadMap();
    EXPECT_FALSE(badge()) << "no badge before the cookbook's tutorials";

    WatchCookbookTutorials();
    loadMap();
    EXPECT_TRUE(badge());
    EXPECT_TRUE(Cookbook().BadgeShown());

    // Seen: the next refresh takes it off; a cake finishing in the oven puts it back at the next check.
    Save().newRecipeAvailable = false;
    AddActive(RecipeType::HazelnutCake, {{IngredientType::Hazelnut, 1}}, {{IngredientType::Hazelnut, 1}}, 600);
    ASSERT_TRUE(Cookbook().StartCookingRecipe(RecipeType::HazelnutCake));
    Cookbook().UpdateHUDNotif();
    EXPECT_FALSE(badge());
    AdvanceNowMs(601'000);
    EXPECT_TRUE(StepSeconds(badge, CookbookController::kBadgeRefreshSeconds + 1));
}

// With the day's stars in (the tablet's slider full) the book keeps the map's play button above itself
// and tappable; otherwise the book covers it. Closing the book puts the button back under the popups.
TEST_F(CookbookPopups, AFullTabletSliderKeepsThePlayButtonAboveTheBook) {
    engine::Settings::Set("render.sortingLayers", engine::Json::array({"Default", "Balls", "Popup", "Tutorial"}));
    engine::RenderSystem::ReloadSortingLayers();
    WatchCookbookTutorials();
    tansy::test::PlayPastTheStory();  // the play button starts a level rather than the story's first day
    PlayerStatsData::Instance().completedLevelsCount = 6;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "slider full" : "slider not full");
        Tansy::TaskTabletSave::Instance().SliderProgress = full ? 1.0f : 0.5f;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
        Step();
        auto* hud = Tansy::MapHUD::Instance();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hud->playButtonVisibility && hud->playButtonVisibility->btnCanvas);
        auto* buttonCanvas = hud->playButtonVisibility->btnCanvas.Get();
        auto corners = hud->playButton->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector2 at = buttonCanvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);

        engine::Ref<PopupCookbook> cookbook(OpenCookbook());
        ASSERT_TRUE(cookbook);
        EXPECT_EQ(cookbook->PlayButtonShowing(), full);
        EXPECT_EQ(buttonCanvas->overrideSorting, full);
        EXPECT_EQ(hud->bottomHudHidden, !full) << "a lifted button keeps its bar on screen";
        auto* popups = PopupController::Instance();
        // Where the player sees the button on the map.
        engine::Input::InjectMouse(at, 0, true);
        Step();
        engine::Input::InjectMouse(at, 0, false);
        StepFrames(30);
        EXPECT_EQ(popups->GetPopup(PopupType::PopupPlay) != nullptr, full) << "the tap reaches the button only when lifted";

        popups->ForceCloseAllPopups();
        ASSERT_TRUE(ClosesWithin(engine::Ref<Tansy::Popups::Popup>(cookbook.Get()), 120));
        EXPECT_FALSE(buttonCanvas->overrideSorting) << "back under the popups";
    }
    engine::Settings::Set("render.sortingLayers", engine::Json::array({"Default"}));
    engine::RenderSystem::ReloadSortingLayers();
}

namespace {

using Tansy::Tutorials::TutorialManager;

// The story's first letter on the map introduces the cookbook: its guide's box, then the lit cookbook
// button (ShowCookbook), whose tap opens the book; the complete first recipe is baked under the book's
// own tutorial and the ready cake's collect button is the next tutorial's (CollectRecipe). Each is saved
// watched once; a later letter shows no tutorial.
TEST_F(CookbookPopups, TheFirstLetterLeadsThroughTheCookbookButtonToTheCollectedCake) {
    tansy::test::PlayPastTheStory();
    Win(2);
    Win(3);  // the strawberry cake's ingredients are in
    ASSERT_TRUE(Cookbook().UnlockRecipe(CollectionType::DoMeAFlavor, RecipeType::ChocolateCake, false));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
    Step();
    auto* hud = Tansy::MapHUD::Instance();
    ASSERT_TRUE(hud && hud->cookbookButton);
    auto& watched = Tansy::Tutorials::TutorialSave::Instance();
    auto* popups = PopupController::Instance();

    auto* letter = Open(PopupType::PopupLetter, {static_cast<int>(RecipeType::ChocolateCake)});
    ASSERT_NE(letter, nullptr);
    auto* tutorials = TutorialManager::InstanceIfPresent();
    ASSERT_TRUE(tutorials && tutorials->ttb && tutorials->ttb->button);
    EXPECT_TRUE(hud->cookbookButton->gameObject()->activeInHierarchy()) << "the letter shows the cookbook button";
    tutorials->ttb->button->onClick.Invoke();
    ASSERT_TRUE(StepSeconds([&] { return !popups->GetPopup(PopupType::PopupLetter); }, 5));
    ASSERT_TRUE(tutorials->ActiveTutorialsContainName(TutorialName::ShowCookbook));
    ASSERT_TRUE(StepSeconds([&] {
        auto* light = tutorials->SpotlightButton();
        return light && light->gameObject()->activeInHierarchy();
    }, 5)) << "the cookbook button is lit";
    auto* step = tutorials->GetActiveTutorial(TutorialName::ShowCookbook)->Current();
    ASSERT_TRUE(step && step->ProgressionButton);
    EXPECT_EQ(step->ProgressionButton.Get(), hud->cookbookButton.Get());
    tutorials->SpotlightButton()->onClick.Invoke();
    EXPECT_TRUE(watched.GetIfTutorialWatched(TutorialName::ShowCookbook));

    PopupCookbook* book = nullptr;
    ASSERT_TRUE(StepSeconds([&] { return (book = popups->GetPopup<PopupCookbook>(PopupType::PopupCookbook)); }, 5));
    StepFrames(30);
    ASSERT_TRUE(tutorials->ActiveTutorialsContainName(TutorialName::Cookbook1)) << "the complete recipe is baked first";
    ASSERT_TRUE(tutorials->ttb && tutorials->ttb->button);
    tutorials->ttb->button->onClick.Invoke();  // the guide puts the cake in the oven
    ASSERT_TRUE(StepSeconds([&] { return Save().cookingRecipe.has_value(); }, 5));
    AdvanceNowMs(11'000);
    ASSERT_TRUE(StepSeconds([&] { return tutorials->ActiveTutorialsContainName(TutorialName::CollectRecipe); }, 5))
        << "the ready cake's collect button gets its tutorial";
    auto* collect = tutorials->GetActiveTutorial(TutorialName::CollectRecipe);
    ASSERT_TRUE(StepSeconds([&] { return collect->Current() != nullptr; }, 2));
    EXPECT_EQ(collect->Current()->ProgressionButton.Get(), book->speedUpButton.Get());
    EXPECT_EQ(book->BakingState(), State::Collect);
    book->speedUpButton->onClick.Invoke();
    EXPECT_TRUE(watched.GetIfTutorialWatched(TutorialName::CollectRecipe));
    ASSERT_TRUE(TapRewardsUntil([&] { return !Save().cookingRecipe.has_value(); }));

    // A later letter closes by itself and starts nothing.
    popups->ClosePopupInstant(book);
    StepFrames(30);
    Open(PopupType::PopupLetter, {static_cast<int>(RecipeType::ChocolateCake)});
    EXPECT_TRUE(StepSeconds([&] { return !popups->GetPopup(PopupType::PopupLetter); }, 6));
    EXPECT_FALSE(tutorials->ActiveTutorialsContainName(TutorialName::ShowCookbook));
}

}  // namespace
