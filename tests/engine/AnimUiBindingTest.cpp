// Clips on the engine's own UI and render components, bound through their registered Fields: group
// alpha, image colour, fill and sprite frames, rectangle positions, sprite renderer tint and flips.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/AnimationBinding.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Samples one clip that drives a CanvasGroup, an Image, a RectTransform and a SpriteRenderer, and
// checks each member at 0.25 and 0.75. BoundClip resolves the tracks against the popup, whose
// children Root and Icon are named by the track paths. The test uses no fixture, so it removes its
// own log sink and clears the world itself.
TEST(AnimUiBinding, ClipDrivesUiAndRenderFields) {
    GameObject* popup = GameObject::Create("Popup");
    GameObject* rootChild = GameObject::Create("Root", popup->transform());
    auto* group = rootChild->AddComponent<CanvasGroup>();
    auto* image = rootChild->AddComponent<Image>();
    auto* rect = RectTransform::Of(rootChild);
    GameObject* icon = GameObject::Create("Icon", popup->transform());
    auto* sprite = icon->AddComponent<SpriteRenderer>();

    auto clip = AnimationClip::FromJson(*ParseJson(R"({"length": 1, "tracks": [
        {"path": "Root", "type": "CanvasGroup", "field": "alpha", "keys": [[0, 0], [1, 1]]},
        {"path": "Root", "type": "Image", "field": "color.a", "keys": [[0, 1], [1, 0]]},
        {"path": "Root", "type": "Image", "field": "fillAmount", "keys": [[0, 0], [1, 1]]},
        {"path": "Root", "type": "RectTransform", "field": "anchoredPosition.y", "keys": [[0, -100], [1, 0]]},
        {"path": "Icon", "type": "SpriteRenderer", "field": "color.r", "keys": [[0, 0.5], [1, 0.5]]},
        {"path": "Icon", "type": "SpriteRenderer", "field": "flipX", "interpolation": "Constant", "keys": [[0, 0], [0.5, 1]]}],
      "spriteTracks": [{"path": "Icon", "type": "SpriteRenderer", "field": "sprite",
                        "keys": [[0, "Sprites/Marks/mark_mine"], [0.5, "Sprites/Marks/mark_thunderbolt"]]}]})"),
                                        "ui-test");
    ASSERT_TRUE(clip);
    int errors = 0;
    // Stays installed through binding and both samples, so an error logged at either stage fails
    // the test.
    int sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    BoundClip bound(clip, popup);
    // A quarter of the way along, the falling image alpha is 1 - 0.25 = 0.75 and the position is
    // -100 + 25 = -75. The Constant flipX track still holds its first key.
    bound.Sample(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.75f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -75.f);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.5f);
    EXPECT_FALSE(sprite->flipX);
    EXPECT_EQ(sprite->sprite.path(), "Sprites/Marks/mark_mine");
    // Past the keys at 0.5, so both the flip and the sprite have switched to their second value.
    bound.Sample(0.75f);
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->sprite.path(), "Sprites/Marks/mark_thunderbolt");
    rect->Sync();  // the layout pass keeps the animated anchored position
    // -100 + 75 = -25, the value sampled at 0.75.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -25.f);
    // The sink refers to the local errors, so it must not outlive this test.
    Log::RemoveSink(sink);
    EXPECT_EQ(errors, 0);
    World::Clear();
}

}  // namespace
