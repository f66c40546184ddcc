#pragma once
// A headless render system over the engine fixture, with helpers to write tiny PNG sprites into the
// test's own resources root and to read the drawn frame back.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace tansy::test {

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseTempResources();
        engine::Settings::Set("render.sortingLayers", engine::Json::array({"Default", "Balls", "Front"}));
        engine::RenderSystem::ReloadSortingLayers();
        engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        engine::RenderConfig config;
        config.headless = true;
        render = std::make_shared<engine::RenderSystem>(config);
        engine::Engine::AddSystem(render);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        render.reset();
        engine::Texture::ClearCache();
        engine::Sprite::ClearCache();
        engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
        engine::Settings::Set("render.sortingLayers", engine::Json::array({"Default"}));
        engine::RenderSystem::ReloadSortingLayers();
    }

    // A camera at the origin with a black background, tagged as the main camera.
    engine::Camera* MakeCamera(engine::Color background = engine::Color::black()) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->localPosition = {0, 0, -10};
        auto* cam = go->AddComponent<engine::Camera>();
        cam->backgroundColor = background;
        return cam;
    }

    // Writes a w x h PNG of one colour at resources/<gamePath>.png.
    void WriteSprite(const std::string& gamePath, int w, int h, engine::Color color) {
        engine::PixelImage img;
        img.width = w;
        img.height = h;
        img.rgba.resize(static_cast<size_t>(w) * h * 4);
        const uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        for (size_t i = 0; i < img.rgba.size(); i += 4)
            for (int k = 0; k < 4; ++k) img.rgba[i + k] = px[k];
        auto file = std::filesystem::path(engine::Paths::ResourcesRoot()) / (gamePath + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(img.SavePNG(file.string()));
    }

    engine::PixelImage Frame() {
        render->DrawFrame();
        return engine::Graphics::CaptureFrame();
    }

    static uint8_t ToByte(float v) { return static_cast<uint8_t>(engine::Mathf::RoundToInt(engine::Mathf::Clamp01(v) * 255.f)); }

    // Colours compared at 8 bits with a small tolerance (blending rounds).
    static bool Near(engine::Color a, engine::Color b, float tol = 3.f / 255.f) {
        return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
               std::fabs(a.a - b.a) <= tol;
    }

    std::shared_ptr<engine::RenderSystem> render;
};

}  // namespace tansy::test
