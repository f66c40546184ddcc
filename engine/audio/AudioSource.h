#pragma once
// AudioSource: plays one clip at a time through a mixer group. Play state and time are the source's
// own and move with real time (sound ignores the game's time scale), on every device including the
// null one, so game logic that waits on isPlaying() or time() runs the same without a sound card.
//
//   {"type": "AudioSource", "fields": {"clip": "Audio/Music/MapMusic", "loop": true,
//                                      "outputAudioMixerGroup": "Music", "playOnAwake": false}}

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

namespace engine {

class AudioDevice;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0..1
    float pitch = 1;   // also the rate time moves at
    bool mute = false;
    bool playOnAwake = true;  // play whenever the source is enabled
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  // written by name; none goes straight to Master

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("loop", loop);
        v("volume", volume);
        v("pitch", pitch);
        v("mute", mute);
        v("playOnAwake", playOnAwake);
        v("outputAudioMixerGroup", outputAudioMixerGroup);
    }

    AudioSource();
    ~AudioSource() override;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the clip from the beginning (a playing source restarts); nothing without a clip or while
    // the source is disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return state_ == State::Playing; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    // The group the source plays through: its output group, or Master.
    AudioMixerGroup* outputGroup() const;
    // volume x the group's gain (0 when muted), what the device is told.
    float EffectiveGain() const;

    // Moves play on by realSeconds; the audio system calls it once a frame.
    void Advance(float realSeconds);
    // Drops the voice of a device that is going away.
    void ForgetDevice();
    static const std::vector<AudioSource*>& All();

private:
    enum class State { Stopped, Playing, Paused };
    AudioDevice* Device();
    void StartVoice();
    void SyncVoice();

    State state_ = State::Stopped;
    double time_ = 0;
    int voice_ = -1;
    AudioDevice* voiceDevice_ = nullptr;
    float sentGain_ = -1, sentPitch_ = -1;
    bool sentLoop_ = false;
};

}  // namespace engine
