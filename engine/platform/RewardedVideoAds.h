#pragma once
// The rewarded-video ad service: started with the game's app key for the rewarded-video unit, it reports
// whether a video is ready, shows one for a named placement and delivers its events on the main thread.
//
// On the desktop the service is a stand-in of our own: a full-screen panel with a short animation of
// our own, a countdown and a close button. A video watched to the end is rewarded (the rewarded event
// comes before the close); one closed early is not. Settings: "ads.desktop.available" (default true),
// "ads.desktop.videoSeconds" (default 6).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

class Button;
class Image;
class RectTransform;
class Text;

// A placement with the reward the service attached to it.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

class RewardedVideoAds {
public:
    virtual ~RewardedVideoAds() = default;

    Event<> OnRewardedVideoAdOpened;
    Event<> OnRewardedVideoAdClosed;
    Event<bool> OnRewardedVideoAvailabilityChanged;
    Event<> OnRewardedVideoAdStarted;
    Event<> OnRewardedVideoAdEnded;
    Event<const AdPlacement&> OnRewardedVideoAdRewarded;
    Event<int, const std::string&> OnRewardedVideoAdShowFailed;  // error code, description
    Event<const AdPlacement&> OnRewardedVideoAdClicked;

    // Checks the service's set-up and writes what it finds to the log.
    virtual void ValidateIntegration() = 0;
    virtual std::string Version() const = 0;
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    static RewardedVideoAds& Current();
    // Installs a service (a phone's, or a test's fake); nullptr goes back to the desktop stand-in.
    static void SetCurrent(std::unique_ptr<RewardedVideoAds> ads);
};

class RewardedVideoPanel;

class DesktopRewardedVideo : public RewardedVideoAds {
public:
    static constexpr const char* kPanelTemplate = "Prefabs/Platform/RewardedVideo";

    void ValidateIntegration() override;
    std::string Version() const override { return "desktop stand-in 1.0"; }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placementName) override;
    void OnApplicationPause(bool paused) override;

    // The panel that is showing, or nullptr (tests and the debug overlay).
    RewardedVideoPanel* Showing() const { return panel_.Get(); }

private:
    bool initialized_ = false;
    bool paused_ = false;
    Ref<RewardedVideoPanel> panel_;
};

// The stand-in's video: a little scene of bouncing marbles under the game's logo, a progress bar and a
// countdown, counted in real time so a paused game does not stop it (the service pauses it instead).
class RewardedVideoPanel : public Component {
public:
    Ref<Image> progressFill;  // fill amount 0..1
    Ref<Text> countdownText;
    Ref<GameObject> rewardEarned;  // shown once the video has ended
    Ref<Button> closeButton;
    Ref<RectTransform> stage;  // its children are the animation's actors

    template <class V>
    void Fields(V& v) {
        v("progressFill", progressFill);
        v("countdownText", countdownText);
        v("rewardEarned", rewardEarned);
        v("closeButton", closeButton);
        v("stage", stage);
    }

    void Update() override;
    void OnDestroy() override;
    // Bound to the close button.
    void Close();

    void Begin(float seconds, std::function<void()> onEnded, std::function<void(bool watched)> onClosed);
    void SetPaused(bool paused) { paused_ = paused; }
    bool Ended() const { return ended_; }
    float Elapsed() const { return elapsed_; }

private:
    void Animate();

    float duration_ = 6;
    float elapsed_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    std::vector<Vector2> home_;  // the actors' resting places
    std::function<void()> onEnded_;
    std::function<void(bool)> onClosed_;
};

}  // namespace engine
