#pragma once
// Text: a label laid out in its rectangle in canvas units (font size in them), with the rich-text subset
// of TextLayout (<b>, <color>, <size>), alignment, wrapping, and optional best fit (the largest size
// between the limits that fits the rectangle). The layout is rebuilt only when something it depends on
// changes; layout() gives its characters, whose quads a component may move or tint between rebuilds
// (characters bent along a curve).

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    std::string font;  // a font name for Font::Get ("" is the default)
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool wrap = true;  // false: lines run past the rectangle's width
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void Draw(const UiDrawContext& ctx) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    // The laid-out text in the rectangle's local space (current as of the call).
    TextLayout& layout();
    // Lays out again now, dropping changes made to the characters.
    void ForceMeshUpdate();
    // The font size used after best fit.
    int fontSizeUsed();

    template <class V>
    void Fields(V& v) {
        GraphicFields(v);
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("bold", bold);
        v("alignment", alignment);
        v("supportRichText", supportRichText);
        v("wrap", wrap);
        v("lineSpacing", lineSpacing);
        v("resizeTextForBestFit", resizeTextForBestFit);
        v("resizeTextMinSize", resizeTextMinSize);
        v("resizeTextMaxSize", resizeTextMaxSize);
    }

private:
    TextSettings Settings(float size, float pixelScale) const;
    std::string Key(const Rect& r, float pixelScale) const;
    void Rebuild(const Rect& r, float pixelScale);

    TextLayout layout_;
    std::string key_;
    int usedSize_ = 0;
    float pixelScale_ = 1;
};

}  // namespace engine
