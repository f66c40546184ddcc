// The analytics controller: the offline queue and its replay once the providers are ready (one of them
// made ready from a worker thread), selections, the bound of the queue and install data.

#include <chrono>
#include <latch>
#include <map>
#include <thread>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/AppsFlyerAnalytic.h"
#include "foundation/analytics/FireBaseAnalytic.h"
#include "foundation/analytics/JsonLinesFile.h"
#include "foundation/analytics/OfflineAnalytic.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveSystem.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::Analytics::AnalyticsController;
using Tansy::Analytics::AppsFlyerAnalytic;
using Tansy::Analytics::FireBaseAnalytic;
using Tansy::Analytics::JsonLinesFile;

class AnalyticsTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        Pellwick::Save::SaveSystem::Init();
    }
    void TearDown() override {
        ReleaseWorker();
        FoundationFixture::TearDown();
    }

    // The product-analytics check waits at the latch until the test releases it.
    void HoldProductProvider() {
        FireBaseAnalytic::SetDependencyCheck([this] {
            gate.wait();
            return true;
        });
    }
    void ReleaseWorker() {
        if (!released) {
            released = true;
            gate.count_down();
        }
    }
    AnalyticsController* CreateController() {
        auto* c = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsController>();
        return c;
    }
    // Waits for the worker thread's report (the provider publishes it with release/acquire), however
    // long a loaded machine takes; the deadline only ends a test that would otherwise wait forever.
    bool WaitAllReady(AnalyticsController* c) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!c->AreAllProviderInitialized() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return c->AreAllProviderInitialized();
    }
    static std::vector<std::string> Events(const char* file) {
        std::vector<std::string> out;
        for (auto& line : JsonLinesFile::ReadAll(engine::Paths::DataFile(file)))
            if (line.contains("event")) out.push_back(line["event"]);
        return out;
    }
    // The "coins" property the product provider was given just before each event.
    static std::map<std::string, std::string> CoinsBeforeEachProductEvent() {
        std::map<std::string, std::string> out;
        std::string coins;
        for (auto& line : JsonLinesFile::ReadAll(engine::Paths::DataFile(FireBaseAnalytic::kFileName))) {
            if (line.contains("userProperty") && line["userProperty"]["name"] == "coins")
                coins = line["userProperty"]["value"];
            if (line.contains("event")) out[line["event"]] = coins;
        }
        return out;
    }

    std::latch gate{1};
    bool released = false;
};

TEST_F(AnalyticsTest, QueuedEventsReplayInOrderWithTheirOwnPropertiesAndReachEachProviderOnce) {
    HoldProductProvider();
    auto* controller = CreateController();
    controller->AddEvent("BeforeStart");  // only the offline provider exists yet
    Step();                               // Start: attribution ready at once, product held at the latch
    ASSERT_EQ(controller->Providers().size(), 3u);
    Tansy::PlayerStatsData::Instance().gold = 10;
    controller->AddEvent("WhileProductStarts", "place", "Shop");
    EXPECT_EQ(OfflineAnalytic::listOfflineEvents.size(), 2u);

    ReleaseWorker();
    ASSERT_TRUE(WaitAllReady(controller));
    Tansy::PlayerStatsData::Instance().gold = 20;
    controller->AddEvent("AfterReady");

    EXPECT_EQ(Events(FireBaseAnalytic::kFileName),
              (std::vector<std::string>{"BeforeStart", "WhileProductStarts", "AfterReady"}));
    EXPECT_EQ(Events(AppsFlyerAnalytic::kFileName),
              (std::vector<std::string>{"WhileProductStarts", "BeforeStart", "AfterReady"}));
    auto coins = CoinsBeforeEachProductEvent();
    EXPECT_EQ(coins["BeforeStart"], "0");
    EXPECT_EQ(coins["WhileProductStarts"], "10");
    EXPECT_EQ(coins["AfterReady"], "20");
    // The queue and the offline provider are gone; later events go straight to the two providers.
    EXPECT_TRUE(OfflineAnalytic::listOfflineEvents.empty());
    EXPECT_EQ(controller->Providers().size(), 2u);
}

// Events keep coming from the main thread while the worker makes its provider ready: every event still
// reaches each provider exactly once.
TEST_F(AnalyticsTest, ReadinessFromAnotherThreadNeverDuplicatesOrLosesAnEvent) {
    HoldProductProvider();
    auto* controller = CreateController();
    Step();
    std::vector<std::string> logged;
    for (int i = 0; i < 60; ++i) {
        if (i == 20) ReleaseWorker();
        logged.push_back("E" + std::to_string(i));
        controller->AddEvent(logged.back());
    }
    ASSERT_TRUE(WaitAllReady(controller));
    controller->AddEvent("Last");
    logged.push_back("Last");
    for (const char* file : {FireBaseAnalytic::kFileName, AppsFlyerAnalytic::kFileName}) {
        SCOPED_TRACE(file);
        auto got = Events(file);
        std::sort(got.begin(), got.end());
        auto want = logged;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(AnalyticsTest, SelectionIsKeptThroughTheReplay) {
    HoldProductProvider();
    auto* controller = CreateController();
    Step();
    controller->AddEvent("ProductOnly", std::nullopt, AnalyticsController::AnalyticProvider::FireBaseAnalytic);
    ReleaseWorker();
    ASSERT_TRUE(WaitAllReady(controller));
    controller->AddEvent("Everyone");
    EXPECT_EQ(Events(FireBaseAnalytic::kFileName), (std::vector<std::string>{"ProductOnly", "Everyone"}));
    EXPECT_EQ(Events(AppsFlyerAnalytic::kFileName), (std::vector<std::string>{"Everyone"}));
}

TEST_F(AnalyticsTest, QueueIsBoundedWhileAProviderNeverBecomesReady) {
    engine::Settings::Set("analytics.offlineQueueLimit", 3);
    FireBaseAnalytic::SetDependencyCheck([] { return false; });
    auto* controller = CreateController();
    Step();
    LogCapture log;
    for (int i = 0; i < 5; ++i) controller->AddEvent("E" + std::to_string(i));
    ASSERT_EQ(OfflineAnalytic::listOfflineEvents.size(), 3u);
    EXPECT_EQ(OfflineAnalytic::listOfflineEvents.front().GetEvent()->first, "E2");
    EXPECT_EQ(log.Count("dropped the oldest"), 2u);
    EXPECT_TRUE(log.Contains("\"E0\""));
    EXPECT_EQ(OfflineAnalytic::listOfflineEvents.back().GetUserProperties().size(), 10u);
    // The worker's failed check is reported from the main thread, once.
    for (int i = 0; i < 2000 && !log.Contains("could not resolve"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        controller->AddEvent("Probe");
    }
    controller->AddEvent("Again");
    EXPECT_EQ(log.Count("could not resolve all dependencies"), 1u);
}

TEST_F(AnalyticsTest, IgnoredAnalyticsStartNothingAndQueueNothing) {
    auto* controller = CreateController();
    controller->ignoreAnalytic = true;
    Step();
    controller->AddEvent("Nothing");
    controller->SetUserProperty("a", "b");
    EXPECT_EQ(controller->Providers().size(), 1u);
    EXPECT_TRUE(OfflineAnalytic::listOfflineEvents.empty());
}

TEST_F(AnalyticsTest, InstallDataIsStoredAndOrganicInstallsHaveNoCampaign) {
    auto* controller = CreateController();
    Step();  // the stand-in attribution reports an organic install at start
    EXPECT_EQ(controller->GetInstallSource(), "Organic");
    EXPECT_EQ(engine::PlayerPrefs::GetString("installSource"), "Organic");
    engine::PlayerPrefs::SetString("campaignName", "stale");
    EXPECT_EQ(controller->GetCampaignName(), "");

    controller->onConversionDataSuccess(R"({"af_status":"Non-organic","campaign":"Spring","campaign_id":"42"})");
    EXPECT_EQ(controller->GetCampaignName(), "Spring");
    EXPECT_EQ(engine::PlayerPrefs::GetString("campaignID"), "42");
    controller->onConversionDataSuccess(R"({"campaign":"ignored"})");
    controller->onConversionDataSuccess("not json");
    EXPECT_EQ(controller->GetInstallSource(), "Non-organic");
    EXPECT_EQ(controller->GetCampaignName(), "Spring");
}

}  // namespace
}  // namespace tansy::test
