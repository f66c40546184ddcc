// Per-frame cost of animation: many animators each playing a looping clip of four float tracks and an
// event, as a busy popup or map screen has; and binding a clip to an object (done once per state).

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

// The target of the clip's tracks and event. The names given in Fields must match the clip's:
// "alpha" is a whole field, and "color.a" reaches one channel of "color".
struct BenchPanel : Component {
    float alpha = 0;
    Color color;
    int ticks = 0;
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("color", color);
    }
    void Awake() override { AnimationEvents::Register(this, "Tick", [this] { ++ticks; }); }
};

// The component is registered before the clip is parsed, under the type name its tracks use. The
// clip itself is built on the first call and shared from then on. It loops every 0.5 s, so at 1/60
// s a step the event at 0.25 s comes about once in 30 steps.
std::shared_ptr<const AnimationClip> Clip() {
    ComponentRegistry::Register<BenchPanel>("BenchPanel");
    static auto clip = AnimationClip::FromJson(*ParseJson(R"({"length": 0.5, "wrapMode": "Loop", "tracks": [
        {"type": "BenchPanel", "field": "alpha", "keys": [[0, 0], [0.25, 1], [0.5, 0]]},
        {"type": "BenchPanel", "field": "color.a", "interpolation": "Smooth", "keys": [[0, 0], [0.5, 1]]},
        {"type": "Transform", "field": "localScale.x", "interpolation": "Tangents", "keys": [[0, 1, 0, 2], [0.5, 1.2, 0, 0]]},
        {"path": "Child", "type": "Transform", "field": "localPosition.y", "keys": [[0, 0], [0.5, 10]]}],
        "events": [{"time": 0.25, "functionName": "Tick"}]})"),
                                               "bench");
    return clip;
}

// The child must be called "Child", the path the clip's fourth track looks up.
GameObject* MakeObject(int i) {
    GameObject* go = GameObject::Create("Panel" + std::to_string(i));
    GameObject::Create("Child", go->transform());
    go->AddComponent<BenchPanel>();
    return go;
}

void BM_AnimatorStep(benchmark::State& state) {
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto* a = MakeObject(i)->AddComponent<Animator>();
        a->SetController(AnimatorController::FromClips({Clip()}));
        animators.push_back(a);
    }
    // One iteration steps every animator once. Items are counted as iterations times animators, so
    // the item rate can be compared between 1 and 200 animators.
    for (auto _ : state)
        for (Animator* a : animators) a->Step(1.f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The library may call this function several times while it settles the iteration count;
    // clearing keeps objects from piling up between calls.
    World::Clear();
}
BENCHMARK(BM_AnimatorStep)->Arg(1)->Arg(200);

void BM_BindClip(benchmark::State& state) {
    GameObject* go = MakeObject(0);
    for (auto _ : state) {
        // Built and destroyed in each pass, so the time covers both.
        BoundClip bound(Clip(), go);
        benchmark::DoNotOptimize(bound);
    }
    World::Clear();
}
BENCHMARK(BM_BindClip);

}  // namespace

BENCHMARK_MAIN();
