/*
 * Mutes the game's sound, creates a video player from its prefab and lets it run until it reports
 * the end. Natural finish, skip, a missing player and destruction of a running action all lead to
 * End, which restores the saved mute states and removes the player.
 */
#include "story/actions/popup/ActionPlayVideo.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "foundation/audio/AudioManager.h"
#include "story/StoryCatalog.h"
#include "story/video/VideoPlayerHandler.h"

namespace Tansy::TaskActions {

using Audio::AudioManager;

void ActionPlayVideo::DoSpecificAction() {
    auto* audio = AudioManager::Instance();
    if (audio) {
        wasMusicMuted = audio->MusicMuted();
        wasSfxMuted = audio->SFXMuted();
        audio->SetMusicMute(true, false);
        audio->SetSFXMute(true, false);
    }
    engine::GameObject* go = engine::Templates::Instantiate("Prefabs/VideoPlayerHandler");
    auto* made = go ? go->GetComponent<VideoPlayerHandler>() : nullptr;
    if (!made) {
        engine::Log::Error("Story: no cutscene player (Prefabs/VideoPlayerHandler); the video {} is passed over", videoName);
        if (go) engine::Destroy(go);
        // The sound is already muted here, so the failure path also needs End to undo it.
        End();
        return;
    }
    handler = made;
    finished_ = made->OnVideoFinished.Connect([this] { End(); });
    // The video's own sound is muted when the player had muted the music.
    made->Play("Videos/" + videoName, "Videos/Subtitles/" + videoName, fadeInTime, fadeOutTime, skipTime, wasMusicMuted,
               skipAvailable);
}

// A set handler marks a cutscene in progress; without one, the mute flags are left alone.
ActionPlayVideo::~ActionPlayVideo() {
    if (handler) End();
}

// Disconnects first, so the player's removal can't call back into End.
void ActionPlayVideo::End() {
    finished_.Disconnect();
    if (auto* audio = AudioManager::Instance()) {
        audio->SetMusicMute(wasMusicMuted, false);
        audio->SetSFXMute(wasSfxMuted, false);
    }
    if (auto* h = handler.Get()) engine::Destroy(h->gameObject());
    handler.Reset();
    _finished = true;
}

void ActionPlayVideo::Skip() {
    if (handler) End();
    _finished = true;
}

std::string ActionPlayVideo::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckVideo(videoName);
}

}  // namespace Tansy::TaskActions
