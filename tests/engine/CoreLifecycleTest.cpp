// Life cycle of objects and components: order on scene load, deferred destruction, Ref handles.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Drives objects and components through whole frames and checks the order of their callbacks, when
// destruction takes effect and what Ref handles report afterwards. Recorder appends "id.Callback"
// strings through this pointer, which LifecycleTest aims at its own events vector for the length
// of one test. The tests advance the engine with Step and then compare positions in that list.
// Further tests cover scene changes, components that want no updates, and parenting of transforms.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
public:
    std::string id;
    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override {
        // Only the first Update is logged, so the expected lists do not depend on how many frames
        // a test runs.
        if (!updated_) Rec("Update");
        updated_ = true;
    }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }

private:
    void Rec(const char* what) {
        // The pointer is null outside a running test, and a callback arriving then is dropped.
        if (g_events) g_events->push_back(id + "." + what);
    }
    bool updated_ = false;
};

class SelfDestroyer : public Component {
public:
    Ref<GameObject> other;
    int updates = 0;
    void Update() override {
        ++updates;
        // Destruction waits for the end of the frame, so this component is still alive for the
        // second call and the return from Update. The Ref is tested first because it reads null
        // once its object is gone.
        if (other) Destroy(other.Get());
        Destroy(gameObject());
    }
};

class LifecycleTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        // The engine is set up before the type is registered; "TestRecorder" is the name the scene
        // file uses for it.
        EngineFixture::SetUp();
        ComponentRegistry::Register<Recorder>("TestRecorder");
        g_events = &events;
    }
    void TearDown() override {
        // The fixture is torn down while g_events still points at the vector, so callbacks fired
        // by it have somewhere to write. The pointer is cleared before the vector is destroyed
        // with the test object.
        EngineFixture::TearDown();
        g_events = nullptr;
    }
    std::vector<std::string> events;
};

// An absent string gives SIZE_MAX, so it compares as later than every event that was found.
size_t IndexOf(const std::vector<std::string>& v, const std::string& s) {
    auto it = std::find(v.begin(), v.end(), s);
    return it == v.end() ? SIZE_MAX : static_cast<size_t>(it - v.begin());
}

TEST_F(LifecycleTest, SceneLoadWakesAllBeforeAnyStartAndSkipsInactive) {
    UseTempResources();
    WriteResource("Scenes/Test.json", R"({"objects": [
        {"name": "A", "components": [{"type": "TestRecorder", "fields": {"id": "a"}}],
         "children": [{"name": "A1", "components": [{"type": "TestRecorder", "fields": {"id": "a1"}}]}]},
        {"name": "B", "active": false, "components": [{"type": "TestRecorder", "fields": {"id": "b"}}]},
        {"name": "C", "components": [{"type": "TestRecorder", "enabled": false, "fields": {"id": "c"}}]}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Test"));
    Step();

    // firstStart ends as the smallest index of a Start and lastWake as the largest index of an
    // Awake or OnEnable, so one comparison covers all objects in the scene.
    size_t firstStart = SIZE_MAX, lastWake = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.ends_with(".Start")) firstStart = std::min(firstStart, i);
        if (e.ends_with(".Awake") || e.ends_with(".OnEnable")) lastWake = i;
    }
    EXPECT_LT(lastWake, firstStart);
    EXPECT_LT(IndexOf(events, "a.Start"), IndexOf(events, "a.Update"));
    EXPECT_NE(IndexOf(events, "a1.Update"), SIZE_MAX);
    // The inactive object is not woken; the disabled component is woken but not enabled or started.
    EXPECT_EQ(IndexOf(events, "b.Awake"), SIZE_MAX);
    EXPECT_NE(IndexOf(events, "c.Awake"), SIZE_MAX);
    EXPECT_EQ(IndexOf(events, "c.OnEnable"), SIZE_MAX);
    EXPECT_EQ(IndexOf(events, "c.Start"), SIZE_MAX);

    events.clear();
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);  // active objects only
    // Find skips inactive objects, so B is reached through its component; the argument true
    // includes inactive ones in the search.
    for (auto* r : FindObjectsOfType<Recorder>(true))
        if (r->id == "b") r->gameObject()->SetActive(true);
    Step();
    // The list is exact because a and a1, which also run in this frame, have logged their first
    // Update already.
    EXPECT_EQ(events, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefReadsNullAfterwards) {
    GameObject* go = GameObject::Create("Doomed");
    auto* r = go->AddComponent<Recorder>();
    // The id is set after AddComponent returns, so a callback run inside that call would be logged
    // without the "d"; the checks use later events only.
    r->id = "d";
    Ref<GameObject> ref = go;
    Ref<Recorder> cref = r;
    Step();
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(go->IsDestroyPending());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_LT(IndexOf(events, "d.OnDisable"), IndexOf(events, "d.OnDestroy"));

    // A new object reusing the freed slot does not revive the old handle.
    GameObject* other = GameObject::Create("Other");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(other));
}

TEST_F(LifecycleTest, ComponentDestroyingItselfAndAnotherInsideUpdate) {
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>()->id = "v";
    GameObject* killer = GameObject::Create("Killer");
    auto* k = killer->AddComponent<SelfDestroyer>();
    k->other = victim;
    // The raw pointers dangle once the objects are freed, so the handles are taken before the
    // first frame and only they are read afterwards.
    Ref<GameObject> victimRef = victim, killerRef = killer;
    Step();
    Step();
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(killerRef);
    EXPECT_NE(IndexOf(events, "v.OnDestroy"), SIZE_MAX);
    Step();  // nothing left to touch freed memory
}

TEST_F(LifecycleTest, DestroyingParentTakesChildrenAndPersistentObjectsSurviveSceneChange) {
    // The builder adds nothing to the new scene, so whatever is found after the change was carried
    // over.
    SceneManager::RegisterBuilder("Empty", [](Scene&) {});
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // The child is never destroyed directly or marked as persistent: it has to go along with its
    // parent.
    Ref<GameObject> childRef = child, keeperRef = keeper;
    ASSERT_TRUE(SceneManager::LoadScene("Empty"));
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Empty");
}

class Passive : public Component {
public:
    bool started = false;
    // Opting out of updates must not cost the component its Start call, which is what the test
    // below checks.
    bool WantsUpdates() const override { return false; }
    void Start() override { started = true; }
};

TEST_F(LifecycleTest, ComponentsOutsideTheFramePhasesStillStart) {
    auto* p = GameObject::Create("P")->AddComponent<Passive>();
    Step();
    EXPECT_TRUE(p->started);
}

TEST_F(LifecycleTest, TransformParentingKeepsWorldPosition) {
    GameObject* a = GameObject::Create("A");
    a->transform()->localPosition = {2, 1, 0};
    a->transform()->localRotation = 90;
    a->transform()->localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("B");
    b->transform()->localPosition = {3, 5, 0};
    // B must stay at world (3, 5) while its local values change. Its offset from A is (1, 4);
    // turned back by 90 degrees that is (4, -1), and divided by the scale of 2 it gives the local
    // position (2, -0.5).
    b->transform()->SetParent(a->transform());
    Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    // Scale applies first, then rotation, then translation: (1, 0) becomes (2, 0), then (0, 2),
    // then (2, 3). The inverse below undoes these steps in reverse order.
    Vector3 q = a->transform()->TransformPoint({1, 0, 0});
    EXPECT_NEAR(q.x, 2, 1e-4);
    EXPECT_NEAR(q.y, 3, 1e-4);
    Vector3 back = a->transform()->InverseTransformPoint(q);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

}  // namespace
