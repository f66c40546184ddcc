// Canvases drawn by the render system: fill amount, sorting order, group alpha, clipping, sprites.

#include "tests/engine/RenderFixture.h"

#include <fstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Fixture for drawing tests: a camera is ready before a test body starts, and the helpers build a
// canvas and coloured images on it. Tests then take a frame and probe it at offsets from the
// screen centre, against a black background.
class UiDrawTest : public tansy::test::RenderFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, as the camera is made on top of what it prepares.
        RenderFixture::SetUp();
        MakeCamera();
    }
    // The order also goes into the object's name, as in "Canvas-5". The scaler makes canvas units
    // follow the window size, which the scaling tests depend on.
    Canvas* MakeCanvas(int order) {
        auto* go = GameObject::Create("Canvas" + std::to_string(order));
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        go->AddComponent<CanvasScaler>();
        return c;
    }
    // Takes any component as parent, so an image can hang under a canvas or under a panel's
    // RectTransform. In these tests position 0, 0 puts the image at its parent's centre, and size
    // is in canvas units.
    Image* MakeImage(Component* parent, Vector2 pos, Vector2 size, Color color) {
        auto* go = GameObject::Create("Image", parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        auto* img = go->AddComponent<Image>();
        img->color = color;
        return img;
    }
    // Half of the 1366 x 768 screen. At that size one canvas unit is one pixel, so offsets from
    // here can be read as either.
    const Vector2 centre{683, 384};
};

TEST_F(UiDrawTest, HalfFilledImageCoversHalfItsRect) {
    Canvas* canvas = MakeCanvas(0);
    Image* img = MakeImage(canvas, {0, 0}, {200, 100}, Color::red());
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillAmount = 0.5f;
    PixelImage frame = Frame();
    // The fill starts at the left and ends at the rect's middle: 5 pixels left of centre is still
    // red and 5 pixels right is already background.
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{-60, 0}), Color::red()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{-5, 40}), Color::red()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{5, 0}), Color::black()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{60, 0}), Color::black()));
    // Counting pixels: half of 200 x 100.
    int red = 0;
    // The scanned area is larger than the image, which covers x 583 to 783 and y 334 to 434, so
    // red spilled outside would raise the count as well. The tolerance of 250 equals two and a
    // half columns of 100 pixels.
    for (int y = 300; y < 470; ++y)
        for (int x = 550; x < 820; ++x) red += Near(frame.At(x, y), Color::red()) ? 1 : 0;
    EXPECT_NEAR(red, 100 * 100, 250);

    img->fillMethod = Image::FillMethod::Radial360;  // clockwise from the bottom: the left half
    frame = Frame();
    // The amount is still 0.5, now half a turn. Both probes sit 20 pixels above the middle, away
    // from the pivot.
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{-60, 20}), Color::red()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{60, 20}), Color::black()));
}

TEST_F(UiDrawTest, CanvasesDrawBySortingOrderAndGraphicsByHierarchy) {
    // The names do not match the first half of the test: low has order 5 and draws above high,
    // which has -5. Only after high is raised to 10 does its blue cover the green.
    Canvas* low = MakeCanvas(5);
    Canvas* high = MakeCanvas(-5);
    MakeImage(low, {0, 0}, {100, 100}, Color::green());
    MakeImage(high, {0, 0}, {100, 100}, Color::blue());
    // This one spans 20 to 40 pixels right of centre, inside the green square's -50 to 50, so both
    // can be probed on one canvas.
    MakeImage(low, {30, 0}, {20, 20}, Color::red());  // a later sibling draws over the green one
    Step();
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre), Color::green()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{30, 0}), Color::red()));
    high->sortingOrder = 10;
    Step();
    frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre), Color::blue()));
}

TEST_F(UiDrawTest, GroupAlphaAndRectMaskApply) {
    Canvas* canvas = MakeCanvas(0);
    auto* panel = GameObject::Create("Panel", canvas->transform());
    auto* rt = panel->AddComponent<RectTransform>();
    rt->sizeDelta = {100, 100};
    panel->AddComponent<RectMask2D>();
    auto* group = panel->AddComponent<CanvasGroup>();
    // The image reaches 150 pixels to each side but its masking panel only 50. A probe at 40 is
    // inside both, while one at 80 lies on the image and outside the mask.
    MakeImage(rt, {0, 0}, {300, 50}, Color::white());
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{40, 0}), Color::white()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{80, 0}), Color::black())) << "clipped by the mask";
    group->alpha = 0.5f;
    frame = Frame();
    // White at half alpha over black gives mid grey. The tolerance of 4 steps in 255 leaves room
    // for rounding while blending.
    EXPECT_TRUE(Near(frame.AtScreen(centre), Color(0.5f, 0.5f, 0.5f, 1), 4.f / 255.f));
    group->alpha = 0;
    frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre), Color::black()));
}

TEST_F(UiDrawTest, SpriteImageAndScaledCanvas) {
    WriteSprite("Sprites/UI/box", 10, 10, Color::yellow());
    Canvas* canvas = MakeCanvas(0);
    Image* img = MakeImage(canvas, {0, 0}, {1, 1}, Color::white());
    img->sprite = Sprite::Load("Sprites/UI/box");
    // Replaces the 1 x 1 size with the sprite's 10 x 10 pixels, so the image reaches 5 units from
    // the centre: 3 is inside and 8 outside.
    img->SetNativeSize();
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{3, 3}), Color::yellow()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{8, 0}), Color::black()));
    // Twice the reference resolution: the canvas scales by two.
    Screen::SetWindowSize(2732, 1536);
    // The centre moves to 1366, 768 and the image now reaches 10 pixels from it. The probe at 8
    // would be background without the scaling, and the one at 12 shows that it is not scaled by
    // more than two.
    frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen({1366 + 8, 768}), Color::yellow()));
    EXPECT_TRUE(Near(frame.AtScreen({1366 + 12, 768}), Color::black()));
}

}  // namespace

namespace {

TEST_F(UiDrawTest, TextDrawsInItsRectangle) {
    Canvas* canvas = MakeCanvas(0);
    auto* go = GameObject::Create("Label", canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {300, 60};
    auto* text = go->AddComponent<Text>();
    text->text = "<color=#ff0000>RED</color> white";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    PixelImage frame = Frame();
    int red = 0, white = 0, outside = 0;
    // The bounds are the label's 300 x 60 rect around 683, 384: x from 533 to 833 and y from 354
    // to 414.
    for (int y = 354; y < 414; ++y)
        for (int x = 533; x < 833; ++x) {
            // At counts rows from the top, so a y measured from the bottom of the 768 rows is
            // turned over with 767 - y.
            Color c = frame.At(x, 767 - y);
            // Low green separates red from white, which is high in both channels, so no pixel adds
            // to both counts. Faint edge pixels fall in neither.
            red += c.r > 0.8f && c.g < 0.3f ? 1 : 0;
            white += c.r > 0.8f && c.g > 0.8f ? 1 : 0;
        }
    // A single row well away from the label, which begins at x 533, must stay dark.
    for (int x = 0; x < 400; ++x) outside += frame.At(x, 100).r > 0.1f ? 1 : 0;
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
    EXPECT_EQ(outside, 0);
}

// Every toolkit component can be written in a template with its fields.
TEST_F(UiDrawTest, EveryComponentReadsFromATemplate) {
    // The template is only checked here, not instantiated. Refs are paths from the root object,
    // such as Root/Panel/Ok, and may point at an object declared later: the ScrollRect and the
    // InputField name siblings, the Button names itself.
    WriteResource("Prefabs/AllUi.json", R"({
      "name": "Root", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 3, "overrideSorting": false}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1366, 768], "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "fields": {"alpha": 1, "blocksRaycasts": true}}],
      "children": [
        {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"pixelDragThreshold": 8}}]},
        {"name": "Panel", "components": [
          {"type": "RectTransform"}, {"type": "Image", "fields": {"type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.3, "color": "#336699"}},
          {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 4, "top": 2}, "spacing": 3, "childAlignment": "MiddleCenter"}},
          {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}, {"type": "RectMask2D"}],
         "children": [
          {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "Hi", "fontSize": 30, "alignment": "UpperCenter"}}]},
          {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Image"},
             {"type": "Button", "fields": {"interactable": true, "targetGraphic": {"ref": "Root/Panel/Ok"},
               "colors": {"pressedColor": [0.5, 0.5, 0.5, 1]}, "onClick": [{"target": {"ref": "Root/Panel"}, "method": "SetActive", "arg": false}]}}]},
          {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Toggle", "fields": {"isOn": false, "group": {"ref": "Root"}}}]},
          {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "InputField", "fields": {"characterLimit": 16, "contentType": "Name", "textComponent": {"ref": "Root/Panel/Label"}}}]},
          {"name": "Choice", "components": [{"type": "RectTransform"}, {"type": "Dropdown", "fields": {"options": [{"text": "A"}, {"text": "B"}], "value": 1}}]},
          {"name": "Grid", "components": [{"type": "RectTransform"}, {"type": "GridLayoutGroup", "fields": {"cellSize": [50, 50], "constraint": "FixedColumnCount", "constraintCount": 3}}]},
          {"name": "Row", "components": [{"type": "RectTransform"}, {"type": "HorizontalLayoutGroup", "fields": {"childForceExpandWidth": false}}]},
          {"name": "Scroll", "components": [{"type": "RectTransform"}, {"type": "ScrollRect", "fields": {"content": {"ref": "Root/Panel/Row"}, "movementType": "Clamped"}}]}
        ]}
      ]})");
    // The toggle names a group that is not there: exactly that problem is reported.
    auto problems = Templates::Check("Prefabs/AllUi");
    // Exactly one problem is allowed, so a complaint about some other component or field fails the
    // test too. It also has to stop here on an empty list, because the first entry is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("group"), std::string::npos) << problems[0];
}

}  // namespace

namespace {

// A camera canvas sits in its camera's world: 100 canvas pixels are one world unit at the reference
// size, so items can fly between marbles and the HUD in one space.
TEST_F(UiDrawTest, CameraCanvasLivesInTheCameraWorld) {
    Canvas* canvas = MakeCanvas(0);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    // In this mode the canvas is placed through a camera, so one has to be assigned before the
    // frame is drawn.
    canvas->worldCamera = Camera::main();
    Image* img = MakeImage(canvas, {100, 50}, {40, 40}, Color::green());
    PixelImage frame = Frame();
    Vector3 world = img->transform()->position();
    // At 100 canvas pixels to a world unit, the anchored position 100, 50 becomes 1.0, 0.5.
    EXPECT_NEAR(world.x, 1.0f, 1e-3f);
    EXPECT_NEAR(world.y, 0.5f, 1e-3f);
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{100, 50}), Color::green()));
    // Raycast takes screen points. The image reaches 20 pixels from its centre at 100, 50, so 110,
    // 60 hits it and 130, 50 misses by 10.
    EXPECT_TRUE(img->Raycast(centre + Vector2{110, 60}));
    EXPECT_FALSE(img->Raycast(centre + Vector2{130, 50}));
    // Goes the other way, from screen to world, and the next check projects the image's world
    // position back to x 783. Together they show that the two spaces agree in both directions.
    Vector3 w = canvas->ScreenToWorldPoint(centre + Vector2{100, 50});
    EXPECT_NEAR(w.x, 1.0f, 1e-3f);
    EXPECT_NEAR(Camera::main()->WorldToScreenPoint(world).x, centre.x + 100, 0.01f);
}

}  // namespace

namespace {

// A 64 x 64 nine-slice sprite, one colour per cell, with a sidecar border of left 16, bottom 24, right 32,
// top 8 pixels (the sidecar's order), so a cell that lands in the wrong place shows its colour.
class UiSlicedDrawTest : public UiDrawTest {
protected:
    static constexpr float kBorder[4] = {16, 24, 32, 8};  // left, bottom, right, top
    // Cell colours by row from the top, then column from the left.
    const Color cells[3][3] = {{Color::red(), Color::green(), Color::blue()},
                               {Color(1, 1, 0, 1), Color::white(), Color(0, 1, 1, 1)},
                               {Color(1, 0, 1, 1), Color(0.5f, 0.5f, 0.5f, 1), Color(1, 0.5f, 0, 1)}};

    // Paints the nine-colour picture, saves it with its sidecar and returns an image of the given
    // size that draws it sliced. Both files must be on disk before Sprite::Load reads them, and a
    // new canvas is made for the image on each call.
    Image* MakeSliced(Vector2 size) {
        PixelImage img;
        img.width = img.height = 64;
        img.rgba.resize(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Columns split at 16 and at 64 - 32 = 32, rows at 8 and at 64 - 24 = 40. Pixel
                // 20, 50 is therefore column 1, row 2, the grey cell at the bottom middle.
                int col = x < kBorder[0] ? 0 : x < 64 - kBorder[2] ? 1 : 2;
                int row = y < kBorder[3] ? 0 : y < 64 - kBorder[1] ? 1 : 2;  // image rows run down
                const Color c = cells[row][col];
                uint8_t* p = &img.rgba[(static_cast<size_t>(y) * 64 + x) * 4];
                p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = 255;
            }
        const auto file = std::filesystem::path(Paths::ResourcesRoot()) / "Sprites/UI/nine.png";
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(img.SavePNG(file.string()));
        // The stream is a temporary, so it is flushed and closed at the end of this statement, in
        // time for the sprite to be loaded.
        std::ofstream(file.parent_path() / "nine.sprite.json") << R"({"border": [16, 24, 32, 8]})";
        // A white tint leaves the cell colours as painted.
        Image* image = MakeImage(MakeCanvas(0), {0, 0}, size, Color::white());
        image->sprite = Sprite::Load("Sprites/UI/nine");
        image->type = Image::Type::Sliced;
        return image;
    }
};

TEST_F(UiSlicedDrawTest, CornersKeepTheirSizeAndShrinkTogetherInASmallRect) {
    struct Probe {
        Vector2 fromBottomLeft;  // canvas units from the rect's bottom-left corner
        // Rows count from the top although the probe's y counts from the bottom, so a point near
        // the bottom edge expects row 2.
        int row, col;
    };
    struct Case {
        Vector2 size;
        std::vector<Probe> probes;
    };
    // In the 300 x 200 case the right column begins at 300 - 32 = 268 and the top row at 200 - 8 =
    // 192, so 284, 196 is cell 0,2. At 24 x 16 the factor is 24 / 48 = 0.5: the borders become
    // left 8, right 16, bottom 12 and top 4, and 4, 14 falls in cell 0,0. At 24 x 100 only the
    // columns halve, and the top row begins at 92.
    const Case cases[] = {
        // Larger than the borders: corners and edges at their own size, the middle stretched.
        {{300, 200},
         {{{8, 12}, 2, 0}, {{150, 12}, 2, 1}, {{284, 12}, 2, 2}, {{8, 100}, 1, 0}, {{150, 100}, 1, 1},
          {{284, 100}, 1, 2}, {{8, 196}, 0, 0}, {{150, 196}, 0, 1}, {{284, 196}, 0, 2}}},
        // Half the borders' sums (48 x 32): every border halves, the corners meet and nothing else shows.
        {{24, 16}, {{{4, 6}, 2, 0}, {{16, 6}, 2, 2}, {{4, 14}, 0, 0}, {{16, 14}, 0, 2}}},
        // Only narrower than the borders: the columns shrink, the rows keep their size.
        {{24, 100}, {{{4, 12}, 2, 0}, {{16, 12}, 2, 2}, {{4, 50}, 1, 0}, {{16, 50}, 1, 2}, {{16, 96}, 0, 2}}},
    };
    // One image serves all the cases; the starting size does not matter, as each case sets its own
    // before drawing.
    Image* image = MakeSliced({1, 1});
    for (const Case& c : cases) {
        image->rectTransform()->sizeDelta = c.size;
        PixelImage frame = Frame();
        // Probes are given from the corner, so the 300 x 200 case starts at 533, 284 on screen.
        const Vector2 bottomLeft = centre - c.size * 0.5f;
        for (const Probe& p : c.probes) {
            Color got = frame.AtScreen(bottomLeft + p.fromBottomLeft);
            EXPECT_TRUE(Near(got, cells[p.row][p.col], 8.f / 255.f))
                << c.size.x << " x " << c.size.y << " at " << p.fromBottomLeft.x << ", " << p.fromBottomLeft.y
                << ": expected cell " << p.row << "," << p.col << ", got " << got.r << " " << got.g << " " << got.b;
        }
        // Nothing spills outside the rect.
        EXPECT_TRUE(Near(frame.AtScreen(bottomLeft + Vector2{-2, c.size.y / 2}), Color::black()));
        EXPECT_TRUE(Near(frame.AtScreen(bottomLeft + Vector2{c.size.x + 2, c.size.y / 2}), Color::black()));
        EXPECT_TRUE(Near(frame.AtScreen(bottomLeft + Vector2{c.size.x / 2, c.size.y + 2}), Color::black()));
    }
}

TEST_F(UiSlicedDrawTest, NoSeamsBetweenCellsAtAFractionalCanvasScale) {
    Screen::SetWindowSize(1000, 562);  // the canvas scales by about 0.73: cell edges fall between pixels
    // On screen the image is about 220 x 146 pixels. The scan below goes 105 and 70 pixels from
    // its middle, just short of the edges at about 110 and 73, so the blended outer border is not
    // taken for a gap.
    MakeSliced({300, 200});
    PixelImage frame = Frame();
    const float scale = 1000.f / 1366.f;
    const Vector2 mid{500, 281};
    int gaps = 0;
    for (int y = -70; y <= 70; ++y)
        for (int x = -105; x <= 105; ++x)
            if (Near(frame.AtScreen(mid + Vector2{static_cast<float>(x), static_cast<float>(y)}), Color::black(), 0.02f))
                ++gaps;
    // Every cell colour has a channel of at least 0.5, so a near-black pixel can only be
    // background seen through a seam.
    EXPECT_EQ(gaps, 0) << "background shows through inside the " << 300 * scale << " x " << 200 * scale << " image";
}

}  // namespace
