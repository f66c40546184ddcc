// Animator and Animation on stepped frames: events at their times (once, in order, backwards, across
// wraps and big jumps), states, parameters and transitions, clip lengths by name, unscaled time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "tests/engine/AnimTestSupport.h"

using namespace engine;

namespace {

// Plays clips and controllers on a clock moved by hand and checks poses, event order and state
// changes. AnimEventProbe gives the clips a field to animate and records the events they fire. The
// fixture writes the clips and a controller as JSON files, then builds an object carrying the
// probe and an Animator. Frame moves the clock and runs the whole engine, while Animator::Step
// moves one animator directly, as for a single long hitch. The later tests cover the simpler
// Animation component with the same probe and clips.
struct AnimEventProbe : Component {
    float alpha = 0;
    std::vector<std::string> calls;
    // Lets a test act from inside an event, for example by changing state while events are still
    // being fired.
    std::function<void(const std::string&)> onCall;
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
    }
    void Awake() override {
        // Registered in Awake so that the handlers exist before the animator plays anything. All
        // four names share one recorder.
        for (const char* name : {"A", "B", "C", "End"})
            AnimationEvents::Register(this, name, [this](const AnimationEvent& e) {
                // A non-zero int parameter is appended to the name: B with 7 is recorded as "B7",
                // while A with 0 stays "A".
                calls.push_back(e.functionName + (e.intParameter ? std::to_string(e.intParameter) : ""));
                // Runs after the call is recorded, so an event that switches state still appears
                // in the list itself.
                if (onCall) onCall(e.functionName);
            });
    }
};

using Calls = std::vector<std::string>;

class AnimatorFixture : public animtest::AnimFixture {
protected:
    // The files have to be written after the base SetUp, which empties the scratch root and points
    // Resources at it.
    void SetUp() override {
        AnimFixture::SetUp();
        ComponentRegistry::Register<AnimEventProbe>("AnimEventProbe");
        // One second: alpha 0 -> 1, events A at 0, B at 0.5 (int 7), C at 1.
        Write("Animations/Fade", R"({"length": 1,
            "tracks": [{"type": "AnimEventProbe", "field": "alpha", "keys": [[0, 0], [1, 1]]}],
            "events": [{"time": 0, "functionName": "A"}, {"time": 0.5, "functionName": "B", "intParameter": 7},
                       {"time": 1, "functionName": "C"}]})");
        Write("Animations/Spin", R"({"length": 0.5, "wrapMode": "Loop",
            "events": [{"time": 0.25, "functionName": "A"}]})");
        // The End event sits exactly on the clip's end, the same moment as the exit time of 1 used
        // in the controller below.
        Write("Animations/StartLoad", R"({"length": 0.75, "events": [{"time": 0.75, "functionName": "End"}]})");
        // No tracks and no events, so entering this state adds nothing to the probe's calls.
        Write("Animations/EndLoad", R"({"length": 0.4})");
        // Idle can leave in three ways, one for each kind of condition. The conditions inside one
        // transition must all hold, while separate transitions are alternatives. EndLoad and Fade
        // have no way out, so a test leaves them with Play.
        Write("Animators/Overlay", R"({
            "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Open", "type": "Bool"},
                           {"name": "Level", "type": "Float"}, {"name": "Count", "type": "Int"}],
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "clip": "Animations/Spin", "transitions": [
                    {"to": "StartLoad", "conditions": [{"parameter": "Go", "mode": "If"}]},
                    {"to": "Fade", "conditions": [{"parameter": "Open", "mode": "If"},
                                                  {"parameter": "Level", "mode": "Greater", "threshold": 0.5}]},
                    {"to": "EndLoad", "conditions": [{"parameter": "Count", "mode": "Equals", "threshold": 3}]}]},
                {"name": "StartLoad", "clip": "Animations/StartLoad",
                 "transitions": [{"to": "EndLoad", "hasExitTime": true, "exitTime": 1}]},
                {"name": "EndLoad", "clip": "Animations/EndLoad"},
                {"name": "Fade", "clip": "Animations/Fade"}]})");
    }
    // An object with the probe and an animator over the clips, built like a template.
    Animator* MakeAnimator(const std::string& fields) {
        // The argument is a complete JSON object and is pasted in as the Animator's "fields"
        // value.
        std::string error;
        go = Templates::InstantiateJson(*ParseJson(R"({"name": "Overlay", "components": [
                {"type": "AnimEventProbe"}, {"type": "Animator", "fields": )" + fields + "}]}"),
                                        "test", nullptr, &error);
        // ASSERT macros return void and cannot be used in a function that returns a pointer, so
        // the failure is recorded here and the caller asserts on the null result.
        EXPECT_TRUE(go) << error;
        if (!go) return nullptr;
        // Each call overwrites go and probe. A test with two animators must save the first probe
        // before making the second.
        probe = go->GetComponent<AnimEventProbe>();
        return go->GetComponent<Animator>();
    }
    GameObject* go = nullptr;
    AnimEventProbe* probe = nullptr;
};

TEST_F(AnimatorFixture, EventsFireOnceInOrderAtTheirTimes) {
    Animator* a = MakeAnimator(R"({"clips": ["Animations/Fade"]})");
    ASSERT_TRUE(a);
    // The clip starts at 0 and the event at 0 counts as crossed, so A has fired after the first
    // frame.
    Frame(0.1);
    EXPECT_EQ(probe->calls, Calls{"A"});
    EXPECT_NEAR(probe->alpha, 0.1f, 1e-5f);
    // Clip time goes to 0.4, still short of B at 0.5.
    Frame(0.3);
    EXPECT_EQ(probe->calls, Calls{"A"});
    Frame(0.1);  // lands exactly on 0.5
    EXPECT_EQ(probe->calls, (Calls{"A", "B7"}));
    Frames(2, 0.1);  // past the end: C once, then nothing more
    EXPECT_EQ(probe->calls, (Calls{"A", "B7", "C"}));
    EXPECT_FLOAT_EQ(probe->alpha, 1.f);
    // A clip that does not loop stops at its end, so the normalized time rests at 1 and does not
    // go on counting.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.f);
}

TEST_F(AnimatorFixture, OneLongFrameFiresEveryEventInOrder) {
    Animator* a = MakeAnimator(R"({"clips": ["Animations/Fade"]})");
    ASSERT_TRUE(a);
    // One step covers the whole clip, so the events come from the span crossed and not from where
    // the step lands, which would give only C.
    a->Step(5);  // a hitch far beyond the clip
    EXPECT_EQ(probe->calls, (Calls{"A", "B7", "C"}));
}

TEST_F(AnimatorFixture, BackwardsFromTheEndFiresEventsBackwards) {
    Animator* a = MakeAnimator(R"({"clips": ["Animations/Fade"], "speed": -1})");
    ASSERT_TRUE(a);
    // Starts at normalized time 1, the clip's end, because a speed of -1 needs something to run
    // back through.
    a->Play("Fade", 0, 1);
    // 1 - 0.6 = 0.4. The event on the starting point counts, so C fires, and B is crossed at 0.5.
    Frames(0.6, 0.2);
    EXPECT_EQ(probe->calls, (Calls{"C", "B7"}));
    EXPECT_NEAR(probe->alpha, 0.4f, 1e-4f);
    // A full second more than covers the remaining 0.4, so the clip is held at 0 and the event
    // there fires once.
    Frames(1, 0.2);
    EXPECT_EQ(probe->calls, (Calls{"C", "B7", "A"}));
    EXPECT_FLOAT_EQ(probe->alpha, 0.f);
}

TEST_F(AnimatorFixture, LoopingStateFiresOnEveryWrap) {
    Animator* a = MakeAnimator(R"({"controller": "Animators/Overlay"})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->currentStateName(), "Idle");
    Frames(1.2, 0.1);  // Spin: A at 0.25 of every 0.5 s
    // 1.2 s covers the events at 0.25 and 0.75; the next is due at 1.25.
    EXPECT_EQ(probe->calls, (Calls{"A", "A"}));
    a->Step(1.0);  // two more loops in one step
    // The time is now 2.2 s, which adds the events at 1.25 and 1.75. The next is due at 2.25.
    EXPECT_EQ(probe->calls.size(), 4u);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().loop);
    // 2.2 s / 0.5 s = 4.4, four whole loops and 0.4 of the fifth.
    EXPECT_NEAR(a->normalizedTime(), 4.4f, 1e-4f);  // loops counted past 1
}

TEST_F(AnimatorFixture, TriggersAndConditionsDriveTransitions) {
    Animator* a = MakeAnimator(R"({"controller": "Animators/Overlay"})");
    ASSERT_TRUE(a);
    Frame(0.1);
    EXPECT_EQ(a->currentStateName(), "Idle");

    a->SetBool("Open", true);  // needs Level > 0.5 as well
    // Level is still 0, so one of the two conditions fails and the state must stay.
    Frame(0.1);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetFloat("Level", 0.6f);
    Frame(0.1);
    EXPECT_EQ(a->currentStateName(), "Fade");
    EXPECT_EQ(probe->calls.back(), "A");  // the new state's event at 0 fires on entry

    a->Play("Idle", 0, 0);
    // Level keeps its 0.6, so Open must go back to false or Idle would leave for Fade again.
    a->SetBool("Open", false);
    a->SetTrigger("Go");
    // A trigger stays set until a transition uses it, so taking it back before the next frame
    // leaves nothing to act on.
    a->ResetTrigger("Go");
    Frame(0.1);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetTrigger("Go");
    Frame(0.1);
    EXPECT_EQ(a->currentStateName(), "StartLoad");
    EXPECT_FALSE(a->GetBool("Go"));  // used up by the transition

    // StartLoad leaves for EndLoad by exit time, after firing its End event.
    Frames(0.8, 0.1);
    // Eight frames of 0.1 s run past the 0.75 s clip. EndLoad has no events, so End is still the
    // last call recorded.
    EXPECT_EQ(a->currentStateName(), "EndLoad");
    EXPECT_EQ(probe->calls.back(), "End");

    // EndLoad has no transitions, so only Play can bring the animator back to Idle.
    a->Play("Idle");
    a->SetInteger("Count", 3);
    Frame(0.1);
    EXPECT_EQ(a->currentStateName(), "EndLoad");
}

TEST_F(AnimatorFixture, PlayAndStateQueries) {
    Animator* a = MakeAnimator(R"({"controller": "Animators/Overlay"})");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->HasState("StartLoad"));
    EXPECT_FALSE(a->HasState("Nope"));
    // The number is the layer. The controller's states are found on layer 0 and not on layer 1.
    EXPECT_FALSE(a->HasState(1, "StartLoad"));
    struct Case {
        const char* clip;
        float length;
    } lengths[] = {{"StartLoad", 0.75f}, {"EndLoad", 0.4f}, {"Spin", 0.5f}, {"Fade", 1}, {"Missing", 0}};
    // Lengths are looked up by clip name, the last part of the path, and an unknown name gives 0.
    for (auto& c : lengths) EXPECT_FLOAT_EQ(a->GetClipLength(c.clip), c.length) << c.clip;
    EXPECT_EQ(a->animationClips().size(), 4u);

    a->Play("StartLoad");
    Frame(0.3);
    // 0.3 s of the 0.75 s clip is 0.4.
    EXPECT_NEAR(a->normalizedTime(), 0.4f, 1e-4f);
    a->Play("StartLoad");  // already playing: goes on
    Frame(0.15);
    // 0.45 / 0.75 = 0.6. Had the second Play restarted the clip, this would read 0.15 / 0.75 =
    // 0.2.
    EXPECT_NEAR(a->normalizedTime(), 0.6f, 1e-4f);
    // Naming a start time makes Play restart even the state that is already playing.
    a->Play("StartLoad", 0, 0.2f);  // restart at a given point
    // Runs a frame without moving the clock, so the start point can be read back unchanged.
    Frame(0);
    EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("StartLoad"));

    a->Play("Nope");  // logged, ignored
    EXPECT_EQ(a->currentStateName(), "StartLoad");

    // An animator with neither controller nor clips must answer its queries with 0 and false, and
    // both Play and a frame must pass without harm.
    Animator* empty = GameObject::Create("Empty")->AddComponent<Animator>();
    EXPECT_FLOAT_EQ(empty->GetClipLength("StartLoad"), 0.f);
    EXPECT_FALSE(empty->HasState("StartLoad"));
    empty->Play("StartLoad");
    Frame(0.1);
}

TEST_F(AnimatorFixture, TimeParameterStateFollowsItsValueAtTheStateSpeed) {
    // Fade (1 s, alpha 0 -> 1) shown at the point a float names, moving at most 4 clip seconds a second.
    Write("Animators/Gauge", R"({"parameters": [{"name": "Amount", "type": "Float"}],
        "states": [{"name": "Gauge", "clip": "Animations/Fade", "timeParameter": "Amount", "speed": 4}]})");
    Animator* a = MakeAnimator(R"({"controller": "Animators/Gauge"})");
    ASSERT_TRUE(a);
    Frame(0.1);
    EXPECT_FLOAT_EQ(probe->alpha, 0);  // the parameter stands at 0: the clock does not run the clip
    // The shown point moves towards this value at the state's speed and does not jump to it.
    a->SetFloat("Amount", 0.3f);
    Frame(0.05);
    EXPECT_NEAR(probe->alpha, 0.2f, 1e-4f);  // 0.05 s x 4 of the way
    Frame(0.05);
    EXPECT_NEAR(probe->alpha, 0.3f, 1e-4f);  // there, and it stays
    Frame(0.5);
    EXPECT_NEAR(probe->alpha, 0.3f, 1e-4f);
    a->SetFloat("Amount", 7);  // clamped to the clip's end; events crossed on the way fire
    // The remaining 0.7 is covered at 0.05 x 4 = 0.2 a frame, so four of these six frames are
    // enough. B and C are crossed on the way; A fired when the state began.
    Frames(0.3, 0.05);
    EXPECT_NEAR(probe->alpha, 1, 1e-4f);
    EXPECT_EQ(probe->calls, (Calls{"A", "B7", "C"}));
    a->SetFloat("Amount", 0);  // back down at the same rate
    Frame(0.1);
    // 1 - 0.1 x 4 = 0.6.
    EXPECT_NEAR(probe->alpha, 0.6f, 1e-4f);

    std::string error;
    // A trigger holds no number to follow, so the controller is refused when it is parsed and not
    // when it plays.
    EXPECT_FALSE(AnimatorController::FromJson(*ParseJson(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "states": [{"name": "A", "timeParameter": "Go"}]})"), "Animators/Bad", &error));
    EXPECT_NE(error.find("time parameter"), std::string::npos) << error;
}

TEST_F(AnimatorFixture, UnscaledAnimatorsMoveWhileTheGameIsPaused) {
    Animator* scaled = MakeAnimator(R"({"clips": ["Animations/Fade"]})");
    // The next MakeAnimator call replaces probe, so the first one is kept here.
    AnimEventProbe* scaledProbe = probe;
    Animator* unscaled = MakeAnimator(R"({"clips": ["Animations/Fade"], "updateMode": "UnscaledTime"})");
    ASSERT_TRUE(scaled && unscaled);
    Time::timeScale = 0;
    Frames(0.6, 0.1);
    EXPECT_FLOAT_EQ(scaledProbe->alpha, 0.f);
    // The event at 0 fires even though this animator's time never leaves 0.
    EXPECT_EQ(scaledProbe->calls, Calls{"A"});
    EXPECT_NEAR(probe->alpha, 0.6f, 1e-4f);
    EXPECT_EQ(probe->calls, (Calls{"A", "B7"}));
    // From here the scaled clip gains 0.4 x 0.5 = 0.2, while the unscaled one goes from 0.6 to its
    // end at 1.
    Time::timeScale = 0.5f;
    Frames(0.4, 0.1);
    EXPECT_NEAR(scaledProbe->alpha, 0.2f, 1e-4f);
    EXPECT_NEAR(probe->alpha, 1.f, 1e-4f);
}

TEST_F(AnimatorFixture, HandlerSwitchingStateStopsTheOldStatesEvents) {
    // Without a controller, each listed clip becomes a state under its own name, which is what
    // Play("EndLoad") relies on.
    Animator* a = MakeAnimator(R"({"clips": ["Animations/Fade", "Animations/EndLoad"]})");
    ASSERT_TRUE(a);
    probe->onCall = [&](const std::string& name) {
        if (name == "A") a->Play("EndLoad");
    };
    a->Step(2);  // would cross A, B and C; A leaves the state
    // B and C belong to the state that was left, so they are dropped although the step had already
    // passed their times.
    EXPECT_EQ(probe->calls, Calls{"A"});
    EXPECT_EQ(a->currentStateName(), "EndLoad");
}

TEST_F(AnimatorFixture, HandlerSwappingTheControllerStopsTheOldEvents) {
    Animator* a = MakeAnimator(R"({"clips": ["Animations/Fade"]})");
    ASSERT_TRUE(a);
    // The swap happens while the old clip's events are being fired, so the animator must not go on
    // walking the clip it was playing.
    probe->onCall = [&](const std::string& name) {
        if (name == "A") a->SetController(AnimatorController::Load("Animators/Overlay"));
    };
    a->Step(2);
    EXPECT_EQ(probe->calls, Calls{"A"});
    a->Step(0.1f);
    // After the swap the animator plays the new controller's default state.
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorFixture, DisableAndEnableStartsAgainFromTheDefaultState) {
    Animator* a = MakeAnimator(R"({"controller": "Animators/Overlay"})");
    ASSERT_TRUE(a);
    // Moves away from the default state first, so that a return to Idle can be seen.
    a->Play("EndLoad");
    Frame(0.1);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorFixture, BrokenControllerIsRefusedWithReasons) {
    std::string error;
    // One document breaks several rules at once, and the error must report them all instead of
    // stopping at the first. The transition to B has two faults, an unknown target and nothing to
    // set it off. Greater does not suit Go, which is no number under either declaration.
    auto c = AnimatorController::FromJson(*ParseJson(R"({
        "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Go", "type": "Bool"}],
        "defaultState": "Nowhere",
        "states": [{"name": "A", "clip": "Animations/Missing",
                    "transitions": [{"to": "B"}, {"to": "A", "conditions": [{"parameter": "Go", "mode": "Greater"}]}]}]
    })"),
                                          "Animators/Bad", &error);
    EXPECT_FALSE(c);
    for (const char* why : {"used twice", "default state", "unknown state \"B\"", "neither conditions",
                            "does not suit", "Animations/Missing"})
        EXPECT_NE(error.find(why), std::string::npos) << why << " in " << error;
}

TEST_F(AnimatorFixture, TemplatesNamingMissingClipsOrControllersFail) {
    struct Case {
        const char* component;
        const char* fields;
        const char* named;
    } cases[] = {{"Animator", R"({"controller": "Animators/Nope"})", "Animators/Nope"},
                 {"Animator", R"({"clips": ["Animations/Fade", "Animations/Nope"]})", "Animations/Nope"},
                 {"Animation", R"({"clip": "Animations/Gone"})", "Animations/Gone"}};
    // A reference to a missing asset must fail the whole template, and the error must name the
    // path.
    for (auto& c : cases) {
        std::string error;
        auto json = *ParseJson(std::string(R"({"name": "X", "components": [{"type": ")") + c.component +
                               R"(", "fields": )" + c.fields + "}]}");
        EXPECT_FALSE(Templates::InstantiateJson(json, "test", nullptr, &error)) << c.fields;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    // Written back as the same paths.
    Animator* a = MakeAnimator(R"({"controller": "Animators/Overlay"})");
    ASSERT_TRUE(a);
    // dump() is called without indentation, so the text searched for has no space after the colon.
    EXPECT_EQ(SerializeTree(go).dump().find("\"controller\":\"Animators/Overlay\"") != std::string::npos, true);
}

// ---- the simple player -------------------------------------------------------------------------------

TEST_F(AnimatorFixture, AnimationPlaysOnceAndStops) {
    go = GameObject::Create("Popup");
    probe = go->AddComponent<AnimEventProbe>();
    auto* anim = go->AddComponent<Animation>();
    // The name given here, not the clip's own, is what Play, IsPlaying and GetState take.
    anim->AddClip(AnimationClip::Load("Animations/Fade"), "Show");
    EXPECT_FALSE(anim->isPlaying());
    // AddClip does not make its clip the default, so Play without a name has nothing to start and
    // returns false.
    EXPECT_FALSE(anim->Play());  // no default clip
    ASSERT_TRUE(anim->Play("Show"));
    EXPECT_TRUE(anim->IsPlaying("Show"));
    Frames(0.9, 0.1);
    EXPECT_TRUE(anim->isPlaying());
    // 1.1 s in all, past the end of the 1 s clip, so the player stops by itself.
    Frames(0.2, 0.1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(probe->calls, (Calls{"A", "B7", "C"}));
    EXPECT_FLOAT_EQ(probe->alpha, 1.f);  // the last pose stays
    // Stopping rewinds the state's time but does not sample the clip there, so alpha stays at 1.
    EXPECT_EQ(anim->GetState("Show")->time, 0);
    EXPECT_FALSE(anim->Play("Hide"));
}

TEST_F(AnimatorFixture, AnimationPlaysBackwardsFromItsEnd) {
    go = GameObject::Create("Popup");
    probe = go->AddComponent<AnimEventProbe>();
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(AnimationClip::Load("Animations/Fade"), "Show");
    AnimationState* s = (*anim)["Show"];
    ASSERT_TRUE(s);
    s->speed = -1;
    // Playing backwards from time 0 would have nothing left to run, so the time is set to the end
    // before Play.
    s->time = s->length();
    anim->Play("Show");
    Frames(0.7, 0.1);
    EXPECT_EQ(probe->calls, (Calls{"C", "B7"}));
    // 1 - 0.7 = 0.3, with C fired at the start and B crossed at 0.5.
    EXPECT_NEAR(probe->alpha, 0.3f, 1e-4f);
    // 1.1 s in all, enough to reach 0, where A fires and the player stops.
    Frames(0.4, 0.1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(probe->calls, (Calls{"C", "B7", "A"}));
    EXPECT_FLOAT_EQ(probe->alpha, 0.f);
}

TEST_F(AnimatorFixture, AnimationFromTemplatePlaysItsDefaultClip) {
    std::string error;
    go = Templates::InstantiateJson(*ParseJson(R"({"name": "Pop", "components": [{"type": "AnimEventProbe"},
            {"type": "Animation", "fields": {"clip": "Animations/Fade", "clips": ["Animations/Spin"],
                                             "updateMode": "UnscaledTime"}}]})"),
                                    "test", nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* anim = go->GetComponent<Animation>();
    // The default clip counts together with the listed one, Fade and Spin.
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_EQ(anim->defaultClipName(), "Fade");
    // Playing without a call to Play: the template's default clip starts by itself.
    EXPECT_TRUE(anim->IsPlaying("Fade"));
    Time::timeScale = 0;
    // With the game's time stopped, the unscaled player still moves 0.5 s and lands exactly on B.
    Frame(0.5);
    EXPECT_EQ(go->GetComponent<AnimEventProbe>()->calls, (Calls{"A", "B7"}));
    anim->Play("Spin");
    // Playing Spin replaces Fade, so the two do not run side by side.
    EXPECT_FALSE(anim->IsPlaying("Fade"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimatorFixture, AnimationSamplesAClipAtAGivenTime) {
    go = GameObject::Create("Sheet");
    probe = go->AddComponent<AnimEventProbe>();
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(AnimationClip::Load("Animations/Fade"), "Fade");
    // Writes the pose at 0.3 s without starting playback.
    anim->SampleAt("Fade", 0.3f);
    EXPECT_NEAR(probe->alpha, 0.3f, 1e-5f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(probe->calls.empty());  // sampling fires no events
}

}  // namespace
