#pragma once
// Plays every music track and sound effect by a small sound type, with an optional delay and a volume
// fade, a little random variation of volume and pitch per play, one music track per scene, and two
// mutes (music, effects) that act on the output mixer groups and are remembered in the preferences.

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace engine {
class AudioSource;
}

namespace Tansy::Audio {

class AudioManager;

enum class AudioType {
    None = 0,
    MainMenuMusic = 1,
    MapMusic = 2,
    GameMusic = 3,
    ChoiceMusic = 4,
    ButtonClick = 100,
    ButtonCancelClick = 101,
    DialogueSpeak = 102,
    ShooterShoot = 140,
    MarbleHit = 141,
    MarblePop = 142,
    ShooterSwap = 143,
    EndLevelCoin = 10000,
    EndLevelCoinReachedHUD = 10001,
};
ENGINE_ENUM_NAMES(AudioType, None, MainMenuMusic, MapMusic, GameMusic, ChoiceMusic, ButtonClick, ButtonCancelClick,
                  DialogueSpeak, ShooterShoot, MarbleHit, MarblePop, ShooterSwap, EndLevelCoin,
                  EndLevelCoinReachedHUD)

class Sound {
public:
    AudioType audioType = AudioType::None;
    std::string clip;  // game path of the clip
    float volume = 0.75f;
    float volumeVariance = 0.1f;
    float pitch = 1.f;
    float pitchVariance = 0.1f;
    bool loop = false;
    std::string mixerGroup;  // "Music" or "SFX"
    engine::Ref<engine::AudioSource> source;

    template <class V>
    void Fields(V& v) {
        v("audioType", audioType);
        v("clip", clip);
        v("volume", volume);
        v("volumeVariance", volumeVariance);
        v("pitch", pitch);
        v("pitchVariance", pitchVariance);
        v("loop", loop);
        v("mixerGroup", mixerGroup);
    }
};

class AudioManager : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<AudioManager> {
public:
    using SceneName = SceneController::SceneName;

    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kSoundVolume = "SoundVolume";
    static constexpr float kMutedDb = -80.f;

    std::vector<Sound> sounds;
    // A sound table file (AudioType member name -> entry) appended to `sounds` when the manager wakes.
    std::string soundTable;
    // The mixer groups music and effects go out through; the mixer exposes their volumes in dB as
    // "MusicVolume" and "SoundVolume".
    std::string musicMixer = "Music";
    std::string sfxMixer = "SFX";
    std::map<SceneName, AudioType> musicBySceneName{{SceneName::SceneLoadGame, AudioType::MainMenuMusic},
                                                    {SceneName::SceneMap, AudioType::MapMusic},
                                                    {SceneName::SceneGame, AudioType::GameMusic}};

    template <class V>
    void Fields(V& v) {
        v("sounds", sounds);
        v("soundTable", soundTable);
        v("musicMixer", musicMixer);
        v("sfxMixer", sfxMixer);
    }

    void Awake() override;
    void Start() override;

    void Play(AudioType audioType, float fadeTime = 0, float delay = 0);
    void Stop(AudioType audioType, float fadeOutTime = 0, float delay = 0);
    void Play(SceneName scene, float fadeTime, float delay);
    void Stop(SceneName scene, float fadeOutTime, float delay);

    void SetMusicMute(bool muteState, bool saveSettings);
    void SetSFXMute(bool muteState, bool saveSettings);
    bool MusicMuted() const;
    bool SFXMuted() const;

    engine::Routine PlayWithFade(Sound& sound, float fadeTime, float delay);
    engine::Routine StopWithFade(Sound& sound, float fadeTime, float delay);
    engine::Routine Fade(Sound& sound, float fadeTime, float startingVolume, float desiredVolume);

    const Sound* Find(AudioType type) const;

    // Reads a sound table: {"sounds": {"ButtonClick": {"clip": ..., "volume": ...}, ...}}. Entries with an
    // unknown type name are logged and skipped.
    static std::vector<Sound> ReadSoundTable(const engine::Json& table, const std::string& source);

private:
    Sound* FindMutable(AudioType type);
    static void RestoreVolume(const char* key);
};

}  // namespace Tansy::Audio
