// The level flow's popups and rules: the pause owners, the continue offer's prices and bonuses, paying
// for it, the booster purchase, the payouts of a win, the pre-level popup's goal preview and start, the
// results popup's texts, and whole rounds of level 1 played by the scripted player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/GameData.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/scenes/ServiceLinks.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/hud/MapHUD.h"
#include "level_flow/LevelResults.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/popups/PopupBuyBooster.h"
#include "level_flow/popups/PopupLevelComplete.h"
#include "level_flow/popups/PopupPlay.h"
#include "level_flow/popups/PopupQuitLevel.h"
#include "level_flow/popups/PopupRewind.h"
#include "level_flow/GameSceneHUD.h"
#include "shooter/BoosterManager.h"
#include "shooter/WShooter.h"
#include "tests/level_flow/LevelFlowFixture.h"
#include "tests/support/Autoplay.h"
#include "tests/support/WatchedTutorials.h"

namespace {

using Tansy::LevelPause;
using Tansy::PlayerStatsData;
using Tansy::PopupLevelComplete;
using Tansy::PopupRewind;
using Tansy::GameLogic::Booster;
using Tansy::Popups::PopupBuyBooster;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupPlay;
using Tansy::Popups::PopupQuitLevel;
using Tansy::Popups::PopupType;

// An empty reference counts as not shown. So does an object that is on itself but sits under a
// parent that is off, because activeInHierarchy is asked and not activeSelf.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
template <class T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}

// ---- the pause rule ----

TEST(LevelPauseRule, TheLevelStaysPausedWhileAnyOwnerHoldsIt) {
    // One step of a case: which owner holds or releases, and the pause flag expected right after
    // it.
    struct Op {
        bool hold;
        int owner;
        bool pausedAfter;
    };
    // A named run of steps. Holds are not counted per owner: in "held twice, released once" owner
    // 3 holds two times and its single release already ends the pause. In "a release of no owner"
    // owner 2 lets go of nothing and owner 1's hold stands.
    struct Case {
        const char* name;
        std::vector<Op> ops;
    };
    // Owners: 1 quit popup, 2 retry screen, 3 booster purchase, 4 settings popup, 5 tutorial.
    const std::vector<Case> cases{
        {"one popup", {{true, 1, true}, {false, 1, false}}},
        {"quit, retry, buy, close the purchase", {{true, 1, true}, {true, 2, true}, {false, 1, true}, {true, 3, true}, {false, 3, true}}},
        {"closed in the order opened", {{true, 4, true}, {true, 5, true}, {false, 4, true}, {false, 5, false}}},
        {"closed newest first", {{true, 4, true}, {true, 5, true}, {false, 5, true}, {false, 4, false}}},
        {"held twice, released once", {{true, 3, true}, {true, 3, true}, {false, 3, false}}},
        {"a release of no owner", {{true, 1, true}, {false, 2, true}, {false, 1, false}}},
    };
    for (const auto& c : cases) {
        // The owners are static state shared by all the cases, so one left over from the last case
        // would keep the next one paused.
        LevelPause::Reset();
        for (size_t i = 0; i < c.ops.size(); ++i) {
            const auto& op = c.ops[i];
            // An owner is known only by its address, so the small numbers are cast to pointers to
            // stand for identities. No object lies behind them.
            if (op.hold)
                LevelPause::Hold(reinterpret_cast<const void*>(static_cast<intptr_t>(op.owner)));
            else
                LevelPause::Release(reinterpret_cast<const void*>(static_cast<intptr_t>(op.owner)));
            EXPECT_EQ(WMain::isGamePaused, op.pausedAfter) << c.name << ", step " << i;
        }
    }
    // A short effect pause written straight to the flag is put back in line by the next release.
    LevelPause::Reset();
    // Two distinct addresses serve as owners here. The flag is forced to false while &cases still
    // holds, and it is checked only after &cases[1] has come and gone, so the remaining owner has
    // to bring it back to true.
    LevelPause::Hold(&cases);
    WMain::isGamePaused = false;
    LevelPause::Hold(&cases[1]);
    LevelPause::Release(&cases[1]);
    EXPECT_TRUE(WMain::isGamePaused);
    LevelPause::Reset();
    EXPECT_FALSE(WMain::isGamePaused);
}

// ---- popups over the start-up scene's persistent objects ----

class LevelFlowPopups : public tansy::test::LevelFlowFixture {
protected:
    // One frame is stepped after the component is added, so a test never calls into a results
    // object that has not yet been through a frame.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        auto* go = engine::GameObject::Create("Results");
        results = go->AddComponent<Tansy::LevelFlow::LevelResults>();
        Step();
    }
    // Gives the first popup in the list that is not closing, as a T. The search stops at that
    // popup: if it is of another type the result is null, even if a T comes later in the list.
    // Closing popups are passed over, so one still on its way out does not hide the one that
    // counts.
    template <class T>
    T* Top() {
        auto* popups = PopupController::Instance();
        if (!popups) return nullptr;
        for (auto& ref : popups->activePopups)
            if (ref && !ref->isClosing) return dynamic_cast<T*>(ref.Get());
        return nullptr;
    }
    Tansy::LevelFlow::LevelResults* results = nullptr;
};

// Five offers are opened in one level with nothing reset between them, since the number of earlier
// offers picks the price. After 900 and 1200 each step adds 600, up to 3000, while the bonus stops
// growing at the third offer. The final rewindCount of 5 shows that each opening counted once,
// though none was paid.
TEST_F(LevelFlowPopups, EachContinueOfferCostsMoreAndBringsItsBonusBoosters) {
    struct Case {
        int cost;
        std::vector<Booster> bonus;
        const char* shownGroup;
    };
    const std::vector<Case> offers{{900, {}, "Reward0"},
                                   {1200, {Booster::Smasher}, "Reward1"},
                                   {1800, {Booster::Smasher, Booster::Superstorm}, "Reward2"},
                                   {2400, {Booster::Smasher, Booster::Superstorm}, "Reward2"},
                                   {3000, {Booster::Smasher, Booster::Superstorm}, "Reward2"}};
    // There may be no video service, or one with no video ready. In both cases the button is
    // expected to be hidden on the first offer too.
    auto* video = Tansy::Services::ServiceLinks::RewardedVideo();
    for (size_t i = 0; i < offers.size(); ++i) {
        results->OpenRewindPopup();
        StepFrames(30);
        auto* offer = Top<PopupRewind>();
        ASSERT_NE(offer, nullptr) << "offer " << i;
        EXPECT_EQ(offer->Cost(), offers[i].cost) << "offer " << i;
        EXPECT_EQ(offer->costText->text, std::to_string(offers[i].cost));
        EXPECT_EQ(offer->Bonus(), offers[i].bonus) << "offer " << i;
        // Checked both ways: the named group has to be on and the others off, so a group left on
        // beside the right one fails as well.
        for (auto& group : offer->rewindRewards)
            EXPECT_EQ(group.parentGO->activeSelf(), group.parentGO->name == offers[i].shownGroup) << "offer " << i;
        // The video is offered only on the first offer of a level.
        EXPECT_EQ(Shown(offer->watchAdsButton), i == 0 && video && video->IsRewardedVideoAvailable()) << "offer " << i;
        EXPECT_TRUE(WMain::isGamePaused);
        // The offer has to be out of the list before the next turn calls Top. Its hold on the
        // level goes with it, which the check after the loop relies on: a single hold left behind
        // by one of the five would keep the level paused.
        offer->CloseInstant();
        Step();
    }
    EXPECT_EQ(WEndLevel::rewindCount, 5);
    EXPECT_FALSE(WMain::isGamePaused);
}

TEST_F(LevelFlowPopups, APaidContinueTakesTheCoinsOnceOrOpensTheShop) {
    auto& player = Player(4, 500);
    WEndLevel::rewindCount = 1;  // the second offer: 1200 coins and a Smasher
    // The level counts as ended while the offer stands. The refused press must leave this flag
    // alone and the paid one must clear it, as the level goes on from there.
    WEndLevel::endGame = true;
    results->OpenRewindPopup();
    StepFrames(30);
    auto* offer = Top<PopupRewind>();
    ASSERT_NE(offer, nullptr);
    // 500 coins do not cover the 1200 of the second offer.
    offer->rewindButton->onClick.Invoke();
    StepFrames(30);
    // Too few coins: the shop opens over the offer, and nothing else changes.
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupShop), nullptr);
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupRewind), nullptr);
    EXPECT_EQ(player.GetGoldAmount(), 500);
    EXPECT_EQ(WEndLevel::coinsSpentInLevel, 0);
    EXPECT_TRUE(WMain::isGamePaused);
    EXPECT_TRUE(WEndLevel::endGame);

    player.gold = 2000;
    const int smashers = player.GetBoosterAmount(Booster::Smasher);
    // ClosesWithin follows the popup through a Ref, since a plain pointer cannot tell that its
    // object is gone.
    engine::Ref<PopupRewind> ref(offer);
    offer->rewindButton->onClick.Invoke();
    // This press comes before a frame has run, while the offer is still there. The coins go once,
    // 2000 - 1200 = 800, and one Smasher is added.
    offer->rewindButton->onClick.Invoke();
    EXPECT_TRUE(ClosesWithin(ref));
    EXPECT_EQ(player.GetGoldAmount(), 800);
    EXPECT_EQ(WEndLevel::coinsSpentInLevel, 1200);
    EXPECT_EQ(player.GetBoosterAmount(Booster::Smasher), smashers + 1);
    EXPECT_FALSE(WEndLevel::endGame);
    // The shop that opened for the coins still holds nothing of the level's pause.
    EXPECT_FALSE(WMain::isGamePaused);
    // The button was pressed three times in all, and only the press that paid may log an event.
    // The values are logged as strings.
    const auto rewound = AnalyticsEvents("LevelRewound");
    ASSERT_EQ(rewound.size(), 1u);
    EXPECT_EQ(rewound[0].at("goldUsed"), "1200");
    EXPECT_EQ(rewound[0].at("countInLevel"), "1");
}

TEST_F(LevelFlowPopups, BuyingABoosterTakesThePriceOnceAndAddsOnePack) {
    auto& player = Player(20, 1000);
    // The stock is read first and compared as a difference, because Player does not set it.
    const int bombs = player.GetBoosterAmount(Booster::Bomb);
    auto* buy = Open<PopupBuyBooster>(PopupType::PopupBuyBooster, {Booster::Bomb});
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->priceText->text, "900");
    EXPECT_EQ(buy->amountText->text, "x3");
    EXPECT_EQ(buy->boosterName->text, "Bomb");
    EXPECT_TRUE(WMain::isGamePaused);
    engine::Ref<PopupBuyBooster> ref(buy);
    buy->buyButton->onClick.Invoke();
    // Pressed again in the same frame, before the popup can close. One pack is paid, 1000 - 900 =
    // 100, and its three Bombs are added once.
    buy->buyButton->onClick.Invoke();
    EXPECT_TRUE(ClosesWithin(ref));
    EXPECT_EQ(player.GetGoldAmount(), 100);
    EXPECT_EQ(player.GetBoosterAmount(Booster::Bomb), bombs + 3);
    EXPECT_EQ(WEndLevel::coinsSpentInLevel, 900);
    EXPECT_FALSE(WMain::isGamePaused);

    // Now too few coins: the shop opens and the purchase stays.
    buy = Open<PopupBuyBooster>(PopupType::PopupBuyBooster, {Booster::Bomb});
    ASSERT_NE(buy, nullptr);
    buy->buyButton->onClick.Invoke();
    StepFrames(30);
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupShop), nullptr);
    // The same pointer has to come back: the shop opens over the purchase and neither closes nor
    // replaces it, so the player returns to it afterwards.
    EXPECT_EQ(PopupController::Instance()->GetPopup(PopupType::PopupBuyBooster), buy);
    EXPECT_EQ(player.GetGoldAmount(), 100);
    EXPECT_EQ(player.GetBoosterAmount(Booster::Bomb), bombs + 3);
}

TEST_F(LevelFlowPopups, AWinPaysALifeBackAStarALevelAndTheCoins) {
    struct Case {
        int lives, livesAfter;
    };
    // Lives stop at 5, so a full player gains none, while 2 becomes 3 and 0 becomes 1. Player puts
    // the record back to 3 levels and 100 coins for each case, which gives 4 levels, level 5 next
    // and 100 + 63 = 163 coins. Stars are not put back, so they are compared with the count read
    // just before.
    for (const Case c : {Case{5, 5}, Case{2, 3}, Case{0, 1}}) {
        auto& player = Player(3, 100, c.lives);
        const int stars = player.GetStarsCount();
        results->SetPlayerStats(63);
        EXPECT_EQ(player.GetLivesCount(), c.livesAfter) << c.lives;
        EXPECT_EQ(player.GetStarsCount(), stars + 1);
        EXPECT_EQ(player.GetCompletedLevelsCount(), 4);
        EXPECT_EQ(player.GetNextLevelToPlay(), 5);
        EXPECT_EQ(player.GetGoldAmount(), 163);
    }
}

TEST_F(LevelFlowPopups, BoosterStockNeverDropsBelowZero) {
    // UpdateBoosterAmount takes a change and returns the stock that results. From an empty stock
    // -1 gives 0 and not -1; from 2 it gives 1.
    auto& player = Player(16, 0);
    player.ownedBoosters.clear();
    // The free Bomb of its unlock level, taken with no stock.
    EXPECT_EQ(Tansy::GameLogic::BoosterManager::UpdateBoosterAmount(Booster::Bomb, -1), 0);
    EXPECT_EQ(player.GetBoosterAmount(Booster::Bomb), 0);
    player.ownedBoosters[Booster::Bomb] = 2;
    EXPECT_EQ(Tansy::GameLogic::BoosterManager::UpdateBoosterAmount(Booster::Bomb, -1), 1);
}

TEST_F(LevelFlowPopups, ThePreLevelPopupPreviewsTheGoalOfTheNextLevel) {
    // Level 1 clears all the marbles; level 7 collects 25 red and 25 blue ones.
    Player(0, 0);
    // The popup takes the level after the completed ones: none completed previews level 1, six
    // completed preview level 7.
    auto* play = Open<PopupPlay>(PopupType::PopupPlay);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->poupTitle->text, "Level 1");
    EXPECT_EQ(play->playText->text, "Play");
    EXPECT_TRUE(Shown(play->fillLevelType));
    EXPECT_FALSE(Shown(play->timeLevelType));
    EXPECT_EQ(play->collectLevelType->transform()->childCount(), 0);
    play->CloseInstant();
    Step();

    Player(6, 0);
    play = Open<PopupPlay>(PopupType::PopupPlay);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->poupTitle->text, "Level 7");
    EXPECT_FALSE(Shown(play->fillLevelType));
    EXPECT_FALSE(Shown(play->timeLevelType));
    // One icon stands here for each of the two colours, and each icon carries its own count of 25.
    ASSERT_EQ(play->collectLevelType->transform()->childCount(), 2);
    for (auto* icon : play->collectLevelType->transform()->children())
        EXPECT_EQ(icon->Find("Count")->gameObject()->GetComponent<engine::Text>()->text, "25");

    // A timed level shows the clock with its limit and nothing to collect.
    const auto timed = WLevel::LoadLevel(90, std::string(TANSY_TEST_DATA) + "/levels/timed-");
    ASSERT_TRUE(timed);
    // The popup is still open on level 7's goal, so showing another one also has to switch off the
    // collect group that is on. The level stays owned by the test; the popup is handed only a
    // plain pointer.
    play->ShowGoal(timed.get());
    EXPECT_FALSE(Shown(play->fillLevelType));
    EXPECT_TRUE(Shown(play->timeLevelType));
    EXPECT_FALSE(Shown(play->collectLevelType));
    EXPECT_EQ(play->timeLevelTypeTime->text, "01:30");

    // 90 seconds are 1 x 60 + 30 and 725 are 12 x 60 + 5. Both parts are padded to two digits, so
    // the 5 reads "05".
    EXPECT_EQ(PopupPlay::TimeLimitText(90), "01:30");
    EXPECT_EQ(PopupPlay::TimeLimitText(725), "12:05");
}

TEST_F(LevelFlowPopups, StartingALevelTakesALifeAndClearsTheLevelCounters) {
    auto& player = Player(0, 0, 5);
    // Left-overs as from an earlier level. They are not zero, so a counter that is not cleared
    // shows up, and 99 cannot be mistaken for the level started.
    WEndLevel::rewindCount = 3;
    WEndLevel::coinsSpentInLevel = 1200;
    WEndLevel::boostersUsedInLevel = 2;
    Tansy::MapHUD::currentLevel = 99;
    auto* play = Open<PopupPlay>(PopupType::PopupPlay);
    ASSERT_NE(play, nullptr);
    play->playButton->onClick.Invoke();
    // The second press must not start the level again: a single life goes, 5 to 4, and
    // LevelStarted is logged once.
    play->playButton->onClick.Invoke();
    EXPECT_EQ(Tansy::MapHUD::currentLevel, 1);  // the map's play flow loads the level started
    EXPECT_EQ(player.GetLivesCount(), 4);
    EXPECT_EQ(WEndLevel::rewindCount, 0);
    EXPECT_EQ(WEndLevel::coinsSpentInLevel, 0);
    EXPECT_EQ(WEndLevel::boostersUsedInLevel, 0);
    const auto started = AnalyticsEvents("LevelStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].at("levelNumber"), "1");
    EXPECT_EQ(started[0].at("levelType"), "DESTROY_ALL");
}

// The press is turned away before anything of a start happens: the count stays at 0 and no
// LevelStarted is logged.
TEST_F(LevelFlowPopups, WithNoLifeThePlayButtonOpensTheLivesPopupInstead) {
    auto& player = Player(0, 0, 0);
    player.last5LivesTime = Tansy::UnixDateTime(NowMs());
    auto* play = Open<PopupPlay>(PopupType::PopupPlay);
    ASSERT_NE(play, nullptr);
    play->playButton->onClick.Invoke();
    StepFrames(30);
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupZeroLives), nullptr);
    EXPECT_EQ(player.GetLivesCount(), 0);
    EXPECT_TRUE(AnalyticsEvents("LevelStarted").empty());
}

TEST_F(LevelFlowPopups, PreLevelBoostersUnlockByLevelAndAskToBuyWithoutStock) {
    auto& player = Player(19, 0);  // level 20: the Bomb is unlocked, the others are not
    // An empty stock makes the first press below ask for a purchase instead of switching the slot
    // on.
    player.ownedBoosters.clear();
    auto* play = Open<PopupPlay>(PopupType::PopupPlay);
    ASSERT_NE(play, nullptr);
    auto* bomb = play->Option(Booster::Bomb);
    auto* colorBomb = play->Option(Booster::ColorBomb);
    ASSERT_TRUE(bomb && colorBomb);
    EXPECT_TRUE(bomb->boosterButton->interactable());
    EXPECT_FALSE(Shown(bomb->lockk));
    EXPECT_EQ(bomb->countText->text, "0");
    EXPECT_FALSE(colorBomb->boosterButton->interactable());
    EXPECT_TRUE(Shown(colorBomb->lockk));
    // No stock: the purchase opens and the slot stays off.
    bomb->boosterButton->onClick.Invoke();
    StepFrames(30);
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupBuyBooster), nullptr);
    EXPECT_FALSE(bomb->activated);
    // Entry 0 is the Bomb's. It has to follow the slot's own activated flag, as it is static and
    // lives on after the popup.
    EXPECT_FALSE(WGameSettings::ActivatedPreLevelBoosters[0]);
    // Bought: the slot shows the stock and switches on and off.
    player.gold = 1000;
    auto* buy = dynamic_cast<PopupBuyBooster*>(PopupController::Instance()->GetPopup(PopupType::PopupBuyBooster));
    ASSERT_NE(buy, nullptr);
    // 1000 coins cover the 900 of one pack. The slot lies in the popup underneath, which stays
    // open, so its count has to go from 0 to 3 without being opened anew.
    buy->buyButton->onClick.Invoke();
    StepFrames(30);
    EXPECT_EQ(bomb->countText->text, "3");
    bomb->boosterButton->onClick.Invoke();
    EXPECT_TRUE(bomb->activated);
    EXPECT_TRUE(WGameSettings::ActivatedPreLevelBoosters[0]);
    EXPECT_TRUE(Shown(bomb->checkmark));
    // Cancelling clears the static entry too, otherwise the Bomb would still be ticked for a level
    // started later.
    play->cancelButton->onClick.Invoke();
    EXPECT_FALSE(WGameSettings::ActivatedPreLevelBoosters[0]);
}

TEST_F(LevelFlowPopups, OnItsUnlockLevelABoosterIsFreeAndStaysOn) {
    auto& player = Player(16, 0);  // level 17 unlocks the Bomb
    // With no stock at all, the slot can only be on because the Bomb is free on this level.
    player.ownedBoosters.clear();
    auto& tutorials = Tansy::Tutorials::TutorialSave::Instance();
    // Marked as watched so that the popup opens without the Bomb's tutorial, which would otherwise
    // take over on this same level.
    tutorials.TutorialsWatched.Add(Tansy::Tutorials::TutorialName::PreLevelBomb);
    auto* play = Open<PopupPlay>(PopupType::PopupPlay);
    ASSERT_NE(play, nullptr);
    auto* bomb = play->Option(Booster::Bomb);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->activated);
    EXPECT_FALSE(Shown(bomb->countParent));
    // On a free booster the press neither switches it off nor offers a purchase, though the stock
    // is empty.
    bomb->boosterButton->onClick.Invoke();
    EXPECT_TRUE(bomb->activated);
    EXPECT_TRUE(WGameSettings::ActivatedPreLevelBoosters[0]);
    EXPECT_EQ(PopupController::Instance()->GetPopup(PopupType::PopupBuyBooster), nullptr);
}

TEST_F(LevelFlowPopups, OnItsUnlockLevelTheBoostersTutorialPointsAtPlayAndItsTapEndsIt) {
    using Tansy::Tutorials::TutorialName;
    Player(16, 0);
    auto& watched = Tansy::Tutorials::TutorialSave::Instance();
    // Taken out of the watched list in case it is there, since a watched tutorial would not start
    // with the popup.
    watched.TutorialsWatched.Remove(TutorialName::PreLevelBomb);
    auto* play = Open<PopupPlay>(PopupType::PopupPlay);
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(Shown(play->cancelButton)) << "the tutorial's popup cannot be cancelled";
    auto* tutorials = Tansy::Tutorials::TutorialManager::InstanceIfPresent();
    ASSERT_NE(tutorials, nullptr);
    auto* tutorial = tutorials->GetActiveTutorial(TutorialName::PreLevelBomb);
    ASSERT_NE(tutorial, nullptr);
    // The tutorial is active as soon as the popup is open, but its arrow and the lifted button are
    // checked only after these frames.
    StepFrames(30);
    EXPECT_EQ(tutorial->TutorialData.size(), 1u) << "the step file's play button took its step";
    EXPECT_TRUE(tutorial->arrow);
    ASSERT_NE(play->playButton->gameObject()->GetComponent<engine::Canvas>(), nullptr) << "Play is lifted above the fade";

    // The tutorial listens to the popup's own Play button. No frame is stepped before the checks,
    // so it has to be marked watched and ended within the press itself.
    play->playButton->onClick.Invoke();
    EXPECT_TRUE(watched.GetIfTutorialWatched(TutorialName::PreLevelBomb));
    EXPECT_FALSE(tutorials->IsAnyTutorialActive());
}

TEST(LevelCompleteTexts, IngredientAmountsAndTheCookbookLine) {
    // Equal amounts give the number alone. Otherwise the difference is written apart: 3 - 2 = 1
    // gives "2 + 1".
    EXPECT_EQ(PopupLevelComplete::IngredientAmountText(3, 3), "3");
    EXPECT_EQ(PopupLevelComplete::IngredientAmountText(2, 3), "2 + 1");
    struct Case {
        int passed, next;
        std::string line;
    };
    // The lines come from the language's texts, so these are loaded first and dropped again at the
    // end; this test has no fixture to do it.
    ASSERT_TRUE(Tansy::Localization::LocalizationManager::LoadLanguage("EN"));
    // A next of -1 gives no line, and equal numbers announce the recipe. Between them the distance
    // is shown, 6 - 4 = 2, but distance alone does not decide: 3 and 5 are two apart as well and
    // give an empty line.
    for (const Case& c : {Case{3, 5, ""}, Case{6, -1, ""}, Case{6, 6, "New Recipe!"},
                          Case{4, 6, "Next Recipe in 2 level(s)"}})
        EXPECT_EQ(PopupLevelComplete::CookbookLine(c.passed, c.next), c.line) << c.passed << " " << c.next;
    Tansy::Localization::LocalizationManager::Reset();
}

// ---- whole rounds in the level scene ----

class LevelRound : public tansy::test::LevelFlowFixture {
protected:
    // The scripted player runs as an engine system, so it acts whenever a test steps frames. The
    // callback for the next level is set before a scene is loaded; with no level completed it
    // gives level 1.
    void SetUp() override {
        LevelFlowFixture::SetUp();
        Player(0, 0, 5);
        Tansy::Data::GameData::nextLevelToPlay = [] { return PlayerStatsData::Instance().GetNextLevelToPlay(); };
        autoplay = std::make_shared<tansy::test::Autoplay>();
        // A result's round line (its shots and balls) is kept apart from the flow's lines.
        autoplay->out = [this](const std::string& line) {
            (line.rfind("round: ", 0) == 0 ? rounds : lines).push_back(line);
        };
        autoplay->quitOnMap = false;
        engine::Engine::AddSystem(autoplay);
    }
    // The player's callback captures this fixture and writes into its vectors, so the system is
    // taken out of the engine and let go before the rest is torn down.
    void TearDown() override {
        engine::Engine::RemoveSystem(autoplay.get());
        autoplay.reset();
        LevelFlowFixture::TearDown();
    }
    // Steps until the newest flow line equals the given one, or the time runs out. Only the last
    // line is compared, so one that is followed by another before the next look is missed, and a
    // line that is already the newest succeeds at once.
    bool PlayUntil(const std::string& line, double seconds) {
        return StepSeconds([&] { return !lines.empty() && lines.back() == line; }, seconds);
    }
    std::shared_ptr<tansy::test::Autoplay> autoplay;
    // The flow's lines in the order they came. They are never cleared during a test, so a whole
    // run can be compared at its end.
    std::vector<std::string> lines;
    std::vector<std::string> rounds;
};

TEST_F(LevelRound, ALostLevelDeclinesTheContinueRetriesAndWins) {
    // With no shots fired the chain is never cleared, so the level runs on by itself until the
    // continue offer opens.
    autoplay->player.shoots = false;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    ASSERT_TRUE(StepSeconds([] { return PopupController::Instance()->GetPopup(PopupType::PopupRewind) != nullptr; }, 300));
    EXPECT_TRUE(WMain::isGamePaused);
    EXPECT_EQ(PlayerStatsData::Instance().GetLivesCount(), 5);  // started from the scene: no life taken

    // The scripted player declines; the balls run into the hole and the retry screen opens.
    ASSERT_TRUE(PlayUntil("level 1: lost", 120));
    auto* retry = dynamic_cast<PopupPlay*>(PopupController::Instance()->GetPopup(PopupType::PopupPlay));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->playText->text, "Retry");
    EXPECT_TRUE(Shown(retry->quitButton));
    EXPECT_TRUE(WEndLevel::NoBallsOnPath());
    // The loss is logged once, after the offer has been declined; the offer alone does not end the
    // level.
    const auto played = AnalyticsEvents("LevelPlayed");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].at("isPassed"), "False");
    EXPECT_EQ(played[0].at("levelNumber"), "1");

    // It retries (a life) and this time plays.
    autoplay->player.shoots = true;
    // The same line was logged for the first load. It can be waited for again because "level 1:
    // lost" has become the newest one since.
    ASSERT_TRUE(PlayUntil("scene: SceneGame", 30));
    EXPECT_EQ(PlayerStatsData::Instance().GetLivesCount(), 4);
    ASSERT_TRUE(PlayUntil("level 1: won", 400));
    ASSERT_TRUE(StepSeconds([] { return PopupController::Instance()->GetPopup(PopupType::PopupLevelComplete) != nullptr; }, 60));
    auto* complete = dynamic_cast<PopupLevelComplete*>(PopupController::Instance()->GetPopup(PopupType::PopupLevelComplete));
    ASSERT_NE(complete, nullptr);
    ASSERT_FALSE(complete->cIcons.empty());
    EXPECT_EQ(complete->cIcons[0]->ammount->text, "50");
    auto& player = PlayerStatsData::Instance();
    EXPECT_EQ(player.GetCompletedLevelsCount(), 1);
    // The retry took the lives from 5 to 4 and the win paid one back.
    EXPECT_EQ(player.GetLivesCount(), 5);
    // The player began with no coins. The win itself pays the 50 shown on the popup, and what
    // comes on top varies with the round, so a range is checked: 50 to 70.
    EXPECT_GE(player.GetGoldAmount(), 50);
    EXPECT_LE(player.GetGoldAmount(), 70);
    // The bonus's flying coins add one each to the HUD's counter: never more than the player was paid.
    ASSERT_NE(GameSceneHUD::Instance(), nullptr);
    EXPECT_LE(GameSceneHUD::Instance()->GoldAmount(), player.GetGoldAmount());
    ASSERT_TRUE(PlayUntil("scene: SceneMap", 60));
    // Level 1's tutorial shows on each attempt until the level is won; the scripted player follows it.
    const std::string tutorial[] = {"tutorial Shooter: step 0 tapped SpotlightButton", "tutorial Shooter: step 1 tapped Fade"};
    // The full list is compared, so a result reported twice or an extra scene load fails here even
    // if each wait above succeeded.
    EXPECT_EQ(lines, (std::vector<std::string>{"scene: SceneGame", tutorial[0], tutorial[1], "level 1: lost",
                                               "scene: SceneGame", tutorial[0], tutorial[1], "level 1: won",
                                               "scene: SceneMap"}));
    // Each result has its round; the retry is the level's second attempt in the run.
    ASSERT_EQ(rounds.size(), 2u);
    // Only a part of each round line is looked for, as the rest depends on how the round went. The
    // first attempt has 0 shots although the tutorial was tapped, because the player was told not
    // to shoot.
    EXPECT_NE(rounds[0].find("attempt 1: lost, 0 shots"), std::string::npos) << rounds[0];
    EXPECT_NE(rounds[1].find("attempt 2: won"), std::string::npos) << rounds[1];
}

TEST_F(LevelRound, QuittingShowsTheRetryScreenAndTheLevelStaysPausedBehindEveryPopup) {
    autoplay->popupPatience = 1000000;  // the test taps here
    autoplay->player.shoots = false;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    StepFrames(10);
    auto* popups = PopupController::Instance();
    auto* quit = dynamic_cast<PopupQuitLevel*>(popups->ShowPopupOver(PopupType::PopupQuitLevel));
    ASSERT_NE(quit, nullptr);
    StepFrames(30);
    EXPECT_TRUE(WMain::isGamePaused);
    // Quitting counts as a loss: the retry screen opens without a continue offer being answered,
    // and the result is reported as lost.
    quit->quitButton->onClick.Invoke();
    ASSERT_TRUE(StepSeconds([&] { return popups->GetPopup(PopupType::PopupPlay) != nullptr; }, 5));
    StepFrames(30);
    EXPECT_TRUE(WMain::isGamePaused);
    EXPECT_EQ(lines.back(), "level 1: lost");
    auto* retry = dynamic_cast<PopupPlay*>(popups->GetPopup(PopupType::PopupPlay));
    ASSERT_NE(retry, nullptr);
    // Now the retry screen and the purchase are both open. Closing the purchase may release only
    // its own hold, as in the "quit, retry, buy, close the purchase" case of the pause rule.
    auto* buy = dynamic_cast<PopupBuyBooster*>(popups->ShowPopupOver(PopupType::PopupBuyBooster, {Booster::Bomb}));
    ASSERT_NE(buy, nullptr);
    StepFrames(30);
    engine::Ref<PopupBuyBooster> ref(buy);
    buy->closeButton->onClick.Invoke();
    EXPECT_TRUE(ClosesWithin(ref));
    // Closing the purchase does not resume the level behind the retry screen.
    EXPECT_TRUE(WMain::isGamePaused);
    const auto played = AnalyticsEvents("LevelPlayed");
    // Quitting and then opening further popups still makes one played level, not passed.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].at("isPassed"), "False");
}

}  // namespace

namespace {

// The booster bar's press reaches the level's booster manager: an owned Smasher is used and paid once; a
// second press while it runs takes nothing.
class LevelBoosterBar : public tansy::test::LevelFlowFixture {};

TEST_F(LevelBoosterBar, APressUsesAnOwnedBoosterAndPaysOnce) {
    Player(1, 0);
    tansy::test::WatchGameplayTutorials();
    // The call adds to the stock, so the difference brings it to exactly 2: from 0 it adds 2, from
    // 5 it takes 3.
    Tansy::GameLogic::BoosterManager::UpdateBoosterAmount(Booster::Smasher, 2 - PlayerStatsData::Instance().GetBoosterAmount(Booster::Smasher));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    // The bar is pressed only once the shooter exists and may shoot, as the level is not ready for
    // play right after the load.
    ASSERT_TRUE(StepSeconds([] { return WShooter::Instance() && WShooter::Instance()->CanShoot(); }, 60));
    auto* hud = engine::FindObjectOfType<GameSceneHUD>();
    auto* boosters = engine::FindObjectOfType<Tansy::GameLogic::BoosterManager>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(boosters, nullptr);

    hud->BoosterButtonClicked(Booster::Smasher);
    EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(Booster::Smasher), 1);
    EXPECT_TRUE(boosters->IsRunning(Booster::Smasher));
    // One Smasher is still owned, so this press could be paid for. It takes nothing because the
    // first one is still running, and the stock stays at 1.
    hud->BoosterButtonClicked(Booster::Smasher);
    EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(Booster::Smasher), 1);
}

}  // namespace
