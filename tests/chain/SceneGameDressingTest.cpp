/*
 * Checks the lookups and small components that dress a level's scene. The first tests call static
 * functions with plain values: screen measures, sprite anchors and the ball tables. The later ones
 * run on the engine fixture, create the objects they need and step frames by hand, so that what a
 * component does over time shows in its transform. The background tests put a level into the
 * shared GameData::CurrentLevel before the component wakes, and that level has to be cleared again
 * before another test runs.
 */
#include <gtest/gtest.h>

#include "chain/GameData.h"
#include "chain/GameLoader.h"
#include "chain/LevelBackground.h"
#include "chain/SceneCornerer.h"
#include "chain/WCamera.h"
#include "chain/WTextureResources.h"
#include "chain/WTouchable.h"
#include "chain/WballTrailScaler.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Tansy::LevelInit::GameLoader;
using Pivot = SceneCornerer::SpritePivot;

TEST(SceneGameDressing, ScreenMeasureInLandscapeAndPortrait) {
    // 1920 x 1080 showing 7.68 units of height: the top-right corner is at (6.8267, 3.84).
    GameLoader::MeasureScreen({1920, 1080}, {-6.8267f, 3.84f, 0});
    // The corner goes in with x = -6.8267 and the width is expected positive, so the sign of the
    // corner has to be dropped.
    EXPECT_NEAR(GameLoader::ScreenWorldWidth, 6.8267f, 1e-4f);
    EXPECT_NEAR(GameLoader::ScreenWorldHeight, 3.84f, 1e-4f);
    // Portrait: both come from the other axis, scaled by height / width.
    GameLoader::MeasureScreen({1080, 1920}, {2.16f, 3.84f, 0});
    // This is the first screen turned on its side, and its results agree with the landscape ones:
    // 3.84 * 1920 / 1080 = 6.8267 and 2.16 * 1920 / 1080 = 3.84.
    EXPECT_NEAR(GameLoader::ScreenWorldWidth, 3.84f * 1920 / 1080, 1e-4f);
    EXPECT_NEAR(GameLoader::ScreenWorldHeight, 2.16f * 1920 / 1080, 1e-4f);
}

TEST(SceneGameDressing, DecorationAnchorsFollowTheSpritePivot) {
    struct Case {
        float x, y;
        Pivot anchor;
    };
    // Edges match exactly, with no tolerance: on the 80 x 50 sprite (80, 50) is TOPRIGHT but (80,
    // 49) is only RIGHT. A pivot outside the sprite falls back to CENTER, even for (-1, 0), whose
    // y lies on the bottom edge.
    for (auto c : {Case{0, 0, Pivot::BOTTOMLEFT}, Case{0, 50, Pivot::TOPLEFT}, Case{80, 50, Pivot::TOPRIGHT},
                   Case{80, 0, Pivot::BOTTOMRIGHT}, Case{40, 50, Pivot::TOP}, Case{10, 0, Pivot::BOTTOM},
                   Case{0, 20, Pivot::LEFT}, Case{80, 49, Pivot::RIGHT}, Case{40, 25, Pivot::CENTER},
                   Case{-1, 0, Pivot::CENTER}})
        EXPECT_EQ(SceneCornerer::PivotAnchor({c.x, c.y}, 80, 50), c.anchor) << c.x << "," << c.y;
    EXPECT_EQ(SceneCornerer::AddonRootName(3, 2), "3_2_pathAddons");
}

TEST(SceneGameDressing, BallLookTables) {
    struct Case {
        int kind;
        const char* name;
        int texture;
        engine::Color colour;
    };
    auto white = engine::Color::FromRGBA8(255, 255, 255, 143);
    auto red = engine::Color::FromRGBA8(255, 62, 62);
    auto orange = engine::Color::FromRGBA8(255, 153, 0);
    // Variants share the look of their base colour but have no name: 141 and 181 look like 1, and
    // 106 looks like 6. The unknown kind 777 gets an empty name, texture 0 and the translucent
    // white. Orange also uses texture 0, so the texture alone does not tell it from the fallback.
    for (auto c : {Case{1, "ball_red", 4, red}, Case{141, "", 4, red}, Case{181, "", 4, red},
                   Case{4, "ball_yellow", 1, engine::Color::FromRGBA8(255, 225, 32)},
                   Case{6, "ball_orange", 0, orange}, Case{106, "", 0, orange}, Case{105, "", 5, engine::Color::FromRGBA8(173, 45, 253)},
                   Case{13, "", 0, white}, Case{604, "skull_ball", 7, white}, Case{605, "pearl_ball", 6, white},
                   Case{1001, "ingredient_chocolate_ball", 0, white}, Case{2600, "ball_bomb_fragment", 0, white},
                   Case{777, "", 0, white}}) {
        EXPECT_EQ(WTextureResources::GetBallNameFromIndex(c.kind), c.name) << c.kind;
        EXPECT_EQ(WTextureResources::GetTextureIDByType(c.kind), c.texture) << c.kind;
        EXPECT_EQ(WTextureResources::GetColorByBallType(c.kind), c.colour) << c.kind;
    }
}

class SceneGameRegistry : public tansy::test::EngineFixture {};

TEST_F(SceneGameRegistry, SlotsByKind) {
    auto* r = WTextureResources::Instance();
    ASSERT_NE(r, nullptr);
    r->ballCollectionelement = "Prefabs/Game/BallElement";
    r->walnutCollectionElement = "Prefabs/Game/Walnut";
    r->strawberryBall = "Prefabs/Game/Strawberry";
    EXPECT_EQ(r->GetHudCollectionElement(1501), "Prefabs/Game/Walnut");
    EXPECT_EQ(r->GetHudCollectionElement(3), "Prefabs/Game/BallElement");
    EXPECT_EQ(r->GetIngredientBallBtBallType(1000), "Prefabs/Game/Strawberry");
    // A kind without an ingredient ball gives an empty path, whereas the HUD lookup above falls
    // back to the common ball element for kind 3.
    EXPECT_EQ(r->GetIngredientBallBtBallType(1), "");
    EXPECT_FALSE(r->GetPowerSpriteByType("fast").valid());
    EXPECT_EQ(WTextureResources::Instance(), r);
}

}  // namespace

namespace {

class SceneGameEffects : public tansy::test::EngineFixture {};

TEST_F(SceneGameEffects, TheCameraPansSidewaysByItsSpeedForTheFrame) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<WCamera>();
    Step();  // the first frame only starts the clock
    Step(0.1);
    camera->ChangeCameraView(true);
    // A move of 2.5 in a frame of 0.1 s is 25 units a second. Moves add up within a frame, so the
    // two opposite calls below go from -2.5 through 0 to 2.5.
    EXPECT_NEAR(camera->transform()->position().x, -2.5f, 1e-5f);
    camera->ChangeCameraView(false);
    camera->ChangeCameraView(false);
    EXPECT_NEAR(camera->transform()->position().x, 2.5f, 1e-5f);
}

// A touch target draws nothing of its own yet takes the pointer over its rectangle.
TEST_F(SceneGameEffects, ATouchableDrawsNothingButIsHit) {
    auto* touchable = engine::GameObject::Create("Tap")->AddComponent<WTouchable>();
    touchable->text = "not shown";
    touchable->rectTransform()->sizeDelta = {100, 40};
    engine::UiMesh mesh;
    touchable->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(touchable->raycastTarget);
    EXPECT_TRUE(touchable->RaycastLocal({10, 5}));
}

TEST_F(SceneGameEffects, TrailGrowsOverItsFramesAndStaysGrown) {
    auto* go = engine::GameObject::Create("Trail");
    auto* trail = go->AddComponent<WballTrailScaler>();
    std::vector<float> scales;
    for (int i = 0; i < 8; ++i) {
        Step();
        scales.push_back(go->transform()->localScale.x);
    }
    // The first frame shows scale 0, the second 0.2 and the sixth 1, and later frames must not
    // pass 1.
    EXPECT_NEAR(scales[0], 0.f, 1e-6f);
    EXPECT_NEAR(scales[1], 0.2f, 1e-6f);
    EXPECT_NEAR(scales[5], 1.f, 1e-6f);
    EXPECT_NEAR(scales[7], 1.f, 1e-6f);
    go->SetActive(false);
    // 0.5 is a marker: a growth that started again on activation, or a finished one that still
    // wrote its end value, would overwrite it within the three frames.
    go->transform()->localScale.x = 0.5f;
    go->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(go->transform()->localScale.x, 0.5f);
    EXPECT_GT(trail->elapsedtime, trail->time);
}

}  // namespace

namespace {

class LevelBackgroundTest : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        // The objects go first, while the level they were woken for is still set; the level is a
        // static and would otherwise reach later tests.
        engine::World::Clear();
        Tansy::Data::GameData::CurrentLevel.reset();
        EngineFixture::TearDown();
    }
    // The scene's background object with its default picture, woken for a level of the given index.
    std::string BackgroundFor(int backgroundIndex) {
        auto level = std::make_shared<WLevel>();
        level->backgroundIndex = backgroundIndex;
        Tansy::Data::GameData::CurrentLevel = level;
        // The renderer gets its default picture inside the construction bracket, before Activate,
        // so the background component finds both the picture and the level in place when it wakes.
        engine::World::BeginConstruction();
        auto* go = engine::GameObject::Create("Background");
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprite::Load("Sprites/Backgrounds/background_0");
        go->AddComponent<LevelBackground>();
        engine::World::EndConstruction();
        engine::World::Activate(go);
        return renderer->sprite.name();
    }
};

TEST_F(LevelBackgroundTest, TheLevelsIndexPicksItsPictureAndAnUnknownOneKeepsTheScenes) {
    EXPECT_EQ(BackgroundFor(3), "background_3");
    // Removes the first Background object, so that the second call does not build another one
    // beside it.
    engine::World::Clear();
    tansy::test::LogCapture log;
    EXPECT_EQ(BackgroundFor(9), "background_0");
    EXPECT_TRUE(log.Contains("no background 9"));
}

}  // namespace
