// A textured rectangle wider than 1024 px lands pixel for pixel (the software triangle filler wraps).

#include <gtest/gtest.h>

#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

class RenderWideTextureTest : public tansy::test::RenderFixture {};

// The left half is red and the right half blue, so a repeat shows as the wrong colour. If columns
// wrapped at 1024, the probe at 1100 would show column 76 and the one at 1300 column 276, both red
// instead of blue.
TEST_F(RenderWideTextureTest, FullScreenImageDoesNotRepeat) {
    const int w = Screen::kDesignWidth, h = Screen::kDesignHeight;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            bool right = x >= w / 2;
            p[0] = right ? 0 : 255;
            p[2] = right ? 255 : 0;
            p[3] = 255;
        }
    Texture tex = Texture::FromPixels(w, h, rgba.data());
    auto overlay = render->AddOverlay(0, [&] {
        // The bottom corners take v = 1 and the top ones v = 0, because the pixel rows run down
        // from the picture's top while screen y runs up.
        Vertex v[4] = {{{0, 0}, Color::white(), {0, 1}},
                                 {{static_cast<float>(w), 0}, Color::white(), {1, 1}},
                                 {{static_cast<float>(w), static_cast<float>(h)}, Color::white(), {1, 0}},
                                 {{0, static_cast<float>(h)}, Color::white(), {0, 0}}};
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        Graphics::DrawGeometry(v, 4, idx, 6, &tex);
    });
    PixelImage frame = Frame();
    for (float x : {100.f, 600.f}) EXPECT_TRUE(Near(frame.AtScreen({x, 384}), Color::red())) << x;
    for (float x : {800.f, 1100.f, 1300.f}) EXPECT_TRUE(Near(frame.AtScreen({x, 384}), Color::blue())) << x;
}

}  // namespace
