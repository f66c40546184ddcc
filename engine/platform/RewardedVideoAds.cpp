#include "engine/platform/RewardedVideoAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {


namespace {
std::unique_ptr<RewardedVideoAds>& Installed() {
    static auto* ads = new std::unique_ptr<RewardedVideoAds>();  // leaked: outlives static tear-down
    return *ads;
}
}  // namespace

RewardedVideoAds& RewardedVideoAds::Current() {
    auto& ads = Installed();
    if (!ads) ads = std::make_unique<DesktopRewardedVideo>();
    return *ads;
}

void RewardedVideoAds::SetCurrent(std::unique_ptr<RewardedVideoAds> ads) { Installed() = std::move(ads); }

// ---- the desktop stand-in ---------------------------------------------------------------------------

void DesktopRewardedVideo::ValidateIntegration() {
    bool panel = Templates::Load(kPanelTemplate) != nullptr;
    Log::Info("rewarded video stand-in: panel template {}", panel ? "present" : "MISSING");
}

void DesktopRewardedVideo::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    bool keyOk = appKey.size() == 8 && appKey.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (!keyOk) Log::Warning("rewarded video stand-in: the app key is not 8 lowercase hexadecimal digits");
    bool rewardedUnit = std::find(adUnits.begin(), adUnits.end(), "rewardedVideo") != adUnits.end();
    if (!rewardedUnit) Log::Warning("rewarded video stand-in: started without the rewarded-video unit");
    initialized_ = rewardedUnit;
    OnRewardedVideoAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
}

bool DesktopRewardedVideo::IsRewardedVideoAvailable() const {
    return initialized_ && !panel_ && Settings::GetBool("ads.desktop.available", true);
}

void DesktopRewardedVideo::ShowRewardedVideo(const std::string& placementName) {
    if (!IsRewardedVideoAvailable()) {
        OnRewardedVideoAdShowFailed.Invoke(509, "no video is ready");
        return;
    }
    GameObject* go = Templates::Instantiate(kPanelTemplate);
    RewardedVideoPanel* panel = go ? go->GetComponent<RewardedVideoPanel>() : nullptr;
    if (!panel) {
        if (go) Destroy(go);
        OnRewardedVideoAdShowFailed.Invoke(520, "the video panel is missing");
        return;
    }
    DontDestroyOnLoad(go);
    panel_ = panel;
    panel->SetPaused(paused_);
    OnRewardedVideoAvailabilityChanged.Invoke(false);
    OnRewardedVideoAdOpened.Invoke();
    AdPlacement placement{placementName, "Reward", 1};
    panel->Begin(
        Settings::GetFloat("ads.desktop.videoSeconds", 6.f),
        [this, placement] {
            OnRewardedVideoAdEnded.Invoke();
            OnRewardedVideoAdRewarded.Invoke(placement);
        },
        [this](bool) {
            panel_.Reset();
            OnRewardedVideoAdClosed.Invoke();
            OnRewardedVideoAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
        });
    OnRewardedVideoAdStarted.Invoke();
}

void DesktopRewardedVideo::OnApplicationPause(bool paused) {
    paused_ = paused;
    if (auto* panel = panel_.Get()) panel->SetPaused(paused);
}

// ---- the panel --------------------------------------------------------------------------------------

void RewardedVideoPanel::Begin(float seconds, std::function<void()> onEnded, std::function<void(bool)> onClosed) {
    duration_ = seconds > 0 ? seconds : 0.1f;
    elapsed_ = 0;
    ended_ = false;
    onEnded_ = std::move(onEnded);
    onClosed_ = std::move(onClosed);
    home_.clear();
    if (stage)
        for (Transform* actor : stage->transform()->children())
            if (auto* rect = actor->GetComponent<RectTransform>()) home_.push_back(rect->anchoredPosition());
    if (rewardEarned) rewardEarned->SetActive(false);
    Animate();
}

void RewardedVideoPanel::Update() {
    if (paused_ || ended_) return;
    elapsed_ += Time::unscaledDeltaTime;
    if (elapsed_ >= duration_) {
        elapsed_ = duration_;
        ended_ = true;
        if (rewardEarned) rewardEarned->SetActive(true);
        if (auto ended = std::move(onEnded_)) ended();
    }
    Animate();
}

void RewardedVideoPanel::Animate() {
    if (progressFill) progressFill->fillAmount = elapsed_ / duration_;
    if (countdownText) {
        int left = static_cast<int>(std::ceil(duration_ - elapsed_));
        countdownText->gameObject()->SetActive(!ended_);
        countdownText->text = std::to_string(left);
    }
    if (!stage) return;
    // Each actor hops along its own arc, a little out of step with the one before.
    const auto& actors = stage->transform()->children();
    for (size_t i = 0; i < actors.size() && i < home_.size(); ++i) {
        auto* rect = actors[i]->GetComponent<RectTransform>();
        if (!rect) continue;
        float phase = elapsed_ * 3.2f + static_cast<float>(i) * 0.9f;
        Vector2 p = home_[i];
        p.x += std::sin(phase * 0.5f) * 18.f;
        p.y += std::abs(std::sin(phase)) * 70.f;
        rect->SetAnchoredPosition(p);
        actors[i]->localRotation = -std::fmod(elapsed_ * 140.f + static_cast<float>(i) * 40.f, 360.f);
    }
}

void RewardedVideoPanel::Close() {
    auto closed = std::move(onClosed_);
    onClosed_ = nullptr;
    onEnded_ = nullptr;
    if (!IsDestroyPending()) Destroy(gameObject());
    if (closed) closed(ended_);
}

void RewardedVideoPanel::OnDestroy() {
    onEnded_ = nullptr;
    if (auto closed = std::move(onClosed_)) closed(ended_);
}

}  // namespace engine
