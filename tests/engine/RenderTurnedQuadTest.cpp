// A textured quad turned by a quarter or a half turn lands its picture turned with it: its corners are
// then axis-aligned again, and the copy path must not lay the picture down unturned.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

class RenderTurnedQuadTest : public tansy::test::RenderFixture {};

TEST_F(RenderTurnedQuadTest, APictureTurnedByQuarterAndHalfTurnsPointsWhereItsQuadPoints) {
    // 200 x 100 px: the left half red (an arrow's tail), the right half blue (its head).
    const int w = 200, h = 100;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = x < w / 2 ? 255 : 0;
            p[2] = x < w / 2 ? 0 : 255;
            p[3] = 255;
        }
    Texture tex = Texture::FromPixels(w, h, rgba.data());
    const Vector2 centre{683, 384};
    struct Case {
        float degrees;  // anticlockwise, as transforms turn
        Vector2 head;   // where the picture's +x runs on screen (origin bottom-left)
    };
    for (const Case& c : {Case{0, {1, 0}}, Case{90, {0, 1}}, Case{-90, {0, -1}}, Case{180, {-1, 0}}, Case{270, {0, -1}}}) {
        const float a = c.degrees * 3.14159265f / 180.f;
        // Whole-pixel corners, as a pointer placed straight above its button has them.
        const Vector2 ex{std::round(std::cos(a) * 100) / 100, std::round(std::sin(a) * 100) / 100};
        const Vector2 ey{-ex.y, ex.x};
        auto corner = [&](float sx, float sy) {
            return Vector2{centre.x + ex.x * sx * w / 2 + ey.x * sy * h / 2, centre.y + ex.y * sx * w / 2 + ey.y * sy * h / 2};
        };
        auto overlay = render->AddOverlay(0, [&] {
            Vertex v[4] = {{corner(-1, -1), Color::white(), {0, 1}},
                           {corner(1, -1), Color::white(), {1, 1}},
                           {corner(1, 1), Color::white(), {1, 0}},
                           {corner(-1, 1), Color::white(), {0, 0}}};
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            Graphics::DrawGeometry(v, 4, idx, 6, &tex);
        });
        PixelImage frame = Frame();
        const Vector2 head{centre.x + c.head.x * 60, centre.y + c.head.y * 60};
        const Vector2 tail{centre.x - c.head.x * 60, centre.y - c.head.y * 60};
        EXPECT_TRUE(Near(frame.AtScreen(head), Color::blue())) << c.degrees << " degrees: the head";
        EXPECT_TRUE(Near(frame.AtScreen(tail), Color::red())) << c.degrees << " degrees: the tail";
    }
}

}  // namespace
