// Clips: curve values, which events a stretch of play crosses, and loading clip files.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "tests/engine/AnimTestSupport.h"

using namespace engine;

namespace {

// Lets a table row name just the mode and the keys. A key is written as time, value, slope in,
// slope out.
AnimationCurve Curve(Interpolation mode, std::vector<Keyframe> keys) {
    AnimationCurve c;
    c.interpolation = mode;
    c.keys = std::move(keys);
    return c;
}

TEST(AnimCurve, ValuesAtAndBetweenKeys) {
    // Two keys 0 -> 10 over two seconds; Tangents uses slope 10/s out of the first and 0 into the second.
    const std::vector<Keyframe> keys = {{0, 0, 0, 10}, {2, 10, 0, 0}};
    // Before the first key and after the last the curve holds the end value. Constant keeps 0
    // until the second key is reached. Smooth at 0.5 s is a quarter of the way: 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625, times 10 gives 1.5625, and the key slopes play no part.
    struct Case {
        Interpolation mode;
        float time;
        float expected;
    } cases[] = {
        {Interpolation::Linear, -1, 0},    {Interpolation::Linear, 0, 0},    {Interpolation::Linear, 0.5f, 2.5f},
        {Interpolation::Linear, 2, 10},    {Interpolation::Linear, 5, 10},   {Interpolation::Constant, 1.99f, 0},
        {Interpolation::Constant, 2, 10},  {Interpolation::Smooth, 1, 5},    {Interpolation::Smooth, 0.5f, 1.5625f},
        {Interpolation::Tangents, 0, 0},   {Interpolation::Tangents, 2, 10},
        // Hermite at s = 0.5 with m0 = 10 * 2, m1 = 0: 0.5 * 0 + 0.125 * 20 + 0.5 * 10 - 0.125 * 0 = 7.5
        {Interpolation::Tangents, 1, 7.5f},
    };
    for (auto& c : cases) {
        auto curve = Curve(c.mode, keys);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f)
            << EnumToString(c.mode) << " at " << c.time;
    }
}

TEST(AnimCurve, EmptyAndSingleKeyCurves) {
    // An empty curve gives 0, and a single key gives its value on both sides, since there is no
    // second key to blend with. NaN compares false with every time, so a key search can run astray
    // on it; the curve answers with its first value.
    EXPECT_EQ(Curve(Interpolation::Linear, {}).Evaluate(1), 0.f);
    EXPECT_EQ(Curve(Interpolation::Tangents, {{1, 3, 0, 0}}).Evaluate(0), 3.f);
    EXPECT_EQ(Curve(Interpolation::Tangents, {{1, 3, 0, 0}}).Evaluate(9), 3.f);
    EXPECT_EQ(Curve(Interpolation::Linear, {{0, 1, 0, 0}, {1, 2, 0, 0}}).Evaluate(std::nanf("")), 1.f);
}

// Returns the times of the events in the order they fire. from and to are play times, which may
// run past the clip's length; the returned times are those inside the clip.
std::vector<float> Crossed(const AnimationClip& clip, double from, double to, bool includeFrom) {
    std::vector<float> out;
    clip.ForEachEventCrossed(from, to, includeFrom, [&](const AnimationEvent& e) { out.push_back(e.time); });
    return out;
}

TEST(AnimClip, EventsCrossedByPlay) {
    AnimationClip clip;
    clip.length = 1;
    // These times are exact in binary, so the lists below can be compared without a tolerance.
    for (float t : {0.f, 0.25f, 0.5f, 1.f}) clip.events.push_back({t, "E" + std::to_string(t), 0, 0, ""});
    // A step leaves out its start unless includeFrom is set and includes its end, so consecutive
    // steps fire an event once. A loop's wrap belongs to the step that reaches it: 0.6 to 1.0
    // fires 1 and 0, and 1.0 to 1.3 goes on with 0.25. Ping-pong from 0.9 to 1.6 fires 1 at the
    // turn, then 0.5 on the way back at play time 1.5.
    struct Case {
        const char* what;
        WrapMode mode;
        double from, to;
        bool includeFrom;
        std::vector<float> expected;
    } cases[] = {
        {"start counts an event at 0", WrapMode::Once, 0, 0.3, true, {0, 0.25f}},
        {"later steps do not repeat their start", WrapMode::Once, 0.25, 0.3, false, {}},
        {"a step ending on an event fires it", WrapMode::Once, 0.3, 0.5, false, {0.5f}},
        {"the end fires once", WrapMode::Once, 0.6, 3, false, {1}},
        {"past the end nothing more", WrapMode::Once, 1, 1, false, {}},
        {"one big jump fires all, in order", WrapMode::Once, 0, 5, true, {0, 0.25f, 0.5f, 1}},
        {"backwards from the end", WrapMode::Once, 1, 0.2, true, {1, 0.5f, 0.25f}},
        {"backwards to the start", WrapMode::Once, 0.2, -1, false, {0}},
        {"loop wrap fires end and start", WrapMode::Loop, 0.9, 1.1, false, {1, 0}},
        {"loop jump over cycles", WrapMode::Loop, 0.9, 2.3, false, {1, 0, 0.25f, 0.5f, 1, 0, 0.25f}},
        {"loop step ending on the wrap", WrapMode::Loop, 0.6, 1.0, false, {1, 0}},
        {"loop step leaving the wrap", WrapMode::Loop, 1.0, 1.3, false, {0.25f}},
        {"loop backwards over the wrap", WrapMode::Loop, 1.3, 0.9, false, {0.25f, 0, 1}},
        {"ping-pong turns once at the end", WrapMode::PingPong, 0.9, 1.6, false, {1, 0.5f}},
        {"ping-pong turns at the start", WrapMode::PingPong, 1.6, 2.3, false, {0.25f, 0, 0.25f}},
        {"clamp holds at the end", WrapMode::Clamp, 0.9, 4, false, {1}},
    };
    for (auto& c : cases) {
        clip.wrapMode = c.mode;
        EXPECT_EQ(Crossed(clip, c.from, c.to, c.includeFrom), c.expected) << c.what;
    }
}

TEST(AnimClip, HugeLoopJumpStaysBounded) {
    AnimationClip clip;
    clip.length = 0.01f;
    clip.wrapMode = WrapMode::Loop;
    clip.events.push_back({0.005f, "Tick", 0, 0, ""});
    // The jump spans 100 million cycles with one event each. Firing them all would stall the
    // frame, so the number of cycles replayed has to be limited.
    EXPECT_LE(Crossed(clip, 0, 1e6, false).size(), 70u);
}

TEST(AnimClip, LocalTimeByWrapMode) {
    AnimationClip clip;
    clip.length = 2;
    // Once and Clamp stop at the ends. Loop wraps negative time upward, so -0.5 becomes 1.5.
    // Ping-pong repeats after twice the length: 2.5 is on the way back, 4 - 2.5 = 1.5, and 4.5 is
    // 0.5 into the next round.
    struct Case {
        WrapMode mode;
        double play;
        float local;
    } cases[] = {{WrapMode::Once, 3, 2},     {WrapMode::Once, -1, 0},     {WrapMode::Loop, 2.5, 0.5f},
                 {WrapMode::Loop, -0.5, 1.5f}, {WrapMode::PingPong, 2.5, 1.5f}, {WrapMode::PingPong, 4.5, 0.5f},
                 {WrapMode::Clamp, 9, 2}};
    for (auto& c : cases) {
        clip.wrapMode = c.mode;
        EXPECT_NEAR(clip.LocalTime(c.play), c.local, 1e-5f) << EnumToString(c.mode) << " " << c.play;
    }
}

class AnimClipFiles : public animtest::AnimFixture {};

TEST_F(AnimClipFiles, LoadsByGamePathWithDefaults) {
    // The keys and the events are written out of order and the length is left out, so the loader
    // has to sort both and work out the length itself.
    Write("Animations/PopupShow", R"({
        "wrapMode": "Loop",
        "tracks": [{"path": "Root", "type": "CanvasGroup", "field": "alpha", "keys": [[0.4, 1], [0, 0]]}],
        "spriteTracks": [{"type": "SpriteRenderer", "field": "sprite", "keys": [[0, "a"], [0.2, "b"]]}],
        "events": [{"time": 0.3, "functionName": "Late"}, {"time": 0.1, "functionName": "Early", "intParameter": 4}]
    })");
    auto clip = AnimationClip::Load("Animations/PopupShow");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "PopupShow");
    EXPECT_FLOAT_EQ(clip->length, 0.4f);  // the last key, as no length is given
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_FLOAT_EQ(clip->tracks[0].curve.keys[0].time, 0.f);  // sorted
    // Halfway between 0 at 0 s and 1 at 0.4 s. Evaluating needs the keys in rising time order.
    EXPECT_FLOAT_EQ(clip->tracks[0].curve.Evaluate(0.2f), 0.5f);
    ASSERT_EQ(clip->events.size(), 2u);
    // Events are sorted by time as well, which lets forward play fire them in order.
    EXPECT_EQ(clip->events[0].functionName, "Early");
    EXPECT_EQ(clip->events[0].intParameter, 4);
    // Both calls return the same object, so a change made to a loaded clip would show for everyone
    // who loads that path.
    EXPECT_EQ(AnimationClip::Load("Animations/PopupShow"), clip);  // cached
}

TEST_F(AnimClipFiles, BrokenOrMissingClipsAreNullAndLogged) {
    std::vector<std::string> errors;
    // The sink writes into the local errors list, so it has to be removed before the list goes out
    // of scope.
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    Write("Animations/BadWrap", R"({"length": 1, "wrapMode": "Sideways"})");
    Write("Animations/BadKey", R"({"length": 1, "tracks": [{"type": "Transform", "field": "localScale.x", "keys": [[0]]}]})");
    Write("Animations/LateEvent", R"({"length": 1, "events": [{"time": 2, "functionName": "Never"}]})");
    Write("Animations/NoName", R"({"length": 1, "events": [{"time": 0.5}]})");
    // The causes in turn: an unknown wrap mode, a key without a value, an event at 2 s in a clip
    // of 1 s, an event without a function name, and a file that does not exist.
    for (const char* path : {"Animations/BadWrap", "Animations/BadKey", "Animations/LateEvent", "Animations/NoName",
                             "Animations/Missing"})
        EXPECT_FALSE(AnimationClip::Load(path)) << path;
    Log::RemoveSink(sink);
    // Five paths give five messages, so a failure is logged once and not again by an outer caller.
    // Each message must name its path, or a broken file would be hard to find.
    EXPECT_EQ(errors.size(), 5u);
    for (auto& e : errors) EXPECT_NE(e.find("Animations/"), std::string::npos) << e;
}

// Every clip that ships loads.
TEST(AnimContent, ShippedClipsLoad) {
    for (const auto& path : Resources::List("Animations", {".json"})) {
        std::string error;
        auto json = Resources::LoadJson(path);
        // The JSON is dereferenced below, so an unreadable file ends the test here. A file that
        // reads but does not parse as a clip is reported and the loop goes on.
        ASSERT_TRUE(json) << path;
        EXPECT_TRUE(AnimationClip::FromJson(*json, path, &error)) << path << ": " << error;
    }
    // Controllers get the same check through their own parser, since they live in a separate
    // folder that the clip loop does not visit.
    for (const auto& path : Resources::List("Animators", {".json"})) {
        std::string error;
        auto json = Resources::LoadJson(path);
        ASSERT_TRUE(json) << path;
        EXPECT_TRUE(AnimatorController::FromJson(*json, path, &error)) << path << ": " << error;
    }
}

}  // namespace
