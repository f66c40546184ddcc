/*
 * Turns a label's fields and rectangle into laid-out glyphs and keeps the result under a string
 * key made of its inputs. layout() is the gate: it builds a new key and calls Rebuild only when
 * that differs from the stored one. Draw sets the pixel scale before asking for the layout,
 * because the scale is part of the key. Preferred sizes are measured separately, at the plain font
 * size and scale 1, without best fit.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"

namespace engine {

TextSettings Text::Settings(float size, float pixelScale) const {
    TextSettings s;
    s.font = font.empty() ? nullptr : Font::Get(font);
    s.fontSize = size;
    s.bold = bold;
    s.color = Color::white();  // the graphic's colour tints the whole text when drawn
    // Reads the alignment as row * 3 + column, so the order of TextAnchor matters: 5 gives column
    // 2 (right) and row 1 (middle).
    int a = static_cast<int>(alignment);
    s.alignH = a % 3 == 0 ? TextAlignH::Left : a % 3 == 1 ? TextAlignH::Center : TextAlignH::Right;
    s.alignV = a / 3 == 0 ? TextAlignV::Top : a / 3 == 1 ? TextAlignV::Middle : TextAlignV::Bottom;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.pixelScale = pixelScale;
    return s;
}

// A new field that affects the layout must be added here, or edits to it will keep showing the old
// layout. Colour is left out because it is applied on drawing.
std::string Text::Key(const Rect& r, float pixelScale) const {
    return text + '\x1f' + font + '\x1f' + std::to_string(fontSize) + ',' + std::to_string(bold) + ',' +
           std::to_string(static_cast<int>(alignment)) + ',' + std::to_string(supportRichText) + ',' +
           std::to_string(wrap) + ',' + std::to_string(lineSpacing) + ',' + std::to_string(resizeTextForBestFit) +
           ',' + std::to_string(resizeTextMinSize) + ',' + std::to_string(resizeTextMaxSize) + ',' +
           std::to_string(r.x) + ',' + std::to_string(r.y) + ',' + std::to_string(r.width) + ',' +
           std::to_string(r.height) + ',' + std::to_string(pixelScale);
}

void Text::Rebuild(const Rect& r, float pixelScale) {
    int size = fontSize;
    if (resizeTextForBestFit) {
        // The largest size that fits; the smallest allowed when none does.
        int lo = std::min(resizeTextMinSize, resizeTextMaxSize), hi = std::max(resizeTextMinSize, resizeTextMaxSize);
        size = lo;
        // Halves the range each time: limits of 10 and 40 try 25 first, then 33 if it fits or 17
        // if not. This relies on larger sizes needing more room.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            Vector2 need = TextLayout::Measure(text, Settings(static_cast<float>(mid), pixelScale), wrap ? r.width : 0);
            if (need.y <= r.height + 0.01f && need.x <= r.width + 0.01f) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    usedSize_ = size;
    layout_.Layout(text, Settings(static_cast<float>(size), pixelScale), r);
}

TextLayout& Text::layout() {
    Rect r = rectTransform()->rect();
    std::string key = Key(r, pixelScale_);
    if (key != key_) {
        key_ = key;
        Rebuild(r, pixelScale_);
    }
    return layout_;
}

void Text::ForceMeshUpdate() {
    // Key() always contains separators, so it cannot equal an emptied key, and layout() is sure to
    // rebuild.
    key_.clear();
    layout();
}

int Text::fontSizeUsed() {
    layout();
    return usedSize_;
}

void Text::Draw(const UiDrawContext& ctx) {
    Affine2D m = DrawTransform(ctx);
    // Glyphs are rasterised at the size they appear on screen, so scaled canvases stay sharp.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (ctx.world) scale = 1;
    // A transform that flattens the text to no area leaves nothing to draw.
    if (scale <= 0) return;
    // Rounded to hundredths, so a tiny change of scale, such as 1.231 to 1.232, keeps the key and
    // avoids a rebuild.
    pixelScale_ = std::round(scale * 100.f) / 100.f;
    TextLayout& l = layout();
    Color k = color * tint();
    k.a *= ctx.alpha;
    l.Draw(m, k);
}

float Text::preferredWidth() const {
    return TextLayout::Measure(text, Settings(static_cast<float>(fontSize), 1), 0).x;
}

float Text::preferredHeight() const {
    float width = wrap ? rectTransform()->rect().width : 0;
    return TextLayout::Measure(text, Settings(static_cast<float>(fontSize), 1), width).y;
}

}  // namespace engine
