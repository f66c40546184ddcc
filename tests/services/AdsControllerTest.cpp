// Rewarded video: one per play session, paid only when watched to the end, each caller answered once,
// and nothing for a video that could not be shown.

#include <gtest/gtest.h>

#include "engine/platform/RewardedVideoAds.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/session/SessionController.h"
#include "services/ads/AdsController.h"
#include "tests/services/ServicesFixture.h"

namespace {

// An ad service whose videos the test plays out by hand.
class FakeAds : public engine::RewardedVideoAds {
public:
    bool ready = true;
    std::string initKey;
    std::vector<std::string> initUnits;
    // Counts show requests. Showing raises no event by itself, so a video stays open until the
    // test calls Watch or invokes an event directly.
    int shown = 0;
    bool paused = false;
    void ValidateIntegration() override {}
    std::string Version() const override { return "fake"; }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override {
        initKey = appKey;
        initUnits = adUnits;
    }
    bool IsRewardedVideoAvailable() const override { return ready; }
    void ShowRewardedVideo(const std::string&) override { ++shown; }
    void OnApplicationPause(bool p) override { paused = p; }
    // Plays a requested video through its events in a fixed order. The reward is raised after the
    // end and before the close, so a listener that answers on the close already knows whether to
    // pay; leaving early goes from started straight to closed.
    void Watch(bool toTheEnd) {
        OnRewardedVideoAdOpened.Invoke();
        OnRewardedVideoAdStarted.Invoke();
        if (toTheEnd) {
            OnRewardedVideoAdEnded.Invoke();
            OnRewardedVideoAdRewarded.Invoke({"placement", "Reward", 1});
        }
        OnRewardedVideoAdClosed.Invoke();
    }
};

class AdsControllerTest : public tansy::test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Ownership moves to the service slot, so a raw pointer is kept first. The fake has to be
        // installed before the persistent objects are built: the first test finds the key and
        // units already recorded without starting anything itself.
        auto owned = std::make_unique<FakeAds>();
        fake = owned.get();
        engine::RewardedVideoAds::SetCurrent(std::move(owned));
        BuildPersistentObjects();
        ads = AdsController::Instance();
        ASSERT_NE(ads, nullptr);
        WaitForAnalytics();
    }
    FakeAds* fake = nullptr;
    AdsController* ads = nullptr;
};

TEST_F(AdsControllerTest, StartsForRewardedVideoWithTheSettingsKey) {
    EXPECT_EQ(fake->initKey, "a1b2c3d4");
    EXPECT_EQ(fake->initUnits, std::vector<std::string>{"rewardedVideo"});
    engine::World::BroadcastApplicationPause(true);
    EXPECT_TRUE(fake->paused);
    engine::World::BroadcastApplicationPause(false);
    EXPECT_FALSE(fake->paused);
}

TEST_F(AdsControllerTest, OnlyAVideoWatchedToItsEndPaysAndEachCallerHearsOnce) {
    struct Case {
        bool toTheEnd;
        bool rewarded;
    };
    // Both cases run in one play session. The first close uses up the session's video, yet the
    // second request is still expected to go through, so the limit shows in
    // isRewardedVideoAvailable and not in ShowRewardVideo.
    for (auto c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.toTheEnd ? "watched" : "left early");
        std::vector<bool> answers;
        // Events pile up across the two cases, so each is judged by how many it adds.
        const size_t before = AnalyticsEvents("AdWatched").size();
        ads->ShowRewardVideo([&](bool rewarded) { answers.push_back(rewarded); }, "PopupRewind");
        fake->Watch(c.toTheEnd);
        fake->OnRewardedVideoAdClosed.Invoke();  // a stray second close has no one left to pay
        // Comparing the whole list checks the value and the number of answers at once: a second
        // call would make it {true, true}.
        EXPECT_EQ(answers, std::vector<bool>{c.rewarded});
        auto events = AnalyticsEvents("AdWatched");
        ASSERT_EQ(events.size(), before + (c.rewarded ? 1 : 0));
        if (c.rewarded) {
            EXPECT_EQ(events.back()["place"], "PopupRewind");
            EXPECT_EQ(events.back()["isSuccess"], "True");
        }
    }
}

TEST_F(AdsControllerTest, OneVideoPerPlaySessionUntilANewSessionStarts) {
    EXPECT_TRUE(ads->isRewardedVideoAvailable());
    ads->ShowRewardVideo([](bool) {}, "PopupShop");
    fake->Watch(false);
    EXPECT_FALSE(ads->isRewardedVideoAvailable()) << "a closed video counts, watched or not";
    // The service still has a video, so the refusal above comes from the session limit.
    EXPECT_TRUE(fake->IsRewardedVideoAvailable());
    // Back after more than half an hour away: a new play session.
    engine::World::BroadcastApplicationPause(true);
    // The clock has to move between leaving and returning; 31 minutes is just past the half hour.
    AdvanceNowMs(31 * 60 * 1000);
    engine::World::BroadcastApplicationPause(false);
    EXPECT_TRUE(ads->isRewardedVideoAvailable());
}

TEST_F(AdsControllerTest, NoVideoReadyOrAFailedShowCallsNothingAndCountsNothing) {
    int answers = 0;
    fake->ready = false;
    ads->ShowRewardVideo([&](bool) { ++answers; }, "PopupShop");
    // With no video ready the request must stop before it reaches the service.
    EXPECT_EQ(fake->shown, 0);
    fake->ready = true;
    ads->ShowRewardVideo([&](bool) { ++answers; }, "PopupShop");
    // This time the request was accepted and then failed. No close follows, so the session's video
    // is not used up and can still be offered.
    fake->OnRewardedVideoAdShowFailed.Invoke(520, "no fill");
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(ads->watchedAdsInSession, 0);
    EXPECT_TRUE(ads->isRewardedVideoAvailable());
}

// The desktop stand-in's own video: its countdown runs on real time and the close button ends it.
TEST_F(AdsControllerTest, TheDesktopVideoRewardsAtItsEndEvenWhileTheGameStandsStill) {
    engine::RewardedVideoAds::SetCurrent(std::make_unique<engine::DesktopRewardedVideo>());
    auto& video = static_cast<engine::DesktopRewardedVideo&>(engine::RewardedVideoAds::Current());
    video.Init("a1b2c3d4", {"rewardedVideo"});
    bool rewarded = false;
    auto connection = video.OnRewardedVideoAdRewarded.Connect([&](const engine::AdPlacement&) { rewarded = true; });
    video.ShowRewardedVideo("PopupShop");
    ASSERT_NE(video.Showing(), nullptr);
    EXPECT_FALSE(video.IsRewardedVideoAvailable()) << "one video at a time";
    engine::Time::timeScale = 0;
    StepFrames(60 * 6 + 5);
    EXPECT_TRUE(rewarded);
    // The ended video stays on screen until its close button is tapped, so the reward comes before
    // the close, and the next video is available after it.
    EXPECT_TRUE(video.Showing()->Ended());
    Tap(video.Showing()->closeButton.Get());
    EXPECT_EQ(video.Showing(), nullptr);
    EXPECT_TRUE(video.IsRewardedVideoAvailable());
}

}  // namespace
