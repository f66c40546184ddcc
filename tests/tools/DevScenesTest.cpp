// The developers' test scenes: the physics scene's bullets, and the navigation demo's paths, carving
// obstacles and agents.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tools/dev_scenes/navigation/CustomAgent.h"
#include "tools/dev_scenes/navigation/MoveBackAndForth.h"
#include "tools/dev_scenes/navigation/TutorialManager.h"
#include "tools/dev_scenes/physics/Bullet.h"
#include "tools/dev_scenes/physics/CollisionPoligonDraw.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"
#include "tools/dev_scenes/physics/Shooter.h"

namespace {

// Loads the two developer scenes and steps them frame by frame: bullets against bodies in the
// physics scene, then agents and obstacles on the navigation plane. Each fixture runs one frame,
// finds the component that drives its scene and stops the test if there is none. The navigation
// tests also need the demo initialised, which leaves an active mesh. Static features enter that
// mesh only at a rebuild, while carving obstacles cut it at once, and the tests keep the two apart
// through the rebuild warning.
class PhysicsSceneTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("ScenePhysicsTest"));
        Step();
        shooter = engine::FindObjectOfType<Shooter>();
        ASSERT_NE(shooter, nullptr);
    }
    Shooter* shooter = nullptr;
};

TEST_F(PhysicsSceneTest, ABulletBurstsOnTheBodyItHitsAndPushesIt) {
    auto* crate = engine::GameObject::Find("Crate");
    ASSERT_NE(crate, nullptr);
    const float crateX = crate->transform()->position().x;
    // The bullet destroys itself when it hits, so it is held by a Ref that turns false then. The
    // loop below ends on that, or after 240 frames, 4 seconds.
    engine::Ref<Bullet> bullet = shooter->FireAt(crate->transform()->position());
    ASSERT_TRUE(bullet);
    // It starts on the shooter's rim, never touching the shooter itself.
    engine::Vector3 start = bullet->transform()->position(), centre = shooter->transform()->position();
    EXPECT_NEAR(std::hypot(start.x - centre.x, start.y - centre.y), 0.5f, 1e-4f);
    for (int i = 0; i < 240 && bullet; ++i) Step();
    EXPECT_FALSE(bullet) << "the bullet never hit the crate";
    EXPECT_GT(crate->GetComponent<PhysicsBody2D>()->velocity().x, 0.f);
    // The crate may hardly have moved in the frame of the hit, so its position only has to be no
    // further back than before; the push itself shows in the velocity.
    EXPECT_GT(crate->transform()->position().x, crateX - 1e-4f);
    EXPECT_NE(engine::GameObject::Find("ExplosionTemplate(Clone)"), nullptr);
    // The burst clears itself away within 40 frames, two thirds of a second.
    StepFrames(40);
    EXPECT_EQ(engine::GameObject::Find("ExplosionTemplate(Clone)"), nullptr);
}

TEST_F(PhysicsSceneTest, ABulletThatHitsNothingGoesAfterItsLifetimeAndAZeroAimGivesNoImpulse) {
    const engine::Vector3 at = shooter->transform()->position();
    // Aiming at the shooter's own centre gives no direction, so the bullet stays at the centre
    // instead of the rim and gets no speed.
    engine::Ref<Bullet> still = shooter->FireAt(at);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->transform()->position(), at);
    Step();
    EXPECT_EQ(still->GetComponent<PhysicsBody2D>()->velocity(), engine::Vector2(0, 0));

    engine::Ref<Bullet> away = shooter->FireAt({at.x, at.y - 10, 0});
    // The bullet still lives after 2 seconds and is gone after 4, so its lifetime ends in between.
    // The one that never moved goes as well.
    StepFrames(60 * 2);
    EXPECT_TRUE(away);
    StepFrames(60 * 2);
    EXPECT_FALSE(away);
    EXPECT_FALSE(still);
}

TEST(CollisionPoligonDrawTest, FanOfTheCorners) {
    EXPECT_TRUE(CollisionPoligonDraw::FanTriangles(2).empty());
    // Each triangle starts at corner 0 and takes the next two corners in reverse, so 4 corners
    // give 0, 2, 1 and 0, 3, 2. Two corners span no triangle.
    EXPECT_EQ(CollisionPoligonDraw::FanTriangles(4), (std::vector<std::array<int, 3>>{{0, 2, 1}, {0, 3, 2}}));
}


class NavigationDemoTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneNavigationDemo"));
        Step();
        demo = engine::FindObjectOfType<TutorialManager>();
        ASSERT_NE(demo, nullptr);
        demo->InitializeButtonClick();
        ASSERT_TRUE(engine::NavMesh::Active());
    }
    void TearDown() override {
        // The mesh is static state, so it is dropped here and does not reach the next test.
        engine::NavMesh::Reset();
        EngineFixture::TearDown();
    }
    TutorialManager* demo = nullptr;
};

TEST_F(NavigationDemoTest, AnAgentWalksAroundAnObstacleToTheClickedPoint) {
    demo->AddStaticFeaturesButtonClick();
    ASSERT_EQ(demo->placedStaticFeature.size(), 1u);
    EXPECT_TRUE(demo->RebuildWarningShown());
    auto* obstacle = demo->placedStaticFeature[0].Get();
    // Scale 4 at the origin without rotation gives a box from -2 to 2 on both axes, which the
    // checks below use. It has to be set before the rebuild that puts it into the mesh.
    obstacle->transform()->SetPosition({0, 0, 0});
    obstacle->transform()->localRotation = 0;
    obstacle->transform()->localScale = {4, 4, 1};
    demo->RebuildButtonClick();
    EXPECT_FALSE(demo->RebuildWarningShown());

    demo->AddCustomAgentButtonClick(0);
    ASSERT_EQ(demo->placedCustomAgents.size(), 1u);
    auto* agentObject = demo->placedCustomAgents[0].Get();
    agentObject->transform()->SetPosition({-6, 0, 0});
    Step();
    auto* agent = agentObject->GetComponent<CustomAgent>();
    agent->SetDestination({6, 0});
    // A straight path has two points, its ends; a way round the box needs at least one corner
    // more.
    ASSERT_GE(agent->PathPoints.size(), 3u) << "the straight line crosses the obstacle";
    for (auto& p : agent->PathPoints) EXPECT_FALSE(std::abs(p.x) < 2 && std::abs(p.y) < 2) << p.x << ", " << p.y;

    bool arrived = false;
    for (int i = 0; i < 60 * 20 && !arrived; ++i) {
        Step();
        auto p = agentObject->transform()->position();
        // The box ends at 2, so the walk may cut 0.1 into its edge, while the planned points above
        // may not enter it at all.
        EXPECT_FALSE(std::abs(p.x) < 1.9f && std::abs(p.y) < 1.9f) << "inside the obstacle at " << p.x << ", " << p.y;
        arrived = std::hypot(p.x - 6, p.y) < 1;
    }
    EXPECT_TRUE(arrived);
}

TEST_F(NavigationDemoTest, RadiusChangesAndPlacementKeepWithinThePlane) {
    demo->AddCustomAgentButtonClick(0);
    ASSERT_EQ(demo->placedCustomAgents.size(), 1u);
    // Zero, a negative number and text that is no number are all refused, so the radius stays and
    // no rebuild is called for.
    demo->SetRadiusForAgentType("0", 0);
    demo->SetRadiusForAgentType("-1", 0);
    demo->SetRadiusForAgentType("big", 0);
    EXPECT_FALSE(demo->RebuildWarningShown());
    demo->SetRadiusForAgentType("0.4", 0);  // the same radius: no warning, but the agents are rescaled
    EXPECT_FALSE(demo->RebuildWarningShown());
    EXPECT_FLOAT_EQ(demo->placedCustomAgents[0]->transform()->localScale.x, 0.8f);
    demo->SetRadiusForAgentType("1.5", 0);
    EXPECT_TRUE(demo->RebuildWarningShown());
    // The scale is the agent's diameter: radius 0.4 gives 0.8 and radius 1.5 gives 3.
    EXPECT_FLOAT_EQ(demo->placedCustomAgents[0]->transform()->localScale.x, 3.f);

    // An agent of radius 4 on a plane of 20 stands within [-2, 2] on both axes.
    demo->RemoveAllAgentsButtonClick();
    EXPECT_TRUE(demo->placedCustomAgents.empty());
    auto* probe = engine::GameObject::Create("Probe");
    // One placement could fall within the limits by luck, so twenty are tried.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(demo->TryPlacePhysicsObject(probe->transform(), 4));
        auto p = probe->transform()->position();
        EXPECT_LE(std::abs(p.x), 2.f);
        EXPECT_LE(std::abs(p.y), 2.f);
    }
    // The plane reaches 10 from its centre, and the range of 2 for radius 4 fits a margin of two
    // radii. For radius 6 that would be 10 - 12, below zero, so there is no room and the placement
    // fails.
    EXPECT_FALSE(demo->TryPlacePhysicsObject(probe->transform(), 6));
}

// A carving obstacle held still where the test wants it.
engine::GameObject* HoldObstacleAt(TutorialManager* demo, engine::Vector2 at, float scale) {
    demo->AddObstaclesButtonClick();
    auto* o = demo->placedObstacles.back().Get();
    // The mover is switched off first, or it would go on pushing the obstacle away from its place.
    o->GetComponent<MoveBackAndForth>()->SetEnabled(false);
    o->transform()->SetPosition({at.x, at.y, 0});
    o->transform()->localRotation = 0;
    o->transform()->localScale = {scale, scale, 1};
    // The transform was set by hand, so the body and the carved hole are both brought to the new
    // place before the obstacle is handed back.
    o->GetComponent<PhysicsBody2D>()->ResetBody();
    o->GetComponent<engine::NavMeshObstacle>()->Refresh();
    return o;
}

TEST_F(NavigationDemoTest, AnAgentGoesRoundACarvingObstacleWithoutARebuildAndStraightOnceItIsGone) {
    ASSERT_TRUE(engine::NavMesh::Active()->tiled());
    auto* obstacle = HoldObstacleAt(demo, {0, 0}, 12);  // 2.4 across
    EXPECT_FALSE(demo->RebuildWarningShown()) << "carving obstacles need no rebuild";
    EXPECT_TRUE(obstacle->GetComponent<engine::NavMeshObstacle>()->carved());

    // The mesh's outline, shown since Initialise, follows the cut: no polygon covers the obstacle.
    Step();
    EXPECT_TRUE(demo->SurfaceShown());
    auto* display = engine::GameObject::Find("NavMeshSurfaceDisplay");
    ASSERT_NE(display, nullptr);
    const auto outlines = engine::NavMesh::PolygonOutlines();
    // The display holds one child for each polygon of the mesh, so a display that missed the cut
    // would show in the count.
    EXPECT_EQ(display->transform()->childCount(), static_cast<int>(outlines.size()));
    for (const auto& poly : outlines) {
        bool inside = false;  // the obstacle's centre, by crossings
        // Counts the edges that cross the x axis to the right of the origin; an odd number means
        // the origin is inside. A square from -1 to 1 has one such edge, at x = 1, so it counts as
        // inside. Starting j at the last corner includes the closing edge, and the first condition
        // leaves out level edges, which would divide by zero.
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            if ((poly[i].y > 0) != (poly[j].y > 0) &&
                0 < (poly[j].x - poly[i].x) * (0 - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
                inside = !inside;
        EXPECT_FALSE(inside);
    }
    demo->ToggleVisibilityButtonClick();
    EXPECT_FALSE(display->activeSelf());

    demo->AddNavMeshAgentButtonClick(0);
    ASSERT_EQ(demo->placedNavMeshAgents.size(), 1u);
    auto* walker = demo->placedNavMeshAgents[0].Get();
    auto* agent = walker->GetComponent<engine::NavMeshAgent>();
    agent->SetEnabled(false);  // teleport to the start
    walker->transform()->SetPosition({-6, 0, 0});
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    Step();
    auto* line = walker->GetComponentInChildren<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled()) << "the path is drawn while the agent walks";

    bool arrived = false;
    for (int i = 0; i < 60 * 20 && !arrived; ++i) {
        Step();
        auto p = walker->transform()->position();
        // The obstacle is 2.4 across, so it reaches 1.2 from the origin on each axis.
        EXPECT_FALSE(std::abs(p.x) < 1.2f && std::abs(p.y) < 1.2f) << "inside the obstacle at " << p.x << ", " << p.y;
        arrived = std::hypot(p.x - 6, p.y) < 0.05f;
    }
    EXPECT_TRUE(arrived);

    std::vector<engine::Vector2> path;
    // The way back still bends while the obstacle stands. After its removal the same query gives
    // two points, with no rebuild in between.
    ASSERT_TRUE(engine::NavMesh::CalculatePath({6, 0}, {-6, 0}, path));
    EXPECT_GT(path.size(), 2u);
    demo->RemoveObstaclesButtonClick();
    EXPECT_TRUE(demo->placedObstacles.empty());
    ASSERT_TRUE(engine::NavMesh::CalculatePath({6, 0}, {-6, 0}, path));
    EXPECT_EQ(path.size(), 2u) << "straight once the obstacle is gone";
}

TEST_F(NavigationDemoTest, WanderingObstaclesArePushedAndComeBackWhenPushedOffThePlane) {
    demo->AddObstaclesButtonClick();
    auto* o = demo->placedObstacles.back().Get();
    Step();
    auto* wander = o->GetComponent<MoveBackAndForth>();
    // The direction may be anything, but the length of the force is MoveForce.
    EXPECT_NEAR(std::hypot(wander->force.x, wander->force.y), wander->MoveForce, 1e-4f);
    const engine::Vector2 first = wander->force;
    const auto start = o->transform()->position();
    StepFrames(60);
    const auto later = o->transform()->position();
    EXPECT_GT(std::hypot(later.x - start.x, later.y - start.y), 0.01f) << "the force moves the body";
    StepFrames(60 * 5);
    EXPECT_FALSE(wander->force.x == first.x && wander->force.y == first.y) << "a new direction after ChangeTime";

    // The plane ends at 10, so x = 30 is well outside it. The body is reset so that physics takes
    // the new place, and one frame then has to bring the obstacle back.
    o->transform()->SetPosition({30, 0, 0});
    o->GetComponent<PhysicsBody2D>()->ResetBody();
    Step();
    const auto back = o->transform()->position();
    EXPECT_LE(std::abs(back.x), 10.f);
    EXPECT_LE(std::abs(back.y), 10.f);
    const float s = o->transform()->localScale.x;
    // An obstacle that has come back has a scale between 5 and 12.
    EXPECT_TRUE(s >= 5 && s <= 12) << s;
}

TEST_F(NavigationDemoTest, TheAgentTypeRowAddsBothKindsAndItsRadiusFieldRescalesThem) {
    ASSERT_EQ(demo->agentTypeRows.size(), 1u);
    auto* row = demo->agentTypeRows[0].Get();
    EXPECT_EQ(row->UIAgentTypeID->text, "Agent Type ID: 0");
    EXPECT_EQ(row->UIAgentTypeName->text, "Agent Type Name: Default");
    EXPECT_EQ(row->UIAgentTypeRadius->text(), "0.4");
    demo->AddNavMeshAgentButtonClick(0);
    demo->AddCustomAgentButtonClick(0);
    // An unknown type adds nothing, so each list below still holds one agent.
    demo->AddNavMeshAgentButtonClick(7);  // no such type
    ASSERT_EQ(demo->placedNavMeshAgents.size(), 1u);
    ASSERT_EQ(demo->placedCustomAgents.size(), 1u);
    // Setting the field's text is enough to apply the radius to agents already placed: 0.5 makes
    // both kinds 1 across, and the mesh agent's own radius follows.
    row->UIAgentTypeRadius->SetText("0.5");
    EXPECT_TRUE(demo->RebuildWarningShown());
    EXPECT_FLOAT_EQ(demo->placedNavMeshAgents[0]->transform()->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(demo->placedNavMeshAgents[0]->GetComponent<engine::NavMeshAgent>()->radius, 0.5f);
    EXPECT_FLOAT_EQ(demo->placedCustomAgents[0]->transform()->localScale.x, 1.f);
    demo->RemoveAllAgentsButtonClick();
    EXPECT_TRUE(demo->placedNavMeshAgents.empty());
    EXPECT_TRUE(demo->placedCustomAgents.empty());
}

}  // namespace
