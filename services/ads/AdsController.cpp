/*
 * Carries one rewarded video from request to answer. ShowRewardVideo stores the place and the
 * caller's callback, the service's reward event sets a flag, and the close event counts the video
 * and passes the flag to the callback. Awake publishes the object through ServiceLinks and Start
 * connects the service's events. The session event resets the count that isRewardedVideoAvailable
 * checks.
 */
#include "services/ads/AdsController.h"

#include "engine/platform/RewardedVideoAds.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/session/SessionController.h"


namespace {
using Tansy::CustomDebug;
}  // namespace

void AdsController::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // A duplicate of the persistent singleton stops here, so it does not take over the published
    // link.
    if (!IsInstance()) return;
    Tansy::Services::ServiceLinks::SetRewardedVideo(this);
}

void AdsController::OnDestroy() {
    // Clears the link only while it still points here; a duplicate being destroyed must not
    // unpublish the live controller.
    if (Tansy::Services::ServiceLinks::RewardedVideo() == this) Tansy::Services::ServiceLinks::SetRewardedVideo(nullptr);
}

void AdsController::Start() {
    if (!IsInstance()) return;
    if (auto* sessions = Tansy::Session::SessionController::Instance())
        connections_ += sessions->OnSessionsStart.Connect([this] { OnNewSessionStart(); });
    auto& ads = engine::RewardedVideoAds::Current();
    ads.ValidateIntegration();
    CustomDebug::Log("Ads service " + ads.Version());
    ads.Init(engine::Settings::GetString("ads.appKey", ""), {"rewardedVideo"});

    connections_ += ads.OnRewardedVideoAdOpened.Connect([] { CustomDebug::Log("Rewarded video opened"); });
    connections_ += ads.OnRewardedVideoAdClosed.Connect([this] { OnVideoClosed(); });
    connections_ += ads.OnRewardedVideoAvailabilityChanged.Connect(
        [](bool available) { CustomDebug::Log(std::string("Rewarded video available: ") + (available ? "yes" : "no")); });
    connections_ += ads.OnRewardedVideoAdStarted.Connect([] { CustomDebug::Log("Rewarded video started"); });
    connections_ += ads.OnRewardedVideoAdEnded.Connect([] { CustomDebug::Log("Rewarded video ended"); });
    connections_ += ads.OnRewardedVideoAdRewarded.Connect([this](const engine::AdPlacement& placement) {
        CustomDebug::Log("Rewarded video reward " + placement.rewardName + " x" + std::to_string(placement.rewardAmount));
        // Only marks the video as earned. The caller hears of it in OnVideoClosed, which reads the
        // mark.
        rewardedThisVideo_ = true;
        if (auto* analytics = Tansy::Analytics::AnalyticsController::Instance())
            analytics->AddEvent("AdWatched", std::vector<Tansy::Analytics::EventParameter>{
                                                 // The place is the one last given to
                                                 // ShowRewardVideo, not the placement that came with
                                                 // the event.
                                                 Tansy::Analytics::EventParameter("place", place),
                                                 Tansy::Analytics::EventParameter("isSuccess", true)});
    });
    connections_ += ads.OnRewardedVideoAdShowFailed.Connect([](int code, const std::string& description) {
        CustomDebug::Log("Rewarded video show failed " + std::to_string(code) + ": " + description);
    });
    connections_ += ads.OnRewardedVideoAdClicked.Connect(
        [](const engine::AdPlacement& placement) { CustomDebug::Log("Rewarded video clicked " + placement.placementName); });
}

void AdsController::OnApplicationPause(bool paused) {
    CustomDebug::Log(std::string("Ads: application ") + (paused ? "paused" : "resumed"));
    engine::RewardedVideoAds::Current().OnApplicationPause(paused);
}

bool AdsController::isRewardedVideoAvailable() const {
    // With a limit of 1, a count of 0 passes (0 < 1); after one closed video 1 < 1 fails until a
    // new session resets the count.
    return engine::RewardedVideoAds::Current().IsRewardedVideoAvailable() && watchedAdsInSession < adsPerSession;
}

void AdsController::ShowRewardVideo(OnhRewardedVideoFinisAction action, const std::string& newPlace) {
    place = newPlace;
    onFinishRewardedVideo = std::move(action);
    auto& ads = engine::RewardedVideoAds::Current();
    if (!ads.IsRewardedVideoAvailable()) {
        engine::Log::Info("Ads: no rewarded video is ready for {}", place);
        return;
    }
    // Cleared before each show, so a reward earned by an earlier video cannot pay for this one.
    rewardedThisVideo_ = false;
    ads.ShowRewardedVideo(place);
}

void AdsController::OnVideoClosed() {
    CustomDebug::Log("Rewarded video closed");
    // Every close counts, also that of a video left early, so an unfinished video uses up the
    // session's allowance too.
    ++watchedAdsInSession;
    // Read and reset before the callback runs, since the callback may itself start another video.
    bool rewarded = rewardedThisVideo_;
    rewardedThisVideo_ = false;
    // Each video answers its own caller once; a later close has nothing left to pay.
    auto finished = std::move(onFinishRewardedVideo);
    // A moved-from std::function holds an unspecified value, so it is emptied explicitly. Doing it
    // before the call keeps a callback that was newly stored by the caller from being wiped.
    onFinishRewardedVideo = nullptr;
    if (finished) finished(rewarded);
}
