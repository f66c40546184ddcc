// The developers' test scenes: the physics scene's bullets, and the navigation demo's paths.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "tests/support/EngineFixture.h"
#include "tools/dev_scenes/navigation/CustomAgent.h"
#include "tools/dev_scenes/navigation/TutorialManager.h"
#include "tools/dev_scenes/physics/Bullet.h"
#include "tools/dev_scenes/physics/CollisionPoligonDraw.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"
#include "tools/dev_scenes/physics/Shooter.h"

namespace {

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
    engine::Ref<Bullet> bullet = shooter->FireAt(crate->transform()->position());
    ASSERT_TRUE(bullet);
    // It starts on the shooter's rim, never touching the shooter itself.
    engine::Vector3 start = bullet->transform()->position(), centre = shooter->transform()->position();
    EXPECT_NEAR(std::hypot(start.x - centre.x, start.y - centre.y), 0.5f, 1e-4f);
    for (int i = 0; i < 240 && bullet; ++i) Step();
    EXPECT_FALSE(bullet) << "the bullet never hit the crate";
    EXPECT_GT(crate->GetComponent<PhysicsBody2D>()->velocity().x, 0.f);
    EXPECT_GT(crate->transform()->position().x, crateX - 1e-4f);
    EXPECT_NE(engine::GameObject::Find("ExplosionTemplate(Clone)"), nullptr);
    StepFrames(40);
    EXPECT_EQ(engine::GameObject::Find("ExplosionTemplate(Clone)"), nullptr);
}

TEST_F(PhysicsSceneTest, ABulletThatHitsNothingGoesAfterItsLifetimeAndAZeroAimGivesNoImpulse) {
    const engine::Vector3 at = shooter->transform()->position();
    engine::Ref<Bullet> still = shooter->FireAt(at);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->transform()->position(), at);
    Step();
    EXPECT_EQ(still->GetComponent<PhysicsBody2D>()->velocity(), engine::Vector2(0, 0));

    engine::Ref<Bullet> away = shooter->FireAt({at.x, at.y - 10, 0});
    StepFrames(60 * 2);
    EXPECT_TRUE(away);
    StepFrames(60 * 2);
    EXPECT_FALSE(away);
    EXPECT_FALSE(still);
}

TEST(CollisionPoligonDrawTest, FanOfTheCorners) {
    EXPECT_TRUE(CollisionPoligonDraw::FanTriangles(2).empty());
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
    ASSERT_GE(agent->PathPoints.size(), 3u) << "the straight line crosses the obstacle";
    for (auto& p : agent->PathPoints) EXPECT_FALSE(std::abs(p.x) < 2 && std::abs(p.y) < 2) << p.x << ", " << p.y;

    bool arrived = false;
    for (int i = 0; i < 60 * 20 && !arrived; ++i) {
        Step();
        auto p = agentObject->transform()->position();
        EXPECT_FALSE(std::abs(p.x) < 1.9f && std::abs(p.y) < 1.9f) << "inside the obstacle at " << p.x << ", " << p.y;
        arrived = std::hypot(p.x - 6, p.y) < 1;
    }
    EXPECT_TRUE(arrived);
}

TEST_F(NavigationDemoTest, RadiusChangesAndPlacementKeepWithinThePlane) {
    demo->AddCustomAgentButtonClick(0);
    ASSERT_EQ(demo->placedCustomAgents.size(), 1u);
    demo->SetRadiusForAgentType("0", 0);
    demo->SetRadiusForAgentType("-1", 0);
    demo->SetRadiusForAgentType("big", 0);
    EXPECT_FALSE(demo->RebuildWarningShown());
    demo->SetRadiusForAgentType("0.4", 0);  // the same radius: no warning, but the agents are rescaled
    EXPECT_FALSE(demo->RebuildWarningShown());
    EXPECT_FLOAT_EQ(demo->placedCustomAgents[0]->transform()->localScale.x, 0.8f);
    demo->SetRadiusForAgentType("1.5", 0);
    EXPECT_TRUE(demo->RebuildWarningShown());
    EXPECT_FLOAT_EQ(demo->placedCustomAgents[0]->transform()->localScale.x, 3.f);

    // An agent of radius 4 on a plane of 20 stands within [-2, 2] on both axes.
    demo->RemoveAllAgentsButtonClick();
    EXPECT_TRUE(demo->placedCustomAgents.empty());
    auto* probe = engine::GameObject::Create("Probe");
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(demo->TryPlacePhysicsObject(probe->transform(), 4));
        auto p = probe->transform()->position();
        EXPECT_LE(std::abs(p.x), 2.f);
        EXPECT_LE(std::abs(p.y), 2.f);
    }
    EXPECT_FALSE(demo->TryPlacePhysicsObject(probe->transform(), 6));
}

}  // namespace
