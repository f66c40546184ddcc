#pragma once
// Plays a cutscene video with its subtitles. The game's music and sounds are silenced
// meanwhile (without touching the player's settings) and come back as they were.

#include <string>

#include "engine/Engine.h"
#include "story/actions/TaskAction.h"

namespace Tansy {
class VideoPlayerHandler;
}

namespace Tansy::TaskActions {

class ActionPlayVideo : public TaskAction {
public:
    std::string videoName;
    bool skipAvailable = false;
    float skipTime = 1;
    float fadeInTime = 0;
    float fadeOutTime = 0;

    engine::Ref<VideoPlayerHandler> handler;
    bool wasMusicMuted = false;
    bool wasSfxMuted = false;

    // A task dropped mid-cutscene takes its player away and gives the sound back.
    ~ActionPlayVideo() override;
    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("videoName", videoName);
        v("skipAvailable", skipAvailable);
        v("skipTime", skipTime);
        v("fadeInTime", fadeInTime);
        v("fadeOutTime", fadeOutTime);
    }

private:
    void End();
    engine::Connection finished_;
};

}  // namespace Tansy::TaskActions
