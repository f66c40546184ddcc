// The two singleton bases across scenes.

#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

class SceneManagerUnderTest : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<SceneManagerUnderTest> {
public:
    int designerValue = 0;
};

class RunManagerUnderTest
    : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<RunManagerUnderTest> {
public:
    void Awake() override {
        MonoBehaviourSingletonPersistent::Awake();
        if (!IsInstance()) return;
        ++ownAwakes;
    }
    static inline int ownAwakes = 0;
};

class SingletonTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        SceneManagerUnderTest::ResetInstance();
        RunManagerUnderTest::ResetInstance();
        RunManagerUnderTest::ownAwakes = 0;
        engine::SceneManager::RegisterBuilder("SingletonSceneA", [](engine::Scene&) {
            engine::GameObject::Create("Manager")->AddComponent<SceneManagerUnderTest>()->designerValue = 1;
            engine::GameObject::Create("Run")->AddComponent<RunManagerUnderTest>();
        });
        engine::SceneManager::RegisterBuilder("SingletonSceneB", [](engine::Scene&) {
            engine::GameObject::Create("Manager")->AddComponent<SceneManagerUnderTest>()->designerValue = 2;
        });
        engine::SceneManager::RegisterBuilder("SingletonSceneEmpty", [](engine::Scene&) {});
    }
};

TEST_F(SingletonTest, GetterTakesTheFirstAndReportsDuplicates) {
    auto* first = engine::GameObject::Create("A")->AddComponent<SceneManagerUnderTest>();
    engine::GameObject::Create("B")->AddComponent<SceneManagerUnderTest>();
    LogCapture log;
    EXPECT_EQ(SceneManagerUnderTest::Instance(), first);
    EXPECT_TRUE(log.Contains("There is more than one SceneManagerUnderTest in the scene."));
    log.lines.clear();
    EXPECT_EQ(SceneManagerUnderTest::Instance(), first);  // cached: no second search, no second error
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SingletonTest, GetterSearchesAgainAfterASceneChange) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneA"));
    EXPECT_EQ(SceneManagerUnderTest::Instance()->designerValue, 1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneB"));
    EXPECT_EQ(SceneManagerUnderTest::Instance()->designerValue, 2);
}

// The fallback made in a scene without the manager goes away with that scene, so the next scene's own
// manager, with its designer-set values, is the one found.
TEST_F(SingletonTest, FallbackInstanceDoesNotOutliveItsScene) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneEmpty"));
    auto* fallback = SceneManagerUnderTest::Instance();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->designerValue, 0);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneB"));
    StepFrames(1);
    EXPECT_EQ(SceneManagerUnderTest::Instance()->designerValue, 2);
    EXPECT_EQ(engine::FindObjectsOfType<SceneManagerUnderTest>().size(), 1u);
}

TEST_F(SingletonTest, PersistentKeepsTheFirstCopyAcrossReloads) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneA"));
    auto* first = RunManagerUnderTest::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneA"));
    StepFrames(2);
    EXPECT_EQ(RunManagerUnderTest::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<RunManagerUnderTest>().size(), 1u);
    EXPECT_EQ(RunManagerUnderTest::ownAwakes, 1);
}

}  // namespace
}  // namespace tansy::test
