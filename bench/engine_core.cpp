// Hot paths of the engine core: per-frame dispatch, routine resumption and Fields JSON.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime; }
};

// Loop has no exit of its own, so a started routine stays suspended between frames and adds one to
// wakes each time it is resumed.
class Sleeper : public Component {
public:
    int wakes = 0;
    Routine Loop() {
        while (true) {
            co_await Wait::NextFrame();
            ++wakes;
        }
    }
};

// Holds the engine up for one benchmark, on a clock that moves only when Frame advances it. Frame
// times are therefore the same on every machine, however long the real work takes.
struct Setup {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Setup() {
        Time::SetClock(clock);
        Engine::Init({true, 0});
    }
    // Takes things down in reverse: the engine stops while the manual clock is still installed,
    // and only then is the clock removed.
    ~Setup() {
        Engine::Shutdown();
        Time::SetClock(nullptr);
    }
    void Frame() {
        // The clock moves before the frame runs, so the frame sees a step of 1/60 s, about 16.7
        // ms.
        clock->Advance(1.0 / 60);
        Engine::RunFrame();
    }
};

void BM_UpdateDispatch10k(benchmark::State& state) {
    Setup s;
    for (int i = 0; i < 10000; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    s.Frame();
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_UpdateDispatch10k)->Unit(benchmark::kMicrosecond);

void BM_Resume10kRoutines(benchmark::State& state) {
    Setup s;
    // All 10,000 routines belong to one component, so the cost measured is that of resuming
    // routines, not of updating many objects.
    auto* owner = GameObject::Create("R")->AddComponent<Sleeper>();
    for (int i = 0; i < 10000; ++i) owner->StartRoutine(owner->Loop());
    s.Frame();
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_Resume10kRoutines)->Unit(benchmark::kMicrosecond);

// Ten members of each of five types make the fifty fields; v2 is empty, so an empty array is
// covered too.
struct Fifty {
    int i0 = 0, i1 = 1, i2 = 2, i3 = 3, i4 = 4, i5 = 5, i6 = 6, i7 = 7, i8 = 8, i9 = 9;
    float f0 = 0.5f, f1 = 1.5f, f2 = 2.5f, f3 = 3.5f, f4 = 4.5f, f5 = 5.5f, f6 = 6.5f, f7 = 7.5f, f8 = 8.5f, f9 = 9.5f;
    std::string s0 = "zero", s1 = "one", s2 = "two", s3 = "three", s4 = "four", s5 = "five", s6 = "six",
                s7 = "seven", s8 = "eight", s9 = "nine";
    bool b0 = true, b1 = false, b2 = true, b3 = false, b4 = true, b5 = false, b6 = true, b7 = false, b8 = true,
         b9 = false;
    std::vector<int> v0{1, 2, 3}, v1{4}, v2{}, v3{5, 6}, v4{7}, v5{8}, v6{9}, v7{10}, v8{11}, v9{12};
    template <class V>
    void Fields(V& v) {
        v("i0", i0); v("i1", i1); v("i2", i2); v("i3", i3); v("i4", i4);
        v("i5", i5); v("i6", i6); v("i7", i7); v("i8", i8); v("i9", i9);
        v("f0", f0); v("f1", f1); v("f2", f2); v("f3", f3); v("f4", f4);
        v("f5", f5); v("f6", f6); v("f7", f7); v("f8", f8); v("f9", f9);
        v("s0", s0); v("s1", s1); v("s2", s2); v("s3", s3); v("s4", s4);
        v("s5", s5); v("s6", s6); v("s7", s7); v("s8", s8); v("s9", s9);
        v("b0", b0); v("b1", b1); v("b2", b2); v("b3", b3); v("b4", b4);
        v("b5", b5); v("b6", b6); v("b7", b7); v("b8", b8); v("b9", b9);
        v("v0", v0); v("v1", v1); v("v2", v2); v("v3", v3); v("v4", v4);
        v("v5", v5); v("v6", v6); v("v7", v7); v("v8", v8); v("v9", v9);
    }
};

void BM_JsonWrite50Fields(benchmark::State& state) {
    Fifty f;
    for (auto _ : state) benchmark::DoNotOptimize(ToJsonText(f));
}
BENCHMARK(BM_JsonWrite50Fields)->Unit(benchmark::kMicrosecond);

void BM_JsonRead50Fields(benchmark::State& state) {
    std::string text = ToJsonText(Fifty{});
    for (auto _ : state) {
        // A fresh target for each pass keeps earlier results out, at the price of timing its
        // construction and destruction as well.
        Fifty f;
        benchmark::DoNotOptimize(FromJsonText(text, f));
    }
}
BENCHMARK(BM_JsonRead50Fields)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
