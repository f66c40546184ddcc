// The booster effects' templates on a level's screen: each one, made where and at the depth the booster
// manager makes it, is drawn over the level (in the camera's list, in front of the track and the
// marbles, with its clips moving it into sight). The frame with the effect is compared with the same
// frame without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "chain/GameData.h"
#include "chain/WMain.h"
#include "engine/Engine.h"
#include "engine/core/Template.h"
#include "tests/support/EngineFixture.h"

namespace {

using tansy::test::EngineFixture;

class BoosterLooks : public EngineFixture {
protected:
    void TearDown() override {
        engine::Settings::Set("dev.level", 0);
        Tansy::Data::GameData::Reset();
        EngineFixture::TearDown();
        render.reset();
    }
    engine::PixelImage Draw() {
        render->DrawFrame();
        return engine::Graphics::CaptureFrame();
    }
    std::shared_ptr<engine::RenderSystem> render;
};

// Pixels where one of the colour channels differs by more than 40 levels.
size_t ChangedPixels(const engine::PixelImage& a, const engine::PixelImage& b) {
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
        if (worst > 40) ++changed;
    }
    return changed;
}

TEST_F(BoosterLooks, EveryEffectShowsOverTheLevel) {
    engine::Settings::Set("dev.level", 7);  // a level without a tutorial over it
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    StepFrames(240);  // the chain has rolled in
    WMain::isGamePaused = true;
    engine::RenderConfig config;
    config.headless = true;
    render = std::make_shared<engine::RenderSystem>(config);

    struct Case {
        const char* path;
        engine::Vector3 at;  // where the booster manager puts it (the depths are its own)
        double seconds;      // into its clips
        size_t atLeast;      // pixels it must change: a good part of its picture
    };
    const Case cases[] = {
        {"Prefabs/Boosters/SmasherFX", {0, -1, -2}, 0.5, 4000},        // the hammer raised
        {"Prefabs/Boosters/SmasherFX", {0, -1, -2}, 0.9, 4000},        // the hammer down, flash and dust
        {"Prefabs/Boosters/MixerFX", {0, 0, -6}, 1.0, 20000},          // the vortex at full size
        {"Prefabs/Boosters/VacuumArrow", {0, -2, -3}, 0.3, 2000},      // the Thunderbolt's arrow
        {"Prefabs/Boosters/VacuumFX", {0, -2, -3.5f}, 0.3, 1000},      // its pull
        {"Prefabs/Boosters/RainbowBurst", {0, 0, -5}, 0.2, 2000},      // the rainbow ball's burst
        {"Prefabs/Boosters/ColorMistCloud", {0, 0, -0.3f}, 0.3, 1000}, // the mist over its ball
        {"Prefabs/Boosters/PowerUpBanner", {0, 1.2f, -8}, 0.3, 2000},  // a power's sign over the level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject* fx = engine::Templates::Instantiate(c.path);
        ASSERT_NE(fx, nullptr);
        fx->transform()->SetPosition(c.at);
        StepFrames(static_cast<int>(c.seconds * 60));
        const engine::PixelImage with = Draw();
        fx->SetActive(false);
        const engine::PixelImage without = Draw();
        ASSERT_FALSE(with.empty());
        const size_t changed = ChangedPixels(with, without);
        EXPECT_GE(changed, c.atLeast) << "the effect changed " << changed << " pixels";
        engine::Destroy(fx);
        Step();
    }
}

}  // namespace
