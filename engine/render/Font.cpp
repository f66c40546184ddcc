/*
 * Turns font names into faces and characters into rectangles of shared atlas pages. Font::Get
 * picks a primary file, and Build links it to a bold face and fallbacks owned by the one
 * FontStore, which fonts of the same file share. Font files are opened only when a size is first
 * asked for. GetGlyph looks in the font's own cache; on a miss MakeGlyph finds a face that has the
 * character, renders it and has the store place it. When the atlas is full, the store drops its
 * pages and the glyph caches of its fonts together, since cached rectangles mean nothing without
 * their page.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/render/SdlRender.h"

namespace engine {

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kMaxPixelSize = 512;
// Many sizes (best-fit texts, changing canvas scales) would grow the atlas without end: past this many
// pages every glyph cache starts over. Laid-out texts keep their old pages alive until they re-lay out.
constexpr size_t kMaxAtlasPages = 8;

bool EnsureTtf() {
    // The static runs this once, so a failed start is remembered and not tried again. The library
    // may already have been started elsewhere, which counts as success.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error("cannot start the font library: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

// One font file (with or without synthesised bold) opened at the pixel sizes asked for.
struct Face {
    std::string file;
    bool syntheticBold = false;
    std::map<int, TTF_Font*> sizes;
    // Set by the first failed open, after which no new size is tried; sizes already open are still
    // handed out.
    bool broken = false;

    TTF_Font* At(int px) {
        px = std::clamp(px, 1, kMaxPixelSize);
        if (auto it = sizes.find(px); it != sizes.end()) return it->second;
        if (broken || !EnsureTtf()) return nullptr;
        TTF_Font* f = TTF_OpenFont(file.c_str(), px);
        if (!f) {
            Log::ErrorOnce("font-open:" + file, "cannot open font \"" + file + "\": " + TTF_GetError());
            broken = true;
            return nullptr;
        }
        // The style belongs to the open handle, which is why plain and synthetic bold uses of one
        // file need separate faces.
        if (syntheticBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        sizes[px] = f;
        return f;
    }
    ~Face() {
        // Closing a font after SDL_ttf has shut down is not allowed, and this destructor may run
        // as late as static destruction.
        if (TTF_WasInit())
            for (auto& [px, f] : sizes) TTF_CloseFont(f);
    }
};

// Glyphs fill a page in rows: shelfX is the next free column, shelfY the top of the current row
// and shelfH the height of its tallest glyph so far.
struct AtlasPage {
    Texture texture;
    int shelfX = 0, shelfY = 0, shelfH = 0;
};

struct FontStore {
    std::map<std::pair<std::string, bool>, std::unique_ptr<Face>> faces;
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
    std::vector<AtlasPage> pages;

    Face* GetFace(const std::string& file, bool synthetic) {
        // Fonts keep raw Face pointers, so each face lives behind a unique_ptr whose target stays
        // put while the map grows.
        auto& f = faces[{file, synthetic}];
        if (!f) {
            f = std::make_unique<Face>();
            f->file = file;
            f->syntheticBold = synthetic;
        }
        return f.get();
    }

    void ForgetGlyphs();
    // Copies a glyph's pixels into an atlas page; false when it can't be placed.
    bool Place(SDL_Surface* glyph, Texture& atlas, Rect& src) {
        // The extra pixel leaves a transparent gap to the right and below, so filtered sampling
        // doesn't pick up a neighbour. A 20x30 glyph takes 21x31: the next one starts 21 pixels
        // further on, and the row is at least 31 high.
        const int w = glyph->w + 1, h = glyph->h + 1;
        if (w > kAtlasSize || h > kAtlasSize) return false;
        // Only the newest page is filled; space left on earlier pages is not revisited.
        AtlasPage* page = pages.empty() ? nullptr : &pages.back();
        if (page && page->shelfX + w > kAtlasSize) {
            page->shelfX = 0;
            page->shelfY += page->shelfH;
            page->shelfH = 0;
        }
        if (!page || page->shelfY + h > kAtlasSize) {
            // This empties pages, so the old page pointer is dead from here on and is taken again
            // after the push.
            if (pages.size() >= kMaxAtlasPages) ForgetGlyphs();
            std::vector<uint8_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
            pages.push_back({Texture::FromPixels(kAtlasSize, kAtlasSize, clear.data())});
            page = &pages.back();
        }
        SDL_Rect dst{page->shelfX, page->shelfY, glyph->w, glyph->h};
        Texture::Data* d = page->texture.data();
        // Copies colour and alpha as they are; blending onto the transparent page would alter
        // them.
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyph, nullptr, d->surface, &dst);
        d->MarkChanged();
        atlas = page->texture;
        src = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w), static_cast<float>(dst.h)};
        page->shelfX += w;
        page->shelfH = std::max(page->shelfH, h);
        return true;
    }
};

FontStore& Store() {
    static FontStore s;
    return s;
}

std::vector<std::string> ConfiguredFiles() {
    std::vector<std::string> files;
    if (const Json* j = Settings::Find("render.fonts"); j && j->is_array())
        for (auto& e : *j)
            if (e.is_string()) files.push_back(e.get<std::string>());
    if (files.empty())
        files = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                 "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    std::vector<std::string> present;
    // Files that don't exist are dropped but the order stays, because the order decides the
    // default face and which fallback is tried first.
    for (auto& f : files) {
        std::error_code ec;
        if (std::filesystem::exists(f, ec))
            present.push_back(f);
        else
            Log::ErrorOnce("font-missing:" + f, "font file \"" + f + "\" not found");
    }
    return present;
}

bool IsBoldFile(const std::string& file) {
    return std::filesystem::path(file).stem().string().find("Bold") != std::string::npos;
}

// The family part of a file's stem: "Comfortaa-Bold" -> "Comfortaa".
std::string Family(const std::string& file) {
    std::string stem = std::filesystem::path(file).stem().string();
    auto dash = stem.find('-');
    return dash == std::string::npos ? stem : stem.substr(0, dash);
}

uint64_t GlyphKey(uint32_t cp, int px, bool bold) {
    // The size is at most 512, so size and weight stay within the low 32 bits and can't run into
    // the character. 'A' (0x41) at 24 pixels in bold gives 0x4100000031: 24 * 2 + 1 is 0x31.
    return (static_cast<uint64_t>(cp) << 32) | (static_cast<uint64_t>(px) << 1) | (bold ? 1u : 0u);
}

}  // namespace

struct Font::Impl {
    Face* regular = nullptr;
    Face* bold = nullptr;
    std::vector<Face*> fallbacks;  // regular faces, tried in order
    std::vector<Face*> boldFallbacks;
    std::unordered_map<uint64_t, Glyph> glyphs;

    Face* Primary(bool b) const { return b && bold ? bold : regular; }
    TTF_Font* Sized(bool b, int px) const {
        Face* f = Primary(b);
        return f ? f->At(px) : nullptr;
    }
};

namespace {
void FontStore::ForgetGlyphs() {
    // Every font in the store is cleared, not just the one asking, because they all share the
    // pages.
    for (auto& [name, font] : fonts) font->ForgetGlyphs();
    pages.clear();
}
}  // namespace

void Font::ForgetGlyphs() { impl_->glyphs.clear(); }

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

// Files are opened lazily, so a damaged file still counts as valid until its first size is
// requested.
bool Font::valid() const { return impl_->regular && !impl_->regular->broken; }

namespace {
void Build(const std::string& primaryFile, const std::vector<std::string>& all, Font::Impl& impl) {
    FontStore& st = Store();
    impl.regular = st.GetFace(primaryFile, false);
    const std::string family = Family(primaryFile);
    std::string boldFile;
    // The last match wins. A primary file that is itself bold also matches, so it isn't emboldened
    // a second time. With the built-in list and all four files present, Comfortaa-Regular gets
    // Comfortaa-Bold as its bold face, DejaVuSans as fallback and DejaVuSans-Bold as bold
    // fallback.
    for (auto& f : all)
        if (IsBoldFile(f) && Family(f) == family) boldFile = f;
    impl.bold = boldFile.empty() ? st.GetFace(primaryFile, true) : st.GetFace(boldFile, false);
    for (auto& f : all) {
        if (f == primaryFile || f == boldFile) continue;
        if (IsBoldFile(f))
            impl.boldFallbacks.push_back(st.GetFace(f, false));
        else
            impl.fallbacks.push_back(st.GetFace(f, false));
    }
}
}  // namespace

std::shared_ptr<Font> Font::Default() { return Get(""); }

std::shared_ptr<Font> Font::Get(const std::string& requested) {
    FontStore& st = Store();
    // Both names of the default font share one cache entry.
    const std::string key = requested == "Default" ? "" : requested;
    if (auto it = st.fonts.find(key); it != st.fonts.end()) return it->second;

    const std::vector<std::string> files = ConfiguredFiles();
    std::string primary;
    if (key.empty()) {
        for (auto& f : files)
            if (!IsBoldFile(f)) {
                primary = f;
                break;
            }
        if (primary.empty() && !files.empty()) primary = files.front();
    } else {
        for (auto& f : files)
            if (std::filesystem::path(f).stem() == key || f == key) primary = f;
        if (primary.empty()) {
            std::error_code ec;
            if (std::filesystem::path(key).is_absolute() && std::filesystem::exists(key, ec))
                primary = key;
            else if (Resources::IsSafePath(key))
                if (auto file = Resources::Resolve(key, {".ttf", ".otf"})) primary = file->string();
        }
        if (primary.empty()) {
            Log::ErrorOnce("font-unknown:" + key, "unknown font \"" + key + "\"; using the default font");
            auto def = Default();
            // Caching the default under the unknown name spares later calls the search. Default()
            // can't recurse again, since an empty key never enters this branch.
            st.fonts[key] = def;
            return def;
        }
    }
    // The constructor is private, so std::make_shared can't be used here.
    std::shared_ptr<Font> font(new Font());
    font->name_ = key.empty() ? (primary.empty() ? "Default" : std::filesystem::path(primary).stem().string()) : key;
    // Without a file the faces stay null: metrics fall back to fractions of the size and glyphs
    // come out empty.
    if (primary.empty()) {
        Log::ErrorOnce("font-none", "no font file found: texts will not be drawn");
    } else {
        std::vector<std::string> all = files;
        if (std::find(all.begin(), all.end(), primary) == all.end()) all.insert(all.begin(), primary);
        Build(primary, all, *font->impl_);
    }
    st.fonts[key] = font;
    return font;
}

void Font::ClearCache() {
    FontStore& st = Store();
    // Fonts go before the faces they point into. The next Get reads the setting again and builds
    // everything anew.
    st.fonts.clear();
    st.pages.clear();
    st.faces.clear();
}

float Font::Ascent(int px, bool bold) {
    TTF_Font* f = impl_->Sized(bold, px);
    return f ? static_cast<float>(TTF_FontAscent(f)) : px * 0.8f;
}

float Font::Descent(int px, bool bold) {
    TTF_Font* f = impl_->Sized(bold, px);
    // SDL_ttf reports the descent as negative below the baseline, hence the sign change.
    return f ? static_cast<float>(-TTF_FontDescent(f)) : px * 0.2f;
}

float Font::LineHeight(int px, bool bold) {
    TTF_Font* f = impl_->Sized(bold, px);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(px);
}

float Font::Kerning(uint32_t previous, uint32_t next, int px, bool bold) {
    TTF_Font* f = impl_->Sized(bold, px);
    // A previous character of 0 means the start of a run, where there is nothing to kern against.
    if (!f || !previous) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, previous, next));
}

const Glyph& Font::GetGlyph(uint32_t cp, int px, bool bold) {
    px = std::clamp(px, 1, kMaxPixelSize);
    uint64_t key = GlyphKey(cp, px, bold);
    auto it = impl_->glyphs.find(key);
    if (it != impl_->glyphs.end()) return it->second;
    Glyph g = MakeGlyph(cp, px, bold);
    // MakeGlyph may have started the atlas over and emptied this map, so the earlier iterator is
    // not reused. For the same reason the returned reference holds only until glyphs are next
    // forgotten; copy the Glyph to keep it longer.
    return impl_->glyphs.emplace(key, std::move(g)).first->second;
}

Glyph Font::MakeGlyph(uint32_t cp, int px, bool bold) {
    Glyph g;
    // The face that has the character: own face, then the fallbacks of the same weight, then any.
    TTF_Font* font = impl_->Sized(bold, px);
    if (font && !TTF_GlyphIsProvided32(font, cp)) {
        TTF_Font* found = nullptr;
        for (auto* list : {bold ? &impl_->boldFallbacks : &impl_->fallbacks, &impl_->fallbacks})
            for (Face* f : *list)
                if (TTF_Font* t = f->At(px); !found && t && TTF_GlyphIsProvided32(t, cp)) found = t;
        if (found) font = found;
    }
    if (!font) return g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    // When no face has the character the font's own face is still used, so its missing-glyph shape
    // is drawn while found stays false.
    g.found = TTF_GlyphIsProvided32(font, cp) != 0;
    g.advance = static_cast<float>(advance);
    // The rendered cell's top row lies at the ascent of the face used. Its left edge moves only
    // for glyphs reaching left of the pen: minx -2 gives -2, while minx 3 gives 0 because the cell
    // already includes that gap.
    g.offset = {static_cast<float>(std::min(0, minx)), static_cast<float>(TTF_FontAscent(font))};
    // Blank characters keep their advance but take no room in the atlas.
    if (cp == ' ' || cp == '\t' || cp == 0xA0 || maxx <= minx) return g;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!surface) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return g;
    if (!Store().Place(rgba, g.atlas, g.src))
        Log::ErrorOnce("glyph-size", "a glyph is too large for the glyph atlas");
    SDL_FreeSurface(rgba);
    return g;
}

}  // namespace engine
