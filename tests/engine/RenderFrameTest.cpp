/*
 * Runs whole frames through the headless renderer and checks where things land: how the design
 * frame fits a window, how camera coordinates convert, what cameras and overlays paint, and
 * whether cached drawing keeps up with changes. The drawing tests build a scene, call Frame and
 * read single pixels with AtScreen, which counts from the bottom left of the window. The window
 * size is global state, so a test that changes it either puts it back or leaves that to the
 * fixture's TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/engine/RenderFixture.h"

using namespace engine;
using tansy::test::RenderFixture;

namespace {

struct LetterboxCase {
    int w, h;
    Rect expected;
};

// The smaller of the two window-to-design ratios sets the scale, and the spare space is split
// evenly. For 1024x768 the width limits: 1024 / 1366 = 0.75, so the frame is 576 tall and (768 -
// 576) / 2 = 96 is left on each side.
TEST(RenderScreen, DesignFrameFitsWithLetterbox) {
    const LetterboxCase cases[] = {
        {1366, 768, {0, 0, 1366, 768}},     // exact
        {2732, 1536, {0, 0, 2732, 1536}},   // high-DPI double
        {1920, 1080, {0, 0, 1920, 1079}},   // a hair wider than 16:9 gets no visible bars
        {1024, 768, {0, 96, 1024, 576}},    // 4:3: bars above and below
        {2000, 768, {317, 0, 1366, 768}},   // wide: bars left and right
        {768, 1366, {0, 467, 768, 432}},    // portrait
    };
    for (const auto& c : cases) {
        Rect r = Screen::FitDesignFrame(c.w, c.h);
        EXPECT_NEAR(r.x, c.expected.x, 1) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.expected.width, 1) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.expected.height, 1) << c.w << "x" << c.h;
        // Centred and inside the window.
        EXPECT_NEAR(r.x * 2 + r.width, c.w, 1.01);
        // Equal margins make twice the offset plus the size equal the window, as in 2 * 96 + 576 =
        // 768. The slack allows one pixel of rounding.
        EXPECT_NEAR(r.y * 2 + r.height, c.h, 1.01);
    }
    // A window without width leaves nothing to scale to, so the answer is an empty rectangle.
    EXPECT_EQ(Screen::FitDesignFrame(0, 100), Rect{});
}

// Window points count down from the top, screen pixels up from the bottom. At twice the scale,
// point (10, 0) becomes x = 10 * 2 = 20 and y = 768 - 0 = 768.
TEST(RenderScreen, WindowPointsMapToBottomLeftPixels) {
    Screen::SetWindowSize(683, 384, 1366, 768);  // a display at twice the scale
    Vector2 p = Screen::WindowToScreen({10, 0});
    EXPECT_FLOAT_EQ(p.x, 20);
    EXPECT_FLOAT_EQ(p.y, 768);
    p = Screen::WindowToScreen({683, 384});
    EXPECT_FLOAT_EQ(p.x, 1366);
    EXPECT_FLOAT_EQ(p.y, 0);
    // This test has no fixture to restore the size, and later tests rely on the design size.
    Screen::SetWindowSize(Screen::kDesignWidth, Screen::kDesignHeight);
}

class RenderFrameTest : public RenderFixture {};

TEST_F(RenderFrameTest, CameraConversionsRoundTripAtCornersAndCentre) {
    Camera* cam = MakeCamera();
    struct Case {
        Vector3 viewport;
        Vector2 world;
    };
    // The viewport z is the distance from the camera. The camera stands at z -10, so a depth of 10
    // lands on the world plane z = 0. Half the design frame at 100 pixels per unit is 6.83 by 3.84
    // units.
    const Case cases[] = {
        {{0, 0, 10}, {-6.83f, -3.84f}}, {{1, 1, 10}, {6.83f, 3.84f}}, {{0.5f, 0.5f, 10}, {0, 0}},
        {{0, 1, 10}, {-6.83f, 3.84f}},  {{1, 0, 10}, {6.83f, -3.84f}},
    };
    for (const auto& c : cases) {
        Vector3 w = cam->ViewportToWorldPoint(c.viewport);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, 0, 1e-4);
        Vector3 back = cam->WorldToViewportPoint(w);
        EXPECT_NEAR(back.x, c.viewport.x, 1e-5);
        EXPECT_NEAR(back.y, c.viewport.y, 1e-5);
        Vector3 s = cam->WorldToScreenPoint(w);
        Vector3 w2 = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(w2.x, w.x, 1e-4);
        EXPECT_NEAR(w2.y, w.y, 1e-4);
    }
    // 100 pixels per world unit in the design frame, origin at the centre.
    Vector3 s = cam->WorldToScreenPoint({1, 1, 0});
    // The centre (683, 384) plus one unit, or 100 pixels, each way.
    EXPECT_NEAR(s.x, 783, 1e-3);
    EXPECT_NEAR(s.y, 484, 1e-3);

    // A moved camera and a letterboxed 4:3 window.
    cam->transform()->localPosition = {2, -1, -10};
    // The middle of the window is still the middle of the letterboxed frame, so it maps to the
    // camera's own position. The viewport's top stays 3.84 units above the camera, and its bottom
    // starts above the 96-pixel bar.
    Screen::SetWindowSize(1024, 768);
    Vector3 centre = cam->ScreenToWorldPoint({512, 384, 0});
    EXPECT_NEAR(centre.x, 2, 1e-4);
    EXPECT_NEAR(centre.y, -1, 1e-4);
    Vector3 top = cam->ViewportToWorldPoint({0.5f, 1, 0});
    EXPECT_NEAR(top.y, -1 + 3.84f, 1e-4);
    EXPECT_NEAR(cam->ViewportToScreenPoint({0, 0, 0}).y, 96, 0.5);
}

// The captured image covers the whole window, bars included. In 1024x768 the camera owns rows 96
// to 672, so rows 20 and 750 lie in the bars, which its blue background must not reach.
TEST_F(RenderFrameTest, CamerasClearTheirViewportAndBarsStayBlack) {
    MakeCamera(Color::blue());
    Screen::SetWindowSize(1024, 768);
    PixelImage img = Frame();
    ASSERT_EQ(img.width, 1024);
    ASSERT_EQ(img.height, 768);
    EXPECT_TRUE(Near(img.AtScreen({512, 384}), Color::blue()));
    EXPECT_TRUE(Near(img.AtScreen({512, 20}), Color::black()));   // bar below
    EXPECT_TRUE(Near(img.AtScreen({512, 750}), Color::black()));  // bar above
}

TEST_F(RenderFrameTest, OverlaysDrawAfterCamerasInSortOrder) {
    MakeCamera(Color::blue());
    // The callbacks append to this list through a reference, so it records the order they ran in.
    // They are added with the higher number first to show that the sort order decides, not the
    // order of adding.
    std::vector<int> order;
    OverlayHandle top = RenderSystem::AddOverlay(10, [&] {
        order.push_back(10);
        Graphics::FillRect({100, 100, 50, 50}, Color::green());
    });
    OverlayHandle bottom = RenderSystem::AddOverlay(-5, [&] {
        order.push_back(-5);
        Graphics::FillRect({100, 100, 50, 50}, Color::red());
        // The clip cuts the 300-pixel fill down to 20 pixels: (10, 10) turns white, while (30, 30)
        // is inside the fill but outside the clip.
        Graphics::PushClipRect({0, 0, 20, 20});
        Graphics::FillRect({0, 0, 300, 300}, Color::white());
        Graphics::PopClipRect();
    });
    PixelImage img = Frame();
    EXPECT_EQ(order, (std::vector<int>{-5, 10}));
    EXPECT_TRUE(Near(img.AtScreen({120, 120}), Color::green()));
    EXPECT_TRUE(Near(img.AtScreen({10, 10}), Color::white()));
    EXPECT_TRUE(Near(img.AtScreen({30, 30}), Color::blue()));  // clipped away

    bottom.Remove();
    order.clear();
    Frame();
    EXPECT_EQ(order, (std::vector<int>{10}));
}

TEST_F(RenderFrameTest, ScreenshotAtShutdownIsADesignSizedPng) {
    MakeCamera(Color::red());
    auto file = TempDir() / "shot.png";
    // Screenshots are written by a render system that was asked for one.
    Engine::RemoveSystem(render.get());
    render.reset();
    RenderConfig config;
    config.headless = true;
    config.screenshotPath = file.string();
    render = std::make_shared<RenderSystem>(config);
    Engine::AddSystem(render);
    StepFrames(3);
    Engine::Shutdown();
    ASSERT_TRUE(std::filesystem::exists(file));
    // Pointing the resources root at the temporary directory lets the normal texture loader find
    // shot.png under the name "shot".
    Paths::SetResourcesRoot(TempDir().string());
    Texture loaded = Texture::Load("shot");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.width(), 1366);
    EXPECT_EQ(loaded.height(), 768);
    EXPECT_TRUE(Near(loaded.GetPixel(683, 384), Color::red()));
}

}  // namespace

namespace {

class RenderCacheTest : public RenderFixture {
protected:
    // The image is white so that the renderer's colour alone decides what is drawn. At 100 pixels
    // per unit the square is 0.4 units wide, centred on the given position.
    SpriteRenderer* Square(const std::string& path, Color colour, Vector3 at, int order = 0) {
        WriteSprite(path, 40, 40, Color::white());
        auto* go = GameObject::Create(path);
        go->transform()->localPosition = at;
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Load(path);
        sr->color = colour;
        sr->sortingOrder = order;
        return sr;
    }
    // The pixel at a world point of the main camera.
    Color At(const PixelImage& frame, Vector2 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return frame.AtScreen({s.x, s.y});
    }
};

// What stays the same is drawn from a cached layer: every change to it must still show the next frame.
TEST_F(RenderCacheTest, UnchangedDrawingIsCachedAndEveryChangeShowsAtOnce) {
    MakeCamera(Color(0.1f, 0.2f, 0.3f));
    SpriteRenderer* back = Square("Cache/back", Color(1, 0, 0), {0, 0, 1});
    SpriteRenderer* moving = Square("Cache/moving", Color(0, 1, 0), {2, 0, 0}, 1);
    Frame();
    Frame();
    // The second of two identical frames gives the baseline that the later frames, in which one
    // sprite moves, may not exceed.
    const int uncachedCalls = Graphics::DrawCallsThisFrame();
    for (int i = 0; i < 3; ++i) {
        // Each step of 0.5 is wider than the 0.4-unit square, so a sprite left at its old place
        // would miss the probe.
        moving->transform()->localPosition.x = 2.0f + 0.5f * static_cast<float>(i);  // drawn over the layer
        PixelImage f = Frame();
        EXPECT_TRUE(Near(At(f, {0, 0}), Color(1, 0, 0)));
        EXPECT_TRUE(Near(At(f, {2.0f + 0.5f * static_cast<float>(i), 0}), Color(0, 1, 0)));
        EXPECT_TRUE(Near(At(f, {-3, 2}), Color(0.1f, 0.2f, 0.3f)));
    }
    EXPECT_LE(Graphics::DrawCallsThisFrame(), uncachedCalls);

    struct Change {
        const char* what;
        std::function<void()> apply;
        Vector2 probe;
        Color expected;
    };
    // The changes build on each other, so their order matters. The sprite turns blue, then moves
    // to x = -2, and the third row changes nothing but looks at the spot it left. The grey
    // material then halves the blue to 0.5, and once the sprite is disabled the probe sees the
    // background made white one row earlier.
    const Change changes[] = {
        {"colour", [&] { back->color = Color(0, 0, 1); }, {0, 0}, Color(0, 0, 1)},
        {"position", [&] { back->transform()->localPosition.x = -2; }, {-2, 0}, Color(0, 0, 1)},
        {"left its old place", [] {}, {0, 0}, Color(0.1f, 0.2f, 0.3f)},
        {"material", [&] { back->material().SetColor(Color(0.5f, 0.5f, 0.5f)); }, {-2, 0}, Color(0, 0, 0.5f)},
        {"camera", [&] { Camera::main()->backgroundColor = Color(1, 1, 1); }, {3, -2}, Color(1, 1, 1)},
        {"disabled", [&] { back->SetEnabled(false); }, {-2, 0}, Color(1, 1, 1)},
    };
    for (const auto& c : changes) {
        c.apply();
        PixelImage f = Frame();
        EXPECT_TRUE(Near(At(f, c.probe), c.expected)) << c.what;
        f = Frame();  // and again once the changed picture is cached
        EXPECT_TRUE(Near(At(f, c.probe), c.expected)) << c.what << ", cached";
    }
}

}  // namespace
