#pragma once
// Text layout: lines broken at spaces to fit a width, aligned in a rectangle, with a rich-text subset:
// <b>..</b>, <color=#rrggbb>/<color=#rrggbbaa>/<color=red>..</color>, <size=90%>/<size=40>..</size>.
// Unknown or broken tags are shown as written. Layout space is y up; units are the text's pixels (font
// size is in them), so a canvas lays out in its own units and a world text scales the result.
//
//   TextLayout layout;
//   layout.Layout("Hello <b>world</b>", settings, rect);   // once per change
//   layout.Draw(transform, tint);                           // every frame
// characters() gives each character's quad and colour, to move or tint characters one by one.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };
ENGINE_ENUM_NAMES(TextAlignH, Left, Center, Right)
ENGINE_ENUM_NAMES(TextAlignV, Top, Middle, Bottom)

struct TextSettings {
    std::shared_ptr<Font> font;  // null: the default font
    float fontSize = 32;         // in layout units
    bool bold = false;
    Color color = Color::white();
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;            // break lines to fit the rectangle's width
    float lineSpacing = 1.f;     // multiplies the font's line height
    bool richText = true;
    // Screen pixels per layout unit where the text will be drawn: glyphs are rasterised at
    // fontSize x pixelScale so scaled canvases stay sharp.
    float pixelScale = 1.f;
};

struct TextCharacter {
    uint32_t codepoint = 0;
    int sourceIndex = 0;  // byte offset of the character in the source text
    int line = 0;
    bool visible = false;  // has pixels (not a space or line break)
    Quad quad;             // layout space
    Rect uv;               // atlas pixels
    Texture atlas;
    Color color = Color::white();
    float advance = 0;
    Vector2 baseline;  // pen position on the baseline, layout space
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0;
    float height = 0;
    float baselineY = 0;
    float x = 0;  // left edge after alignment
};

class TextLayout {
public:
    void Layout(const std::string& text, const TextSettings& settings, const Rect& rect);
    void Clear();

    const std::vector<TextCharacter>& characters() const { return characters_; }
    std::vector<TextCharacter>& characters() { return characters_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The box around the laid-out lines (line widths and heights), in layout space.
    Rect bounds() const { return bounds_; }
    // The text without its rich-text tags.
    const std::string& plainText() const { return plain_; }

    // The size the text wants: its widest line and total height (without wrapping when maxWidth <= 0).
    static Vector2 Measure(const std::string& text, const TextSettings& settings, float maxWidth = 0);

    // Draws the characters through the transform (layout space to the current drawing space), tinted.
    void Draw(const Affine2D& transform = {}, Color tint = Color::white(), BlendMode blend = BlendMode::Alpha) const;

private:
    std::vector<TextCharacter> characters_;
    std::vector<TextLine> lines_;
    Rect bounds_;
    std::string plain_;
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<int> indices_;
};

// Rich-text colour names and hex forms ("#rrggbb", "#rrggbbaa", "red", "white", ...).
bool ParseTextColor(const std::string& text, Color& out);

}  // namespace engine
