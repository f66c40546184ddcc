#pragma once
// VideoPlayer: plays a video file from resources/ ("Videos/intro", tried as .webm, .mp4, .mkv, .ogv)
// into a texture that an Image shows, with its sound through an AudioSource on the same object. The
// picture follows the game clock: each Update shows the frame due at the time played so far. Decoding
// is FFmpeg's (libavformat, libavcodec, libswscale, libswresample); a build without them opens nothing.
//
//   player->Open("Videos/intro"); player->Prepare();   // prepareCompleted comes on the next frame
//   player->Play();                                    // loopPointReached when the last frame is out

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace engine {

class AudioSource;

// Frames of one video stream turned into RGBA, and its sound turned into 16-bit PCM.
class VideoDecoder {
public:
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string* error);
    static bool Available();
    virtual ~VideoDecoder() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Decodes forward to the frame shown at `seconds`; true when the picture changed.
    virtual bool AdvanceTo(double seconds) = 0;
    // Every frame has been shown.
    virtual bool Ended() const = 0;
    virtual const std::vector<uint8_t>& Rgba() const = 0;
    // The whole sound track, interleaved; empty without one.
    virtual const std::vector<int16_t>& Pcm() const = 0;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
};

class VideoPlayer : public Component {
public:
    Event<> prepareCompleted;
    Event<> loopPointReached;

    bool WantsUpdates() const override { return true; }
    void Update() override;
    void OnDestroy() override;

    // Finds and opens the file; false (with the reason) when it is missing or unreadable.
    bool Open(const std::string& gamePath, std::string* error = nullptr);
    bool isOpen() const { return decoder_ != nullptr; }
    // Decodes the first frame; prepareCompleted is raised on the next frame.
    void Prepare();
    bool isPrepared() const { return prepared_; }
    void Play();
    void Stop();
    // Shows the next frame without playing (the first frame of a prepared video).
    void StepForward();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    // Mutes the sound track (before Play).
    void SetAudioTrackMute(bool mute) { muteAudio_ = mute; }
    bool audioTrackMuted() const { return muteAudio_; }
    AudioSource* audioSource() const { return audio_.Get(); }

    // The picture being shown, and a sprite over it for an Image.
    const Texture& texture() const { return texture_; }
    Sprite sprite() const { return sprite_; }
    // Lets the texture go (the render texture released when playback stops).
    void ReleaseTexture();

private:
    std::unique_ptr<VideoDecoder> decoder_;
    Texture texture_;
    Sprite sprite_;
    Ref<AudioSource> audio_;
    bool prepared_ = false;
    bool preparePending_ = false;
    bool playing_ = false;
    bool muteAudio_ = false;
    double time_ = 0;
};

}  // namespace engine
