#pragma once
// Text in the world: laid out at fontSize text pixels, each text pixel characterSize world units, placed
// by its anchor at the transform.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
ENGINE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                  LowerCenter, LowerRight)

class TextMesh : public Renderer {
public:
    std::string text;
    std::string font;  // a font name for Font::Get ("" is the default)
    int fontSize = 32;
    float characterSize = 0.01f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignH alignment = TextAlignH::Center;
    Color color = Color::white();
    float lineSpacing = 1.f;
    bool richText = true;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("characterSize", characterSize);
        v("anchor", anchor);
        v("alignment", alignment);
        v("color", color);
        v("lineSpacing", lineSpacing);
        v("richText", richText);
    }

    // The laid-out text (current as of the call), in text pixels before the anchor offset.
    const TextLayout& layout();
    // The text's box in world space.
    Rect bounds();

    bool IsVisible() const override { return !text.empty() && color.a > 0; }
    void DrawWorld(const Camera& camera) override;

private:
    void Refresh(float pixelScale);
    Affine2D LocalToWorld();
    TextLayout layout_;
    Vector2 anchorOffset_;
    struct Key {
        std::string text, font;
        int fontSize = 0;
        TextAnchor anchor{};
        TextAlignH alignment{};
        Color color;
        float lineSpacing = 0, pixelScale = 0;
        bool richText = false;
        bool operator==(const Key&) const = default;
    } key_;
    bool laidOut_ = false;
};

}  // namespace engine
