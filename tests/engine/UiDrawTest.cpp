// Canvases drawn by the render system: fill amount, sorting order, group alpha, clipping, sprites.

#include "tests/engine/RenderFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiDrawTest : public tansy::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera();
    }
    Canvas* MakeCanvas(int order) {
        auto* go = GameObject::Create("Canvas" + std::to_string(order));
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        go->AddComponent<CanvasScaler>();
        return c;
    }
    Image* MakeImage(Component* parent, Vector2 pos, Vector2 size, Color color) {
        auto* go = GameObject::Create("Image", parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        auto* img = go->AddComponent<Image>();
        img->color = color;
        return img;
    }
    const Vector2 centre{683, 384};
};

TEST_F(UiDrawTest, HalfFilledImageCoversHalfItsRect) {
    Canvas* canvas = MakeCanvas(0);
    Image* img = MakeImage(canvas, {0, 0}, {200, 100}, Color::red());
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillAmount = 0.5f;
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{-60, 0}), Color::red()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{-5, 40}), Color::red()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{5, 0}), Color::black()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{60, 0}), Color::black()));
    // Counting pixels: half of 200 x 100.
    int red = 0;
    for (int y = 300; y < 470; ++y)
        for (int x = 550; x < 820; ++x) red += Near(frame.At(x, y), Color::red()) ? 1 : 0;
    EXPECT_NEAR(red, 100 * 100, 250);

    img->fillMethod = Image::FillMethod::Radial360;  // clockwise from the bottom: the left half
    frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{-60, 20}), Color::red()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{60, 20}), Color::black()));
}

TEST_F(UiDrawTest, CanvasesDrawBySortingOrderAndGraphicsByHierarchy) {
    Canvas* low = MakeCanvas(5);
    Canvas* high = MakeCanvas(-5);
    MakeImage(low, {0, 0}, {100, 100}, Color::green());
    MakeImage(high, {0, 0}, {100, 100}, Color::blue());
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
    MakeImage(rt, {0, 0}, {300, 50}, Color::white());
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{40, 0}), Color::white()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{80, 0}), Color::black())) << "clipped by the mask";
    group->alpha = 0.5f;
    frame = Frame();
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
    img->SetNativeSize();
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{3, 3}), Color::yellow()));
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{8, 0}), Color::black()));
    // Twice the reference resolution: the canvas scales by two.
    Screen::SetWindowSize(2732, 1536);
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
    for (int y = 354; y < 414; ++y)
        for (int x = 533; x < 833; ++x) {
            Color c = frame.At(x, 767 - y);
            red += c.r > 0.8f && c.g < 0.3f ? 1 : 0;
            white += c.r > 0.8f && c.g > 0.8f ? 1 : 0;
        }
    for (int x = 0; x < 400; ++x) outside += frame.At(x, 100).r > 0.1f ? 1 : 0;
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
    EXPECT_EQ(outside, 0);
}

// Every toolkit component can be written in a template with its fields.
TEST_F(UiDrawTest, EveryComponentReadsFromATemplate) {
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
    canvas->worldCamera = Camera::main();
    Image* img = MakeImage(canvas, {100, 50}, {40, 40}, Color::green());
    PixelImage frame = Frame();
    Vector3 world = img->transform()->position();
    EXPECT_NEAR(world.x, 1.0f, 1e-3f);
    EXPECT_NEAR(world.y, 0.5f, 1e-3f);
    EXPECT_TRUE(Near(frame.AtScreen(centre + Vector2{100, 50}), Color::green()));
    EXPECT_TRUE(img->Raycast(centre + Vector2{110, 60}));
    EXPECT_FALSE(img->Raycast(centre + Vector2{130, 50}));
    Vector3 w = canvas->ScreenToWorldPoint(centre + Vector2{100, 50});
    EXPECT_NEAR(w.x, 1.0f, 1e-3f);
    EXPECT_NEAR(Camera::main()->WorldToScreenPoint(world).x, centre.x + 100, 0.01f);
}

}  // namespace
