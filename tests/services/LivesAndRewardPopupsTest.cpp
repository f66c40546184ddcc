// The lives popup (full state, countdown, the refill for coins and with too few coins) and the reward
// popup (icons, their flights to the map HUD, the close with its caller, and an empty list).

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/rewards/Reward.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/widgets/ItemLerper2.h"
#include "services/popups/PopupReward.h"
#include "services/popups/PopupZeroLives.h"
#include "tests/services/ServicesFixture.h"

using Tansy::ConsumableType;
using Tansy::PlayerStatsData;
using Tansy::PopupZeroLives;
using Tansy::Reward;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

namespace {

class LivesAndRewardPopupsTest : public tansy::test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        BuildPersistentObjects();
    }
    // Lives as a player would have them: the clock started `ago` ms ago from full.
    static void SetLives(int lives, int64_t agoMs, int64_t now) {
        auto& player = PlayerStatsData::Instance();
        // Both fields are written directly, without going through the player's own methods. With
        // agoMs at one minute, a life that takes 30 minutes is still 29 minutes away.
        player.lives = lives;
        player.last5LivesTime = Tansy::UnixDateTime(now - agoMs);
    }
    // A missing button counts as not shown, and so does one whose parent is hidden, which
    // activeSelf alone would not tell.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
};

TEST_F(LivesAndRewardPopupsTest, FullLivesShowTheFullStateWithoutARefill) {
    // No lives are set first: a new player starts with all of them.
    auto* popup = Open<PopupZeroLives>(PopupType::PopupZeroLives);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->livesStatusText->text, "Your lives are full.");
    EXPECT_EQ(popup->titleText->text, "Send Lives");
    EXPECT_FALSE(popup->livesCount->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(popup->refillLivesButton));
}

TEST_F(LivesAndRewardPopupsTest, TheCountdownTicksEachSecondAndCountsARegeneratedLife) {
    // Two lives, 12 minutes 5 seconds to the next.
    SetLives(2, (30 * 60 - (12 * 60 + 5)) * 1000LL, NowMs());
    auto* popup = Open<PopupZeroLives>(PopupType::PopupZeroLives);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Refill Lives");
    EXPECT_EQ(popup->livesCount->text, "2");
    const std::string first = popup->livesStatusText->text;
    // Minutes and seconds are written without leading zeros: 5s, not 05s.
    EXPECT_EQ(first, "More lives in:\n <size=90%>12m:5s");
    // Moving the clock does not redraw the text by itself. The frames after it let the popup's
    // once-a-second update run and read the new time.
    AdvanceNowMs(1000);
    StepFrames(61);
    EXPECT_EQ(popup->livesStatusText->text, "More lives in:\n <size=90%>12m:4s");
    // 12 minutes 4 seconds are left here, so this goes one second past the moment the third life
    // is due.
    AdvanceNowMs((12 * 60 + 5) * 1000LL);
    StepFrames(61);
    EXPECT_EQ(popup->livesCount->text, "3");
    EXPECT_FALSE(Shown(popup->refillLivesButton)) << "a refill is offered only at 0 lives";
}

TEST_F(LivesAndRewardPopupsTest, RefillWithTooFewCoinsOpensTheShopAndTakesNothing) {
    SetLives(0, 60 * 1000, NowMs());
    auto& player = PlayerStatsData::Instance();
    auto* popup = Open<PopupZeroLives>(PopupType::PopupZeroLives);
    ASSERT_NE(popup, nullptr);
    engine::Ref<Tansy::Popups::Popup> ref(popup);
    ASSERT_TRUE(Shown(popup->refillLivesButton));
    EXPECT_EQ(popup->priceText->text, std::to_string(popup->priceInGold));
    // One coin short is the closest a refused refill can come to the price. The player starts
    // without coins, so the balance checked at the end is exactly this amount.
    player.AddGold(popup->priceInGold - 1, "test");

    Tap(popup->refillLivesButton.Get());
    // The tap leads to the shop opening over the lives popup, which takes some frames.
    StepFrames(30);
    EXPECT_NE(PopupController::Instance()->GetPopup(PopupType::PopupShop), nullptr);
    EXPECT_TRUE(ref) << "the lives popup stays under the shop";
    EXPECT_EQ(player.GetGoldAmount(), popup->priceInGold - 1);
    EXPECT_EQ(player.GetLivesCount(), 0);
}

TEST_F(LivesAndRewardPopupsTest, RefillForCoinsFillsTheLivesAndCloses) {
    struct Case {
        int livesAtTap;  // a life may have come back between the popup's check and the tap
        const char* why;
    };
    for (auto c : {Case{0, "at 0 lives"}, Case{1, "a life came back meanwhile"}}) {
        SCOPED_TRACE(c.why);
        // Fetched inside the loop, because each pass ends by resetting the save system and a
        // reference from before that should not be carried over.
        auto& player = PlayerStatsData::Instance();
        SetLives(0, 60 * 1000, NowMs());
        player.AddGold(2000, "test");
        auto* popup = Open<PopupZeroLives>(PopupType::PopupZeroLives);
        ASSERT_NE(popup, nullptr);
        engine::Ref<Tansy::Popups::Popup> ref(popup);
        // Read after the coins are added, since what is left from the first case carries into the
        // second.
        const int gold = player.GetGoldAmount();
        // Changed after the popup has opened, so the refill button is already on offer when the
        // life comes back.
        player.lives = c.livesAtTap;
        Tap(popup->refillLivesButton.Get());
        // The refill sets the lives to full rather than adding five: starting from 1 it still ends
        // at 5, and the price is the same.
        EXPECT_EQ(player.GetLivesCount(), 5);
        EXPECT_EQ(player.GetGoldAmount(), gold - popup->priceInGold);
        EXPECT_TRUE(ClosesWithin(ref));
        // Makes the next access load the player from the save, so the check below sees what was
        // stored and not what was still in memory.
        Pellwick::Save::SaveSystem::Reset();
        EXPECT_EQ(PlayerStatsData::Instance().GetLivesCount(), 5) << "saved with the coins";
    }
}

TEST_F(LivesAndRewardPopupsTest, RewardIconsFlyToTheHudAndTheLastOneClosesThePopupAndItsCaller) {
    tansy::test::FakeMapHud hud;
    auto* caller = Open(PopupType::PopupHowToPlay);
    ASSERT_NE(caller, nullptr);
    engine::Ref<Tansy::Popups::Popup> callerRef(caller);
    auto& player = PlayerStatsData::Instance();
    player.AddGold(150, "test");  // callers grant before they show
    // The icons follow the order of this list, so the coins are icon 0 and the Smasher icon 1.
    std::vector<Reward> rewards{{ConsumableType::gold, 150}, {ConsumableType::Smasher, 1}};
    auto* popup = Open<PopupReward>(PopupType::PopupReward,
                                    {rewards, engine::Vector3{0, 0, 0}, static_cast<Tansy::Popups::Popup*>(caller)});
    ASSERT_NE(popup, nullptr);
    engine::Ref<Tansy::Popups::Popup> ref(popup);
    ASSERT_EQ(popup->rewardIconsOnScreen.size(), 2u);
    auto* gold = popup->rewardIconsOnScreen[0].Get();
    auto* smasher = popup->rewardIconsOnScreen[1].Get();
    EXPECT_EQ(gold->gameObject()->name, "gold");
    EXPECT_EQ(smasher->gameObject()->name, "Smasher");
    EXPECT_EQ(gold->GetComponentInChildren<engine::Text>()->text, "x150");
    // An amount of 1 is written out here, unlike on the daily calendar's tiles.
    EXPECT_EQ(smasher->GetComponentInChildren<engine::Text>()->text, "x1");
    EXPECT_EQ(smasher->GetComponent<engine::Image>()->sprite.path(), "Sprites/UI/icon_booster_Smasher");

    Tap(popup->tapToContinueButton.Get());
    // Coins fly to the coin counter and boosters to the level button; the tap sends them off.
    EXPECT_EQ(gold->endPosition.Get(), hud.gold->transform());
    EXPECT_EQ(smasher->endPosition.Get(), hud.level->transform());
    Tap(popup->tapToContinueButton.Get());  // a second tap does nothing
    // One count for each of the two icons. A second tap that launched them again would push it
    // past 2.
    EXPECT_EQ(popup->counter, 2);
    EXPECT_TRUE(ClosesWithin(ref, 200));
    // The counter on the map has to show the player's total once the icons have arrived, not the
    // amount they carried.
    EXPECT_EQ(hud.gold->text, std::to_string(player.GetGoldAmount()));
    EXPECT_TRUE(ClosesWithin(callerRef, 60)) << "then its caller closes";
}

TEST_F(LivesAndRewardPopupsTest, AnEmptyRewardListClosesOnTheTap) {
    // Without icons no arrival can close the popup, so the tap itself has to. The caller is left
    // out as well, which makes it an optional argument.
    auto* popup = Open<PopupReward>(PopupType::PopupReward, {std::vector<Reward>{}, engine::Vector3{0, 0, 0}});
    ASSERT_NE(popup, nullptr);
    engine::Ref<Tansy::Popups::Popup> ref(popup);
    Tap(popup->tapToContinueButton.Get());
    EXPECT_TRUE(ClosesWithin(ref));
}

}  // namespace
