// A level frame drawn the fast way (cached track, prepared and turned marbles, opaque copies) against the
// same frame drawn whole through SDL's general paths: the player must see the same picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "chain/GameData.h"
#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using tansy::test::EngineFixture;

class LevelPicture : public EngineFixture {
protected:
    void TearDown() override {
        engine::Graphics::SetFastPaths(true);
        engine::Settings::Set("dev.level", 0);
        Tansy::Data::GameData::Reset();
        EngineFixture::TearDown();
        render.reset();
    }
    engine::PixelImage Draw(bool fast, int* drawCalls) {
        engine::Graphics::SetFastPaths(fast);
        // The first frame shows what stays the same, the second caches it, the third draws from the cache.
        for (int i = 0; i < 3; ++i) render->DrawFrame();
        *drawCalls = engine::Graphics::DrawCallsThisFrame();
        return engine::Graphics::CaptureFrame();
    }
    std::shared_ptr<engine::RenderSystem> render;
};

TEST_F(LevelPicture, FastPathsDrawTheSameLevelFrame) {
    engine::Settings::Set("dev.level", 1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    StepFrames(240);  // the chain rolls in and spreads along the track
    engine::RenderConfig config;
    config.headless = true;
    render = std::make_shared<engine::RenderSystem>(config);

    int fastCalls = 0, slowCalls = 0;
    const engine::PixelImage fast = Draw(true, &fastCalls);
    const engine::PixelImage slow = Draw(false, &slowCalls);
    ASSERT_FALSE(fast.empty());
    ASSERT_EQ(fast.width, slow.width);
    ASSERT_EQ(fast.height, slow.height);
    EXPECT_LT(fastCalls, slowCalls);  // the track came from the cached layer

    // Marbles turned by the copy path sample their rims and symbols a little differently from the
    // triangle filler; nothing may be missing, misplaced or recoloured (one marble covers some 3,000
    // pixels).
    double total = 0;
    size_t far = 0;
    for (size_t i = 0; i < fast.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t k = 0; k < 3; ++k) {
            const int d = std::abs(int(fast.rgba[i + k]) - int(slow.rgba[i + k]));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 96) ++far;
    }
    const size_t pixels = fast.rgba.size() / 4;
    const double mean = total / static_cast<double>(pixels * 3);
    EXPECT_LT(mean, 1.0) << "mean difference per channel";
    EXPECT_LT(far, 1500u) << far << " pixels differ by more than 96 levels";
    RecordProperty("meanDifference", std::to_string(mean));
    RecordProperty("pixelsOver96", std::to_string(far));
}

}  // namespace
