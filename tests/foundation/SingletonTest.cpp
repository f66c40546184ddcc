// The singleton bases across scenes.

#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "foundation/singleton/MonoBehaviourSingleton.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "tests/foundation/FoundationFixture.h"

// Named (not anonymous) so the made-up object's name can be checked.
namespace tansy::test::singletons {

using namespace Pellwick::Patterns::Singleton;

// One tally for each of the lifecycle hooks that the overlay classes below override. The tests
// compare the tallies to tell a copy that became the instance from one that was only removed.
struct Hooks {
    int postAwake = 0, postDestroy = 0, postQuit = 0;
};

// Self is the deriving class itself, so PlainOverlay, AutoOverlay and KeptOverlay each get their
// own instantiation of this template. That keeps both the singleton state of the base and the
// tallies below separate for each overlay.
template <class Self>
class Counted : public MonoBehaviourSingleton<Self> {
public:
    // Static, so the counts can still be read after the overlay object is destroyed. They also
    // last from one test to the next in the same process, which is why SetUp puts them back to
    // zero.
    static inline Hooks hooks;

protected:
    void PostAwake() override { ++hooks.postAwake; }
    void PostDestroy() override { ++hooks.postDestroy; }
    void PostOnApplicationQuit() override { ++hooks.postQuit; }
};

class PlainOverlay : public Counted<PlainOverlay> {};
class AutoOverlay : public Counted<AutoOverlay>, public AutocreateSingletonInstanceAttribute {};
class KeptOverlay : public Counted<KeptOverlay>, public PersistentSingletonAttribute {};
// Carries its base class's attribute.
class KeptOverlayBase : public PersistentSingletonAttribute {};
class DerivedKeeper : public KeptOverlayBase {};

}  // namespace tansy::test::singletons

namespace tansy::test {
namespace {

using namespace singletons;

class SceneManagerUnderTest : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<SceneManagerUnderTest> {
public:
    // Tells the tests where a manager came from: 1 for scene A, 2 for scene B, and the default 0
    // for one that Instance() made itself.
    int designerValue = 0;
};

class RunManagerUnderTest
    : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<RunManagerUnderTest> {
public:
    void Awake() override {
        // The base call comes first because it settles whether this copy is the instance, which
        // the next line asks.
        MonoBehaviourSingletonPersistent::Awake();
        // A later copy leaves here, so ownAwakes counts only the copy that was accepted. Own
        // set-up placed above this line would run for the rejected copies too.
        if (!IsInstance()) return;
        ++ownAwakes;
    }
    static inline int ownAwakes = 0;
};

class SingletonTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        // The instances are static and would otherwise carry over from the test before, pointing
        // at objects of a world that is gone.
        SceneManagerUnderTest::ResetInstance();
        RunManagerUnderTest::ResetInstance();
        RunManagerUnderTest::ownAwakes = 0;
        // The builder runs at each load of the scene, so loading scene A twice adds a second "Run"
        // object, which the persistence test needs.
        engine::SceneManager::RegisterBuilder("SingletonSceneA", [](engine::Scene&) {
            engine::GameObject::Create("Manager")->AddComponent<SceneManagerUnderTest>()->designerValue = 1;
            engine::GameObject::Create("Run")->AddComponent<RunManagerUnderTest>();
        });
        engine::SceneManager::RegisterBuilder("SingletonSceneB", [](engine::Scene&) {
            engine::GameObject::Create("Manager")->AddComponent<SceneManagerUnderTest>()->designerValue = 2;
        });
        engine::SceneManager::RegisterBuilder("SingletonSceneEmpty", [](engine::Scene&) {});
        PlainOverlay::ResetInstance();
        AutoOverlay::ResetInstance();
        KeptOverlay::ResetInstance();
        // Assignment runs from right to left: KeptOverlay's tallies are cleared first and the
        // zeros are then copied to the other two.
        PlainOverlay::hooks = AutoOverlay::hooks = KeptOverlay::hooks = {};
    }
};

TEST_F(SingletonTest, GetterTakesTheFirstAndReportsDuplicates) {
    auto* first = engine::GameObject::Create("A")->AddComponent<SceneManagerUnderTest>();
    engine::GameObject::Create("B")->AddComponent<SceneManagerUnderTest>();
    // The capture starts after both objects exist, so the message checked below comes from the
    // Instance() call and not from creating the copies.
    LogCapture log;
    EXPECT_EQ(SceneManagerUnderTest::Instance(), first);
    EXPECT_TRUE(log.Contains("There is more than one SceneManagerUnderTest in the scene."));
    log.lines.clear();
    EXPECT_EQ(SceneManagerUnderTest::Instance(), first);  // cached: no second search, no second error
    EXPECT_TRUE(log.lines.empty());
}

// Both scenes hold a manager of the same class, so only designerValue shows whether the cached one
// from scene A was dropped: it has to go from 1 to 2.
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
    // The empty scene has no manager, so Instance() has to make one. Its designerValue stays at 0
    // because no builder set it.
    auto* fallback = SceneManagerUnderTest::Instance();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->designerValue, 0);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneB"));
    StepFrames(1);
    EXPECT_EQ(SceneManagerUnderTest::Instance()->designerValue, 2);
    // Counting the objects as well shows that the fallback is really gone, and not merely passed
    // over in favour of scene B's manager.
    EXPECT_EQ(engine::FindObjectsOfType<SceneManagerUnderTest>().size(), 1u);
}

TEST_F(SingletonTest, PersistentKeepsTheFirstCopyAcrossReloads) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneA"));
    auto* first = RunManagerUnderTest::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneA"));
    // The frames let the removal of the second copy finish before the objects are counted.
    StepFrames(2);
    EXPECT_EQ(RunManagerUnderTest::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<RunManagerUnderTest>().size(), 1u);
    // Two copies ran Awake, but the second one returned at the IsInstance() check, so the count
    // stays at 1.
    EXPECT_EQ(RunManagerUnderTest::ownAwakes, 1);
}

TEST_F(SingletonTest, GeneralBaseFindsTheFirstAndRemovesLaterCopies) {
    EXPECT_EQ(PlainOverlay::Instance(), nullptr);  // no attribute: nothing is made
    auto* first = engine::GameObject::Create("First")->AddComponent<PlainOverlay>();
    EXPECT_EQ(PlainOverlay::Instance(), first);
    EXPECT_EQ(PlainOverlay::hooks.postAwake, 1);
    // The second copy is accepted by AddComponent and removed afterwards, so the count of one
    // holds only once a frame has passed.
    engine::GameObject::Create("Second")->AddComponent<PlainOverlay>();
    StepFrames(1);
    EXPECT_EQ(engine::FindObjectsOfType<PlainOverlay>().size(), 1u);
    EXPECT_EQ(PlainOverlay::Instance(), first);
    // Still 1, because a rejected copy does not reach PostAwake. It does reach PostDestroy, so the
    // two tallies need not match: this test ends with 1 and 2.
    EXPECT_EQ(PlainOverlay::hooks.postAwake, 1);
    // Without the persistent attribute the instance goes with its scene.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneEmpty"));
    EXPECT_EQ(PlainOverlay::Instance(), nullptr);
    EXPECT_EQ(PlainOverlay::hooks.postDestroy, 2);  // the removed copy and the instance
}

TEST_F(SingletonTest, GeneralBaseMakesAnInstanceOnlyWhenAskedToAndNotWhileOneIsGoing) {
    AutoOverlay* made = AutoOverlay::Instance();
    ASSERT_NE(made, nullptr);
    // The made object is named after the full class name, with the C++ "::" separators turned into
    // dots.
    EXPECT_EQ(made->gameObject()->name, "tansy.test.singletons.AutoOverlay");
    EXPECT_EQ(AutoOverlay::hooks.postAwake, 1);
    EXPECT_EQ(AutoOverlay::Instance(), made);

    engine::Destroy(made->gameObject());
    StepFrames(1);
    // Until the scene unloads, the class is in its destroy phase and makes no new instance.
    EXPECT_EQ(AutoOverlay::Instance(), nullptr);
    // The scene load ends the destroy phase, so the next Instance() call may make an overlay
    // again.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneEmpty"));
    EXPECT_NE(AutoOverlay::Instance(), nullptr);
}

TEST_F(SingletonTest, GeneralBaseKeepsAPersistentInstanceAcrossScenes) {
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<KeptOverlay>();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SingletonSceneEmpty"));
    StepFrames(1);
    EXPECT_EQ(KeptOverlay::Instance(), kept);
    // This copy is made in a later scene than the kept one, so it shows that the duplicate check
    // also covers an instance carried over from an earlier scene.
    engine::GameObject::Create("Copy")->AddComponent<KeptOverlay>();
    StepFrames(1);
    EXPECT_EQ(engine::FindObjectsOfType<KeptOverlay>().size(), 1u);
    EXPECT_EQ(KeptOverlay::Instance(), kept);
    EXPECT_EQ(KeptOverlay::hooks.postAwake, 1);
    // Shutdown runs the quit hook. One overlay is left at this point, so the tally is exactly 1.
    engine::Engine::Shutdown();
    EXPECT_EQ(KeptOverlay::hooks.postQuit, 1);
    // The engine is started again so that it is running when the fixture tears down.
    engine::Engine::Init({true, 0});
}

TEST_F(SingletonTest, AttributesCountThoseOfBaseClasses) {
    using Pellwick::Extensions::AttributeExtensions;
    // The extra parentheses are needed: without them the comma between the template arguments
    // would split the macro's argument in two.
    EXPECT_TRUE((AttributeExtensions::ContainsAttribute<PersistentSingletonAttribute, DerivedKeeper>()));
    EXPECT_TRUE((AttributeExtensions::ContainsAttribute<AutocreateSingletonInstanceAttribute, AutoOverlay>()));
    EXPECT_FALSE((AttributeExtensions::ContainsAttribute<PersistentSingletonAttribute, AutoOverlay>()));
    EXPECT_FALSE((AttributeExtensions::ContainsAttribute<AutocreateSingletonInstanceAttribute, PlainOverlay>()));
}

}  // namespace
}  // namespace tansy::test
