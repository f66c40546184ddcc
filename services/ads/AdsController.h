#pragma once
// Rewarded video ads: starts the ad service for rewarded video, allows one video per play session,
// shows a video for a named place and tells the caller when it closed and whether it was watched to
// its end. Only a video watched to the end is paid: the caller's callback gets rewarded = false for one
// left early. Callers grant their reward themselves, in that callback.

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "foundation/scenes/ServiceLinks.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

class AdsController : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<AdsController>,
                      public Tansy::Services::IRewardedVideo {
public:
    using OnhRewardedVideoFinisAction = std::function<void(bool rewarded)>;

    static constexpr int adsPerSession = 1;

    OnhRewardedVideoFinisAction onFinishRewardedVideo;
    std::string place;
    int watchedAdsInSession = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnNewSessionStart() { watchedAdsInSession = 0; }
    // A video is ready and none has been watched in this play session.
    bool isRewardedVideoAvailable() const;
    // Shows a video when the service has one ready; without one it logs and calls nothing. It does not
    // look at the session's limit: offer points ask isRewardedVideoAvailable when they build.
    void ShowRewardVideo(OnhRewardedVideoFinisAction action, const std::string& place) override;

    bool IsRewardedVideoAvailable() const override { return isRewardedVideoAvailable(); }

private:
    void OnVideoClosed();

    bool rewardedThisVideo_ = false;
    engine::ConnectionSet connections_;
};
