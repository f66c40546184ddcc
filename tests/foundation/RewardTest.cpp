// Granting reward lists to the player record: balances, places and how often the record is saved online.

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OfflineAnalytic.h"
#include "engine/net/Http.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/rewards/RewardManager.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::ConsumableType;
using Tansy::PlayerStatsData;
using Tansy::Reward;
using Tansy::RewardManager;

// Counts online saves from outside: a local HTTP server answers the save route, and the tests
// compare how many requests reached it.
class RewardTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        server = std::make_unique<testsupport::LocalHttpServer>();
        // The route is registered before the server starts and answers every save the same way, so
        // the counts depend only on how often the game posts.
        server->Server().Post("/Database.svc/player/Save", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Envelope(true, ""), "application/json");
        });
        StartServer();
        CreateWebService();
        engine::GameObject::Create("Analytics")->AddComponent<Tansy::Analytics::AnalyticsController>();
        Pellwick::Save::SaveSystem::Init();
        PlayerStatsData::Instance().SetUUID("p");
    }
    // Returns the running total for the whole test, not the saves since the last call. The three
    // frames come first because the wait for zero active requests could otherwise end before a
    // pending save has begun.
    size_t OnlineSaves() {
        StepFrames(3);
        StepUntil([] { return engine::Http::ActiveCount() == 0; });
        return Requests("/Database.svc/player/Save").size();
    }
};

// Two rewards at two saves each give the 4 expected below; the next test shows one save for a
// reward that changes no balance.
TEST_F(RewardTest, CoinsAndBoosterAreGrantedAndEachRewardSavesTwice) {
    RewardManager::GivePlayerRewards({Reward(ConsumableType::gold, 300), Reward(ConsumableType::Bomb, 1)});
    auto& p = PlayerStatsData::Instance();
    EXPECT_EQ(p.GetGoldAmount(), 300);
    EXPECT_EQ(p.GetBoosterAmount(Tansy::GameLogic::Booster::Bomb), 1);
    EXPECT_EQ(OnlineSaves(), 4u);
    // Only the gold reward queues an event, the bomb none. The size is asserted because the lines
    // below index into the list.
    auto& queued = OfflineAnalytic::listOfflineEvents;
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].GetEvent()->first, "GoldGot");
    EXPECT_EQ(queued[0].GetEvent()->second->at(1).GetParameterValue(), "DailyReward");
}

TEST_F(RewardTest, KindsWithoutBalanceStillSaveAndEmptyListsSaveNothing) {
    struct Case {
        std::vector<Reward> list;
        size_t saves;
    } cases[] = {
        {{}, 0},
        {{Reward(ConsumableType::star, 3)}, 1},
        {{Reward(ConsumableType::unlimitedLives, 1)}, 1},
        {{Reward(static_cast<ConsumableType>(42), 1)}, 1},
        {{Reward(ConsumableType::gold, -1000)}, 1},  // refused by the balance, saved unchanged
    };
    // Turns the running total into a count per case: the totals go 0, 1, 2, 3, 4, so the
    // differences are 0, 1, 1, 1, 1.
    size_t before = 0;
    for (auto& c : cases) {
        RewardManager::GivePlayerRewards(c.list);
        size_t now = OnlineSaves();
        EXPECT_EQ(now - before, c.saves);
        before = now;
    }
    // The record is not reset between cases, so checking once here covers them all.
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 0);
    EXPECT_EQ(PlayerStatsData::Instance().GetStarsCount(), 0);
}

TEST_F(RewardTest, EveryBoosterKindMapsToItsStock) {
    using B = Tansy::GameLogic::Booster;
    std::pair<ConsumableType, B> map[] = {{ConsumableType::Bomb, B::Bomb},           {ConsumableType::ColorMist, B::ColorMist},
                                          {ConsumableType::ColorBomb, B::ColorBomb}, {ConsumableType::Smasher, B::Smasher},
                                          {ConsumableType::Thunderbolt, B::Thunderbolt},
                                          {ConsumableType::Superstorm, B::Superstorm}};
    // Each kind gets a different amount, from 1 for Bomb to 6 for Superstorm, so a reward credited
    // to another booster's stock shows up as a wrong number.
    int n = 1;
    for (auto& [kind, booster] : map) {
        RewardManager::GivePlayerReward(Reward(kind, n));
        EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(booster), n);
        ++n;
    }
}

}  // namespace
}  // namespace tansy::test
