#pragma once
// Fonts over SDL2_ttf. A Font is a face with its bold face and fallbacks for characters it lacks, from
// the "render.fonts" setting (a list of font files; the first regular one is the default face, a file
// named "...Bold..." its bold face, the rest fallbacks). Glyphs are rasterised once per face, pixel size
// and weight into shared atlas textures.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace engine {

struct Glyph {
    Texture atlas;      // empty for glyphs with no pixels (spaces)
    Rect src;           // in atlas pixels
    Vector2 offset;     // the cell's top-left from the pen position on the baseline, y up, in pixels
    float advance = 0;  // pixels
    bool found = false;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The configured default font.
    static std::shared_ptr<Font> Default();
    // "" or "Default"; a configured file by its stem ("DejaVuSans"); a file path; or a game path of a
    // .ttf/.otf under the resources root. Falls back to the default font (logged once).
    static std::shared_ptr<Font> Get(const std::string& name);
    // Forgets fonts and glyphs (after "render.fonts" changed).
    static void ClearCache();

    const std::string& name() const { return name_; }
    bool valid() const;

    // Metrics at a pixel size (pixels).
    float Ascent(int pixelSize, bool bold = false);
    float Descent(int pixelSize, bool bold = false);  // positive, below the baseline
    float LineHeight(int pixelSize, bool bold = false);
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize, bool bold = false);
    float Kerning(uint32_t previous, uint32_t next, int pixelSize, bool bold = false);

    struct Impl;
    // Drops this font's glyphs (the atlas is starting over).
    void ForgetGlyphs();

private:
    Font();
    Glyph MakeGlyph(uint32_t codepoint, int pixelSize, bool bold);
    std::string name_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
