#pragma once
// The output mixer: a "Master" group with "Music" and "Effects" under it (the sound table calls the
// latter "SFX", which names the same group). Group volumes are in decibels and are set through the
// exposed parameters "MasterVolume", "MusicVolume" and "SoundVolume"; -80 dB is silence.

#include <string>

#include "engine/core/Json.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    float volumeDb() const { return volumeDb_; }
    // Linear gain of the group and every group above it.
    float gain() const;

private:
    friend class AudioMixer;
    std::string name_;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    float volumeDb_ = 0;
};

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.f;
    static constexpr float kMaxDb = 20.f;

    static AudioMixer& Main();

    // A group by name ("Master", "Music", "Effects" or "SFX"); "" is Master; nullptr when unknown.
    AudioMixerGroup* FindGroup(const std::string& name);
    AudioMixerGroup& master() { return master_; }
    AudioMixerGroup& music() { return music_; }
    AudioMixerGroup& effects() { return effects_; }

    // Sets an exposed parameter in dB (clamped to -80..20); false for an unknown name or a value that
    // is not a number.
    bool SetFloat(const std::string& parameter, float dB);
    bool GetFloat(const std::string& parameter, float& dB) const;
    // Every group back to 0 dB.
    void Reset();

    // 10^(dB/20), with -80 dB and below exactly silent.
    static float DbToGain(float dB);
    // The inverse, with silence (and anything quieter than -80 dB) as -80.
    static float GainToDb(float gain);

private:
    AudioMixer();
    AudioMixerGroup* ForParameter(const std::string& parameter) const;
    AudioMixerGroup master_, music_, effects_;
};

// A group field is written as the group's name ("Music"); null for none. An unknown name is an error.
template <>
struct JsonCodec<AudioMixerGroup*> {
    static void Write(Json& out, AudioMixerGroup* const& group);
    static bool Read(const Json& in, AudioMixerGroup*& group, ReadContext& ctx);
};

}  // namespace engine
