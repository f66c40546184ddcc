// The level's sounds (shots, swaps, hits) are played by name through the audio manager's table.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/audio/AudioManager.h"
#include "shooter/WLevelEffects.h"
#include "tests/support/EngineFixture.h"

using Tansy::Audio::AudioManager;
using Tansy::Audio::AudioType;

namespace {

// Builds an audio manager with a single table entry and a level-effects component by hand, asks
// the effects for a sound by name, and reads the manager's entry to see whether its source plays.
// A name that is absent from the table has to turn up in the log.
class LevelSoundTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::PlayerPrefs::Open((TempDir() / "prefs.db").string());
    }
    void TearDown() override {
        engine::World::Clear();
        AudioManager::ResetInstance();
        engine::PlayerPrefs::Close();
        EngineFixture::TearDown();
    }
};

TEST_F(LevelSoundTest, NamedSoundsPlayTheirTableEntryAndUnknownNamesAreLogged) {
    // Both components are added and the table is filled before the objects are activated, so the
    // manager already has its entry when it goes live.
    engine::World::BeginConstruction();
    auto* manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    Tansy::Audio::Sound shot;
    shot.audioType = AudioType::ShooterShoot;
    shot.clip = "Audio/SFX/ShooterShoot";
    shot.mixerGroup = "SFX";
    manager->sounds = {shot};
    auto* effects = engine::GameObject::Create("Main")->AddComponent<WLevelEffects>();
    engine::World::EndConstruction();
    engine::World::Activate(manager->gameObject());
    engine::World::Activate(effects->gameObject());
    Step();

    effects->PlaySound("ShooterShoot");
    Step();
    ASSERT_NE(manager->Find(AudioType::ShooterShoot), nullptr);
    EXPECT_TRUE(manager->Find(AudioType::ShooterShoot)->source->isPlaying());

    // The capture begins after the first sound, so the setup and the known name are not what it
    // records.
    tansy::test::LogCapture log;
    effects->PlaySound("NoSuchSound");
    EXPECT_TRUE(log.Contains("NoSuchSound"));
}

}  // namespace
