// The level's managers are scene singletons: the first found is the instance, a second one is reported,
// and a scene without one gets a plain stand-in.

#include <gtest/gtest.h>

#include <string>

#include "chain/PathLoader.h"
#include "chain/PowerUpManager.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "shooter/BoosterManager.h"
#include "shooter/WShooter.h"
#include "tests/support/EngineFixture.h"

namespace {

using tansy::test::EngineFixture;
using tansy::test::LogCapture;

// The managers keep level state in statics, so WMain's are reset while the engine fixture is still
// up, before the base TearDown.
class LevelManagers : public EngineFixture {
protected:
    void TearDown() override {
        WMain::ResetLevelStatics();
        EngineFixture::TearDown();
    }
};

// Runs the same check on any manager type. The name must be spelled as the manager spells it in
// its warning, because the log is searched for that text.
template <class T>
void ExpectSceneSingleton(const std::string& name) {
    SCOPED_TRACE(name);
    // Drops an instance cached earlier, so the lookup below really searches the scene and meets
    // both objects.
    T::ResetInstance();
    auto* first = engine::GameObject::Create(name + "A")->template AddComponent<T>();
    engine::GameObject::Create(name + "B")->template AddComponent<T>();
    // Capturing starts after both components exist, so the warning counted here comes from the
    // lookup and not from adding them.
    LogCapture log;
    EXPECT_EQ(T::Instance(), first);
    EXPECT_EQ(log.Count("There is more than one " + name + " in the scene."), 1u);
    EXPECT_EQ(T::Instance(), first);  // cached: reported once
    // Searches for the warning without a type name, so a repeated report would be counted
    // whichever manager it named.
    EXPECT_EQ(log.Count("There is more than one "), 1u);
}

TEST_F(LevelManagers, TheFirstIsTheInstanceAndASecondIsReported) {
    ExpectSceneSingleton<WMain>("WMain");
    ExpectSceneSingleton<WShooter>("WShooter");
    ExpectSceneSingleton<Tansy::LevelInit::PathLoader>("PathLoader");
    ExpectSceneSingleton<WTextureResources>("WTextureResources");
    ExpectSceneSingleton<PowerUpManager>("PowerUpManager");
    ExpectSceneSingleton<Tansy::GameLogic::BoosterManager>("BoosterManager");
}

TEST_F(LevelManagers, ASceneWithoutTheManagerGetsAStandIn) {
    WTextureResources::ResetInstance();
    // Shows that the scene holds none, so the object returned next can't be one that was found.
    EXPECT_TRUE(engine::FindObjectsOfType<WTextureResources>().empty());
    WTextureResources* registry = WTextureResources::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->gameObject()->name, "WTextureResources");
    EXPECT_EQ(WTextureResources::Instance(), registry);
}

}  // namespace
