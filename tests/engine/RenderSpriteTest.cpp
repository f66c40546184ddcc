/*
 * Checks what sprites look like once drawn: placement, sorting, visibility, camera masks, sheets,
 * materials, and loading from templates and sidecar files. A typical test writes small PNGs into
 * its own resources root, loads them by path through MakeSprite, and reads pixels around (683,
 * 384), where the world origin lands in the design frame. Files have to be written before they are
 * loaded, and every drawing test needs a camera first.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;
using tansy::test::RenderFixture;

namespace {

class RenderSpriteTest : public RenderFixture {
protected:
    // The path names both the game object and the sprite to load, and may pick a sheet frame with
    // "#". The image must already be in the resources root.
    SpriteRenderer* MakeSprite(const std::string& path, Vector3 pos, const std::string& layer = "Default", int order = 0) {
        auto* go = GameObject::Create(path);
        go->transform()->localPosition = pos;
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Load(path);
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    }
};

// The sprite reaches 10 pixels to each side of its centre, so an offset of 9 is still red and one
// of 12 is background.
TEST_F(RenderSpriteTest, RedSpriteAtTheCentreColoursTheCentrePixel) {
    MakeCamera();
    WriteSprite("Sprites/red", 20, 20, Color::red());
    MakeSprite("Sprites/red", {0, 0, 0});
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.AtScreen({683, 384}), Color::red()));
    EXPECT_TRUE(Near(img.AtScreen({683 + 9, 384 + 9}), Color::red()));   // 20 px wide at 100 px per unit
    EXPECT_TRUE(Near(img.AtScreen({683 + 12, 384}), Color::black()));
}

TEST_F(RenderSpriteTest, TransformColourFlipAndPivotPlaceTheSprite) {
    MakeCamera();
    WriteSprite("Sprites/white", 100, 50, Color::white());
    auto* sr = MakeSprite("Sprites/white", {2, 1, 0});
    sr->color = Color::green();
    // Position (2, 1) is 200 pixels right and 100 up from the centre. The scaled sprite reaches
    // 100 by 50 pixels around that point, so the offset (90, 40) is inside and 110 to the right is
    // outside.
    sr->transform()->localScale = {2, 2, 1};  // 200 x 100 px
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.AtScreen({683 + 200 + 90, 384 + 100 + 40}), Color::green()));
    EXPECT_TRUE(Near(img.AtScreen({683 + 200 + 110, 384 + 100}), Color::black()));

    // A rotated parent carries its child: 90 degrees turns the wide sprite upright.
    auto* parent = GameObject::Create("parent");
    parent->transform()->localRotation = 90;
    // Passing false keeps the child's local values instead of its world placement, so the scale of
    // 2 survives and the parent's rotation applies. The upright sprite then reaches 100 pixels up
    // but only 50 sideways.
    sr->transform()->SetParent(parent->transform(), false);
    sr->transform()->localPosition = {0, 0, 0};
    img = Frame();
    EXPECT_TRUE(Near(img.AtScreen({683, 384 + 90}), Color::green()));
    EXPECT_TRUE(Near(img.AtScreen({683 + 90, 384}), Color::black()));
}

// Sprite A is red and B is blue, both at the same point, so the centre pixel tells which one was
// drawn last.
struct SortCase {
    const char* what;
    std::string layerA;
    int orderA;
    float zA;
    std::string layerB;
    int orderB;
    float zB;
    bool aOnTop;
};

TEST_F(RenderSpriteTest, SortingByLayerThenOrderThenDepth) {
    MakeCamera();
    WriteSprite("Sprites/red", 20, 20, Color::red());
    WriteSprite("Sprites/blue", 20, 20, Color::blue());
    // The fixture orders the layers Default, Balls, Front. The rows set the weaker keys against
    // the expected winner: in the first, A has the lower order and the greater depth, yet wins by
    // its layer alone.
    const SortCase cases[] = {
        {"higher layer wins over order", "Front", -5, 5, "Default", 100, 0, true},
        {"lower layer loses", "Default", 100, -5, "Balls", 0, 5, false},
        {"order within a layer", "Balls", 2, 5, "Balls", 1, 0, true},
        {"nearer (smaller z) on top at equal order", "Balls", 0, -1, "Balls", 0, 1, true},
        {"farther below", "Balls", 0, 2, "Balls", 0, 1, false},
    };
    for (const auto& c : cases) {
        auto* a = MakeSprite("Sprites/red", {0, 0, c.zA}, c.layerA, c.orderA);
        auto* b = MakeSprite("Sprites/blue", {0, 0, c.zB}, c.layerB, c.orderB);
        PixelImage img = Frame();
        EXPECT_TRUE(Near(img.AtScreen({683, 384}), c.aOnTop ? Color::red() : Color::blue())) << c.what;
        // Both sprites must be gone before the next row draws at the same spot, so they are
        // destroyed at once rather than at the end of a frame.
        DestroyImmediate(a->gameObject());
        DestroyImmediate(b->gameObject());
    }
}

TEST_F(RenderSpriteTest, DisabledAndDestroyedRenderersDrawNothing) {
    MakeCamera();
    WriteSprite("Sprites/red", 20, 20, Color::red());
    auto* sr = MakeSprite("Sprites/red", {0, 0, 0});
    sr->SetEnabled(false);
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::black()));
    sr->SetEnabled(true);
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::red()));
    sr->gameObject()->SetActive(false);
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::black()));
    // The object is made active again first, so that the last black pixel is due to its
    // destruction and not to its being inactive.
    sr->gameObject()->SetActive(true);
    Destroy(sr->gameObject());
    // Destroy takes effect later, so a step has to pass before the frame is checked.
    Step();
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::black()));
}

TEST_F(RenderSpriteTest, CullingMaskSkipsLayersAndCamerasDrawInDepthOrder) {
    Camera* world = MakeCamera(Color::blue());
    WriteSprite("Sprites/red", 20, 20, Color::red());
    auto* sr = MakeSprite("Sprites/red", {0, 0, 0});
    sr->gameObject()->layer = 5;
    // Each layer is one bit of the mask. Clearing bit 5 hides the sprite from this camera, which
    // then shows only its background.
    world->cullingMask = ~(1 << 5);
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::blue()));

    auto* uiGo = GameObject::Create("UI Camera");
    auto* ui = uiGo->AddComponent<Camera>();
    ui->depth = 1;
    // The second camera draws over the first one's picture, so it must not clear it. It has no
    // MainCamera tag, and Camera::main() stays the world camera.
    ui->clearFlags = CameraClearFlags::Nothing;
    ui->cullingMask = 1 << 5;
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::red()));
    EXPECT_EQ(Camera::main(), world);
}

TEST_F(RenderSpriteTest, SheetFramesByGridAndByName) {
    MakeCamera();
    // A 4 x 1 strip: red, green, blue, white columns of 10 px.
    PixelImage strip;
    strip.width = 40;
    strip.height = 10;
    strip.rgba.resize(40 * 10 * 4);
    const Color cols[4] = {Color::red(), Color::green(), Color::blue(), Color::white()};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) {
            // Integer division picks the column: x = 25 gives 25 / 10 = 2, which is blue.
            Color c = cols[x / 10];
            uint8_t* p = &strip.rgba[(y * 40 + x) * 4];
            p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = 255;
        }
    std::filesystem::create_directories(std::filesystem::path(Paths::ResourcesRoot()) / "Sheets");
    ASSERT_TRUE(strip.SavePNG(Paths::ResourcesRoot() + "/Sheets/strip.png"));
    // The grid yields four frames, strip_0 to strip_3, and the named rectangle adds a fifth. It
    // covers the same white column as strip_3 but has its pivot in the corner.
    WriteResource("Sheets/strip.sprite.json",
                  R"({"grid": {"columns": 4, "rows": 1}, "sprites": [{"name": "end", "rect": [30, 0, 10, 10], "pivot": [0, 0]}]})");

    auto frames = Sprite::LoadSheet("Sheets/strip");
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[2].name(), "strip_2");
    // A number after "#" selects by index and a name by name; both lead to the same frame here.
    EXPECT_EQ(Sprite::Load("Sheets/strip#2"), frames[2]);
    Sprite end = Sprite::Load("Sheets/strip#end");
    ASSERT_TRUE(end);
    EXPECT_EQ(end.rect(), (Rect{30, 0, 10, 10}));
    EXPECT_EQ(end.pivotPixels(), (Vector2{0, 0}));

    auto* sr = MakeSprite("Sheets/strip#strip_1", {0, 0, 0});
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.AtScreen({683, 384}), Color::green()));
    // With the pivot in its corner, the 10-pixel frame extends up and to the right from (683,
    // 384). So (685, 386) is covered and (680, 380) is not.
    sr->sprite = end;  // pivot at its bottom-left corner
    img = Frame();
    EXPECT_TRUE(Near(img.AtScreen({685, 386}), Color::white()));
    EXPECT_TRUE(Near(img.AtScreen({680, 380}), Color::black()));

    // The capture has to exist before the failing loads to see their messages. An unknown frame or
    // file gives an empty sprite.
    tansy::test::LogCapture logs;
    EXPECT_FALSE(Sprite::Load("Sheets/strip#nope"));
    EXPECT_FALSE(Sprite::Load("Sheets/missing"));
    EXPECT_TRUE(logs.Contains("nope"));
}

TEST_F(RenderSpriteTest, MaterialEffectsChangeTheDrawnColour) {
    MakeCamera(Color(0.2f, 0.2f, 0.2f));
    WriteSprite("Sprites/grey", 20, 20, Color(0.5f, 0.5f, 0.5f));
    auto* sr = MakeSprite("Sprites/grey", {0, 0, 0});
    const Vector2 centre{683, 384};

    // Additive adds the sprite to the background: 0.5 + 0.2 = 0.7.
    sr->SetSharedMaterial(Material::Create("Additive"));
    EXPECT_TRUE(Near(Frame().AtScreen(centre), Color(0.7f, 0.7f, 0.7f)));

    sr->SetSharedMaterial(Material::Create("Dissolve"));
    // A cutout of 1 removes the sprite entirely and leaves the background. At 0.5 the two mix
    // evenly: 0.5 * 0.5 + 0.5 * 0.2 = 0.35.
    sr->material().SetFloat("_cutout", 1.f);
    EXPECT_TRUE(Near(Frame().AtScreen(centre), Color(0.2f, 0.2f, 0.2f)));
    sr->material().SetFloat("_cutout", 0.5f);
    EXPECT_TRUE(Near(Frame().AtScreen(centre), Color(0.35f, 0.35f, 0.35f), 4.f / 255));

    sr->SetSharedMaterial(Material::Create("Sprites/Default"));
    // The material colour multiplies the texture, so red times mid grey keeps half of the red and
    // nothing else.
    sr->material().SetColor("_Color", Color::red());
    EXPECT_TRUE(Near(Frame().AtScreen(centre), Color(0.5f, 0, 0)));
}

TEST_F(RenderSpriteTest, BallMaterialPicksLookFrameAndBrightens) {
    MakeCamera();
    WriteSprite("Sprites/ballsize", 20, 20, Color::white());
    WriteSprite("Looks/red", 40, 20, Color::red());
    // Look 3 is a two-frame roll strip: green then blue.
    PixelImage strip;
    strip.width = 40;
    strip.height = 20;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t px[4] = {0, static_cast<uint8_t>(x < 20 ? 255 : 0), static_cast<uint8_t>(x < 20 ? 0 : 255), 255};
            strip.rgba.insert(strip.rgba.end(), px, px + 4);
        }
    Texture rollStrip = Texture::FromPixels(40, 20, strip.rgba.data());
    // The ball material asks this callback for the texture of a ball id. It refers to the local
    // rollStrip, so it must be taken out again before the test returns.
    Material::SetBallLooks([&](int id) { return id == 3 ? rollStrip : Texture::Load("Looks/red"); });

    auto* sr = MakeSprite("Sprites/ballsize", {0, 0, 0});
    auto shared = Material::Create("Ball");
    sr->SetSharedMaterial(shared);
    sr->material().SetInt("_BallID", 3);
    // Two frames split the strip in half. With no offset the first, green, is shown; an offset of
    // 0.75 falls in the second, since 0.75 * 2 = 1.5.
    sr->material().SetInt("_Frames", 2);
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::green()));
    sr->material().SetMainTextureOffset({-0.25f, 0});  // wraps to 0.75: the second frame
    EXPECT_TRUE(Near(Frame().AtScreen({683, 384}), Color::blue()));
    // Full brightening lifts every channel to its maximum, so even the blue frame turns white.
    sr->material().SetFloat("_Add", 1.f);
    Color lit = Frame().AtScreen({683, 384});
    EXPECT_TRUE(Near(lit, Color::white())) << lit.r << " " << lit.g << " " << lit.b;
    // The renderer's own copy: the shared material was left alone.
    EXPECT_FALSE(shared->HasProperty("_BallID"));
    Material::SetBallLooks(nullptr);
}

TEST_F(RenderSpriteTest, SpriteRendererReadsFromATemplate) {
    MakeCamera();
    WriteSprite("Sprites/red", 20, 20, Color::red());
    // The sprite is given by path, the colour as a hex string and the material as a shader name
    // with its properties by type. The checks below confirm that each form arrives in the
    // component.
    WriteResource("Prefabs/Thing.json", R"({"name": "Thing", "position": [1, 0, 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/red", "color": "#00ff00", "sortingOrder": 3,
         "material": {"shader": "Ball", "ints": {"_BallID": 2}, "floats": {"_Add": 0.25}}}}]})");
    std::string error;
    GameObject* go = Templates::Instantiate("Prefabs/Thing", nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* sr = go->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sr);
    EXPECT_EQ(sr->sortingOrder, 3);
    EXPECT_EQ(sr->color, Color::green());
    ASSERT_TRUE(sr->sharedMaterial());
    EXPECT_EQ(sr->sharedMaterial()->effect(), MaterialEffect::Ball);
    EXPECT_EQ(sr->sharedMaterial()->GetInt("_BallID"), 2);
    // Writing the component back gives the sprite's path, not its pixels, so it can be loaded
    // again.
    Json j = ToJson(*sr);
    EXPECT_EQ(j["sprite"], "Sprites/red");
}

}  // namespace

namespace {

TEST_F(RenderSpriteTest, SamePathUnderAnotherResourcesRootIsAnotherImage) {
    WriteSprite("Sprites/thing", 4, 4, Color::red());
    Sprite first = Sprite::Load("Sprites/thing");
    ASSERT_TRUE(first);
    EXPECT_TRUE(Near(first.texture().GetPixel(1, 1), Color::red()));
    auto other = TempDir() / "other";
    // WriteSprite writes below the current root, so the switch has to come before the second
    // write. The first sprite is already loaded by then; a cache keyed by the path alone would
    // return red again.
    Paths::SetResourcesRoot(other.string());
    WriteSprite("Sprites/thing", 4, 4, Color::blue());
    Sprite second = Sprite::Load("Sprites/thing");
    ASSERT_TRUE(second);
    EXPECT_TRUE(Near(second.texture().GetPixel(1, 1), Color::blue()));
}

// A sprite sidecar with members of the wrong type draws with the defaults for them instead of aborting.
TEST_F(RenderSpriteTest, SidecarMembersOfTheWrongTypeFallBackToTheirDefaults) {
    MakeCamera();
    WriteSprite("Sheets/odd", 40, 10, Color::red());
    // Four members have the wrong type: the pixels per unit, the column count, one number of the
    // first rectangle and the second name. The rest is valid, so the file must still load.
    WriteResource("Sheets/odd.sprite.json", R"({"pixelsPerUnit": "many", "grid": {"columns": "four", "rows": 1},
        "sprites": [{"name": "bad", "rect": [0, 0, "10", 10]}, {"name": ["n"], "rect": [10, 0, 10, 10]}]})");
    tansy::test::LogCapture log;
    Sprite whole = Sprite::Load("Sheets/odd");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.pixelsPerUnit(), 100.f);
    EXPECT_TRUE(log.Contains("pixelsPerUnit"));
    EXPECT_TRUE(log.Contains("columns"));
    EXPECT_TRUE(log.Contains("rect of four numbers"));
    // A frame without a usable rectangle is left out, even though its name is fine.
    EXPECT_FALSE(Sprite::Load("Sheets/odd#bad"));
    EXPECT_TRUE(Sprite::Load("Sheets/odd#odd_1"));  // the frame with a bad name gets its numbered one
}

}  // namespace
