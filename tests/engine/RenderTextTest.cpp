/*
 * Checks text at three levels: the numbers a layout reports, the pixels of a rendered frame and
 * the world bounds of a text component. The layout tests call Layout and then read lines,
 * characters and bounds, without a camera or a frame. The pixel tests call MakeCamera first, then
 * set up something that draws, then take an image with Frame and search it with CountNear. Rects
 * start at the bottom left with y running up, so a top-aligned box ends at its rect's yMax.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;
using tansy::test::RenderFixture;

namespace {

class RenderTextTest : public RenderFixture {
protected:
    TextSettings Settings(float size = 32) {
        TextSettings s;
        s.fontSize = size;
        return s;
    }
    // Counts pixels in a screen rect that are near the colour.
    static int CountNear(const PixelImage& img, Rect r, Color c, float tol = 40.f / 255) {
        int n = 0;
        // Edges are truncated to whole pixels and the far edge is left out, so a rect from 100.7
        // to 110.2 visits 100 to 109. Half a pixel is added to sample at pixel centres.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (Near(img.AtScreen({x + 0.5f, y + 0.5f}), c, tol)) ++n;
        return n;
    }
};

TEST_F(RenderTextTest, DefaultFontLoadsAndTextHasBounds) {
    ASSERT_TRUE(Font::Default()->valid());
    TextLayout l;
    l.Layout("Hello", Settings(), {0, 0, 500, 100});
    Rect b = l.bounds();
    EXPECT_GT(b.width, 40);
    EXPECT_LT(b.width, 200);
    EXPECT_GT(b.height, 30);
    EXPECT_EQ(l.lineCount(), 1);
    // The loop below indexes up to 4, so a wrong count has to stop the test here.
    ASSERT_EQ(l.characters().size(), 5u);
    // Characters run left to right on one baseline, each with a quad and an atlas.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_GT(l.characters()[i].baseline.x, l.characters()[i - 1].baseline.x);
        EXPECT_FLOAT_EQ(l.characters()[i].baseline.y, l.characters()[0].baseline.y);
        EXPECT_TRUE(l.characters()[i].visible);
    }
    // Top aligned in the rect: the box's top is the rect's top.
    EXPECT_NEAR(b.yMax(), 100, 0.01);
    EXPECT_NEAR(b.x, 0, 0.01);
}

TEST_F(RenderTextTest, WrapsWithinTheWidthAndBreaksAtSpaces) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    TextLayout one;
    // A rect of zero width sets no wrap limit, which makes this layout the one-line reference for
    // the widths and heights below.
    one.Layout(text, Settings(), {0, 0, 0, 0});
    EXPECT_EQ(one.lineCount(), 1);
    const float full = one.bounds().width;

    for (float width : {full / 2, full / 3, 160.f}) {
        TextLayout l;
        l.Layout(text, Settings(), {0, 0, width, 400});
        EXPECT_GT(l.lineCount(), 1) << width;
        // The extra 0.01 absorbs float rounding in the summed widths.
        for (auto& line : l.lines()) EXPECT_LE(line.width, width + 0.01f) << width;
        // Lines start at word starts: a line's first character is never a space and follows one.
        for (int li = 1; li < l.lineCount(); ++li) {
            int first = l.lines()[li].firstCharacter;
            EXPECT_NE(l.characters()[first].codepoint, static_cast<uint32_t>(' '));
            EXPECT_EQ(l.characters()[first - 1].codepoint, static_cast<uint32_t>(' '));
        }
        EXPECT_GT(l.bounds().height, one.bounds().height * 1.5f);
    }
    // A word longer than the width breaks between characters rather than overflowing.
    TextLayout narrow;
    narrow.Layout("abcdefghijkl", Settings(), {0, 0, 40, 400});
    EXPECT_GT(narrow.lineCount(), 2);
    for (auto& line : narrow.lines()) EXPECT_LE(line.width, 40.01f);
    // Newlines always break.
    TextLayout lines;
    // The empty line between the two adjacent newlines counts too: a, b, nothing, c makes 4.
    lines.Layout("a\nb\n\nc", Settings(), {0, 0, 0, 0});
    EXPECT_EQ(lines.lineCount(), 4);
}

TEST_F(RenderTextTest, AlignmentPlacesLinesInTheRect) {
    struct Case {
        TextAlignH h;
        TextAlignV v;
        float expectX;  // 0 left edge, 0.5 centre, 1 right edge of the box within the rect
        float expectY;
    };
    const Case cases[] = {{TextAlignH::Left, TextAlignV::Top, 0, 1},
                          {TextAlignH::Center, TextAlignV::Middle, 0.5f, 0.5f},
                          {TextAlignH::Right, TextAlignV::Bottom, 1, 0}};
    const Rect rect{100, 50, 400, 200};
    for (auto& c : cases) {
        TextSettings s = Settings();
        s.alignH = c.h;
        s.alignV = c.v;
        TextLayout l;
        l.Layout("Align me", s, rect);
        Rect b = l.bounds();
        // Picks the edge or centre that the alignment pins. For Right and Bottom, xMax must be 100
        // + 400 * 1 = 500 and y must be 50; for the centred case the box's centre must be at 300,
        // 150.
        float bx = c.expectX == 0 ? b.x : c.expectX == 1 ? b.xMax() : b.center().x;
        float by = c.expectY == 0 ? b.y : c.expectY == 1 ? b.yMax() : b.center().y;
        EXPECT_NEAR(bx, rect.x + rect.width * c.expectX, 0.6);
        EXPECT_NEAR(by, rect.y + rect.height * c.expectY, 0.6);
    }
}

TEST_F(RenderTextTest, RichTextTagsStyleAndUnknownTagsShow) {
    TextLayout l;
    l.Layout("a<color=#ff0000>b</color><size=50%>c</size><b>d</b><color=#00ff0080>e</color><wat>", Settings(),
             {0, 0, 0, 0});
    // Known tags vanish and the unknown one stays as text. Character indices follow this plain
    // text, so a to e are 0 to 4 below.
    ASSERT_EQ(l.plainText(), "abcde<wat>");
    const auto& ch = l.characters();
    EXPECT_EQ(ch[0].color, Color::white());
    EXPECT_EQ(ch[1].color, Color::red());
    // The closing tag has to bring back the base colour, not leave red running on.
    EXPECT_EQ(ch[2].color, Color::white());
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.5.
    EXPECT_NEAR(ch[4].color.a, 128 / 255.f, 1e-3);
    // Half size: the 'c' quad is smaller than the 'a' quad.
    auto height = [](const TextCharacter& c) { return c.quad.corners[2].y - c.quad.corners[0].y; };
    EXPECT_LT(height(ch[2]), height(ch[0]) * 0.7f);
    // Bold has more ink than regular for the same letter.
    TextLayout regular;
    regular.Layout("d", Settings(), {0, 0, 0, 0});
    auto ink = [](const TextCharacter& c) {
        float sum = 0;
        // uv is measured in atlas pixels, not 0 to 1, so it can serve directly as loop bounds.
        // Summing alpha gives the covered area, partly covered edge pixels included.
        for (int y = static_cast<int>(c.uv.y); y < static_cast<int>(c.uv.yMax()); ++y)
            for (int x = static_cast<int>(c.uv.x); x < static_cast<int>(c.uv.xMax()); ++x) sum += c.atlas.GetPixel(x, y).a;
        return sum;
    };
    EXPECT_GT(ink(ch[3]), ink(regular.characters()[0]) * 1.15f);

    TextSettings plain = Settings();
    plain.richText = false;
    TextLayout raw;
    raw.Layout("<b>x</b>", plain, {0, 0, 0, 0});
    EXPECT_EQ(raw.plainText(), "<b>x</b>");
}

TEST_F(RenderTextTest, RichTextColourReachesGlyphPixels) {
    MakeCamera();
    TextLayout l;
    TextSettings s = Settings(64);
    l.Layout("<color=#ff0000>H</color><color=#00ff00>H</color>", s, {100, 100, 400, 100});
    // The callback holds the layout by reference and draws its current characters, so the layout
    // must outlive the frames that run it.
    OverlayHandle h = RenderSystem::AddOverlay(0, [&] { l.Draw(); });
    PixelImage img = Frame();
    const auto& c = l.characters();
    auto box = [](const TextCharacter& ch) {
        return Rect{ch.quad.corners[0].x, ch.quad.corners[0].y, ch.quad.corners[2].x - ch.quad.corners[0].x,
                    ch.quad.corners[2].y - ch.quad.corners[0].y};
    };
    EXPECT_GT(CountNear(img, box(c[0]), Color::red()), 20);
    // No green at all in the first box shows that colour belongs to single characters and does not
    // bleed from the neighbour.
    EXPECT_EQ(CountNear(img, box(c[0]), Color::green()), 0);
    EXPECT_GT(CountNear(img, box(c[1]), Color::green()), 20);

    // Characters can be moved one by one (per-character animation).
    l.characters()[0].quad = Quad::FromRect({600, 300, box(c[0]).width, box(c[0]).height});
    // No new Layout is needed after moving a quad, as the overlay draws the characters as they now
    // stand. Calling Layout again would be a different test, since this one edits its result.
    img = Frame();
    EXPECT_GT(CountNear(img, {600, 300, box(c[0]).width, box(c[0]).height}, Color::red()), 20);
}

TEST_F(RenderTextTest, TextMeshDrawsInTheWorldAtItsAnchor) {
    MakeCamera();
    auto* go = GameObject::Create("label");
    go->transform()->localPosition = {-2, 1, 0};
    auto* tm = go->AddComponent<TextMesh>();
    tm->text = "Score";
    tm->fontSize = 40;
    tm->color = Color::yellow();
    tm->anchor = TextAnchor::LowerLeft;
    PixelImage img = Frame();
    Rect b = tm->bounds();
    // With a lower-left anchor the object's position is the text's bottom-left corner, so the
    // bounds must start at -2, 1.
    EXPECT_NEAR(b.x, -2, 0.02);
    EXPECT_NEAR(b.y, 1, 0.02);
    EXPECT_GT(b.width, 0.5f);
    Camera* cam = Camera::main();
    // Projects the two opposite corners of the world bounds to find the screen area that should
    // hold yellow pixels.
    Vector3 lo = cam->WorldToScreenPoint({b.x, b.y, 0}), hi = cam->WorldToScreenPoint({b.xMax(), b.yMax(), 0});
    EXPECT_GT(CountNear(img, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, Color::yellow()), 50);
}

TEST_F(RenderTextTest, GlyphAtlasStartsOverInsteadOfGrowingWithoutEnd) {
    MakeCamera();
    TextLayout first;
    first.Layout("<color=#ff0000>W</color>", Settings(120), {100, 100, 300, 200});
    // Many large sizes fill far more atlas pages than are kept.
    for (int size = 200; size <= 500; size += 25) {
        // Thirteen sizes from 200 to 500 with 26 letters make 338 large glyphs, while the first
        // layout stays alive with its characters untouched.
        TextLayout l;
        l.Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ", Settings(static_cast<float>(size)), {0, 0, 0, 0});
        EXPECT_TRUE(l.characters().back().visible);
    }
    // The text laid out before still draws from the page it holds.
    OverlayHandle h = RenderSystem::AddOverlay(0, [&] { first.Draw(); });
    PixelImage img = Frame();
    const auto& c = first.characters()[0];
    EXPECT_GT(CountNear(img, {c.quad.corners[0].x, c.quad.corners[0].y, c.quad.corners[2].x - c.quad.corners[0].x,
                              c.quad.corners[2].y - c.quad.corners[0].y},
                        Color::red()),
              100);
}

TEST_F(RenderTextTest, MeasureGivesThePreferredSize) {
    Vector2 one = TextLayout::Measure("two words", Settings());
    // At 70 percent of its one-line width the text no longer fits, so it must break at its only
    // space, making it narrower and taller.
    Vector2 wrapped = TextLayout::Measure("two words", Settings(), one.x * 0.7f);
    EXPECT_LT(wrapped.x, one.x);
    EXPECT_GT(wrapped.y, one.y * 1.5f);
    EXPECT_EQ(TextLayout::Measure("", Settings()).x, 0);
}

}  // namespace
