// The audio manager: fades, delays, scene music and the two mutes kept in the preferences.

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioUiHooks.h"
#include "tests/support/EngineFixture.h"

using Tansy::Audio::AudioManager;
using Tansy::Audio::AudioType;
using Tansy::Audio::Sound;
using SceneName = Tansy::SceneController::SceneName;

namespace {

// Each test gets its own preferences database and a reset mixer. The manager, the mixer and the
// preferences are reached through global access points, so without the cleanup here a mute or a
// stored volume from one test would show up in the next.
class AudioManagerTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::PlayerPrefs::Open((TempDir() / "prefs.db").string());
        engine::AudioMixer::Main().Reset();
    }
    void TearDown() override {
        // The world goes first, so the components are gone before the manager instance, the mixer
        // state and the preferences are taken away.
        engine::World::Clear();
        AudioManager::ResetInstance();
        engine::AudioMixer::Main().Reset();
        engine::PlayerPrefs::Close();
        EngineFixture::TearDown();
    }

    // A manager with fixed sounds (no variance) on the real clips, started.
    AudioManager* MakeManager() {
        // The construction bracket holds back the component's start-up until its sounds are
        // assigned. Activate and the following step then start it with the complete list, which is
        // when the sounds receive their sources.
        engine::World::BeginConstruction();
        auto* go = engine::GameObject::Create("AudioManager");
        auto* manager = go->AddComponent<AudioManager>();
        manager->sounds = {Fixed(AudioType::MapMusic, "Audio/Music/MapMusic", 0.5f, true, "Music"),
                           Fixed(AudioType::ButtonClick, "Audio/SFX/ButtonClick", 0.8f, false, "SFX")};
        engine::World::EndConstruction();
        engine::World::Activate(go);
        Step();
        return manager;
    }
    // Both variances are zero, so the played volume is exactly the given one and tests can compare
    // against it.
    static Sound Fixed(AudioType type, const char* clip, float volume, bool loop, const char* group) {
        Sound s;
        s.audioType = type;
        s.clip = clip;
        s.volume = volume;
        s.volumeVariance = 0;
        s.pitchVariance = 0;
        s.loop = loop;
        s.mixerGroup = group;
        return s;
    }
    // Null when the manager has no entry for the type, so callers that cannot be sure of the entry
    // check the result first.
    static engine::AudioSource* SourceOf(AudioManager* m, AudioType type) {
        const Sound* s = m->Find(type);
        return s ? s->source.Get() : nullptr;
    }
    // Gives the live mixer value in decibels, as opposed to the value stored in the preferences.
    // It stays 0 if the mixer writes nothing.
    static float Db(const char* parameter) {
        float db = 0;
        engine::AudioMixer::Main().GetFloat(parameter, db);
        return db;
    }
};

TEST_F(AudioManagerTest, PlayFadesUpAfterItsDelayAndStopFadesOut) {
    auto* manager = MakeManager();
    auto* music = SourceOf(manager, AudioType::MapMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->outputAudioMixerGroup, engine::AudioMixer::Main().FindGroup("Music"));
    EXPECT_TRUE(music->loop);

    // The arguments after the type are the fade time and then the delay: half a second of silence,
    // then one second up to the entry's volume of 0.5.
    manager->Play(AudioType::MapMusic, 1.f, 0.5f);
    StepFrames(15, 1.0 / 30);  // half a second: still waiting
    EXPECT_FALSE(music->isPlaying());
    // Thirty-one frames make about 1.03 s, a little over half a second into the fade. The volume
    // is then near 0.25, and the bounds of 0.1 and 0.4 leave room for a few frames either way.
    StepFrames(16, 1.0 / 30);  // started; about half-way up
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->volume, 0.1f);
    EXPECT_LT(music->volume, 0.4f);
    // About 2.03 s have now passed and the fade was due to end at 1.5 s, so the volume has
    // settled.
    StepFrames(30, 1.0 / 30);
    // The fade's last step stays a frame short of the target.
    EXPECT_NEAR(music->volume, 0.5f, 0.5f / 30 + 1e-4f);
    // The near check above works in both directions; this one makes sure the fade does not
    // overshoot its target.
    EXPECT_LE(music->volume, 0.5f);

    manager->Stop(AudioType::MapMusic, 0.5f, 0);
    // Five frames are about 0.17 s of a 0.5 s fade-out, so the source is quieter but must not have
    // stopped yet.
    StepFrames(5, 1.0 / 30);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume, 0.5f);
    // Twenty-five frames in all, about 0.83 s, are past the end of the fade, and only then is the
    // source itself stopped.
    StepFrames(20, 1.0 / 30);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioManagerTest, ZeroOrNegativeFadeSetsTheVolumeAtOnce) {
    auto* manager = MakeManager();
    auto* click = SourceOf(manager, AudioType::ButtonClick);
    // Neither zero nor a negative time can serve as a duration to interpolate over, so both must
    // take the immediate path.
    for (float fade : {0.f, -1.f}) {
        manager->Play(AudioType::ButtonClick, fade, 0);
        Step();
        EXPECT_FLOAT_EQ(click->volume, 0.8f) << fade;
        manager->Stop(AudioType::ButtonClick, fade, 0);
        Step();
        EXPECT_FLOAT_EQ(click->volume, 0.f) << fade;
        // Silence alone is not enough: after an immediate stop the source must really have ended.
        EXPECT_FALSE(click->isPlaying());
    }
}

TEST_F(AudioManagerTest, SoundsWithoutEntryAndScenesWithoutMusicDoNothing) {
    auto* manager = MakeManager();
    tansy::test::LogCapture log;
    // The manager built here has entries for MapMusic and ButtonClick only, so this type finds
    // nothing to play.
    manager->Play(AudioType::ShooterShoot, 0, 0);
    manager->Stop(AudioType::ShooterShoot, 0, 0);
    manager->Play(SceneName::SceneLevelEditor, 0, 0);
    manager->Play(SceneName::SceneGame, 0, 0);  // no GameMusic entry in this manager
    Step();
    // Checked before the next call so that it covers just the requests that had nothing to play: a
    // missing entry is a normal case and writes no log line.
    EXPECT_TRUE(log.lines.empty());
    // The counterpart: the map scene leads to MapMusic, which has an entry, so the silence above
    // did not come from a manager that plays nothing at all.
    manager->Play(SceneName::SceneMap, 0, 0);
    Step();
    EXPECT_TRUE(SourceOf(manager, AudioType::MapMusic)->isPlaying());
}

TEST_F(AudioManagerTest, MutesLiveInTheMixerAndPersistWhenAsked) {
    auto* manager = MakeManager();
    // First start: both keys written as 0, the mixer keeps its defaults.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("MusicVolume"));
    // The fallback of 5 differs from the expected 0, so a key that was never written cannot pass
    // for a stored 0.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume", 5), 0.f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SoundVolume", 5), 0.f);
    EXPECT_FALSE(manager->MusicMuted());

    // The first argument is the mute and the second says whether to store it in the preferences.
    manager->SetMusicMute(true, true);
    manager->SetSFXMute(true, false);  // as the video player does: not remembered
    EXPECT_TRUE(manager->MusicMuted());
    EXPECT_TRUE(manager->SFXMuted());
    EXPECT_FLOAT_EQ(Db("MusicVolume"), -80.f);
    // The stored number is the mixer level itself, so a muted channel is kept as -80 and an
    // unmuted one as 0.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume"), -80.f);
    // Still the 0 written at first start, although the mixer is muted at this moment.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SoundVolume"), 0.f);

    // The next run restores what was stored.
    engine::World::Clear();
    // World, instance and mixer are all discarded while the preferences stay open, so a mute found
    // afterwards can only have come from the stored value.
    AudioManager::ResetInstance();
    engine::AudioMixer::Main().Reset();
    manager = MakeManager();
    EXPECT_TRUE(manager->MusicMuted());
    // The sound mute was set without storing it, so it does not survive the restart.
    EXPECT_FALSE(manager->SFXMuted());
    manager->SetMusicMute(false, true);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume", 5), 0.f);
}

TEST_F(AudioManagerTest, ShippedSoundTableCoversEveryTypeWithLoadableClips) {
    auto table = engine::Resources::LoadJson("Audio/SoundTable");
    ASSERT_NE(table, nullptr);
    tansy::test::LogCapture log;
    auto sounds = AudioManager::ReadSoundTable(*table, "Audio/SoundTable");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    for (auto& [type, name] : engine::EnumEntries<AudioType>()) {
        // None stands for no sound and needs no row. Every other value of the enum does, so adding
        // a type without a table entry fails here with its name.
        if (type == AudioType::None) continue;
        // The init-capture copies the structured binding, because not every compiler lets a lambda
        // capture one by name.
        auto it = std::find_if(sounds.begin(), sounds.end(), [t = type](const Sound& s) { return s.audioType == t; });
        ASSERT_NE(it, sounds.end()) << name;
        EXPECT_NE(engine::AudioClip::Load(it->clip), nullptr) << it->clip;
        EXPECT_NE(engine::AudioMixer::Main().FindGroup(it->mixerGroup), nullptr) << it->mixerGroup;
    }
}

TEST_F(AudioManagerTest, UiHooksPlayTheirTypesAndAToggleEveryEnabledSound) {
    // Everything is built inside one bracket because the hooks and the manager depend on fields
    // and sibling components that are added step by step. Activation follows once all four objects
    // are complete, with the manager first.
    engine::World::BeginConstruction();
    auto* go = engine::GameObject::Create("AudioManager");
    auto* manager = go->AddComponent<AudioManager>();
    manager->sounds = {Fixed(AudioType::ButtonClick, "Audio/SFX/ButtonClick", 0.8f, false, "SFX"),
                       Fixed(AudioType::ButtonCancelClick, "Audio/SFX/ButtonCancelClick", 0.8f, false,
                             "SFX")};
    auto* ui = engine::GameObject::Create("Ui");
    auto* button = ui->AddComponent<engine::Button>();
    ui->AddComponent<AudioButton>();
    auto* toggleGo = engine::GameObject::Create("Toggle");
    auto* toggle = toggleGo->AddComponent<engine::Toggle>();
    auto* audioToggle = toggleGo->AddComponent<AudioToggle>();
    auto* hook = engine::GameObject::Create("Hook");
    hook->AddComponent<AudioEvent>();
    engine::World::EndConstruction();
    for (auto* o : {go, ui, toggleGo, hook}) engine::World::Activate(o);
    Step();
    auto* click = SourceOf(manager, AudioType::ButtonClick);
    auto* cancel = SourceOf(manager, AudioType::ButtonCancelClick);
    // Both sources are silenced so that a playing source afterwards can only be due to the next
    // action.
    auto reset = [&] {
        click->Stop();
        cancel->Stop();
    };

    button->onClick.Invoke();
    Step();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_FALSE(cancel->isPlaying());

    // The new value never chooses: each enabled sound plays on every change.
    struct Case {
        bool onSound, offSound, newValue;
    };
    for (auto c : {Case{true, true, false}, Case{true, true, true}, Case{false, true, true},
                   Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.onSound << c.offSound << c.newValue);
        reset();
        audioToggle->useToggleOnSound = c.onSound;
        audioToggle->useToggleOffSound = c.offSound;
        // Moves the toggle to the opposite value first, so that the later SetIsOn is a real
        // change. With a new value of false, it goes to true here and to false below. This
        // preparation may itself start sounds, hence the second reset.
        toggle->SetIsOn(!c.newValue);
        reset();
        toggle->SetIsOn(c.newValue);
        Step();
        EXPECT_EQ(click->isPlaying(), c.onSound);
        EXPECT_EQ(cancel->isPlaying(), c.offSound);
    }

    reset();
    // The event is dispatched by hand, without a clip. The function name selects the method on the
    // hook object, and the integer carries the sound type as its enum value.
    engine::AnimationEvent e;
    e.functionName = "PlaySound2";
    e.intParameter = static_cast<int>(AudioType::ButtonCancelClick);
    EXPECT_TRUE(engine::AnimationEvents::Dispatch(hook, e));
    Step();
    EXPECT_TRUE(cancel->isPlaying());
    // The click source staying silent shows that the integer chose the sound.
    EXPECT_FALSE(click->isPlaying());
}

}  // namespace
