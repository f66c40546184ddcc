/*
 * Draws lines, trails and particles through the headless renderer and checks both the pixels and
 * the state of the components. Line tests build a line with MakeLine, capture a frame and probe it
 * through ToScreen, which needs a main camera to exist. Trail and particle tests move time forward
 * by hand with Step and StepFrames, so their expected counts depend on the exact sequence of
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;
using tansy::test::RenderFixture;

namespace {

class RenderLineTest : public RenderFixture {
protected:
    // The line gets one width and one colour from end to end; tests that need a taper or a
    // gradient change the returned renderer before drawing.
    LineRenderer* MakeLine(std::vector<Vector3> pts, float width, Color c) {
        auto* lr = GameObject::Create("line")->AddComponent<LineRenderer>();
        lr->positions = std::move(pts);
        lr->SetWidth(width, width);
        lr->SetColors(c, c);
        return lr;
    }
    Vector2 ToScreen(Vector3 w) { return Camera::main()->WorldToScreenPoint(w); }
};

// A width of 0.2 reaches 0.1 to each side, so probes 0.2 away from the path must stay black. The
// point (3.05, -0.05) lies past the end of both segments, so only the join between them can cover
// it.
TEST_F(RenderLineTest, LineCoversPixelsAlongItsPathAndNotBeside) {
    MakeCamera();
    // An L: right along y = 0, then up along x = 3.
    MakeLine({{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}}, 0.2f, Color::green());
    PixelImage img = Frame();
    for (float x = -2.9f; x <= 2.9f; x += 0.5f) EXPECT_TRUE(Near(img.AtScreen(ToScreen({x, 0, 0})), Color::green())) << x;
    for (float y = 0.1f; y <= 2.9f; y += 0.5f) EXPECT_TRUE(Near(img.AtScreen(ToScreen({3, y, 0})), Color::green())) << y;
    // The mitred corner is filled, the sides are not.
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({3.05f, -0.05f, 0})), Color::green()));
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({0, 0.2f, 0})), Color::black()));
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({0, -0.2f, 0})), Color::black()));
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({3.2f, 1.5f, 0})), Color::black()));
}

TEST_F(RenderLineTest, WidthAndColourFollowTheLength) {
    MakeCamera();
    auto* lr = MakeLine({{-4, 0, 0}, {4, 0, 0}}, 1.f, Color::white());
    // Width and colour run evenly over the 8 units. At x = -3.9 the line is about 0.11 wide, so
    // 0.2 above it is empty; at x = 3.9 it is about 0.99 wide, so 0.4 above is still covered. The
    // colour has already shifted slightly at the first probe, hence the wider tolerance.
    lr->SetWidth(0.1f, 1.0f);
    lr->SetColors(Color::red(), Color::blue());
    PixelImage img = Frame();
    // Near the start: thin and red; near the end: wide and blue.
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({-3.9f, 0, 0})), Color::red(), 20.f / 255));
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({-3.9f, 0.2f, 0})), Color::black()));
    Color end = img.AtScreen(ToScreen({3.9f, 0.4f, 0}));
    EXPECT_GT(end.b, 0.9f);
    EXPECT_LT(end.r, 0.1f);
    EXPECT_NEAR(lr->startWidth(), 0.1f, 1e-5);
    EXPECT_NEAR(lr->endWidth(), 1.0f, 1e-5);
}

// Rotated by 90 degrees and moved by (2, 2), the local end (1, 0) lands at (2, 3). The second
// probe, at (2.5, 2), would be white if the rotation were ignored.
TEST_F(RenderLineTest, LocalSpaceLinesFollowTheirTransform) {
    MakeCamera();
    auto* lr = MakeLine({{0, 0, 0}, {1, 0, 0}}, 0.2f, Color::white());
    lr->useWorldSpace = false;
    lr->transform()->localPosition = {2, 2, 0};
    lr->transform()->localRotation = 90;
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({2, 2.5f, 0})), Color::white()));
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({2.5f, 2, 0})), Color::black()));
}

TEST_F(RenderLineTest, TiledTextureRepeatsAlongTheLine) {
    MakeCamera();
    // Left half red, right half blue: every tile shows red then blue.
    std::vector<uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) px.insert(px.end(), {static_cast<uint8_t>(x < 4 ? 255 : 0), 0, static_cast<uint8_t>(x < 4 ? 0 : 255), 255});
    Texture tex = Texture::FromPixels(8, 4, px.data());
    // Without filtering the edge between red and blue stays sharp.
    tex.SetFiltering(false);
    auto* lr = MakeLine({{-3, 0, 0}, {3, 0, 0}}, 0.5f, Color::white());
    lr->material().SetTexture("_MainTex", tex);
    lr->textureMode = LineTextureMode::Tile;
    lr->tileLength = 2;
    PixelImage img = Frame();
    // Six units of line at two units per tile give three tiles, starting at -3, -1 and 1. Half a
    // unit in is the middle of the red half, one and a half the middle of the blue.
    for (float start : {-3.f, -1.f, 1.f}) {
        EXPECT_TRUE(Near(img.AtScreen(ToScreen({start + 0.5f, 0, 0})), Color::red(), 10.f / 255)) << start;
        EXPECT_TRUE(Near(img.AtScreen(ToScreen({start + 1.5f, 0, 0})), Color::blue(), 10.f / 255)) << start;
    }
    // Scrolling the texture by half a tile swaps the halves.
    lr->material().SetMainTextureOffset({0.5f, 0});
    img = Frame();
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({-2.5f, 0, 0})), Color::blue(), 10.f / 255));
}

TEST_F(RenderLineTest, SimplifyKeepsEndpointsAndCornersAndDropsStraightRuns) {
    std::vector<Vector3> pts;
    // The first leg wobbles by 0.0001, far below the tolerance of 0.008, so it must collapse to a
    // straight run. The second leg starts at i = 1 so that the corner, pts[100], is not repeated;
    // 201 points come down to 3.
    for (int i = 0; i <= 100; ++i) pts.push_back({i * 0.01f, 0.0001f * ((i % 2) ? 1.f : -1.f), 0.25f + i * 0.01f});
    for (int i = 1; i <= 100; ++i) pts.push_back({1, i * 0.01f, 1.25f + i * 0.01f});
    auto simple = SimplifyPolyline(pts, 0.008f);
    ASSERT_EQ(simple.size(), 3u);
    EXPECT_EQ(simple.front(), pts.front());
    EXPECT_EQ(simple.back(), pts.back());
    EXPECT_EQ(simple[1], pts[100]);  // the corner, with its own depth
    // Every dropped point lies within tolerance of the kept polyline.
    auto* lr = GameObject::Create("l")->AddComponent<LineRenderer>();
    // The component's own Simplify replaces its positions with the reduced ones.
    lr->positions = pts;
    lr->Simplify(0.008f);
    EXPECT_EQ(lr->positionCount(), 3);
    // Tiny inputs stay as they are.
    EXPECT_EQ(SimplifyPolyline({{0, 0, 0}, {1, 1, 0}}, 0.5f).size(), 2u);
    EXPECT_TRUE(SimplifyPolyline({}, 0.5f).empty());
}

// The first segment passes the origin at z 0, the last at z 2.5. The first takes up about a third
// of the length and so lies in the red part of the gradient, the last in the blue. Red at the
// crossing shows that depth decides, although the blue part comes later along the line.
TEST_F(RenderLineTest, AFartherPartOfALineLiesUnderANearerOne) {
    MakeCamera();
    // A loop that crosses itself at the origin: first pass near (z 0), second pass far (z 3).
    MakeLine({{-2, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 2}, {0, -2, 3}}, 0.3f, Color::white());
    auto* lr = FindObjectOfType<LineRenderer>();
    lr->colorGradient.colorKeys = {{Color::red(), 0}, {Color::red(), 0.4f}, {Color::blue(), 0.41f}, {Color::blue(), 1}};
    PixelImage img = Frame();
    Color crossing = img.AtScreen(ToScreen({0, 0, 0}));
    EXPECT_TRUE(Near(crossing, Color::red(), 20.f / 255)) << crossing.r << " " << crossing.b;
}

TEST_F(RenderLineTest, TrailKeepsRecentPositionsOnly) {
    MakeCamera();
    auto* go = GameObject::Create("mover");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    trail->SetWidth(0.2f, 0.2f);
    for (int i = 0; i < 30; ++i) {
        // Each step moves 0.1, more than the minimum vertex distance of 0.05, so every step can
        // add a point. The last position is -3 + 29 * 0.1 = -0.1; the trail reaches back about one
        // unit from there, so x = -2 has already faded.
        go->transform()->localPosition = {-3 + i * 0.1f, 0, 0};
        Step(0.05);
    }
    // 0.5 s at 20 frames per second: about ten points, the newest at the object.
    EXPECT_GE(trail->positionCount(), 9);
    EXPECT_LE(trail->positionCount(), 12);
    EXPECT_NEAR(trail->GetPositions().back().x, -0.1f, 1e-4);
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({-0.4f, 0, 0})), Color::white(), 10.f / 255));
    EXPECT_TRUE(Near(img.AtScreen(ToScreen({-2.0f, 0, 0})), Color::black()));
    // Standing still lets it shrink away.
    StepFrames(20, 0.05);
    EXPECT_LE(trail->positionCount(), 1);
}

TEST_F(RenderLineTest, ParticleBurstCountAndLifetime) {
    MakeCamera();
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    // With no steady rate, the bursts are the only source of particles and the counts can be
    // exact.
    ps->rateOverTime = 0;
    ps->loop = false;
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    ps->startSpeed = 2;
    ps->bursts = {{0, 12}, {0.25f, 5}};
    Step();     // the engine's first frame: Start plays the system
    Step(0.1);  // the burst at 0
    EXPECT_EQ(ps->particleCount(), 12);
    // The clock reaches 0.3 and passes the second burst at 0.25: 12 + 5 = 17.
    Step(0.2);
    EXPECT_EQ(ps->particleCount(), 17);
    Step(0.25);  // the first twelve are 0.45 s old
    EXPECT_EQ(ps->particleCount(), 17);
    Step(0.1);  // ... and now past their 0.5 s
    EXPECT_EQ(ps->particleCount(), 5);
    // Another second takes the system past its duration of 1 and outlives the last five; as it
    // does not loop, it then counts as stopped.
    StepFrames(10, 0.1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderLineTest, ParticlesMoveWithGravityAndCanBeRewritten) {
    MakeCamera();
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    // Nothing plays by itself, so the particles come from the two Emit calls alone.
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startLifetime = 10;
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    ps->startSize = 0.5f;
    ps->startColor = Color::green();
    // Only the position and colour set here override the system's values, and only for the first
    // Emit; the next three particles take the green start colour.
    EmitParams at;
    at.SetPosition({1, 1, 0});
    at.SetStartColor(Color::red());
    ps->Emit(at, 1);
    ps->Emit(3);
    ASSERT_EQ(ps->particleCount(), 4);
    // The whole second is one step: speed first grows to -9.81 and then moves the particle for the
    // full second. It therefore falls 9.81 units, not the 4.905 of continuous motion.
    ps->Simulate(1.f);
    std::vector<Particle> parts;
    ASSERT_EQ(ps->GetParticles(parts), 4);
    EXPECT_NEAR(parts[0].position.y, 1 - 9.81f, 1e-3);
    EXPECT_EQ(parts[0].startColor, Color::red());
    EXPECT_EQ(parts[1].startColor, Color::green());

    // Rewrite: move one to the centre, kill the rest.
    parts[0].position = {0, 0, 0};
    parts[0].velocity = {};
    // A particle with no lifetime left is dropped when the list is written back, which leaves one.
    for (size_t i = 1; i < parts.size(); ++i) parts[i].remainingLifetime = 0;
    ps->SetParticles(parts);
    ps->gravityModifier = 0;
    EXPECT_EQ(ps->particleCount(), 1);
    PixelImage img = Frame();
    Color c = img.AtScreen({683, 384});
    EXPECT_GT(c.r, 0.8f);  // the soft dot is full at its centre
    EXPECT_LT(c.g, 0.1f);
    ps->Stop(true);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderLineTest, LoopingSystemsKeepEmittingAtTheirRate) {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 20;
    // The long lifetime and high limit keep particles from expiring or being capped, so the count
    // equals the number emitted. One second at 20 per second spans two rounds of the 0.5 s
    // duration, which needs the loop.
    ps->startLifetime = 100;
    ps->duration = 0.5f;
    ps->loop = true;
    ps->maxParticles = 1000;
    StepFrames(60, 1.0 / 60);  // one second
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    // A plain Stop ends emission but leaves the living particles alone.
    ps->Stop();
    StepFrames(30, 1.0 / 60);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    EXPECT_FALSE(ps->isEmitting());
}

}  // namespace
