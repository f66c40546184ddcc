// The lightning pictures: the noise they wobble with, the line bolt's envelope and where its lines lie,
// the particle bolt laid from the target to its own end, the light flicker, and how long each lives.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "shooter/Perlin.h"
#include "shooter/WLightSpecialEffect.h"
#include "shooter/WLightningBolt.h"
#include "shooter/WLineRendererBolt.h"
#include "tests/support/EngineFixture.h"

namespace {

// The target is made before any bolt and only in SetUp, so a bolt that ends up with it has looked
// it up itself. It stands on the x axis at 4, so a bolt laid towards the origin has x as its
// progress and y as its swing.
class Bolts : public tansy::test::EngineFixture {
protected:
    engine::GameObject* targetObject = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        targetObject = engine::GameObject::Create("LightningBoltTarget");
        targetObject->transform()->SetPosition({4, 0, 0});
    }
    void TearDown() override {
        engine::World::Clear();
        EngineFixture::TearDown();
    }
    // Measures in the screen plane only; a difference in z is ignored.
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST(Perlin, IsZeroOnTheLatticeAndItsOwnForEachSeed) {
    const Perlin a(1), b(2), again(1);
    bool differs = false, moves = false;
    // The range crosses zero so that negative coordinates are covered too. The added 0.37 leaves
    // the lattice, where the noise is zero for both seeds and no comparison could tell them apart.
    for (int i = -20; i <= 20; ++i) {
        EXPECT_EQ(a.Noise(static_cast<float>(i)), 0) << i;
        EXPECT_EQ(a.Noise(static_cast<float>(i), 3.0f, -7.0f), 0) << "every lattice point in 3D";
        const float x = static_cast<float>(i) + 0.37f;
        EXPECT_EQ(a.Noise(x), again.Noise(x)) << "the same seed, the same noise";
        EXPECT_LE(std::abs(a.Noise(x)), 1.0f);
        EXPECT_LE(std::abs(a.Noise(x, x * 0.5f, 1.3f)), 1.5f);
        differs = differs || a.Noise(x) != b.Noise(x);
        moves = moves || std::abs(a.Noise(x)) > 0.01f;
    }
    EXPECT_TRUE(differs) << "no two bolts share a pattern";
    EXPECT_TRUE(moves);
}

TEST(WLineRendererBolt, TheEnvelopeRisesToItsPeakAndFalls) {
    struct Case {
        int n;
        std::vector<int> envelope;
    };
    // An odd count peaks at index n / 2: five points reach 2 and seven reach 3. An even count gets
    // no mirrored shape, four points give 0, 1, 0, 1, and a count of zero gives an empty list.
    for (const Case& c : {Case{5, {0, 1, 2, 1, 0}}, Case{7, {0, 1, 2, 3, 2, 1, 0}}, Case{1, {0}}, Case{0, {}},
                          Case{4, {0, 1, 0, 1}}})
        EXPECT_EQ(WLineRendererBolt::Envelope(c.n), c.envelope) << c.n << " points";
}

TEST_F(Bolts, ALineBoltRunsFromTheTargetAndSwingsMostInTheMiddle) {
    auto* go = engine::GameObject::Create("Bolt");
    // The object stays inactive while its fields are filled, so the bolt starts with its line and
    // point count in place. No frame runs between the activation and the checks below, so the
    // target is found by then.
    go->SetActive(false);
    auto* lineObject = engine::GameObject::Create("Line", go->transform());
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    auto* bolt = go->AddComponent<WLineRendererBolt>();
    bolt->Ziggz = 5;
    bolt->Scale = 3;
    bolt->electricBolts = {line};
    go->SetActive(true);
    engine::Ref<engine::GameObject> boltObject(go);
    EXPECT_EQ(bolt->target.Get(), targetObject->transform()) << "the scene's bolt target";
    EXPECT_EQ(line->sortingLayerName, "BallOver");

    float middleSwing = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(line->positionCount(), 5);
        const auto points = line->WorldPositions();
        EXPECT_LT(Distance(points[0], {4, 0, 0}), 1e-5f) << "the first point stays on the target";
        // Point i lies i / 5 of the way from x = 4 to the origin, so point 4 stands at 4 - 4 * 4 /
        // 5 = 0.8. The envelope is 0 at both ends, which keeps these two points from swinging.
        EXPECT_LT(Distance(points[4], {0.8f, 0, 0}), 1e-5f) << "the last lies 4/5 of the way, still";
        // The largest swing over all frames is kept, because the noise may pass close to zero in a
        // single one.
        middleSwing = std::max(middleSwing, std::abs(points[2].y));
        EXPECT_LE(std::abs(points[1].y), 3 * 0.2f * 1.5f + 1e-4f);
    }
    EXPECT_GT(middleSwing, 0.01f) << "the middle wobbles";

    // It lives 1.5 s; a tutorial's copy keeps its own target and stays.
    auto* tutorialObject = engine::GameObject::Create("TutorialBolt");
    tutorialObject->SetActive(false);
    auto* own = engine::GameObject::Create("OwnTarget");
    auto* tutorialBolt = tutorialObject->AddComponent<WLineRendererBolt>();
    tutorialBolt->tutorial = true;
    tutorialBolt->target = own->transform();
    tutorialObject->SetActive(true);
    engine::Ref<engine::GameObject> tutorialRef(tutorialObject);
    // With the 60 frames above this makes 120, or 2 s, well past the 90 frames that 1.5 s takes.
    StepFrames(60);
    EXPECT_FALSE(boltObject) << "gone after 1.5 s";
    ASSERT_TRUE(tutorialRef);
    EXPECT_EQ(tutorialBolt->target.Get(), own->transform());
}

TEST_F(Bolts, AParticleBoltLiesFromTheTargetToItsOwnEndForItsTime) {
    auto* go = engine::GameObject::Create("ParticleBolt");
    go->SetActive(false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    auto* bolt = go->AddComponent<WLightningBolt>();
    bolt->zigs = 20;
    bolt->time = 0.5f;
    go->SetActive(true);
    engine::Ref<engine::GameObject> boltObject(go);
    EXPECT_GE(bolt->scale, 0.5f);
    EXPECT_LE(bolt->scale, 2.0f);
    Step();
    std::vector<engine::Particle> particles;
    ASSERT_EQ(ps->GetParticles(particles), 20) << "all its particles at once";
    EXPECT_LT(Distance(particles[0].position, {4, 0, 0}), 1e-5f) << "still at the target";
    for (int i = 0; i < 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        // Particle 10 has t = 0.5 and belongs at x = 2, with a size halfway between start and end.
        // The allowed swing grows with t: at a scale of 2 it is 2 * 0.5 * 1.5 = 1.5 there, and 0
        // at the target.
        EXPECT_NEAR(particles[static_cast<size_t>(i)].position.x, 4 - 4 * t, bolt->scale * t * 1.5f + 1e-4f);
        EXPECT_NEAR(particles[static_cast<size_t>(i)].startSize, bolt->startSize + (bolt->endSize - bolt->startSize) * t, 1e-5f);
    }
    StepFrames(30);
    EXPECT_FALSE(boltObject) << "gone after its time";
}

TEST_F(Bolts, TheLightFlickerShowsThreeOfItsShapesForAFewFrames) {
    auto* go = engine::GameObject::Create("Flicker");
    auto* flicker = go->AddComponent<WLightSpecialEffect>();
    for (int i = 0; i < 10; ++i)
        flicker->SpecialLightEffects.emplace_back(engine::GameObject::Create("Shape" + std::to_string(i), go->transform()));
    engine::Ref<engine::GameObject> flickerObject(go);
    int frames = 0;
    std::set<engine::GameObject*> everShown;
    while (flickerObject && frames < 60) {
        Step();
        ++frames;
        // The flicker is a plain pointer into the object, so the reference has to be asked after
        // each step and before the shapes are read.
        if (!flickerObject) break;
        int shown = 0;
        for (auto& shape : flicker->SpecialLightEffects)
            if (shape->activeSelf()) {
                ++shown;
                everShown.insert(shape.Get());
            }
        EXPECT_EQ(shown, 3) << "frame " << frames;
    }
    EXPECT_FALSE(flickerObject) << "gone after 0.4 s";
    EXPECT_GE(frames, 24);
    // 0.4 s is 24 frames; two more are allowed for the frame on which the object really goes.
    EXPECT_LE(frames, 26);
    EXPECT_GT(everShown.size(), 3u) << "different shapes on different frames";
}

}  // namespace
