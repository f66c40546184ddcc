// The developers' test scenes: the physics scene's bullets, and the navigation demo's paths.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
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

}  // namespace
