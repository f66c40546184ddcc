/*
 * Keeps each source's play state and clock itself and mirrors them onto a device voice when one
 * can be had. Play and SetTime start the voice, taking one on first need; Advance then moves the
 * clock each frame and forwards changed settings. A source without a voice still plays, ends and
 * loops by its own clock. All live sources sit in one shared list, which the audio system walks to
 * advance them and to take their voices back.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Sources() {
    static auto* all = new std::vector<AudioSource*>;
    return *all;
}
}  // namespace

AudioSource::AudioSource() { Sources().push_back(this); }

AudioSource::~AudioSource() {
    ForgetDevice();
    std::erase(Sources(), this);
}

const std::vector<AudioSource*>& AudioSource::All() { return Sources(); }

// Returns the current system's device only if this source holds a voice on it. A voice from
// another device is released first, since voice numbers mean nothing across devices. When Acquire
// gives -1, voiceDevice_ stays null and the next StartVoice tries again.
AudioDevice* AudioSource::Device() {
    AudioSystem* system = AudioSystem::Current();
    AudioDevice* device = system ? &system->device() : nullptr;
    if (voiceDevice_ && voiceDevice_ != device) ForgetDevice();
    if (device && voice_ < 0) {
        voice_ = device->Acquire();
        voiceDevice_ = voice_ >= 0 ? device : nullptr;
    }
    return voice_ >= 0 ? device : nullptr;
}

void AudioSource::ForgetDevice() {
    // Calls into the device, so this must run while that device still exists.
    if (voiceDevice_ && voice_ >= 0) voiceDevice_->Release(voice_);
    voice_ = -1;
    voiceDevice_ = nullptr;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ForgetDevice(); }

AudioMixerGroup* AudioSource::outputGroup() const {
    return outputAudioMixerGroup ? outputAudioMixerGroup : &AudioMixer::Main().master();
}

float AudioSource::EffectiveGain() const {
    if (mute) return 0.f;
    // For example, volume 0.5 through a group at -20 dB gives 0.5 x 0.1 = 0.05.
    return std::clamp(volume, 0.f, 1.f) * outputGroup()->gain();
}

void AudioSource::StartVoice() {
    if (AudioDevice* d = Device()) {
        // Gain and pitch go out before Start so the first samples already have them. The sent
        // values are remembered for SyncVoice to compare against.
        d->SetGain(voice_, sentGain_ = EffectiveGain());
        d->SetPitch(voice_, sentPitch_ = pitch);
        sentLoop_ = loop;
        d->Start(voice_, clip, static_cast<float>(time_), loop);
    }
}

// Reached only from Advance while playing, so a volume changed during a pause goes out at the
// first advance after UnPause.
void AudioSource::SyncVoice() {
    if (voice_ < 0 || !voiceDevice_) return;
    float g = EffectiveGain();
    if (g != sentGain_) voiceDevice_->SetGain(voice_, sentGain_ = g);
    if (pitch != sentPitch_) voiceDevice_->SetPitch(voice_, sentPitch_ = pitch);
    if (loop != sentLoop_) voiceDevice_->SetLoop(voice_, sentLoop_ = loop);
}

void AudioSource::Play() {
    if (!clip) {
        state_ = State::Stopped;
        return;
    }
    // A disabled source would never be stopped by OnDisable; it stays silent, as a disabled source should.
    if (!isActiveAndEnabled()) {
        Log::ErrorOnce("audio-disabled:" + gameObject()->name,
                       "audio: cannot play a disabled audio source on \"" + gameObject()->name + "\"");
        return;
    }
    state_ = State::Playing;
    time_ = 0;
    StartVoice();
}

void AudioSource::Stop() {
    // A stopped source can still have a nonzero time from SetTime, and that is cleared too.
    if (state_ == State::Stopped && time_ == 0) return;
    state_ = State::Stopped;
    time_ = 0;
    if (voice_ >= 0 && voiceDevice_) voiceDevice_->Stop(voice_);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_ >= 0 && voiceDevice_) voiceDevice_->Pause(voice_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (voice_ >= 0 && voiceDevice_) voiceDevice_->Resume(voice_);
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->length() : 0.f;
    // NaN and infinity become 0; without a clip the length is 0, so the time is 0 as well.
    time_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length)) : 0.0;
    if (state_ == State::Playing) StartVoice();
}

void AudioSource::Advance(float realSeconds) {
    if (state_ != State::Playing) return;
    const double length = clip ? clip->length() : 0.0;
    // Also keeps a zero length away from fmod below, which would turn the time into NaN.
    if (length <= 0) {
        Stop();
        return;
    }
    time_ += static_cast<double>(std::max(0.f, realSeconds)) * std::max(0.f, pitch);
    if (time_ >= length) {
        if (!loop) {
            Stop();
            return;
        }
        // Carries the overshoot into the next round: length 2, time 1.9 and a step of 0.3 give
        // 2.2, then 0.2. The voice is not restarted, as the device loops by itself.
        time_ = std::fmod(time_, length);
    }
    SyncVoice();
}

}  // namespace engine
