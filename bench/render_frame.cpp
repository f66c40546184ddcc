// One headless frame of a busy scene: 2,000 sprites, 20 lines of 500 points and 50 texts, drawn by the
// software renderer into the offscreen 1366 x 768 frame. What does not change is drawn from the cached
// layer after the first frame; BM_TurningSprites turns every sprite every frame, so each is drawn.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Owns the renderer and fills the engine's world with the requested numbers of sprites, lines and
// texts. A count of zero leaves that kind out, which lets the benchmarks below time one kind at a
// time.
struct Scene {
    std::shared_ptr<RenderSystem> render;

    explicit Scene(int sprites, int lines, int pointsPerLine, int texts) {
        Engine::Init({true, 0});
        // The fixed seed gives every run the same positions and rotations, so timings stay
        // comparable.
        Random::Seed(7);
        RenderConfig config;
        config.headless = true;
        render = std::make_shared<RenderSystem>(config);
        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->gameObject()->tag = "MainCamera";

        // A 64 x 64 marble-sized dot with soft edges.
        std::vector<uint8_t> px(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Distance from the centre of the image, in units of 32 pixels; 31.5 lies midway
                // between pixels 0 and 63.
                float d = std::hypot(x - 31.5f, y - 31.5f) / 32.f;
                uint8_t* p = &px[(y * 64 + x) * 4];
                // Alpha is full up to d = 1/3, about 10.7 pixels out, then falls evenly to zero at
                // d = 1. At d = 2/3 it is 1.5 - 1.0 = 0.5, stored as 127. The clamp matters in the
                // corners, where d is about 1.39 and the raw value is negative.
                p[0] = 230, p[1] = 80, p[2] = 60, p[3] = static_cast<uint8_t>(255 * std::clamp(1.5f - d * 1.5f, 0.f, 1.f));
            }
        Sprite ball = Sprite::Create(Texture::FromPixels(64, 64, px.data()), {}, {0.5f, 0.5f}, 200.f);

        for (int i = 0; i < sprites; ++i) {
            auto* go = GameObject::Create("ball");
            go->transform()->localPosition = {Random::Range(-6.5f, 6.5f), Random::Range(-3.6f, 3.6f), Random::Range(0.f, 3.f)};
            go->transform()->localRotation = Random::Range(0.f, 360.f);
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = ball;
            // Spreads the sprites over orders 0, 1 and 2, so that neighbours in creation order do
            // not share one.
            sr->sortingOrder = i % 3;
        }
        for (int l = 0; l < lines; ++l) {
            auto* lr = GameObject::Create("path")->AddComponent<LineRenderer>();
            for (int k = 0; k < pointsPerLine; ++k) {
                // Runs from 0 to just under 1: with 500 points the last t is 0.998, so x ends near
                // 6.47 rather than at 6.5.
                float t = static_cast<float>(k) / pointsPerLine;
                lr->positions.push_back({-6.5f + 13.f * t, -3.5f + 0.35f * l + 0.3f * std::sin(t * 40.f), 0.25f + 3.f * t});
            }
            lr->SetWidth(0.3f, 0.3f);
            lr->SetColors(Color(0.9f, 0.8f, 0.5f), Color(0.6f, 0.4f, 0.2f));
        }
        for (int i = 0; i < texts; ++i) {
            auto* go = GameObject::Create("label");
            go->transform()->localPosition = {Random::Range(-5.5f, 5.5f), Random::Range(-3.4f, 3.4f), 0};
            auto* tm = go->AddComponent<TextMesh>();
            // The number differs per label, from 1000 up to 2813 for the fiftieth, so no two texts
            // are alike, and the tags add a change of style within the string.
            tm->text = "Score <b>" + std::to_string(1000 + i * 37) + "</b>";
            tm->fontSize = 28;
        }
        render->DrawFrame();  // glyphs and textures made once
    }
    ~Scene() {
        // The engine shuts down while this reference still keeps the renderer alive; the reference
        // is let go afterwards.
        Engine::Shutdown();
        render.reset();
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    Scene scene(2000, 20, 500, 50);
    for (auto _ : state) {
        scene.render->DrawFrame();
        // Makes the compiler treat memory as read and changed, so the frame's writes cannot be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    state.counters["drawCalls"] = Graphics::DrawCallsThisFrame();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SpritesOnly(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 0, 0, 0);
    for (auto _ : state) scene.render->DrawFrame();
}
BENCHMARK(BM_SpritesOnly)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_TurningSprites(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 0, 0, 0);
    // Looked up once, outside the timing. The pointers stay good because the loop neither creates
    // nor destroys objects.
    std::vector<SpriteRenderer*> sprites = FindObjectsOfType<SpriteRenderer>();
    for (auto _ : state) {
        // A step of 3 degrees brings a sprite back to its starting angle only after 120 frames.
        for (SpriteRenderer* sr : sprites) sr->transform()->localRotation += 3.f;
        scene.render->DrawFrame();
    }
}
BENCHMARK(BM_TurningSprites)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LinesOnly(benchmark::State& state) {
    Scene scene(0, 20, 500, 0);
    for (auto _ : state) scene.render->DrawFrame();
}
BENCHMARK(BM_LinesOnly)->Unit(benchmark::kMillisecond);

void BM_TextsOnly(benchmark::State& state) {
    Scene scene(0, 0, 0, 50);
    for (auto _ : state) scene.render->DrawFrame();
}
BENCHMARK(BM_TextsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
