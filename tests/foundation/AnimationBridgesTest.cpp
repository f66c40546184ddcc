// The bridges between clips and code, wired the way scene data wires them: a template with a clip whose
// events call authored listeners and emit particles at marked places, and whose tracks drive a sheet
// player, a material value and a clip sampled inside the clip; the sorting bridges of a renderer and of
// a button drawn over the popups.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "foundation/widgets/AnimationBridges.h"
#include "foundation/widgets/CustomParticlePlayer.h"
#include "foundation/widgets/RenderBridges.h"
#include "tests/support/EngineFixture.h"

namespace {

// Records what the clip's listeners call.
struct BridgeReceiver : engine::Component {
    // Kept in call order, so a test can tell which listener ran first as well as how many ran.
    std::vector<std::string> calls;
    bool WantsUpdates() const override { return false; }
    void Ping() { calls.push_back("Ping"); }
    void Pong() { calls.push_back("Pong"); }
};

class AnimationBridges : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseTempResources();
        // The templates below name the component type and its methods as strings, so both must be
        // registered before the first Instantiate.
        engine::ComponentRegistry::Register<BridgeReceiver>("BridgeReceiver");
        engine::UiMethods::Register("Ping", &BridgeReceiver::Ping);
        engine::UiMethods::Register("Pong", &BridgeReceiver::Pong);
    }
    void TearDown() override {
        // The objects are destroyed while the engine fixture they were created under is still set
        // up.
        engine::World::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(AnimationBridges, AClipsEventsCallTheAuthoredListenersAndEmitAtTheMarkedPlaces) {
    // The integer of each event is the index handed to the bridge. Index 1 fires before index 0,
    // so the calls come out in the opposite order to the authored list and a bridge that merely
    // walked the list would fail. Indices 7 and 9 lie outside the two listeners and the two
    // places.
    WriteResource("Animations/Bridge.json", R"({"length": 1, "wrapMode": "Once", "events": [
        {"time": 0.10, "functionName": "InvokeAt", "intParameter": 1},
        {"time": 0.20, "functionName": "InvokeAt", "intParameter": 0},
        {"time": 0.30, "functionName": "EmiitAt", "intParameter": 1},
        {"time": 0.40, "functionName": "InvokeAt", "intParameter": 7},
        {"time": 0.50, "functionName": "EmiitAt", "intParameter": 9}]})");
    // References are given by object name and point at the children declared further down in the
    // same template. The particle system neither plays on awake nor emits over time, so a particle
    // can only come from the clip's emission events.
    WriteResource("Prefabs/Bridge.json", R"({"name": "Bridge", "components": [
        {"type": "Animation", "fields": {"clip": "Animations/Bridge", "playAutomatically": true}},
        {"type": "AnimationExecutioner", "fields": {"animationEvents": [
            {"target": {"ref": "Receiver"}, "method": "Ping"}, {"target": {"ref": "Receiver"}, "method": "Pong"}]}},
        {"type": "CustomParticlePlayer", "fields": {"pSystem": {"ref": "Sparks"},
            "emmitAtTransform": [{"ref": "Left"}, {"ref": "Right"}]}}],
      "children": [
        {"name": "Receiver", "components": [{"type": "BridgeReceiver"}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false, "rateOverTime": 0}}]},
        {"name": "Left", "position": [-2, 0, 0]},
        {"name": "Right", "position": [3, 1, 0]}]})");
    engine::GameObject* go = engine::Templates::Instantiate("Prefabs/Bridge");
    ASSERT_NE(go, nullptr);
    auto* receiver = go->GetComponentInChildren<BridgeReceiver>();
    auto* sparks = go->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(sparks, nullptr);
    tansy::test::LogCapture log;
    // Frames last a sixtieth of a second, so the events at 0.10, 0.20 and 0.30 have passed and the
    // one at 0.40 has not.
    StepFrames(20);  // a third of a second: two calls and one emission so far
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pong", "Ping"})) << "each event calls its own listener";
    std::vector<engine::Particle> particles;
    ASSERT_EQ(sparks->GetParticles(particles), 1);
    // Index 1 is "Right", authored at (3, 1, 0). "Left" at x -2 is far outside the tolerance, so
    // the wrong place cannot pass.
    EXPECT_NEAR(particles[0].position.x, 3, 0.2f) << "at the second place (it has drifted a few frames since)";
    EXPECT_NEAR(particles[0].position.y, 1, 0.2f);
    // Fifty frames in all, about 0.83 s, which passes the events at 0.40 and 0.50 with their
    // out-of-range indices.
    StepFrames(30);
    EXPECT_EQ(receiver->calls.size(), 2u) << "a listener that is not there calls nothing";
    EXPECT_TRUE(log.Contains("no listener 7"));
    // The count stays at 1 only while the first particle is still alive, so its lifetime has to
    // outlast these thirty frames.
    EXPECT_EQ(sparks->GetParticles(particles), 1) << "a place that is not there emits nothing";
}

TEST_F(AnimationBridges, TheListBridgeInvokesTheEventOfItsIndex) {
    // Here the outer array is what the index selects, and each inner array holds the listeners of
    // one event. Event 0 calls Ping; event 1 calls Pong and then Ping.
    WriteResource("Prefabs/BridgeList.json", R"({"name": "BridgeList", "components": [
        {"type": "AnimationExecutionerList", "fields": {"animationEvents": [
            [{"target": {"ref": "Receiver"}, "method": "Ping"}],
            [{"target": {"ref": "Receiver"}, "method": "Pong"}, {"target": {"ref": "Receiver"}, "method": "Ping"}]]}}],
      "children": [{"name": "Receiver", "components": [{"type": "BridgeReceiver"}]}]})");
    engine::GameObject* go = engine::Templates::Instantiate("Prefabs/BridgeList");
    ASSERT_NE(go, nullptr);
    auto* list = go->GetComponent<AnimationExecutionerList>();
    auto* receiver = go->GetComponentInChildren<BridgeReceiver>();
    list->InvokeAt(1);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pong", "Ping"})) << "every listener of that event";
    // With two events, 2 is the first index past the end and -1 lies below the start. Neither may
    // add a call.
    list->InvokeAt(2);
    list->InvokeAt(-1);
    EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(AnimationBridges, TracksDriveTheSheetTheMaterialAndTheInnerClip) {
    // The inner clip moves its object from x 0 to x 10 over 2 s; the outer clip walks its timeline.
    WriteResource("Animations/Inner.json", R"({"length": 2, "tracks": [
        {"path": "", "type": "Transform", "field": "localPosition.x", "keys": [[0, 0], [2, 10]]}]})");
    // Every track is keyed at 0 s and 1 s, so at time t the sheet value is t, the material value
    // 4t and the inner timeline 2t. The inner clip moves 5 units per second of its own time, which
    // makes the child's x equal to 10t.
    WriteResource("Animations/Outer.json", R"({"length": 1, "wrapMode": "Once", "tracks": [
        {"path": "", "type": "SpriteSheetAnimator", "field": "framePerTime", "keys": [[0, 0], [1, 1]]},
        {"path": "", "type": "UiImageSheetAnimator", "field": "framePerTime", "keys": [[0, 0], [1, 1]]},
        {"path": "", "type": "MaterialAnimationDriver", "field": "valueToChange", "keys": [[0, 0], [1, 4]]},
        {"path": "", "type": "AnimationWithinAnimation", "field": "timeline", "keys": [[0, 0], [1, 2]]}]})");
    // The renderer and the image share one object, so a single clip drives both sheet players. The
    // material driver refers back to this same object. The inner animation does not play by
    // itself, which leaves the outer clip's timeline track as the only thing that moves the child.
    WriteResource("Prefabs/Driven.json", R"({"name": "Driven", "components": [
        {"type": "SpriteRenderer"},
        {"type": "Image"},
        {"type": "SpriteSheetAnimator"},
        {"type": "UiImageSheetAnimator"},
        {"type": "MaterialAnimationDriver", "fields": {"materialToChange": {"ref": "Driven"}, "parameterToChange": "_Glow"}},
        {"type": "AnimationWithinAnimation", "fields": {"animatnionSample": {"ref": "Inner"}}},
        {"type": "Animation", "fields": {"clip": "Animations/Outer", "playAutomatically": true}}],
      "children": [{"name": "Inner", "components": [
        {"type": "Animation", "fields": {"clip": "Animations/Inner", "playAutomatically": false}}]}]})");
    engine::GameObject* go = engine::Templates::Instantiate("Prefabs/Driven");
    ASSERT_NE(go, nullptr);
    std::vector<engine::Sprite> frames;
    const uint8_t white[4] = {255, 255, 255, 255};
    // All four sprites use the same white pixel and differ only in name, which is what the checks
    // compare.
    const engine::Texture pixel = engine::Texture::FromPixels(1, 1, white);
    for (const char* f : {"a", "b", "c", "d"}) frames.push_back(engine::Sprite::Create(pixel, {}, {0.5f, 0.5f}, 100, f));
    // The frames are assigned in code after instantiation and before the first step, so the sheet
    // players have them when the clip first writes its value.
    go->GetComponent<SpriteSheetAnimator>()->frames = frames;
    go->GetComponent<UiImageSheetAnimator>()->frames = frames;
    auto* renderer = go->GetComponent<engine::SpriteRenderer>();
    auto* image = go->GetComponent<engine::Image>();
    engine::Transform* inner = go->transform()->GetChild(0);

    StepFrames(30);  // half way
    EXPECT_EQ(renderer->sprite.name(), "b") << "0.5 of four frames is the second";
    EXPECT_EQ(image->sprite.name(), "b");
    // Half of the 0 to 4 range. The value rises by 4 per second, so the tolerance of 0.2 allows
    // for a timing difference of three frames.
    EXPECT_NEAR(renderer->material().GetFloat("_Glow"), 2, 0.2f);
    // The outer time of 0.5 s gives a timeline of 1 s, and the inner clip stands at x 5 there.
    EXPECT_NEAR(inner->localPosition.x, 5, 0.5f) << "the inner clip sampled at its timeline of 1 s";
    StepFrames(40);  // past the end: the value stands at 1
    EXPECT_EQ(renderer->sprite.name(), "d") << "exactly 1 shows the last frame";
    EXPECT_EQ(image->sprite.name(), "d");
    // Seventy frames have run, more than the one-second length, and the clip plays once. The end
    // value is held, so the tolerance can be far tighter than at half way.
    EXPECT_NEAR(renderer->material().GetFloat("_Glow"), 4, 1e-4f);
    EXPECT_NEAR(inner->localPosition.x, 10, 1e-3f);

    // Switched off, the inner clip is left where it is.
    go->GetComponent<AnimationWithinAnimation>()->update = false;
    // The inner clip only yields x from 0 to 10, so a remaining -1 shows that nothing sampled it
    // during the step.
    inner->localPosition.x = -1;
    Step();
    EXPECT_EQ(inner->localPosition.x, -1);
}

TEST_F(AnimationBridges, SortingBridgesLiftARendererAndAButtonAbovePopups) {
    auto* go = engine::GameObject::Create("Mesh");
    // The object is inactive while its components are added, so the layer and order are already
    // filled in when activation runs. The renderer is checked right after SetActive(true) with no
    // frame in between, so the bridge has to apply them during activation.
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* sorting = go->AddComponent<MeshRendererSortingLayer>();
    sorting->sortingLayer = "BallOver";
    sorting->sortingLayerOrder = 7;
    go->SetActive(true);
    EXPECT_EQ(renderer->sortingLayerName, "BallOver");
    EXPECT_EQ(renderer->sortingOrder, 7);

    auto* button = engine::GameObject::Create("PlayButton");
    auto* canvas = button->AddComponent<engine::Canvas>();
    auto* visibility = button->AddComponent<ButtonVisibility>();
    visibility->btnCanvas = canvas;
    // Both starting values are tried because Show sets overrideSorting to true in either case.
    // With only false, a Hide that simply cleared the flag would pass; starting from true shows
    // that it restores the earlier value.
    for (bool overridden : {false, true}) {
        SCOPED_TRACE(overridden);
        canvas->overrideSorting = overridden;
        // Layer and order are put back on every pass, otherwise the second pass would begin with
        // the values left by the first Show.
        canvas->sortingLayerName = "Default";
        canvas->sortingOrder = 0;
        visibility->Show();
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingLayerName, "Popup");
        EXPECT_EQ(canvas->sortingOrder, 1);
        visibility->Hide();
        EXPECT_EQ(canvas->overrideSorting, overridden) << "hiding gives back the canvas's own setting";
    }
}

}  // namespace
