/*
 * Turns UTF-8 text with optional rich-text tags into positioned glyph quads and draws them. Parse
 * reduces the text to one styled entry per character, and Layout gives each a glyph, splits the
 * run into lines, stacks the lines from the top down and then aligns them in the rectangle. The
 * parsed entries and characters_ share indices throughout, so a span found on one addresses the
 * other. Draw works from the stored quads, so Layout has to run first; Measure runs a temporary
 * layout and returns its size.
 */
#include "engine/render/TextLayout.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/MathJson.h"

namespace engine {

namespace {

// Decodes one UTF-8 character at i (advancing i); malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    // The caller guarantees i < s.size(); later bytes are bounds-checked by cont, so a sequence
    // cut off by the end of the text counts as malformed.
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = b0 >= 0xF0 && b0 < 0xF8 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (len == 0) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits, then each continuation byte adds six. For C3 A9, len is
    // 2 and the mask 0x1F, giving 3; (3 << 6) | 0x29 is 233, U+00E9.
    uint32_t cp = b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        if (!cont(i + k)) {
            // Steps over the lead byte alone, so a valid character right after a broken sequence
            // is still decoded.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += len;
    return cp;
}

// One visible or breaking character with the style in force where it stood; source is its byte
// offset in the tagged text, not in the plain text.
struct Styled {
    uint32_t cp;
    int source;
    Color color;
    float size;
    bool bold;
};

// Succeeds when the whole string is a number: "40" passes, while "40px" and the empty string fail,
// which leaves such a size tag in the text as written.
bool ParseNumber(const std::string& t, float& out) {
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
}

// Splits the text into styled characters, applying the rich-text tags it understands.
std::vector<Styled> Parse(const std::string& text, const TextSettings& st, std::string& plain) {
    std::vector<Styled> out;
    // Both stacks start with the settings' own value, and closing tags never pop that entry, so
    // back() stays valid even when there are more closing tags than opening ones.
    std::vector<Color> colors{st.color};
    std::vector<float> sizes{st.fontSize};
    int boldDepth = 0;
    plain.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (st.richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // A '<' with no '>' within the next 39 bytes is ordinary text, which keeps a stray
            // less-than sign from swallowing a long passage.
            if (close != std::string::npos && close - i < 40) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    boldDepth = std::max(0, boldDepth - 1);
                } else if (tag == "i" || tag == "/i") {
                    // Italic is accepted and drawn upright: the fonts we ship have no italic face.
                } else if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
                    Color c;
                    if (ParseTextColor(v, c)) colors.push_back(c); else known = false;
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    std::string v = tag.substr(5);
                    float n = 0;
                    // A percentage scales the size currently in force, so it compounds when
                    // nested: <size=50%> inside <size=40> gives 20. A plain number replaces the
                    // size outright.
                    if (!v.empty() && v.back() == '%' && ParseNumber(v.substr(0, v.size() - 1), n) && n > 0)
                        sizes.push_back(sizes.back() * n / 100.f);
                    else if (ParseNumber(v, n) && n > 0)
                        sizes.push_back(n);
                    else
                        known = false;
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    known = false;
                }
                // A recognised tag is skipped whole and yields no character. Otherwise control
                // falls through, '<' is emitted literally and scanning resumes just after it.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        size_t start = i;
        uint32_t cp = NextCodepoint(text, i);
        // Carriage returns are dropped from both outputs, so a CRLF pair makes one line break.
        if (cp == '\r') continue;
        plain.append(text, start, i - start);
        out.push_back({cp, static_cast<int>(start), colors.back(), sizes.back(), st.bold || boldDepth > 0});
    }
    return out;
}

}  // namespace

// Names match exactly, in lower case. "green" is the half-bright shade and "lime" the full one.
// When no name matches, out is left untouched.
bool ParseTextColor(const std::string& text, Color& out) {
    if (!text.empty() && text[0] == '#') return detail::ParseHexColor(text, out);
    static const std::pair<const char*, Color> named[] = {
        {"white", Color::white()},       {"black", Color::black()},          {"red", Color::red()},
        {"green", {0, 0.5f, 0, 1}},      {"lime", Color::green()},           {"blue", Color::blue()},
        {"yellow", {1, 1, 0, 1}},        {"orange", {1, 0.647f, 0, 1}},      {"purple", {0.5f, 0, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},    {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    for (auto& [n, c] : named)
        if (text == n) {
            out = c;
            return true;
        }
    return false;
}

void TextLayout::Clear() {
    characters_.clear();
    lines_.clear();
    bounds_ = {};
    plain_.clear();
}

// Replaces any earlier result. Glyph work is done in screen pixels and divided by the pixel scale
// straight away, so positions and sizes stay in layout units.
void TextLayout::Layout(const std::string& text, const TextSettings& st, const Rect& rect) {
    Clear();
    std::shared_ptr<Font> font = st.font ? st.font : Font::Default();
    const float ps = st.pixelScale > 0 ? st.pixelScale : 1.f;
    std::vector<Styled> chars = Parse(text, st, plain_);
    // The rasterised size is a whole number of at least 1: size 32 at scale 1.25 asks the font for
    // 40 pixels, and dividing by 1.25 returns to layout units.
    auto pixelSize = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * ps))); };

    // Characters with their glyphs and advances in layout units.
    characters_.reserve(chars.size());
    for (const Styled& s : chars) {
        TextCharacter c;
        c.codepoint = s.cp;
        c.sourceIndex = s.source;
        c.color = s.color;
        // A newline keeps its entry, for index parity, but has zero advance and stays invisible.
        if (s.cp != '\n') {
            const Glyph& g = font->GetGlyph(s.cp, pixelSize(s.size), s.bold);
            c.advance = g.advance / ps;
            c.visible = g.atlas.valid();
            c.atlas = g.atlas;
            c.uv = g.src;
            // Only the two opposite corners are filled for now. With a glyph offset of 18, a
            // height of 20 and a scale of 2, the bottom is at -1 and the top at 9 relative to the
            // baseline.
            c.quad.corners[0] = {g.offset.x / ps, (g.offset.y - g.src.height) / ps};  // relative, placed below
            c.quad.corners[2] = {(g.offset.x + g.src.width) / ps, g.offset.y / ps};
        }
        characters_.push_back(c);
    }

    // Pairs are kerned only within one size and weight and never across a newline. It doesn't know
    // about wrapped lines, so callers must skip it for the first character of a line.
    auto kern = [&](size_t i) {
        if (i == 0 || chars[i - 1].cp == '\n' || chars[i].cp == '\n') return 0.f;
        if (chars[i - 1].size != chars[i].size || chars[i - 1].bold != chars[i].bold) return 0.f;
        return font->Kerning(chars[i - 1].cp, chars[i].cp, pixelSize(chars[i].size), chars[i].bold) / ps;
    };

    // Line breaks: at newlines, and at the last space before the width is exceeded (a word longer than
    // the width is broken between characters).
    struct Span {
        // Half-open range of character indices. Spans are contiguous, and a newline or the space
        // broken at belongs to the line it ends.
        size_t begin, end;
    };
    std::vector<Span> spans;
    const bool wrap = st.wrap && rect.width > 0;
    size_t lineStart = 0;
    long lastSpace = -1;
    float penX = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const uint32_t cp = chars[i].cp;
        if (cp == '\n') {
            spans.push_back({lineStart, i + 1});
            lineStart = i + 1;
            lastSpace = -1;
            penX = 0;
            continue;
        }
        const float step = (i > lineStart ? kern(i) : 0.f) + characters_[i].advance;
        // Spaces never trigger a break, so they may hang past the edge. The i > lineStart test
        // puts at least one character on each line, which guarantees progress in a very narrow
        // rectangle. The 0.01 absorbs rounding when text fits exactly.
        if (wrap && i > lineStart && cp != ' ' && penX + step > rect.width + 0.01f) {
            size_t breakAt = lastSpace >= static_cast<long>(lineStart) ? static_cast<size_t>(lastSpace) + 1 : i;
            spans.push_back({lineStart, breakAt});
            lineStart = breakAt;
            lastSpace = -1;
            penX = 0;
            // Characters after the break have moved to the new line, so the pen is measured again
            // from there. With width 50 and advances of 10, "aaa bbb" overflows at index 5, breaks
            // at 4, and the pen restarts at 20.
            for (size_t k = lineStart; k < i; ++k) penX += (k > lineStart ? kern(k) : 0.f) + characters_[k].advance;
            penX += (i > lineStart ? kern(i) : 0.f) + characters_[i].advance;
        } else {
            penX += step;
        }
        if (cp == ' ') lastSpace = static_cast<long>(i);
    }
    // Empty text still gets one line, and text ending in a newline gets an empty last one. Testing
    // spans.empty() first keeps back() from being called on an empty vector.
    if (lineStart < chars.size() || spans.empty() || chars.back().cp == '\n') spans.push_back({lineStart, chars.size()});

    // Line boxes.
    float total = 0;
    for (const Span& sp : spans) {
        TextLine line;
        line.firstCharacter = static_cast<int>(sp.begin);
        line.characterCount = static_cast<int>(sp.end - sp.begin);
        float ascent = 0, height = 0;
        float x = 0, width = 0;
        for (size_t k = sp.begin; k < sp.end; ++k) {
            const int px = pixelSize(chars[k].size);
            ascent = std::max(ascent, font->Ascent(px, chars[k].bold) / ps);
            height = std::max(height, font->LineHeight(px, chars[k].bold) / ps);
            if (chars[k].cp == '\n') continue;
            x += (k > sp.begin ? kern(k) : 0.f) + characters_[k].advance;
            if (chars[k].cp != ' ') width = x;  // trailing spaces don't count
        }
        // An empty line has no characters to measure, so it takes its height from the base font
        // size and weight.
        if (height == 0) {
            const int px = pixelSize(st.fontSize);
            ascent = font->Ascent(px, st.bold) / ps;
            height = font->LineHeight(px, st.bold) / ps;
        }
        line.width = width;
        line.height = height * st.lineSpacing;
        // Line spacing scales the distance between lines but not the ascent, so the first baseline
        // doesn't move with it.
        line.baselineY = total + ascent;  // from the top, fixed below
        total += line.height;
        lines_.push_back(line);
    }

    // top is the upper edge of the whole block. With y 0, height 100 and a total of 40, Top gives
    // 100, Middle 70 and Bottom 40. Text taller than the rectangle overflows it.
    float top = rect.yMax();
    if (st.alignV == TextAlignV::Middle) top = rect.y + rect.height / 2 + total / 2;
    if (st.alignV == TextAlignV::Bottom) top = rect.y + total;

    float minX = 0, maxX = 0;
    for (size_t li = 0; li < lines_.size(); ++li) {
        TextLine& line = lines_[li];
        line.baselineY = top - line.baselineY;
        line.x = rect.x;
        if (st.alignH == TextAlignH::Center) line.x = rect.x + (rect.width - line.width) / 2;
        if (st.alignH == TextAlignH::Right) line.x = rect.xMax() - line.width;
        float pen = line.x;
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            TextCharacter& c = characters_[k];
            c.line = static_cast<int>(li);
            if (c.codepoint != '\n') pen += k > line.firstCharacter ? kern(static_cast<size_t>(k)) : 0.f;
            c.baseline = {pen, line.baselineY};
            // The corners still hold the glyph box relative to the pen; the full quad in layout
            // space replaces them here.
            const Vector2 lo = c.quad.corners[0], hi = c.quad.corners[2];
            c.quad = Quad::FromRect({pen + lo.x, line.baselineY + lo.y, hi.x - lo.x, hi.y - lo.y});
            pen += c.advance;
        }
        // The first line seeds both extremes; starting from zero would stretch the box to the
        // origin when the rectangle lies elsewhere.
        if (li == 0 || line.x < minX) minX = line.x;
        if (li == 0 || line.x + line.width > maxX) maxX = line.x + line.width;
    }
    bounds_ = {minX, top - total, maxX - minX, total};
}

// Size doesn't depend on alignment, so left and top are forced, and a rectangle of zero height is
// enough.
Vector2 TextLayout::Measure(const std::string& text, const TextSettings& settings, float maxWidth) {
    TextLayout l;
    TextSettings s = settings;
    s.wrap = maxWidth > 0 && settings.wrap;
    s.alignH = TextAlignH::Left;
    s.alignV = TextAlignV::Top;
    l.Layout(text, s, {0, 0, std::max(0.f, maxWidth), 0});
    return l.bounds().size();
}

void TextLayout::Draw(const Affine2D& transform, Color tint, BlendMode blend) const {
    if (characters_.empty() || !Graphics::IsAvailable()) return;
    vertices_.clear();
    indices_.clear();
    const Texture* page = nullptr;
    // Submits the batch gathered for the current atlas page and empties the buffers, which are
    // members so their capacity is reused between draws.
    auto flush = [&] {
        if (page && !indices_.empty()) Graphics::DrawGeometry(vertices_, indices_, page, blend);
        vertices_.clear();
        indices_.clear();
    };
    for (const TextCharacter& c : characters_) {
        if (!c.visible || c.color.a * tint.a <= 0) continue;
        // A change of atlas ends the batch, because one draw call binds one texture. Character
        // order is kept, so text that alternates between pages costs more calls.
        if (!page || !(c.atlas == *page)) {
            flush();
            page = &c.atlas;
        }
        const float W = static_cast<float>(c.atlas.width()), H = static_cast<float>(c.atlas.height());
        const float u0 = c.uv.x / W, u1 = c.uv.xMax() / W, v0 = c.uv.y / H, v1 = c.uv.yMax() / H;
        const Color col = c.color * tint;
        const int base = static_cast<int>(vertices_.size());
        // Atlas rows run downwards while layout y runs up, so the bottom corners take v1 and the
        // top ones v0.
        vertices_.push_back({transform.Apply(c.quad.corners[0]), col, {u0, v1}});
        vertices_.push_back({transform.Apply(c.quad.corners[1]), col, {u1, v1}});
        vertices_.push_back({transform.Apply(c.quad.corners[2]), col, {u1, v0}});
        vertices_.push_back({transform.Apply(c.quad.corners[3]), col, {u0, v0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    flush();
}

}  // namespace engine
