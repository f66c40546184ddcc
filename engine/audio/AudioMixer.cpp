/*
 * Keeps three volume groups and turns their decibel settings into the linear gain sources send to
 * the device. Settings change through the exposed parameters, and gain is computed afresh on
 * request, so a new volume needs no notification: playing sources pick it up at their next
 * advance. Group fields in JSON are resolved by name against the one shared mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Gains multiply up the parent chain, so decibels add: Music at -20 dB under Master at -20 dB
// gives 0.1 x 0.1 = 0.01.
float AudioMixerGroup::gain() const {
    float g = AudioMixer::DbToGain(volumeDb_);
    return parent_ ? g * parent_->gain() : g;
}

AudioMixer::AudioMixer() {
    master_.name_ = "Master";
    music_.name_ = "Music";
    effects_.name_ = "Effects";
    for (AudioMixerGroup* g : {&master_, &music_, &effects_}) g->mixer_ = this;
    // These pointers lead into this same object, so the mixer has to stay at one address.
    music_.parent_ = &master_;
    effects_.parent_ = &master_;
}

AudioMixer& AudioMixer::Main() {
    // Never freed, so group pointers held by sources stay valid through program exit.
    static auto* mixer = new AudioMixer;
    return *mixer;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) {
    if (name.empty() || name == "Master") return &master_;
    if (name == "Music") return &music_;
    if (name == "Effects" || name == "SFX") return &effects_;
    return nullptr;
}

AudioMixerGroup* AudioMixer::ForParameter(const std::string& parameter) const {
    auto* self = const_cast<AudioMixer*>(this);
    if (parameter == "MasterVolume") return &self->master_;
    if (parameter == "MusicVolume") return &self->music_;
    if (parameter == "SoundVolume") return &self->effects_;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    AudioMixerGroup* g = ForParameter(parameter);
    // NaN is refused here because clamp would let it through into the stored volume.
    if (!g || std::isnan(dB)) return false;
    g->volumeDb_ = std::clamp(dB, kSilentDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    const AudioMixerGroup* g = ForParameter(parameter);
    if (!g) return false;
    dB = g->volumeDb_;
    return true;
}

void AudioMixer::Reset() {
    for (AudioMixerGroup* g : {&master_, &music_, &effects_}) g->volumeDb_ = 0;
}

float AudioMixer::DbToGain(float dB) {
    // Written as a negated comparison so that NaN also comes out silent.
    if (!(dB > kSilentDb)) return 0.f;
    return std::pow(10.f, std::min(dB, kMaxDb) / 20.f);
}

float AudioMixer::GainToDb(float gain) {
    if (!(gain > 0.f)) return kSilentDb;
    return std::clamp(20.f * std::log10(gain), kSilentDb, kMaxDb);
}

void JsonCodec<AudioMixerGroup*>::Write(Json& out, AudioMixerGroup* const& group) {
    out = group ? Json(group->name()) : Json(nullptr);
}

bool JsonCodec<AudioMixerGroup*>::Read(const Json& in, AudioMixerGroup*& group, ReadContext& ctx) {
    if (in.is_null()) {
        group = nullptr;
        return true;
    }
    if (!in.is_string()) {
        ctx.Error("expected a mixer group name");
        return false;
    }
    // "SFX" reads as the Effects group and is written back as "Effects"; an empty string gives
    // Master, not null.
    group = AudioMixer::Main().FindGroup(in.get<std::string>());
    if (!group) {
        ctx.Error("unknown mixer group \"" + in.get<std::string>() + "\"");
        return false;
    }
    return true;
}

}  // namespace engine
