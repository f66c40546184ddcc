// Audio: mixer decibel maths, sources keeping time on the null device, what a device is told, clips
// decoded from WAV files, and every shipped sound loading.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

// Tests sound from decibel maths up to a real device backend. The mixer's group levels and a
// source's volume make up the gain that AudioSystem passes to its AudioDevice. The fixture writes
// a short WAV file into a scratch root and steps a manual clock. Tests then plug in a null device
// to check timing, a recording device to check what is sent, or OpenAL to check streaming. The
// last test decodes the sounds found under the Audio resources.
TEST(AudioMixerMaths, DecibelsAndGains) {
    struct Case {
        float dB, gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}, {20, 10}};
    // The gain is 10^(dB/20), so -20 dB gives 0.1 and +20 dB gives 10. One table checks both
    // directions.
    for (auto& c : cases) {
        EXPECT_NEAR(AudioMixer::DbToGain(c.dB), c.gain, 1e-4f) << c.dB;
        EXPECT_NEAR(AudioMixer::GainToDb(c.gain), c.dB, 1e-3f) << c.gain;
    }
    // Silence at and below -80 dB, and the inverse of silence is -80.
    for (float dB : {-80.f, -80.5f, -200.f, -std::numeric_limits<float>::infinity(), std::nanf("")})
        EXPECT_EQ(AudioMixer::DbToGain(dB), 0.f) << dB;
    // Zero and negative gains have no logarithm, and 1e-6 would be -120 dB. All three are held at
    // the floor of -80.
    for (float g : {0.f, -1.f, 1e-6f}) EXPECT_EQ(AudioMixer::GainToDb(g), -80.f) << g;
    // Just above the floor the formula applies again, with a gain of about 0.0001.
    EXPECT_GT(AudioMixer::DbToGain(-79.9f), 0.f);
}

TEST(AudioMixerMaths, ExposedParametersSetGroupVolumes) {
    AudioMixer& m = AudioMixer::Main();
    // Main is one mixer shared by all tests, so it is reset here and again at the end to keep
    // these levels out of the others.
    m.Reset();
    struct Case {
        const char* parameter;
        float set, read;
        AudioMixerGroup* group;
    } cases[] = {{"MusicVolume", -80, -80, &m.music()},
                 {"SoundVolume", -6, -6, &m.effects()},
                 {"MasterVolume", 50, 20, &m.master()},   // clamped to +20
                 {"MusicVolume", -300, -80, &m.music()}};  // clamped to silence
    // The value read back is the clamped one, and the group must hold the same: 50 is stored as
    // 20, and -300 as -80.
    for (auto& c : cases) {
        EXPECT_TRUE(m.SetFloat(c.parameter, c.set)) << c.parameter;
        float read = 1;
        EXPECT_TRUE(m.GetFloat(c.parameter, read));
        EXPECT_FLOAT_EQ(read, c.read) << c.parameter;
        EXPECT_FLOAT_EQ(c.group->volumeDb(), c.read) << c.parameter;
    }
    // A value no lookup would give, to show that a failed GetFloat leaves its output untouched.
    float out = 7;
    EXPECT_FALSE(m.SetFloat("VoiceVolume", 0));
    EXPECT_FALSE(m.GetFloat("VoiceVolume", out));
    EXPECT_EQ(out, 7);
    // NaN is refused outright and not clamped.
    EXPECT_FALSE(m.SetFloat("MusicVolume", std::nanf("")));
    EXPECT_EQ(m.FindGroup("SFX"), &m.effects());
    // An empty name means the master group, while an unknown name gives null.
    EXPECT_EQ(m.FindGroup(""), &m.master());
    EXPECT_EQ(m.FindGroup("Voices"), nullptr);
    EXPECT_EQ(&m.music().audioMixer(), &m);
    m.Reset();
}

// Writes a 16-bit PCM WAV file by hand, so the decoder is checked against bytes we know.
void WriteWav(const std::filesystem::path& file, int rate, int channels, const std::vector<int16_t>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The bytes go out in the host's own order, and WAV fields are little-endian, so this writer
    // relies on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes a sample. The vector holds the channels interleaved, so its size already counts
    // all of them.
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the sample
    // data.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Length of the format block that follows, then 1 for uncompressed PCM.
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes a second: 8000 Hz mono gives 8000 x 1 x 2 = 16000. The next field is the size of one
    // frame across all channels.
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// Records what sources tell their device.
class RecordingDevice final : public AudioDevice {
public:
    std::string name() const override { return "recording"; }
    // Voice numbers count up from 0 and are not reused after a release.
    int Acquire() override { return voices++; }
    void Release(int) override { ++released; }
    void Start(int, const std::shared_ptr<const AudioClip>& c, float offset, bool l) override {
        // std::to_string prints six decimals, so an offset of 0.25 is logged as "0.250000" and the
        // expected strings must match that.
        log.push_back("start " + c->name() + " at " + std::to_string(offset) + (l ? " loop" : ""));
    }
    void Stop(int) override { log.push_back("stop"); }
    void Pause(int) override { log.push_back("pause"); }
    void Resume(int) override { log.push_back("resume"); }
    // Gain and pitch keep only their latest value and stay out of the log, so the log compares as
    // a plain list of playback commands.
    void SetGain(int, float g) override { gain = g; }
    void SetPitch(int, float p) override { pitch = p; }
    void SetLoop(int, bool l) override { log.push_back(l ? "loop on" : "loop off"); }
    int voices = 0, released = 0;
    // Starts at a value no source would send, so a gain or pitch that never arrived can be told
    // apart.
    float gain = -1, pitch = -1;
    std::vector<std::string> log;
};

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<ManualClock>();
        Time::SetClock(clock_);
        Engine::Init({true, 0});
        oldRoot_ = Paths::ResourcesRoot();
        root_ = std::filesystem::temp_directory_path() /
                ("tansy-audio-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        // Set before anything is loaded. The clip cache is cleared as well, so that a clip from an
        // earlier root cannot answer for the same path.
        Paths::SetResourcesRoot(root_.string());
        AudioClip::ClearCache();
        Log::ResetOnceKeys();
        AudioMixer::Main().Reset();
        // Half a second of a ramp at 8 kHz, mono.
        for (int i = 0; i < 4000; ++i) ramp_.push_back(static_cast<int16_t>(i * 8 - 16000));
        // The ramp runs from -16000 to 3999 x 8 - 16000 = 15992, inside the 16-bit range, and no
        // two samples are equal.
        WriteWav(root_ / "Audio/SFX/Ramp.wav", 8000, 1, ramp_);
        Engine::RunFrame();
    }
    void TearDown() override {
        // The world goes first, so sources are destroyed while their audio system and its device
        // still exist.
        World::Clear();
        if (system_) Engine::RemoveSystem(system_.get());
        system_.reset();
        AudioClip::ClearCache();
        AudioMixer::Main().Reset();
        Paths::SetResourcesRoot(oldRoot_);
        Time::SetClock(nullptr);
        Time::Reset();
        std::filesystem::remove_all(root_);
    }
    // Takes over the device. Any earlier system is removed from the engine before the new one is
    // added, so two never run together.
    void UseDevice(std::unique_ptr<AudioDevice> device) {
        if (system_) Engine::RemoveSystem(system_.get());
        system_ = std::make_shared<AudioSystem>(std::move(device));
        Engine::AddSystem(system_);
    }
    void Frame(double s) {
        clock_->Advance(s);
        Engine::RunFrame();
    }
    // The clip is set after the component has been added, so tests start the sound themselves with
    // Play.
    AudioSource* MakeSource(bool loop) {
        auto* s = GameObject::Create("Sound")->AddComponent<AudioSource>();
        s->clip = AudioClip::Load("Audio/SFX/Ramp");
        s->loop = loop;
        return s;
    }

    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<AudioSystem> system_;
    std::filesystem::path root_;
    std::string oldRoot_;
    std::vector<int16_t> ramp_;
};

TEST_F(AudioFixture, ClipFromWavHasItsLengthAndSamples) {
    auto clip = AudioClip::Load("Audio/SFX/Ramp");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Ramp");
    EXPECT_EQ(clip->path(), "Audio/SFX/Ramp");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    // Compares every sample. As no two are equal, a shifted or dropped one would show.
    EXPECT_EQ(clip->Pcm(), ramp_);
    // Compares pointers: a second load must return the same clip object.
    EXPECT_EQ(AudioClip::Load("Audio/SFX/Ramp"), clip);  // cached

    std::filesystem::create_directories(root_ / "Audio/SFX");
    // Starts with the right tag but has no valid chunks, so the decoder has to reject it and Load
    // returns null, as it does for a missing file.
    std::ofstream(root_ / "Audio/SFX/Broken.wav") << "RIFF but not really a sound";
    EXPECT_FALSE(AudioClip::Load("Audio/SFX/Broken"));
    EXPECT_FALSE(AudioClip::Load("Audio/SFX/Missing"));
    // A path that climbs out of the resources root gives no clip.
    EXPECT_FALSE(AudioClip::Load("../outside"));
}

TEST_F(AudioFixture, NullDeviceSourcesKeepTimeByRealTime) {
    UseDevice(std::make_unique<NullAudioDevice>());
    ASSERT_TRUE(system_->isNull());
    AudioSource* once = MakeSource(false);
    AudioSource* looping = MakeSource(true);
    AudioSource* fast = MakeSource(false);
    // At double pitch the 0.5 s clip lasts 0.25 s, so it ends during the third frame.
    fast->pitch = 2;
    for (AudioSource* s : {once, looping, fast}) s->Play();
    Time::timeScale = 0;  // a paused game does not hold sound back
    struct Step {
        bool once, looping, fast;
        float onceTime, loopTime;
    } steps[] = {{true, true, true, 0.1f, 0.1f},   {true, true, true, 0.2f, 0.2f},  {true, true, false, 0.3f, 0.3f},
                 {true, true, false, 0.4f, 0.4f},  {false, true, false, 0, 0.0f},   {false, true, false, 0, 0.1f}};
    // At the fifth frame 0.5 s have passed: the single play ends and its time returns to 0, while
    // the loop wraps to 0 and reads 0.1 a frame later.
    for (size_t i = 0; i < std::size(steps); ++i) {
        Frame(0.1);
        EXPECT_EQ(once->isPlaying(), steps[i].once) << "frame " << i;
        EXPECT_EQ(looping->isPlaying(), steps[i].looping) << "frame " << i;
        EXPECT_EQ(fast->isPlaying(), steps[i].fast) << "frame " << i;
        EXPECT_NEAR(once->time(), steps[i].onceTime, 1e-4f) << "frame " << i;
        EXPECT_NEAR(looping->time(), steps[i].loopTime, 1e-4f) << "frame " << i;
    }
    // The position is held at 0.1 through the next 0.2 s. After UnPause it goes on from there, so
    // one more frame gives 0.2 and the pause is not caught up.
    looping->Pause();
    Frame(0.2);
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.1f, 1e-4f);
    looping->UnPause();
    Frame(0.1);
    EXPECT_NEAR(looping->time(), 0.2f, 1e-4f);
    looping->Stop();
    // Unlike Pause, Stop rewinds to the start.
    EXPECT_EQ(looping->time(), 0.f);

    AudioSource* empty = GameObject::Create("Empty")->AddComponent<AudioSource>();
    empty->Play();  // no clip: nothing plays
    EXPECT_FALSE(empty->isPlaying());
    AudioSource* hidden = MakeSource(false);
    hidden->gameObject()->SetActive(false);
    hidden->Play();  // disabled: nothing plays
    EXPECT_FALSE(hidden->isPlaying());
}

TEST_F(AudioFixture, GainIsSourceVolumeTimesGroupsAndReachesTheDevice) {
    auto owned = std::make_unique<RecordingDevice>();
    // Ownership moves into the system on the next line. This raw pointer stays valid because the
    // system keeps the device until TearDown.
    RecordingDevice* device = owned.get();
    UseDevice(std::move(owned));
    AudioSource* s = MakeSource(false);
    s->outputAudioMixerGroup = AudioMixer::Main().FindGroup("Music");
    s->volume = 0.5f;
    s->Play();
    // No frame has run yet, so Play itself must send the gain to the device.
    EXPECT_NEAR(device->gain, 0.5f, 1e-6f);
    EXPECT_EQ(device->log, std::vector<std::string>{"start Ramp at 0.000000"});

    struct Case {
        float master, music, volume;
        bool mute;
        float gain;
    } cases[] = {{0, -6.0206f, 0.5f, false, 0.25f}, {-20, -6.0206f, 0.5f, false, 0.025f}, {0, -80, 1, false, 0},
                 {0, 0, 1, true, 0},                {0, 0, 3, false, 1}};  // volume is clamped to 1
    // -6.0206 dB halves the signal, so 0.5 x 0.5 = 0.25. With the master at -20 dB that becomes
    // 0.25 x 0.1 = 0.025. Mute gives 0 whatever the levels are.
    for (auto& c : cases) {
        AudioMixer::Main().SetFloat("MasterVolume", c.master);
        AudioMixer::Main().SetFloat("MusicVolume", c.music);
        s->volume = c.volume;
        s->mute = c.mute;
        EXPECT_NEAR(s->EffectiveGain(), c.gain, 1e-5f);
        s->Play();
        // A frame runs after each change, so the check covers what the device is told and not only
        // what EffectiveGain computes.
        Frame(0.01);
        EXPECT_NEAR(device->gain, c.gain, 1e-5f) << c.master << " " << c.music;
    }
    // Effects volume does not touch a music source.
    AudioMixer::Main().Reset();
    s->mute = false;
    s->volume = 1;
    AudioMixer::Main().SetFloat("SoundVolume", -80);
    Frame(0.01);
    EXPECT_NEAR(device->gain, 1.f, 1e-5f);

    // Drops the entries from the table above, so the log holds only the commands below.
    device->log.clear();
    s->pitch = 1.5f;
    s->loop = true;
    s->Pause();
    s->UnPause();
    // Reaches the device as a new start at the given offset. That start carries the loop flag,
    // which is why the log has no separate "loop on".
    s->SetTime(0.25f);
    Frame(0.01);
    s->Stop();
    EXPECT_EQ(device->log, (std::vector<std::string>{"pause", "resume", "start Ramp at 0.250000 loop", "stop"}));
    EXPECT_FLOAT_EQ(device->pitch, 1.5f);
    Destroy(s->gameObject());
    // Destroy leaves the work to the frame, so the voice is counted as released only after this
    // one.
    Frame(0.01);
    EXPECT_EQ(device->released, 1);
}

TEST_F(AudioFixture, TemplateSourcesPlayOnAwakeAndStopWhenDisabled) {
    UseDevice(std::make_unique<NullAudioDevice>());
    std::string error;
    GameObject* go = Templates::InstantiateJson(*ParseJson(R"({"name": "Music", "components": [{"type": "AudioSource",
        "fields": {"clip": "Audio/SFX/Ramp", "loop": true, "outputAudioMixerGroup": "Music", "volume": 0.5}}]})"),
                                                "test", nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* s = go->GetComponent<AudioSource>();
    ASSERT_TRUE(s->clip);
    // Nothing called Play: the source started when the template was built.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->outputGroup(), &AudioMixer::Main().music());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());

    // A missing clip fails the template, and so does an unknown mixer group below; each error
    // names the value that was not found.
    EXPECT_FALSE(Templates::InstantiateJson(*ParseJson(R"({"name": "Bad", "components": [{"type": "AudioSource",
        "fields": {"clip": "Audio/SFX/Nope"}}]})"),
                                            "test", nullptr, &error));
    EXPECT_NE(error.find("Audio/SFX/Nope"), std::string::npos) << error;
    EXPECT_FALSE(Templates::InstantiateJson(*ParseJson(R"({"name": "Bad", "components": [{"type": "AudioSource",
        "fields": {"outputAudioMixerGroup": "Voices"}}]})"),
                                            "test", nullptr, &error));
    EXPECT_NE(error.find("Voices"), std::string::npos) << error;
    // The group is written back by name, the same text the template gave.
    EXPECT_EQ(SerializeTree(go).dump().find(R"("outputAudioMixerGroup":"Music")") != std::string::npos, true);
}

// The OpenAL path end to end on OpenAL Soft's null backend (no sound card needed): short clips from
// shared buffers, long ones streamed and looped, with pause, resume and stop on the way.
TEST_F(AudioFixture, OpenAlDevicePlaysAndStreamsWithoutErrors) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    std::string why;
    // The variable is set only around this call, so the choice of backend does not carry over to
    // later tests.
    auto device = OpenOpenAlDevice(&why);
    ::unsetenv("ALSOFT_DRIVERS");
    // A machine without a usable OpenAL skips the test with the reason instead of failing it.
    if (!device) GTEST_SKIP() << why;
    // Eleven seconds at 8 kHz, long enough for the clip to be streamed, while the half-second ramp
    // is not.
    std::vector<int16_t> tone(8000 * 11);
    // A sawtooth repeating every 80 samples, between -16000 and 79 x 400 - 16000 = 15600, which
    // fits 16 bits.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>((i % 80) * 400 - 16000);
    WriteWav(root_ / "Audio/Music/Long.wav", 8000, 1, tone);

    std::vector<std::string> errors;
    // Warnings count as well as errors. The messages are copied, because the sink is only handed a
    // view of the text.
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level >= LogLevel::Warning) errors.emplace_back(m);
    });
    UseDevice(std::move(device));
    AudioSource* music = MakeSource(true);
    music->clip = AudioClip::Load("Audio/Music/Long");
    ASSERT_TRUE(music->clip && music->clip->streams());
    AudioSource* click = MakeSource(false);
    AudioSource* click2 = MakeSource(false);
    EXPECT_FALSE(click->clip->streams());
    music->Play();
    click->Play();
    click2->Play();
    music->SetTime(10.8f);  // near the end: the stream wraps to the start of the file
    // 20 frames of 0.04 s move engine time by 0.8 s, past the 0.2 s left in the music and past the
    // 0.5 s clicks. The sleeps are real time, because the OpenAL mixer does not follow the manual
    // clock.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the mixer drains real buffers
        Frame(0.04);
        // Paused after this frame, so the next two run while paused, and the last one runs after
        // UnPause.
        if (i == 16) music->Pause();
        if (i == 18) music->UnPause();
    }
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(click->isPlaying());
    music->Stop();
    // Destroying the source and running a frame while the sink still listens also covers errors
    // raised when a streaming voice is given up.
    Destroy(music->gameObject());
    Frame(0.02);
    Log::RemoveSink(sink);
    // The message is built only when the check fails, and then the list has a front element.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every sound that ships loads and decodes.
TEST(AudioContent, ShippedSoundsDecode) {
    auto sounds = Resources::List("Audio", {".ogg", ".wav"});
    for (const auto& path : sounds) {
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length(), 0.f) << path;
        // samples() counts one channel, while Pcm() holds all of them interleaved, so a stereo
        // clip has twice as many values.
        EXPECT_EQ(clip->Pcm().size(), static_cast<size_t>(clip->samples() * clip->channels())) << path;
    }
    // Lets go of the decoded sounds, which would otherwise stay in the cache for the tests that
    // follow.
    AudioClip::ClearCache();
}

}  // namespace
