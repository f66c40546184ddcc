/*
 * Draws a marble as three sprites, shadow, sphere and mark, from a looks table that is loaded on
 * first use. BuildBallVisuals() creates the parts and links each to its ball; from then on
 * DrawWorld() pulls the ball's texture id, roll, shadow opacity and kind at draw time. Each sphere
 * or mark remembers the look or kind it last showed, so pictures are looked up again only after a
 * change. Plain discs stand in for missing art.
 */
#include "chain/WBallSprite.h"

#include <algorithm>
#include <map>
#include <string>

#include "chain/WBall.h"
#include "engine/core/JsonMember.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"

namespace {

// The marble looks table of the art kit, read once.
struct BallLooks {
    bool loaded = false;
    float pixelsPerUnit = 200;
    int spinFrames = 1;
    float degreesPerCycle = 180;
    engine::Texture overlay;
    engine::Sprite shadow;
    std::map<int, engine::Sprite> sphere;     // by look id
    std::map<int, engine::Texture> spin;      // by look id
    std::map<int, engine::Sprite> markByKind;  // by ball kind
};

// A texture that fails to load gives an empty sprite, which callers detect with valid() before
// choosing a fallback.
engine::Sprite SpriteFrom(const std::string& path, float ppu) {
    engine::Texture t = engine::Texture::Load(path);
    return t ? engine::Sprite::Create(t, {}, {0.5f, 0.5f}, ppu) : engine::Sprite();
}

// The static initialiser runs once, so a failed load is kept too: the defaults and empty maps then
// serve every later call, and the file is not tried again.
const BallLooks& Looks() {
    static BallLooks looks = [] {
        BallLooks l;
        auto json = engine::Resources::LoadJson("Sprites/Balls/BallLooks");
        if (!json || !json->is_object()) {
            engine::Log::ErrorOnce("BallLooks", "WBallSprite: Sprites/Balls/BallLooks missing or broken; balls are "
                                                "drawn as plain discs");
            return l;
        }
        l.loaded = true;
        const char* where = "Sprites/Balls/BallLooks";
        l.pixelsPerUnit = engine::JsonMember(*json, "pixelsPerUnit", 200.0f, where);
        // At least one frame, so that the cycle length below is not zeroed by a frame count of 0.
        l.spinFrames = std::max(1, engine::JsonMember(*json, "spinFrames", 1, where));
        // Degrees of roll covered by the whole strip: 16 frames at 11.25 give 180. DrawWorld()
        // divides the roll by this, so a roll of 45 shifts the texture by -0.25, a quarter of the
        // strip or 4 frames.
        l.degreesPerCycle = engine::JsonMember(*json, "spinDegreesPerFrame", 11.25f, where) * static_cast<float>(l.spinFrames);
        l.overlay = engine::Texture::Load(engine::JsonMember<std::string>(*json, "overlay", "", where));
        l.shadow = SpriteFrom(engine::JsonMember<std::string>(*json, "shadow", "", where), l.pixelsPerUnit);
        if (auto it = json->find("looks"); it != json->end() && it->is_object())
            for (auto& [key, look] : it->items()) {
                if (!look.is_object()) continue;
                // JSON keys are strings while the maps use numbers; atoi turns a key that does not
                // start with a number into 0.
                const int id = std::atoi(key.c_str());
                l.sphere[id] = SpriteFrom(engine::JsonMember<std::string>(look, "sprite", "", where), l.pixelsPerUnit);
                l.spin[id] = engine::Texture::Load(engine::JsonMember<std::string>(look, "spin", "", where));
            }
        // Only kinds with a mark get an entry. A kind absent from the map shows no mark at all.
        if (auto it = json->find("kinds"); it != json->end() && it->is_object())
            for (auto& [key, kind] : it->items())
                if (kind.is_object() && kind.contains("mark"))
                    l.markByKind[engine::JsonMember(kind, "value", 0, where)] =
                        SpriteFrom(engine::JsonMember<std::string>(kind, "mark", "", where), l.pixelsPerUnit);
        return l;
    }();
    return looks;
}

// A plain disc for a level without the art kit, so the chains still show.
engine::Sprite Disc() {
    // Built once and shared by all fallback sprites. At 100 pixels per unit the 64 pixel disc is
    // 0.64 units wide, which matches a ball's 640 path steps of 0.001.
    static engine::Sprite disc = [] {
        constexpr int n = 64;
        std::vector<uint8_t> px(n * n * 4, 0);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Samples pixel centres, mapped to -0.5..0.5 around the middle. Pixel (0, 0) gives
                // about -0.492 on both axes, a squared distance near 0.48, so it stays
                // transparent; the disc ends at radius 0.5, squared 0.25.
                const float dx = (static_cast<float>(x) + 0.5f) / n - 0.5f, dy = (static_cast<float>(y) + 0.5f) / n - 0.5f;
                if (dx * dx + dy * dy <= 0.25f) std::fill_n(&px[static_cast<size_t>((y * n + x) * 4)], 4, uint8_t{255});
            }
        return engine::Sprite::Create(engine::Texture::FromPixels(n, n, px.data()), {}, {0.5f, 0.5f}, 100.0f);
    }();
    return disc;
}

// Ids outside 0..7 share the last entry, dark grey, so an unknown look still draws.
engine::Color DiscColour(int look) {
    static const engine::Color colours[] = {{1, 0.55f, 0.1f}, {1, 0.9f, 0.2f}, {0.2f, 0.45f, 1}, {0.2f, 0.8f, 0.3f},
                                            {0.9f, 0.15f, 0.15f}, {0.65f, 0.3f, 0.9f}, {0.95f, 0.95f, 0.9f},
                                            {0.3f, 0.3f, 0.3f}};
    return colours[(look >= 0 && look < 8) ? look : 7];
}

}  // namespace

// Gives an empty texture both for an unknown id and for a look whose sprite failed to load.
engine::Texture WBallSprite::LookTexture(int lookId) {
    const BallLooks& looks = Looks();
    auto it = looks.sphere.find(lookId);
    return it != looks.sphere.end() && it->second.valid() ? it->second.texture() : engine::Texture();
}

engine::Sprite WBallSprite::MarbleSprite(int lookId) {
    const BallLooks& looks = Looks();
    auto it = looks.sphere.find(lookId);
    return it != looks.sphere.end() ? it->second : engine::Sprite();
}

// A pooled or vanished ball draws nothing, whatever the part.
bool WBallSprite::IsVisible() const {
    WBall* b = ball.Get();
    if (!b || b->InPool) return false;
    // A mark with no picture still draws once its ball's kind has changed, to pick up the new kind's mark.
    return part != Part::Mark || sprite.valid() || shownKind_ != ToInt(b->type);
}

void WBallSprite::DrawWorld(const engine::Camera& camera) {
    WBall* b = ball.Get();
    if (!b) return;
    const BallLooks& looks = Looks();
    switch (part) {
        case Part::Sphere: {
            // The material is set up only when the look changes; the roll offset further down is
            // written on each draw.
            if (shownLook_ != b->ballTextureId) {
                shownLook_ = b->ballTextureId;
                auto s = looks.sphere.find(shownLook_);
                auto t = looks.spin.find(shownLook_);
                engine::Material& m = material();
                // Needs both the sprite, which gives the shape, and the spin strip, which gives
                // the frames. With either missing the sphere falls back to a tinted disc.
                if (s != looks.sphere.end() && s->second.valid() && t != looks.spin.end() && t->second) {
                    sprite = s->second;
                    m.SetShader("Ball");
                    m.SetInt("_BallID", shownLook_);
                    m.SetTexture("_MainTex", t->second);
                    m.SetInt("_Frames", looks.spinFrames);
                    if (looks.overlay) m.SetTexture("_Overlay", looks.overlay);
                    color = engine::Color::white();
                } else {
                    sprite = Disc();
                    color = DiscColour(shownLook_);
                }
            }
            // The strip's frames cover one roll cycle; the offset picks the frame for the ball's roll.
            material().SetMainTextureOffset({-b->rollAngle / looks.degreesPerCycle, 0});
            break;
        }
        case Part::Shadow:
            // A shadow has no turn of its own: it follows the ball's heading through its parent.
            transform()->localRotation = 0;
            // Black at no more than 60 percent opacity: a shadowAlpha of 0.5 gives 0.3, and
            // anything above 1 gives 0.6.
            color = engine::Color(0, 0, 0, std::clamp(b->shadowAlpha, 0.0f, 1.0f) * 0.6f);
            break;
        case Part::Mark:
            if (shownKind_ != ToInt(b->type)) {
                // Recorded even when the new kind has no mark. IsVisible() then sees an empty
                // sprite with a matching kind and skips this part until the kind changes again.
                shownKind_ = ToInt(b->type);
                auto it = looks.markByKind.find(shownKind_);
                sprite = it != looks.markByKind.end() ? it->second : engine::Sprite();
            }
            break;
    }
    if (sprite.valid()) SpriteRenderer::DrawWorld(camera);
}

// Shadow and mark hang directly on the ball's root, while the sphere sits under RotationRoot, so
// turning that node turns the sphere alone. Sorting orders 9, 10 and 11 stack shadow, sphere and
// mark from back to front.
void WBallSprite::BuildBallVisuals(WBall& ball) {
    const BallLooks& looks = Looks();
    engine::Transform* root = ball.transform();

    auto* shadowObject = engine::GameObject::Create("Shadow", root);
    shadowObject->transform()->localPosition = {0.04f, -0.05f, 0.01f};
    auto* shadow = shadowObject->AddComponent<WBallSprite>();
    shadow->part = Part::Shadow;
    shadow->ball = &ball;
    // The shadow's picture is fixed here, since DrawWorld() changes only its colour and rotation.
    // The white fallback disc is tinted black there.
    shadow->sprite = looks.shadow.valid() ? looks.shadow : Disc();
    shadow->sortingOrder = 9;
    ball.ballShadowRoot = shadowObject;

    auto* rotationObject = engine::GameObject::Create("RotationRoot", root);
    ball.rotationRoot = rotationObject->transform();
    auto* sphereObject = engine::GameObject::Create("Sphere", rotationObject->transform());
    // No sprite is assigned here: DrawWorld() picks it from the ball's ballTextureId.
    auto* sphere = sphereObject->AddComponent<WBallSprite>();
    sphere->part = Part::Sphere;
    sphere->ball = &ball;
    sphere->sortingOrder = 10;
    ball.sphereTransform = sphereObject->transform();

    auto* markObject = engine::GameObject::Create("PowerUpSprite", root);
    markObject->transform()->localPosition = {0, 0, -0.01f};
    auto* mark = markObject->AddComponent<WBallSprite>();
    mark->part = Part::Mark;
    mark->ball = &ball;
    mark->sortingOrder = 11;
    ball.powerUpSprite = markObject;
}
