// The art and sound kit: every file the sprite and sound tables name exists under resources/ and loads.
#include "ContentFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sndfile.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace content;

// One decoded sound file. Frame i of channel k is samples[i * channels + k]. When ok is true there
// is at least one frame, so front() and back() are valid; when it is false, samples may be empty.
struct Clip {
    bool ok = false;
    SF_INFO info{};
    std::vector<float> samples;  // interleaved
};

// Tables give clip paths without an extension. The first of .wav and .ogg that exists decides the
// result: a .wav that fails to open returns ok false, and the .ogg is not tried.
Clip ReadClip(const std::string& gamePath) {
    Clip c;
    for (const char* ext : {".wav", ".ogg"}) {
        const auto file = kResources / (gamePath + ext);
        if (!std::filesystem::exists(file)) continue;
        SNDFILE* f = sf_open(file.c_str(), SFM_READ, &c.info);
        if (!f) return c;
        // The buffer counts samples, not frames: one second of stereo at 44100 Hz needs 88200
        // floats.
        c.samples.resize(static_cast<size_t>(c.info.frames) * c.info.channels);
        // sf_readf_float counts in frames, so a short read leaves ok false. The second test
        // refuses a file with no frames.
        c.ok = sf_readf_float(f, c.samples.data(), c.info.frames) == c.info.frames && c.info.frames > 0;
        sf_close(f);
        return c;
    }
    return c;
}

const char* const kEffectTypes[] = {"ButtonClick", "ButtonCancelClick", "DialogueSpeak", "ShooterShoot",
                                    "MarbleHit", "MarblePop", "ShooterSwap", "EndLevelCoin",
                                    "EndLevelCoinReachedHUD"};
const char* const kMusicTypes[] = {"MainMenuMusic", "MapMusic", "GameMusic", "ChoiceMusic"};

TEST(SoundTable, EveryAudioTypeHasAClipThatLoads) {
    const auto table = ReadJson("Audio/SoundTable.json");
    // Unparsable JSON comes back from ReadJson as a discarded value, for which contains() is
    // false, so this stops the test before the table is indexed.
    ASSERT_TRUE(table.contains("sounds"));
    const auto& sounds = table["sounds"];
    for (const char* type : kEffectTypes) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(sounds.contains(type));
        const auto& s = sounds[type];
        // The defaults are picked to fail: a missing volume reads as 0.0 here and as 2.0 on the
        // next line, and a missing loop reads as true.
        EXPECT_GT(s.value("volume", 0.0), 0.0);
        EXPECT_LE(s.value("volume", 2.0), 1.0);
        EXPECT_FALSE(s.value("loop", true));
        Clip c = ReadClip(s.value("clip", ""));
        // This must be fatal, because front() and back() below are undefined on an empty vector.
        ASSERT_TRUE(c.ok);
        EXPECT_EQ(c.info.samplerate, 44100);
        EXPECT_EQ(c.info.channels, 1);
        EXPECT_EQ(c.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        // Effects start and end in silence, so playing one never clicks.
        EXPECT_LT(std::abs(c.samples.front()), 0.01f);
        EXPECT_LT(std::abs(c.samples.back()), 0.01f);
        // The limit is in frames, two seconds at the rate checked above: 88199 passes and 88200
        // fails.
        EXPECT_LT(c.info.frames, 44100 * 2) << "effects stay short";
    }
    for (const char* type : kMusicTypes) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(sounds.contains(type));
        EXPECT_TRUE(sounds[type].value("loop", false));
        Clip c = ReadClip(sounds[type].value("clip", ""));
        ASSERT_TRUE(c.ok);
        EXPECT_EQ(c.info.samplerate, 44100);
        EXPECT_EQ(c.info.channels, 2);
        // At 44100 Hz these bounds mean 8 to 17 seconds, or 352800 to 749700 frames, both ends
        // included.
        EXPECT_GE(c.info.frames, 8 * 44100);
        EXPECT_LE(c.info.frames, 17 * 44100);
    }
    // The section is optional here, so a table without it runs the loop zero times. The named copy
    // has to outlive the loop, since items() only refers to the object it walks.
    const auto clips = table.value("clips", nlohmann::ordered_json::object());
    for (const auto& [name, clip] : clips.items()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ReadClip(clip.value("clip", "")).ok);
    }
}

// At the seam the wave must continue as smoothly as it moves anywhere else in the loop.
void ExpectSeamless(const Clip& c) {
    const int ch = c.info.channels;
    const size_t frames = static_cast<size_t>(c.info.frames);
    // Channels are measured apart because neighbouring samples belong to different channels. In
    // stereo, k = 1 reads indexes 1, 3, 5 and so on.
    for (int k = 0; k < ch; ++k) {
        double sum = 0;
        for (size_t i = 1; i < frames; ++i) sum += std::abs(c.samples[i * ch + k] - c.samples[(i - 1) * ch + k]);
        // There is one step fewer than there are frames, so the clip must have at least two
        // frames.
        const double typical = sum / (frames - 1);
        // This is the step a looping player makes from the last frame back to the first.
        const double seam = std::abs(c.samples[k] - c.samples[(frames - 1) * ch + k]);
        // With a typical step of 0.01 the seam may jump by just under 0.062. The added 0.002
        // leaves a nearly silent clip some room, where six times the typical step is close to
        // zero.
        EXPECT_LT(seam, 6 * typical + 0.002) << "channel " << k;
    }
}

TEST(SoundTable, MusicLoopsJoinWithoutAJump) {
    // The section is copied out of the temporary table; a reference to it would dangle after this
    // statement.
    const auto sounds = ReadJson("Audio/SoundTable.json")["sounds"];
    for (const char* type : kMusicTypes) {
        SCOPED_TRACE(type);
        Clip c = ReadClip(sounds[type].value("clip", ""));
        ASSERT_TRUE(c.ok);
        ExpectSeamless(c);
    }
}

TEST(SoundTable, HomeClipsAreThereShortAndCleanAndTheEveningLoopJoins) {
    const auto clips = ReadJson("Audio/SoundTable.json")["clips"];
    const char* const effects[] = {"FurnitureUpgrade",   "AreaUnlock",          "DialogueBlipZado",
                                   "DialogueBlipPhillipe", "DialogueBlipSheepie", "DialogueBlipXavier",
                                   "DialogueBlipSarah",  "DialogueBlipVeronica", "OvenDone",
                                   "OvenOpen",           "Coin",                "Reward",
                                   "Purchase"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(clips.contains(name));
        EXPECT_FALSE(clips[name].value("loop", true));
        Clip c = ReadClip(clips[name].value("clip", ""));
        ASSERT_TRUE(c.ok);
        EXPECT_EQ(c.info.channels, 1);
        EXPECT_LT(std::abs(c.samples.front()), 0.01f);
        EXPECT_LT(std::abs(c.samples.back()), 0.01f);
        // Clips in this section may run longer than the effects under "sounds": the limit is
        // 132300 frames, three seconds at 44100 Hz.
        EXPECT_LT(c.info.frames, 44100 * 3) << "effects stay short";
    }
    ASSERT_TRUE(clips.contains("MapMusicEvening"));
    EXPECT_TRUE(clips["MapMusicEvening"].value("loop", false));
    Clip evening = ReadClip(clips["MapMusicEvening"].value("clip", ""));
    ASSERT_TRUE(evening.ok);
    EXPECT_EQ(evening.info.channels, 2);
    EXPECT_GE(evening.info.frames, 8 * 44100);
    ExpectSeamless(evening);
}

TEST(BallLooks, EveryTextureIdHasALookAndEveryPathLoads) {
    const auto table = ReadJson("Sprites/Balls/BallLooks.json");
    ASSERT_TRUE(table.contains("looks"));
    const int frames = table.value("spinFrames", 0);
    // A missing spinFrames reads as 0 and ends the test here, before it is used as a factor for
    // the strip width.
    ASSERT_GT(frames, 0);
    for (int id = 0; id < 8; ++id) {
        SCOPED_TRACE(id);
        const auto& look = table["looks"][std::to_string(id)];
        PngSize ball = Sprite(look.value("sprite", ""));
        PngSize spin = Sprite(look.value("spin", ""));
        Sprite(look.value("surface", ""));
        EXPECT_EQ(ball.width, ball.height);
        // Frames lie side by side in one row: a 64 pixel marble with 10 frames needs a strip 640
        // wide and 64 high.
        EXPECT_EQ(spin.width, ball.width * frames) << "the roll strip holds spinFrames frames of the marble";
        EXPECT_EQ(spin.height, ball.height);
    }
    // Every kind points at a look that exists.
    ASSERT_TRUE(table.contains("kinds"));
    // A kind without a look reads as -1 and is looked up under the key "-1", so it fails unless
    // the table has such a look.
    for (const auto& [name, kind] : table["kinds"].items())
        EXPECT_TRUE(table["looks"].contains(std::to_string(kind.value("look", -1)))) << name;
    for (const char* power : {"reverse", "slow", "stop", "plus5"})
        EXPECT_TRUE(table["powerUps"].contains(power)) << power;
    EXPECT_EQ(table["layers"]["frozen"].size(), 4u);
    // This sweep also reaches sprites outside "looks". The returned size is dropped because Sprite
    // itself reports a file that does not load.
    ForEachSpritePath(table, [](const std::string& path) { Sprite(path); });
}

TEST(SpriteTables, SlicesFitTheirSpritesAndSceneryLoads) {
    const auto slices = ReadJson("Sprites/UI/slices.json");
    ASSERT_TRUE(slices.contains("sliced"));
    for (const auto& [path, entry] : slices["sliced"].items()) {
        SCOPED_TRACE(path);
        PngSize s = Sprite(path);
        ASSERT_EQ(entry["border"].size(), 4u);
        // The order is left, top, right, bottom; the sums below depend on it.
        const int l = entry["border"][0], t = entry["border"][1], r = entry["border"][2], b = entry["border"][3];
        EXPECT_EQ(entry["size"][0].get<uint32_t>(), s.width);
        EXPECT_EQ(entry["size"][1].get<uint32_t>(), s.height);
        // A width of 40 with borders 20 and 20 fails, while 19 and 20 leave one column to stretch.
        // A negative sum wraps to a huge unsigned value and fails as well.
        EXPECT_LT(uint32_t(l + r), s.width) << "a 9-slice needs a stretchable middle";
        EXPECT_LT(uint32_t(t + b), s.height);
    }
    for (const auto& [path, entry] : slices["simple"].items()) {
        PngSize s = Sprite(path);
        EXPECT_EQ(entry["size"][0].get<uint32_t>(), s.width) << path;
    }
    for (const char* table : {"Sprites/Scenery/Scenery.json", "Sprites/Shooter/Shooter.json"})
        ForEachSpritePath(ReadJson(table), [](const std::string& path) { Sprite(path); });
    const auto scenery = ReadJson("Sprites/Scenery/Scenery.json");
    ASSERT_GE(scenery["backgrounds"].size(), 4u);
    for (const auto& bg : scenery["backgrounds"]) {
        PngSize s = Sprite(bg.value("sprite", ""));
        EXPECT_EQ(s.width, 1366u);
        EXPECT_EQ(s.height, 768u);
    }
}

}  // namespace
