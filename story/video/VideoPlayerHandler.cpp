/*
 * Plays a cutscene as a chain of callbacks and routines. Play opens and prepares the video,
 * OnPrepared starts the first fade, and the end of that fade starts playback, the subtitles and
 * the wait for the skip button. Stop, reached by a skip or by the video's end, takes playback down
 * and starts the second fade, whose end raises OnVideoFinished. stopped_ holds back steps still
 * pending and finishedRaised_ limits the event to one raise; Play resets neither, so a handler
 * serves one cutscene.
 */
#include "story/video/VideoPlayerHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy {

namespace {

// A SubRip file under a game path (without its ".srt"), or none.
std::optional<std::string> LoadSubtitles(const std::string& path) {
    // A missing file gives none rather than empty text, which lets Play fall back to the shared
    // subtitles.
    if (!engine::Resources::Exists(path, {".srt"})) return std::nullopt;
    return engine::Resources::LoadText(path + ".srt");
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// When playback is already going by the time this runs, the picture and button are left as they
// are.
void VideoPlayerHandler::Start() {
    // Before playback the picture and the skip button are hidden.
    if (videoPlayer && !videoPlayer->isPlaying()) {
        Show(renderTextureImage.Get(), false);
        if (auto* skip = skipButton.Get()) skip->SetActive(false);
    }
}

std::string VideoPlayerHandler::CutSceneId() const {
    std::string id = videoPath;
    std::replace(id.begin(), id.end(), '/', '_');
    return id;
}

void VideoPlayerHandler::Play(const std::string& path, const std::string& subtitlePath, float fadeIn, float fadeOut,
                              float skipAfter, bool isMuted, bool canSkip) {
    videoPath = path;
    fadeinTime = fadeIn;
    fadeOutTime = fadeOut;
    skipTime = skipAfter;
    skipAvailable = canSkip;
    Show(renderTextureImage.Get(), false);
    if (auto* skip = skipButton.Get()) skip->SetActive(false);
    ShowSubtitle("");

    std::string error;
    auto* player = videoPlayer.Get();
    if (!player || !player->Open(path, &error)) {
        engine::Log::Error("Video file missing at path: {}{}", path, error.empty() ? "" : " (" + error + ")");
        // With no video there is no fade, and the event is raised inside Play itself. Listeners
        // must therefore be connected before Play is called.
        stopped_ = true;
        finishedRaised_ = true;
        OnVideoFinished();
        return;
    }
    // Subtitles in the player's language when they exist, else the shared ones.
    const std::string language = Localization::LocalizationManager::activeLanguage;
    // "Cutscenes/intro" with language "de" becomes "Cutscenes/de/intro"; a path without a slash is
    // used unchanged.
    const auto slash = subtitlePath.rfind('/');
    const std::string localised = slash == std::string::npos ? subtitlePath
        : subtitlePath.substr(0, slash + 1) + language + "/" + subtitlePath.substr(slash + 1);
    subtitleAsset = LoadSubtitles(localised);
    if (!subtitleAsset) subtitleAsset = LoadSubtitles(subtitlePath);
    if (!subtitleAsset) {
        engine::Log::Warning("Subtitle file missing at path: {}", subtitlePath);
        // The video still plays without subtitles; this only keeps the subtitle routine from
        // starting.
        skipSubtitles = true;
    }
    if (renderTextureImage) renderTextureImage->sprite = player->sprite();
    player->SetAudioTrackMute(isMuted);
    engine::Ref<VideoPlayerHandler> self(this);
    // Connected before Prepare, so a signal raised during that call is not missed. The callback
    // tests its Ref first, in case the handler is gone by then.
    prepared_ = player->prepareCompleted.Connect([self] {
        if (self) self->OnPrepared();
    });
    player->Prepare();
    if (renderTextureImage) renderTextureImage->sprite = player->sprite();
    videoStartedTime = UnixDateTime::Now().UnixMilliseconds;
    if (auto* analytics = Analytics::AnalyticsController::Instance())
        analytics->AddEvent("CutSceneStarted", {Analytics::EventParameter("cutSceneID", CutSceneId())});
}

void VideoPlayerHandler::OnPrepared() {
    prepared_.Disconnect();
    // Stop may have been called while the video was being prepared, and its own fade must not be
    // joined by this one.
    if (stopped_) return;
    if (auto* player = videoPlayer.Get()) player->StepForward();
    fade_ = StartRoutine(Fade(FadeType::In, fadeinTime));
}

// In makes the fader opaque and Out makes it clear. Only the alpha changes, starting from whatever
// colour the fader has now.
engine::Routine VideoPlayerHandler::Fade(FadeType type, float duration) {
    engine::Color start = fader ? fader->color : engine::Color(0, 0, 0, 0);
    engine::Color target = start;
    target.a = type == FadeType::In ? 1.f : 0.f;
    if (fader) fader->gameObject()->SetActive(true);
    for (float h = 0; h <= 1;) {
        // A 0.5 second fade at 0.1 seconds per frame moves 0.2 each pass. A duration of zero or
        // less jumps to 2, so the fade completes at once without waiting for a frame.
        h += duration > 0 ? engine::Time::deltaTime / duration : 2.f;
        if (fader) fader->color = engine::Color::Lerp(start, target, std::min(h, 1.f));
        if (h > 1) break;
        co_await engine::Wait::NextFrame();
    }
    if (fader) fader->color = target;
    if (type == FadeType::In) {
        if (stopped_) co_return;
        if (skipAvailable) StartRoutine(ShowSkipLater());
        Show(renderTextureImage.Get(), true);
        if (auto* player = videoPlayer.Get()) {
            player->Play();
            engine::Ref<VideoPlayerHandler> self(this);
            ended_ = player->loopPointReached.Connect([self] {
                if (self) self->Stop();
            });
        }
        if (!skipSubtitles) subtitleCoroutine_ = StartRoutine(Subtitles());
    } else if (!finishedRaised_) {
        finishedRaised_ = true;
        OnVideoFinished();
    }
}

// Stop keeps no handle to this routine and cannot end it, so stopped_ is checked after the wait;
// otherwise the button could appear after the video is over.
engine::Routine VideoPlayerHandler::ShowSkipLater() {
    co_await engine::Wait::Seconds(skipTime);
    if (!stopped_)
        if (auto* skip = skipButton.Get()) skip->SetActive(true);
}

// Empty text hides the label and subtitleFade together.
void VideoPlayerHandler::ShowSubtitle(const std::string& text) {
    if (subtitleText) {
        subtitleText->text = text;
        subtitleText->gameObject()->SetActive(!text.empty());
    }
    if (subtitleFade) subtitleFade->gameObject()->SetActive(!text.empty());
}

engine::Routine VideoPlayerHandler::Subtitles() {
    SRTParser parser(subtitleAsset);
    const SubtitleBlock* current = nullptr;
    const double start = engine::Time::time;
    while (true) {
        const SubtitleBlock* b = parser.GetForTime(engine::Time::time - start);
        if (!b) {
            ShowSubtitle("");
            co_return;
        }
        // The addresses are compared first, and if they differ current is not read through. That
        // matters because the parser may already have dropped the block it points to.
        if (b != current || (current && b->Index != current->Index)) {
            current = b;
            ShowSubtitle(b->Text);
        }
        co_await engine::Wait::NextFrame();
    }
}

void VideoPlayerHandler::Skip() {
    if (stopped_) return;
    // Set before Stop, which reports it to analytics. A skip after the end returns above and
    // leaves the flag unchanged.
    isVideoSkipped = true;
    Stop();
}

void VideoPlayerHandler::Stop() {
    if (stopped_) return;
    // Set first, so an end signal or a skip arriving during the steps below returns without doing
    // them twice.
    stopped_ = true;
    ended_.Disconnect();
    if (auto* skip = skipButton.Get()) skip->SetActive(false);
    Show(renderTextureImage.Get(), false);
    if (auto* player = videoPlayer.Get()) {
        player->Stop();
        player->ReleaseTexture();
    }
    if (renderTextureImage) renderTextureImage->sprite = {};
    StopRoutine(subtitleCoroutine_);
    ShowSubtitle("");
    // A fade still running would go on writing the fader's colour against the new one. Alpha is
    // then set to 1, so the fade out begins fully opaque even if the first fade was cut halfway.
    StopRoutine(fade_);
    if (fader) fader->color.a = 1;
    fade_ = StartRoutine(Fade(FadeType::Out, fadeOutTime));
    // Counted from Play, so preparation and the first fade are included. The division drops part
    // seconds: 4999 ms is reported as 4.
    const int64_t elapsed = UnixDateTime::Now().UnixMilliseconds - videoStartedTime;
    if (auto* analytics = Analytics::AnalyticsController::Instance())
        analytics->AddEvent("CutSceneFinished", {Analytics::EventParameter("cutSceneID", CutSceneId()),
                                                 Analytics::EventParameter("cutSceneIsSkipped", isVideoSkipped),
                                                 Analytics::EventParameter("cutSceneDuration", static_cast<float>(elapsed / 1000))});
}

// Covers a handler destroyed before Stop has released the texture.
void VideoPlayerHandler::OnDestroy() {
    if (auto* player = videoPlayer.Get()) player->ReleaseTexture();
}

}  // namespace Tansy
