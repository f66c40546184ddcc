/*
 * Gives each configured sound its own audio source in Awake, then serves play and stop requests by
 * looking the sound up by type and starting a routine that waits, fades and drives that source.
 * Until Awake has run, sounds have no source and requests for them are ignored. Muting is
 * separate: it sets the decibel level of a mixer parameter and leaves the source volumes alone.
 * Start copies saved levels from the preferences back to the mixer.
 */
#include "foundation/audio/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Tansy::Audio {

std::vector<Sound> AudioManager::ReadSoundTable(const engine::Json& table, const std::string& source) {
    std::vector<Sound> out;
    auto it = table.find("sounds");
    if (it == table.end() || !it->is_object()) {
        engine::Log::Error("AudioManager: sound table \"{}\" has no \"sounds\" object", source);
        return out;
    }
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        auto type = engine::EnumFromString<AudioType>(entry.key());
        if (!type) {
            engine::Log::Error("AudioManager: sound table \"{}\": unknown sound type \"{}\"", source, entry.key());
            continue;
        }
        Sound sound;
        engine::ReadContext ctx;
        ctx.source = source;
        ctx.Push(entry.key());
        engine::JsonReader reader(entry.value(), ctx);
        sound.Fields(reader);
        // A bad entry costs only itself: its errors are logged together and the loop goes on to
        // the next one.
        if (!ctx.Ok()) {
            engine::Log::Error("AudioManager: {}", ctx.AllErrors());
            continue;
        }
        // Set after Fields has run, so the entry's key decides the type even if the entry holds an
        // "audioType" member of its own.
        sound.audioType = *type;
        out.push_back(std::move(sound));
    }
    return out;
}

void AudioManager::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    if (!IsInstance()) return;
    if (!soundTable.empty()) {
        if (auto table = engine::Resources::LoadJson(soundTable)) {
            auto more = ReadSoundTable(*table, soundTable);
            // Table entries go behind those already in the list. Find returns the first match, so
            // for a type present in both, the earlier entry is the one that plays.
            sounds.insert(sounds.end(), more.begin(), more.end());
        }
    }
    // Runs after the table is merged, so that sounds from both origins get a source.
    for (auto& sound : sounds) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = engine::AudioClip::Load(sound.clip);
        source->loop = sound.loop;
        source->outputAudioMixerGroup = engine::AudioMixer::Main().FindGroup(sound.mixerGroup);
        sound.source = source;
    }
}

void AudioManager::RestoreVolume(const char* key) {
    // The mixer is touched only when a level was saved; otherwise 0 is stored, and the next Start
    // will find the key and apply it.
    if (engine::PlayerPrefs::HasKey(key)) engine::AudioMixer::Main().SetFloat(key, engine::PlayerPrefs::GetFloat(key));
    else engine::PlayerPrefs::SetFloat(key, 0.f);  // the mixer keeps its own default
}

void AudioManager::Start() {
    if (!IsInstance()) return;
    RestoreVolume(kMusicVolume);
    RestoreVolume(kSoundVolume);
}

const Sound* AudioManager::Find(AudioType type) const {
    for (auto& sound : sounds)
        if (sound.audioType == type) return &sound;
    return nullptr;
}

Sound* AudioManager::FindMutable(AudioType type) { return const_cast<Sound*>(Find(type)); }

void AudioManager::Play(AudioType audioType, float fadeTime, float delay) {
    if (Sound* sound = FindMutable(audioType); sound && sound->source) StartRoutine(PlayWithFade(*sound, fadeTime, delay));
}

void AudioManager::Stop(AudioType audioType, float fadeOutTime, float delay) {
    if (Sound* sound = FindMutable(audioType); sound && sound->source)
        StartRoutine(StopWithFade(*sound, fadeOutTime, delay));
}

// A scene without an entry in musicBySceneName does nothing.
void AudioManager::Play(SceneName scene, float fadeTime, float delay) {
    if (auto it = musicBySceneName.find(scene); it != musicBySceneName.end()) Play(it->second, fadeTime, delay);
}

void AudioManager::Stop(SceneName scene, float fadeOutTime, float delay) {
    if (auto it = musicBySceneName.find(scene); it != musicBySceneName.end()) Stop(it->second, fadeOutTime, delay);
}

// The routine keeps a reference into the sounds vector across its waits, so that vector must not
// be resized while one is running.
engine::Routine AudioManager::PlayWithFade(Sound& sound, float fadeTime, float delay) {
    co_await engine::Wait::Seconds(delay);
    // Fetched after the delay because the source may have been destroyed in the meantime.
    engine::AudioSource* source = sound.source.Get();
    if (!source) co_return;
    source->volume = 0;
    // The variance is the full width of the spread around 1: pitch 1 with variance 0.1 gives 0.95
    // to 1.05. The volume below is varied the same way.
    source->pitch = sound.pitch * (1 + engine::Random::Range(-sound.pitchVariance / 2, sound.pitchVariance / 2));
    source->Play();
    float target = sound.volume * (1 + engine::Random::Range(-sound.volumeVariance / 2, sound.volumeVariance / 2));
    co_await Fade(sound, fadeTime, 0, target);
}

engine::Routine AudioManager::StopWithFade(Sound& sound, float fadeTime, float delay) {
    co_await engine::Wait::Seconds(delay);
    if (!sound.source) co_return;
    // Starts from the current volume, so stopping a sound that is still fading in causes no jump.
    co_await Fade(sound, fadeTime, sound.source->volume, 0);
    if (sound.source) sound.source->Stop();
}

engine::Routine AudioManager::Fade(Sound& sound, float fadeTime, float startingVolume, float desiredVolume) {
    // Sets the volume at once, which also keeps zero out of the division below.
    if (fadeTime <= 0) {
        if (sound.source) sound.source->volume = desiredVolume;
        co_return;
    }
    // Ends on the last step below fadeTime, without a final assignment, as the fades always have.
    for (float elapsed = 0; elapsed < fadeTime;) {
        // Checked again on each step, since the source can disappear between frames.
        if (!sound.source) co_return;
        // Fading from 0 to 0.8 over 1 second with frames of 0.25 writes 0, 0.2, 0.4 and 0.6, then
        // the loop ends.
        sound.source->volume = startingVolume + (desiredVolume - startingVolume) * elapsed / fadeTime;
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
}

// The mixer changes in any case; without saveSettings the choice lasts only until the level is
// next restored from the preferences.
void AudioManager::SetMusicMute(bool muteState, bool saveSettings) {
    float db = muteState ? kMutedDb : 0.f;
    engine::AudioMixer::Main().SetFloat(kMusicVolume, db);
    if (saveSettings) engine::PlayerPrefs::SetFloat(kMusicVolume, db);
}

void AudioManager::SetSFXMute(bool muteState, bool saveSettings) {
    float db = muteState ? kMutedDb : 0.f;
    engine::AudioMixer::Main().SetFloat(kSoundVolume, db);
    if (saveSettings) engine::PlayerPrefs::SetFloat(kSoundVolume, db);
}

namespace {
bool IsMuted(const char* parameter) {
    float db = 0;
    // The mute state is read back from the mixer, with a small tolerance for float rounding. A
    // parameter that cannot be read counts as not muted.
    return engine::AudioMixer::Main().GetFloat(parameter, db) && std::abs(db - AudioManager::kMutedDb) < 1e-4f;
}
}  // namespace

bool AudioManager::MusicMuted() const { return IsMuted(kMusicVolume); }
bool AudioManager::SFXMuted() const { return IsMuted(kSoundVolume); }

}  // namespace Tansy::Audio
