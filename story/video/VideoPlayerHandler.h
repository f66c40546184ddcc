#pragma once
// A cutscene on screen: the video between a fade to black and back, its SubRip subtitles on the game
// clock from the moment playback starts, a skip button after a short while, and the cutscene's analytics.
// Made from "Prefabs/VideoPlayerHandler" by the story's video action, which owns it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/video/VideoPlayer.h"
#include "story/video/SRTParser.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tansy {

class VideoPlayerHandler : public engine::Component {
public:
    enum class FadeType { In = 0, Out = 1 };

    engine::Event<> OnVideoFinished;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> renderTextureImage;
    engine::Ref<engine::Image> fader;
    engine::Ref<engine::Image> subtitleFade;
    engine::Ref<engine::Text> subtitleText;
    engine::Ref<engine::GameObject> skipButton;
    std::optional<std::string> subtitleAsset;
    bool skipSubtitles = false;
    float fadeinTime = 0, fadeOutTime = 0, skipTime = 1;
    bool skipAvailable = false;
    bool isVideoSkipped = false;
    int64_t videoStartedTime = 0;
    std::string videoPath;

    template <class V>
    void Fields(V& v) {
        v("videoPlayer", videoPlayer);
        v("renderTextureImage", renderTextureImage);
        v("fader", fader);
        v("subtitleFade", subtitleFade);
        v("subtitleText", subtitleText);
        v("skipButton", skipButton);
    }
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnDestroy() override;

    void Play(const std::string& path, const std::string& subtitlePath, float fadeIn, float fadeOut, float skipAfter,
              bool isMuted, bool canSkip);
    // The skip button.
    void Skip();
    // Ends playback and fades out.
    void Stop();
    bool stopped() const { return stopped_; }

private:
    engine::Routine Fade(FadeType type, float duration);
    engine::Routine ShowSkipLater();
    engine::Routine Subtitles();
    void OnPrepared();
    void ShowSubtitle(const std::string& text);
    std::string CutSceneId() const;

    engine::Connection prepared_, ended_;
    engine::RoutineHandle subtitleCoroutine_, fade_;
    bool stopped_ = false;
    bool finishedRaised_ = false;
};

}  // namespace Tansy
