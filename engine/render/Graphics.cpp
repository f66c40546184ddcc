/*
 * Draws textures, triangles and filled quads through an SDL renderer, and keeps the texture store
 * and per-frame state that this needs. One shared State holds the renderer, the transform and clip
 * stacks and the caches; SetRenderer installs the renderer and BeginFrame resets both stacks
 * before drawing. A draw call maps its corners through the top transform into y-down device
 * pixels, fetches the texture's renderer copy with GpuTexture, then picks the cheapest route: a
 * straight copy, a turned copy, or triangles. With a software renderer the copy route first bakes
 * scaling, flipping and tint into a cached frame. A generation number, raised with each renderer
 * change, tells which renderer copies still belong to the current one.
 */
#include "engine/render/Graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/render/SdlRender.h"

namespace engine {

// ---- Affine2D ------------------------------------------------------------------------------------------

Affine2D Affine2D::Inverse() const {
    // A point maps as x' = a*x + c*y + tx and y' = b*x + d*y + ty, so the inverse inverts the 2x2
    // part first and then sends the old translation back through it. With a scale of 2 and tx =
    // 10, r.a is 0.5 and r.tx is -5, so 12 goes back to 1.
    float det = a * d - b * c;
    // A transform squashed to a line or a point has no inverse; the caller gets the default
    // transform instead of a division by nearly zero.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.f / det;
    Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::Rotate(float degrees) {
    // Zero degrees returns the default transform exactly, so unturned quads keep bit-equal corner
    // coordinates, which the aligned tests in the drawing code compare with ==.
    if (degrees == 0) return {};
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// Scales first, then rotates, then moves: each scale factor multiplies a whole column of the
// rotation. With position (10, 0), 90 degrees and scale (2, 1), the point (1, 0) becomes (2, 0),
// then (0, 2), then (10, 2).
Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale) {
    Affine2D m = Rotate(degrees);
    m.a *= scale.x;
    m.b *= scale.x;
    m.c *= scale.y;
    m.d *= scale.y;
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

// ---- state -------------------------------------------------------------------------------------------

namespace {

// A frame of a texture already scaled to the size it is drawn at and tinted, for the software renderer:
// its copy path is fast only for unscaled, untinted blits, and its triangle filler is slower still.
struct PreparedKey {
    // The texture's uid rather than its address: uids are not reused, so a frame left over from a
    // destroyed texture cannot match a new one that lands in the same memory.
    uint64_t texture;
    // Frames made from another version of the pixels don't match; they stay in the cache until
    // they are evicted.
    uint32_t version;
    int sx, sy, sw, sh;  // source rectangle in texture pixels
    int dw, dh;          // size drawn
    uint32_t tint;       // RGBA modulation, 8 bits each
    // SDL_RendererFlip bits, horizontal and vertical combined.
    int flip;
    bool operator==(const PreparedKey&) const = default;
};
// Folds all the key's fields into one number, packing pairs of 32-bit values into 64 bits. The
// casts through uint32_t keep a negative int from sign-extending over the other half. Collisions
// cost time but not correctness, because operator== decides the match.
struct PreparedKeyHash {
    size_t operator()(const PreparedKey& k) const {
        uint64_t h = k.texture * 0x9E3779B97F4A7C15ull;
        for (uint64_t v : {uint64_t(k.version), uint64_t(uint32_t(k.sx)) << 32 | uint32_t(k.sy),
                           uint64_t(uint32_t(k.sw)) << 32 | uint32_t(k.sh), uint64_t(uint32_t(k.dw)) << 32 | uint32_t(k.dh),
                           uint64_t(k.tint) << 8 | uint32_t(k.flip)})
            h = (h ^ v) * 0x100000001B3ull + (h >> 29);
        return static_cast<size_t>(h);
    }
};
// The cache entry for one key. The texture is owned by State and destroyed by EvictPrepared or
// ReleaseRendererCopies; lastUsed is the frame number of the latest draw.
struct Prepared {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
};
// Prepared frames kept at most; the least recently drawn go first.
constexpr size_t kPreparedBudget = 48u << 20;
// Larger pictures are drawn through SDL directly: preparing them would cost more than it saves.
constexpr int kPreparedMaxArea = 512 * 512;

// Everything the drawing functions share, reached through S().
struct State {
    SDL_Renderer* renderer = nullptr;
    // Raised by each SetRenderer; a Texture::Data whose gpuGeneration differs holds a handle from
    // an earlier renderer, which must be neither drawn nor destroyed.
    int generation = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    // Holds at least one entry at all times, since ToDevice and PushTransform read back() without
    // checking; PopTransform keeps the last one.
    std::vector<Affine2D> transforms{Affine2D{}};
    struct Clip {
        bool enabled;
        SDL_Rect rect;
    };
    // Device-pixel rectangles, each already cut to the one below it, so the top entry alone is the
    // clip in force.
    std::vector<Clip> clips;
    int drawCalls = 0;
    PixelImage lastFrame;
    std::unordered_map<std::string, Texture> cache;
    // Device-space vertices of the geometry being drawn, kept between calls so that DrawGeometry
    // need not allocate each time.
    std::vector<SDL_Vertex> scratch;
    // What the renderer draws fastest: textures in the output's own pixel layout need no conversion
    // per pixel while they are copied.
    Uint32 nativeFormat = SDL_PIXELFORMAT_ARGB8888;
    bool software = false;
    // Reused by UploadRgba for the converted pixels; its content means nothing between uploads.
    std::vector<uint8_t> convertScratch;
    // Counts BeginFrame calls and serves as the clock for the prepared frames' lastUsed.
    uint64_t frame = 0;
    std::unordered_map<PreparedKey, Prepared, PreparedKeyHash> prepared;
    // The sum of bytes over all entries in prepared; it has to change together with the map, or
    // eviction starts too early or too late.
    size_t preparedBytes = 0;
    // Render-target textures by layer number, as large as the output was when they were made;
    // BeginCachedLayer replaces one whose size no longer fits.
    std::unordered_map<int, SDL_Texture*> layers;
    bool fastPaths = true;
};

State& S() {
    static State s;
    return s;
}

// Screen space (y up) to the renderer's pixels (y down).
Vector2 ToDevice(Vector2 p) {
    // Applies the transform before the flip, so transforms work in y-up space. With a pixelHeight
    // of 600, a transformed y of 100 becomes 500.
    State& s = S();
    Vector2 q = s.transforms.back().Apply(p);
    return {q.x, static_cast<float>(s.pixelHeight) - q.y};
}

// True when a clip is in force that leaves no pixels, as after two clips that don't overlap. The
// drawing functions ask this first and return without touching the renderer.
bool ClipIsEmpty() {
    auto& c = S().clips;
    return !c.empty() && c.back().enabled && (c.back().rect.w <= 0 || c.back().rect.h <= 0);
}

// Makes SDL's clip match the top of the stack. It has to run after each change of the stack or of
// the render target, and after code that lifts the clip for its own use.
void ApplyClip() {
    State& s = S();
    if (!s.renderer) return;
    if (s.clips.empty() || !s.clips.back().enabled) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
    } else {
        SDL_Rect r = s.clips.back().rect;
        // A negative size is turned into a plain empty rectangle before SDL sees it.
        if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
        SDL_RenderSetClipRect(s.renderer, &r);
    }
}

}  // namespace

Texture::Data::Data() {
    // Counting starts at 1, which leaves 0 for ContentKey to return when a texture has no data.
    static uint64_t next = 0;
    uid = ++next;
}

Texture::Data::~Data() {
    // Destroys the handle just when it belongs to the renderer now installed. Destroying an SDL
    // renderer frees its textures too, so a handle from an earlier generation may already be
    // dangling.
    if (gpu && gpuGeneration == S().generation && S().renderer) SDL_DestroyTexture(gpu);
    if (surface) SDL_FreeSurface(surface);
}

namespace render_detail {

namespace {
// Everything made for the old renderer goes while it still exists.
void ReleaseRendererCopies() {
    // Empties the prepared frames and the cached layers, both of which hold raw handles of the
    // current renderer. Textures' own copies are left alone here; the generation number retires
    // those.
    State& s = S();
    for (auto& [key, p] : s.prepared)
        if (p.texture && s.renderer) SDL_DestroyTexture(p.texture);
    s.prepared.clear();
    s.preparedBytes = 0;
    for (auto& [layer, texture] : s.layers)
        if (texture && s.renderer) SDL_DestroyTexture(texture);
    s.layers.clear();
}
}  // namespace

// Must be called before the old renderer is destroyed, because the release step still destroys
// textures through it. Null is accepted and leaves the module without a renderer: the drawing
// functions then return early and IsAvailable is false.
void SetRenderer(SDL_Renderer* renderer) {
    State& s = S();
    ReleaseRendererCopies();
    s.renderer = renderer;
    // From here on GpuTexture sees each existing copy as stale and makes a new one from the
    // surface when the texture is next drawn.
    ++s.generation;
    s.lastFrame = {};
    s.software = false;
    // The fallback when the renderer's info cannot be read or lists no suitable format.
    s.nativeFormat = SDL_PIXELFORMAT_ARGB8888;
    if (renderer) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        s.pixelWidth = w;
        s.pixelHeight = h;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            s.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            // The first listed format is the renderer's own; only 32-bit layouts with alpha will do.
            for (Uint32 k = 0; k < info.num_texture_formats; ++k) {
                const Uint32 f = info.texture_formats[k];
                // FOURCC formats are the YUV-like ones, whose pixels are not four plain 8-bit
                // channels.
                if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f) && !SDL_ISPIXELFORMAT_FOURCC(f)) {
                    s.nativeFormat = f;
                    break;
                }
            }
        }
    }
}

bool SoftwareRenderer() { return S().software; }

SDL_Renderer* CurrentRenderer() { return S().renderer; }
int RendererGeneration() { return S().generation; }

namespace {
// Uploads RGBA32 rows into a texture of the renderer's native layout.
void UploadRgba(SDL_Texture* texture, const void* pixels, int pitch, int w, int h) {
    State& s = S();
    // When the layouts agree the rows go straight to SDL with their own pitch; otherwise they are
    // first converted into tightly packed rows of w * 4 bytes.
    if (s.nativeFormat == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, pixels, pitch);
        return;
    }
    s.convertScratch.resize(static_cast<size_t>(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels, pitch, s.nativeFormat, s.convertScratch.data(), w * 4);
    SDL_UpdateTexture(texture, nullptr, s.convertScratch.data(), w * 4);
}

// Reads the fourth byte of each pixel as alpha, so the surface must already be RGBA32. Rows are
// stepped by pitch, which may be larger than w * 4. One pixel below 255 settles the answer.
bool AllOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}
}  // namespace

// Returns the current renderer's copy of a texture, making or refreshing it on demand. Null means
// that there is no renderer, no surface, or that SDL could not create the texture, and callers
// skip the draw.
SDL_Texture* GpuTexture(Texture::Data& data) {
    State& s = S();
    if (!s.renderer || !data.surface) return nullptr;
    if (data.gpu && data.gpuGeneration == s.generation) {
        // The copy has the right size already, so changed pixels are uploaded into the same handle
        // instead of making a new texture.
        if (data.dirty) {
            UploadRgba(data.gpu, data.surface->pixels, data.surface->pitch, data.surface->w, data.surface->h);
            data.dirty = false;
        }
        return data.gpu;
    }
    // Overwrites a handle from an earlier generation without destroying it, since it went with its
    // renderer.
    data.gpu = SDL_CreateTexture(s.renderer, s.nativeFormat, SDL_TEXTUREACCESS_STATIC, data.surface->w, data.surface->h);
    data.gpuGeneration = s.generation;
    data.dirty = false;
    if (data.gpu) UploadRgba(data.gpu, data.surface->pixels, data.surface->pitch, data.surface->w, data.surface->h);
    if (!data.gpu) {
        Log::ErrorOnce("texture-upload:" + data.path, "cannot make a texture of \"" + data.path + "\": " + SDL_GetError());
        return nullptr;
    }
    // The scale mode belongs to the SDL texture, not to the surface, so it has to be set again for
    // each new copy.
    SDL_SetTextureScaleMode(data.gpu, data.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return data.gpu;
}

// Takes ownership of the surface: it is either kept in the new Data or freed after conversion,
// even when the conversion fails. The result's pixels are RGBA32, which GetPixel, Silhouette,
// Prepare and AllOpaque rely on when they index bytes.
Texture FromSurface(SDL_Surface* surface, const std::string& path) {
    if (!surface) return {};
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return {};
    }
    auto data = std::make_shared<Texture::Data>();
    data->surface = rgba;
    data->path = path;
    // Measured once here, so that drawing can drop blending without scanning the pixels again.
    data->opaque = AllOpaque(rgba);
    return Texture(std::move(data));
}

// Run once before the frame's drawing. Pushes left unbalanced by the previous frame are dropped,
// and the new size is what ToDevice flips y against. Raising the frame number also makes prepared
// frames from earlier frames open to eviction.
void BeginFrame(int pixelWidth, int pixelHeight) {
    State& s = S();
    s.pixelWidth = pixelWidth;
    s.pixelHeight = pixelHeight;
    s.transforms.assign(1, Affine2D{});
    s.clips.clear();
    s.drawCalls = 0;
    ++s.frame;
    ApplyClip();
}

void StoreLastFrame(PixelImage image) { S().lastFrame = std::move(image); }
void ClearLastFrame() { S().lastFrame = {}; }

// Reads the whole current output as tightly packed RGBA rows, top row first. The image is empty
// when there is no renderer, the output has no area, or the read fails.
PixelImage ReadRendererPixels() {
    State& s = S();
    PixelImage img;
    if (!s.renderer) return img;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    if (w <= 0 || h <= 0) return img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    // The clip is lifted for the read and put back below, on failure too.
    SDL_RenderSetClipRect(s.renderer, nullptr);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
        Log::Error("cannot read the frame's pixels: {}", SDL_GetError());
        img = {};
    }
    ApplyClip();
    return img;
}

// Redirects drawing into the layer's own texture until EndCachedLayer. False means the target is
// unchanged and the caller must draw directly, without calling DrawCachedLayer for it. The texture
// is not cleared here, so a reused layer still shows its previous picture.
bool BeginCachedLayer(int layer) {
    State& s = S();
    if (!s.fastPaths || !s.renderer || !SDL_RenderTargetSupported(s.renderer) || s.pixelWidth <= 0 || s.pixelHeight <= 0) return false;
    // A reference into the map: operator[] inserts a null entry for a new layer, and the
    // assignments below fill that entry in place.
    SDL_Texture*& texture = s.layers[layer];
    int w = 0, h = 0;
    // A layer is copied pixel for pixel, so after a change of the output size the old texture is
    // of no use and is made anew.
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w != s.pixelWidth || h != s.pixelHeight)) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture)
        texture = SDL_CreateTexture(s.renderer, s.nativeFormat, SDL_TEXTUREACCESS_TARGET, s.pixelWidth, s.pixelHeight);
    if (!texture || SDL_SetRenderTarget(s.renderer, texture) != 0) {
        Log::ErrorOnce("cached-layer", std::string("cannot draw into a cached layer; drawing directly: ") + SDL_GetError());
        // The handle is copied out first because erasing the entry ends the life of the reference
        // that texture stands for.
        SDL_Texture* failed = texture;
        s.layers.erase(layer);
        if (failed) SDL_DestroyTexture(failed);
        return false;
    }
    ApplyClip();  // the clip belongs to the target
    return true;
}

void EndCachedLayer() {
    State& s = S();
    if (!s.renderer) return;
    SDL_SetRenderTarget(s.renderer, nullptr);
    ApplyClip();
}

// Copies the layer over the output at the same place and size, replacing what is there instead of
// blending with it. The current transform plays no part; the clip does.
void DrawCachedLayer(int layer) {
    State& s = S();
    auto it = s.layers.find(layer);
    if (!s.renderer || it == s.layers.end() || !it->second || ClipIsEmpty()) return;
    SDL_Rect rect{0, 0, s.pixelWidth, s.pixelHeight};
    // Source and destination are the same rectangle, cut to the clip, so a pixel keeps its
    // position. With a clip of 100 x 50 at (20, 10), just that part of the layer is copied to (20,
    // 10).
    if (!s.clips.empty() && s.clips.back().enabled && !SDL_IntersectRect(&s.clips.back().rect, &rect, &rect)) return;
    SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(s.renderer, it->second, &rect, &rect);
    ++s.drawCalls;
}

// Gives up a layer's texture; an unknown layer number is ignored, and the next BeginCachedLayer
// with this number makes a new one.
void ReleaseCachedLayer(int layer) {
    State& s = S();
    auto it = s.layers.find(layer);
    if (it == s.layers.end()) return;
    if (it->second && s.renderer) SDL_DestroyTexture(it->second);
    s.layers.erase(it);
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color ToSdl(Color c) {
    // Clamps before scaling, so values outside 0..1 cannot wrap in 8 bits; rounding takes 0.5 to
    // 127.5 and then to 128.
    auto u = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

}  // namespace render_detail

using namespace render_detail;

// ---- Texture -----------------------------------------------------------------------------------------

Texture Texture::Load(const std::string& gamePath) {
    State& s = S();
    // Keyed with the root too: tests and tools switch resource roots, and a path names a different file.
    const std::string key = Paths::ResourcesRoot() + "\n" + gamePath;
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    Texture t;
    auto file = Resources::Resolve(gamePath, {".png"});
    if (!file) {
        Log::ErrorOnce("texture-missing:" + gamePath, "missing sprite \"" + gamePath + "\"");
    } else {
        SDL_Surface* surface = IMG_Load(file->string().c_str());
        if (!surface)
            Log::ErrorOnce("texture-broken:" + gamePath, "cannot read sprite \"" + gamePath + "\": " + IMG_GetError());
        else
            t = FromSurface(surface, gamePath);
    }
    // Failures are stored too, as an empty texture: a missing or broken file is not looked for
    // again until ClearCache.
    s.cache[key] = t;
    return t;
}

// Copies width * height * 4 bytes of tightly packed RGBA, top row first; the caller keeps its
// buffer. Non-positive sizes and a null pointer give an empty texture.
Texture Texture::FromPixels(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Copied row by row because the surface's pitch can be larger than width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    return FromSurface(surface, "");
}

// Replaces all the pixels at the existing size, so the buffer must hold width() * height() * 4
// bytes. The renderer's copy is brought up to date later, when GpuTexture finds the data dirty.
void Texture::SetPixels(const uint8_t* rgba) {
    if (!data_ || !data_->surface || !rgba) return;
    SDL_Surface* surface = data_->surface;
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    rgba + static_cast<size_t>(y) * surface->w * 4, static_cast<size_t>(surface->w) * 4);
    data_->MarkChanged();
}

// Drops the cache's own references; textures still held elsewhere keep their pixels and go on
// drawing.
void Texture::ClearCache() { S().cache.clear(); }

// Puts the uid above the low 24 bits and mixes the version in: uid 3 with version 2 gives
// 50331650. Zero stands for a texture without data.
uint64_t Texture::ContentKey() const { return data_ ? (data_->uid << 24) ^ data_->version : 0; }

int Texture::width() const { return data_ && data_->surface ? data_->surface->w : 0; }
int Texture::height() const { return data_ && data_->surface ? data_->surface->h : 0; }
const std::string& Texture::path() const {
    static const std::string empty;
    return data_ ? data_->path : empty;
}

// Counts y downward from the picture's top row, unlike screen space. Outside the picture, or
// without one, the result is clear.
Color Texture::GetPixel(int x, int y) const {
    if (!data_ || !data_->surface || x < 0 || y < 0 || x >= width() || y >= height()) return Color::clear();
    const uint8_t* p = static_cast<const uint8_t*>(data_->surface->pixels) +
                       static_cast<size_t>(y) * data_->surface->pitch + static_cast<size_t>(x) * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

// Gives a white picture with this texture's alpha, so a tint colours its whole shape evenly. It is
// made on first use and then kept in the Data, shared by all copies of the texture.
Texture Texture::Silhouette() const {
    if (!data_ || !data_->surface) return {};
    if (!data_->silhouette) {
        const int w = width(), h = height();
        // Filling with 255 makes each pixel opaque white; the loop then needs to overwrite just
        // the alpha byte.
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(data_->surface->pixels) + static_cast<size_t>(y) * data_->surface->pitch;
            for (int x = 0; x < w; ++x) px[(static_cast<size_t>(y) * w + x) * 4 + 3] = row[x * 4 + 3];
        }
        Texture made = FromPixels(w, h, px.data());
        made.data_->linear = data_->linear;
        data_->silhouette = made.data_;
    }
    return Texture(data_->silhouette);
}

// Stores the choice for renderer copies made later and applies it to the live one. A handle from
// an earlier generation is left untouched.
void Texture::SetFiltering(bool linear) {
    if (!data_) return;
    data_->linear = linear;
    if (data_->gpu && data_->gpuGeneration == S().generation)
        SDL_SetTextureScaleMode(data_->gpu, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// ---- PixelImage -------------------------------------------------------------------------------------------

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || rgba.empty()) return Color::clear();
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

// Takes a point in y-up screen space. In an image 600 high, y = 0.5 reads row 599, the bottom one.
// Floor, unlike a bare cast, takes -0.5 to -1, so a point just outside gives clear instead of the
// edge pixel.
Color PixelImage::AtScreen(Vector2 screenPoint) const {
    return At(static_cast<int>(std::floor(screenPoint.x)), height - 1 - static_cast<int>(std::floor(screenPoint.y)));
}

bool PixelImage::SavePNG(const std::string& filePath) const {
    if (empty()) return false;
    // The surface borrows the vector's memory for the length of the save, and freeing it leaves
    // the pixels alone. The const_cast is there because SDL takes a non-const pointer; saving just
    // reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, filePath.c_str()) == 0;
    if (!ok) Log::Error("cannot write \"{}\": {}", filePath, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

// ---- drawing -----------------------------------------------------------------------------------------

bool Graphics::IsAvailable() { return S().renderer != nullptr; }

namespace {

// The blend that gives the same picture for the least work: an opaque picture drawn at full opacity
// needs none.
SDL_BlendMode EffectiveBlend(bool opaque, BlendMode blend, Uint8 alpha) {
    // Alpha blending with alpha 255 in each pixel gives the source colour itself, so plain copying
    // looks the same. Additive and Multiply depend on what lies beneath even for opaque pictures,
    // so they keep their mode.
    if (blend == BlendMode::Alpha && alpha == 255 && opaque && S().fastPaths) return SDL_BLENDMODE_NONE;
    return ToSdl(blend);
}

// Runs after an insertion has taken the cache over its budget, and brings it down to three
// quarters of it, from 48 MiB to at most 36 MiB, so that the sort isn't repeated with each new
// frame.
void EvictPrepared() {
    State& s = S();
    if (s.preparedBytes <= kPreparedBudget) return;
    std::vector<std::pair<uint64_t, PreparedKey>> byAge;
    byAge.reserve(s.prepared.size());
    // Frames used in the current frame are spared: Prepare is about to return one of them to be
    // drawn. The cache may therefore stay above its budget while a single frame needs more than
    // that.
    for (auto& [key, p] : s.prepared)
        if (p.lastUsed != s.frame) byAge.emplace_back(p.lastUsed, key);
    std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [age, key] : byAge) {
        if (s.preparedBytes <= kPreparedBudget / 4 * 3) break;
        // The key in byAge is a copy, so it outlives the entry erased here.
        auto it = s.prepared.find(key);
        s.preparedBytes -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        s.prepared.erase(it);
    }
}

// The texture is owned by the prepared cache, not by the receiver. Null means no frame could be
// made and the caller draws the original texture.
struct PreparedFrame {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// The src rectangle of data scaled to dw x dh (bilinear when the texture filters), flipped and tinted
// once, in the renderer's layout: drawing it is then a plain blit.
PreparedFrame Prepare(Texture::Data& data, const SDL_Rect& src, int dw, int dh, SDL_Color tint, int flip) {
    State& s = S();
    // The tint is packed as red, green, blue, alpha from the top byte down: (255, 128, 0, 255)
    // becomes 0xFF8000FF.
    const PreparedKey key{data.uid, data.version, src.x, src.y, src.w, src.h, dw, dh,
                          uint32_t(tint.r) << 24 | uint32_t(tint.g) << 16 | uint32_t(tint.b) << 8 | tint.a, flip};
    const bool opaque = data.opaque && tint.a == 255;
    if (auto it = s.prepared.find(key); it != s.prepared.end()) {
        it->second.lastUsed = s.frame;
        return {it->second.texture, opaque};
    }
    SDL_Surface* in = data.surface;
    // The view below points straight into the surface's memory, so a source rectangle that reaches
    // past its edges must be refused here; CopyTexture then leaves it to SDL.
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > in->w || src.y + src.h > in->h) return {};
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return {};
    // A window onto the source rectangle without copying: it starts at the rectangle's first pixel
    // and keeps the full surface's pitch. Freeing it does not free the texture's pixels.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<uint8_t*>(in->pixels) + static_cast<size_t>(src.y) * in->pitch + static_cast<size_t>(src.x) * 4,
        src.w, src.h, 32, in->pitch, SDL_PIXELFORMAT_RGBA32);
    bool ok = view != nullptr;
    if (ok && src.w == dw && src.h == dh) {
        for (int y = 0; y < dh; ++y)
            std::memcpy(static_cast<uint8_t*>(frame->pixels) + static_cast<size_t>(y) * frame->pitch,
                        static_cast<uint8_t*>(view->pixels) + static_cast<size_t>(y) * view->pitch, static_cast<size_t>(dw) * 4);
    } else if (ok) {
        // The same filters the software renderer scales with.
        ok = (data.linear ? SDL_SoftStretchLinear(view, nullptr, frame, nullptr) : SDL_SoftStretch(view, nullptr, frame, nullptr)) == 0;
    }
    if (view) SDL_FreeSurface(view);
    if (!ok) {
        SDL_FreeSurface(frame);
        return {};
    }
    // The bitwise AND of four bytes is 255 exactly when all four are 255, so this is one test for
    // any tint at all.
    const bool tinted = (tint.r & tint.g & tint.b & tint.a) != 255;
    if (tinted || flip) {
        // Tinting as SDL's blitters do it: each channel times the tint over 255.
        auto* px = static_cast<uint8_t*>(frame->pixels);
        std::vector<uint8_t> row(static_cast<size_t>(dw) * 4);
        // Integer division rounds down: 200 under a tint of 128 is 25600 / 255, which gives 100.
        auto mod = [](uint8_t v, uint8_t m) { return static_cast<uint8_t>(v * m / 255); };
        // Swaps rows from the outside in, through a one-row buffer; with five rows, 0 swaps with 4
        // and 1 with 3, and the middle row stays.
        if (flip & SDL_FLIP_VERTICAL)
            for (int y = 0; y < dh / 2; ++y) {
                uint8_t* a = px + static_cast<size_t>(y) * frame->pitch;
                uint8_t* b = px + static_cast<size_t>(dh - 1 - y) * frame->pitch;
                std::memcpy(row.data(), a, row.size());
                std::memcpy(a, b, row.size());
                std::memcpy(b, row.data(), row.size());
            }
        for (int y = 0; y < dh; ++y) {
            uint8_t* r = px + static_cast<size_t>(y) * frame->pitch;
            if (flip & SDL_FLIP_HORIZONTAL)
                for (int x = 0; x < dw / 2; ++x)
                    for (int k = 0; k < 4; ++k) std::swap(r[x * 4 + k], r[(dw - 1 - x) * 4 + k]);
            if (tinted)
                for (int x = 0; x < dw; ++x) {
                    r[x * 4 + 0] = mod(r[x * 4 + 0], tint.r);
                    r[x * 4 + 1] = mod(r[x * 4 + 1], tint.g);
                    r[x * 4 + 2] = mod(r[x * 4 + 2], tint.b);
                    r[x * 4 + 3] = mod(r[x * 4 + 3], tint.a);
                }
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(s.renderer, s.nativeFormat, SDL_TEXTUREACCESS_STATIC, dw, dh);
    if (texture) {
        UploadRgba(texture, frame->pixels, frame->pitch, dw, dh);
        // Already at its drawn size: a turned copy takes the nearest pixel, the fast rotation.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        const size_t bytes = static_cast<size_t>(dw) * dh * 4;
        // Stored just when the texture exists, so after a failure the next draw tries again. The
        // frame's lastUsed is set to now before eviction runs, which keeps it from being evicted
        // straight away.
        s.prepared.emplace(key, Prepared{texture, bytes, s.frame});
        s.preparedBytes += bytes;
        EvictPrepared();
    }
    SDL_FreeSurface(frame);
    return {texture, opaque};
}

// Copies src of a texture onto dst (device pixels) turned by angle degrees clockwise about dst's centre,
// through SDL's copy path. The software renderer gets a prepared frame, so SDL only blits (and turns).
void CopyTexture(Texture::Data& data, SDL_Texture* tex, SDL_Rect src, SDL_FRect dst, double angle, int flip,
                 SDL_Color c, BlendMode blend) {
    State& s = S();
    bool opaque = data.opaque && c.a == 255;
    if (s.software && s.fastPaths) {
        // The sizes the software renderer draws at (it truncates).
        const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
        // A picture less than one pixel wide or high draws nothing on this path.
        if (dw <= 0 || dh <= 0) return;
        // An unscaled, untinted, unflipped picture is already what the copy path handles fastest,
        // so it is not cached a second time.
        const bool plain = src.w == dw && src.h == dh && (c.r & c.g & c.b & c.a) == 255 && flip == SDL_FLIP_NONE;
        if (!plain && dw * dh <= kPreparedMaxArea) {
            PreparedFrame frame = Prepare(data, src, dw, dh, c, flip);
            if (frame.texture) {
                // From here the frame stands in for the texture. Source, size, tint and flip are
                // reset because they are already baked into its pixels; leaving them would apply
                // them twice. Position and angle stay with the copy.
                tex = frame.texture;
                opaque = frame.opaque;
                src = {0, 0, dw, dh};
                dst.w = static_cast<float>(dw);
                dst.h = static_cast<float>(dh);
                c = {255, 255, 255, 255};
                flip = SDL_FLIP_NONE;
            }
        }
    }
    // Chosen after the swap, because a frame with its tint baked in has c.a at 255 while its
    // pixels may be translucent; the frame's own opaque flag accounts for that.
    SDL_SetTextureBlendMode(tex, EffectiveBlend(opaque, blend, c.a));
    const bool tinted = (c.r & c.g & c.b & c.a) != 255;
    if (tinted) {
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
    }
    SDL_RenderCopyExF(s.renderer, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (tinted) {
        // The modulation sticks to the SDL texture, and untinted copies don't set it, so it has to
        // go back to 255 or the next sprite from this texture would be tinted too.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

// Draws part of a texture, given in texture pixels from the top left, onto a quad in y-up space.
// The corners run bottom left, bottom right, top right, top left. A source rectangle without
// positive width and height means the whole texture.
void Graphics::DrawTexture(const Texture& texture, const Rect& srcRect, const Quad& dest, Color color,
                           BlendMode blend) {
    State& s = S();
    if (!s.renderer || !texture || ClipIsEmpty() || color.a <= 0.f) return;
    SDL_Texture* tex = GpuTexture(*texture.data());
    if (!tex) return;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    Rect src = srcRect.width > 0 && srcRect.height > 0 ? srcRect : Rect{0, 0, tw, th};

    Vector2 d[4];
    for (int i = 0; i < 4; ++i) d[i] = ToDevice(dest.corners[i]);
    SDL_Color c = ToSdl(color);
    ++s.drawCalls;
    const SDL_Rect sr{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                      static_cast<int>(std::lround(src.width)), static_cast<int>(std::lround(src.height))};

    // Axis-aligned quads (nearly every sprite and UI image) go through the renderer's copy path.
    const bool aligned = d[0].y == d[1].y && d[2].y == d[3].y && d[0].x == d[3].x && d[1].x == d[2].x;
    if (aligned) {
        int flip = SDL_FLIP_NONE;
        if (d[1].x < d[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (d[3].y > d[0].y) flip |= SDL_FLIP_VERTICAL;  // top corners below the bottom ones on screen
        SDL_FRect dst{std::min(d[0].x, d[1].x), std::min(d[0].y, d[3].y), std::fabs(d[1].x - d[0].x),
                      std::fabs(d[0].y - d[3].y)};
        CopyTexture(*texture.data(), tex, sr, dst, 0, flip, c, blend);
        return;
    }
    // So does a turned rectangle (a rolling marble): the copy path turns it far faster than the
    // triangle filler fills it.
    const Vector2 ex = d[1] - d[0], ey = d[3] - d[0];
    const float w = Length(ex), h = Length(ey);
    // Accepts a rectangle at any angle: both sides at least a pixel long, the angle between them
    // square to about a thousandth, and the fourth corner within 0.01 pixel of where the other
    // three put it. Sheared quads fall through to the triangles.
    if (s.fastPaths && w >= 1.f && h >= 1.f && std::fabs(Dot(ex, ey)) <= 1e-3f * w * h && Length(d[2] - (d[1] + ey)) <= 0.01f) {
        // Unflipped, the picture's upward edge lies a quarter turn anticlockwise of its x axis on screen.
        const int flip = Dot(ey, {ex.y, -ex.x}) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        const Vector2 centre = (d[0] + d[2]) * 0.5f;
        // SDL turns the copy about the centre of dst, so dst is the unturned box around the quad's
        // centre. The angle is that of ex, clockwise on screen: ex = (0, 10) points down and gives
        // 90 degrees.
        const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        CopyTexture(*texture.data(), tex, sr, dst, std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846, flip, c,
                    blend);
        return;
    }
    SDL_SetTextureBlendMode(tex, EffectiveBlend(texture.data()->opaque, blend, c.a));
    // Texture coordinates are fractions of the full picture with v growing downward, so the bottom
    // corners 0 and 1 get v1. They use the unrounded source rectangle.
    const float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = src.y / th, v1 = src.yMax() / th;
    SDL_Vertex v[4] = {
        {{d[0].x, d[0].y}, c, {u0, v1}},
        {{d[1].x, d[1].y}, c, {u1, v1}},
        {{d[2].x, d[2].y}, c, {u1, v0}},
        {{d[3].x, d[3].y}, c, {u0, v0}},
    };
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(s.renderer, tex, v, 4, idx, 6);
}

namespace {
// Draws four vertices that form an axis-aligned rectangle with matching texture corners and one colour
// as a plain copy. Returns false when they don't.
bool CopyAlignedRect(Texture::Data& data, SDL_Texture* tex, const SDL_Vertex* v, BlendMode blend) {

    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    // Anything thinner than a pixel is left to the triangle path; it also guarantees that minX
    // differs from maxX and minY from maxY in the tests below.
    if (maxX - minX < 1.f || maxY - minY < 1.f) return false;
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& p = v[i];
        bool left = p.position.x == minX, right = p.position.x == maxX;
        bool top = p.position.y == minY, bottom = p.position.y == maxY;
        // minX and the others are copies of the vertices' own values, so == is exact. Left and
        // right can be equal here just when both are false, that is, when the vertex lies between
        // the edges, as in a diamond.
        if (left == right || top == bottom) return false;
        if (p.color.r != v[0].color.r || p.color.g != v[0].color.g || p.color.b != v[0].color.b ||
            p.color.a != v[0].color.a)
            return false;
        // Numbers the corners 0 to 3: top left, top right, bottom left, bottom right. Seeing one
        // twice means that another is missing, so the points don't form a rectangle.
        int corner = (left ? 0 : 1) + (top ? 0 : 2);
        if (seen[corner]) return false;
        seen[corner] = true;
        float& u = left ? uLeft : uRight;
        float& w = top ? vTop : vBottom;
        u = p.tex_coord.x;
        w = p.tex_coord.y;
    }
    // Every vertex must agree with the column and row coordinates taken above.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& p = v[i];
        if (p.tex_coord.x != (p.position.x == minX ? uLeft : uRight)) return false;
        if (p.tex_coord.y != (p.position.y == minY ? vTop : vBottom)) return false;
    }
    const int tw = data.surface->w, th = data.surface->h;
    int flip = SDL_FLIP_NONE;
    // Coordinates that fall from left to right, or from top to bottom, mean a mirrored picture;
    // the source rectangle below is built from the sorted values and the flip carries the
    // direction.
    if (uLeft > uRight) flip |= SDL_FLIP_HORIZONTAL;
    if (vTop > vBottom) flip |= SDL_FLIP_VERTICAL;
    const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
    const float v0 = std::min(vTop, vBottom), v1 = std::max(vTop, vBottom);
    if (u0 < 0.f || v0 < 0.f || u1 > 1.f || v1 > 1.f) return false;  // tiling needs the triangle path
    // For a texture 64 wide, u from 0.25 to 0.75 gives x = 16 and a width of 32.
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return false;
    SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
    CopyTexture(data, tex, src, dst, 0, flip, v[0].color, blend);
    return true;
}

// Draws four vertices that form a rectangle turned by a quarter turn (its corners axis-aligned again,
// the picture's x running up or down the screen) with one colour as a turned copy. SDL's own handling of
// two triangles that form an axis-aligned rectangle lays the picture down unturned in the software
// renderer, so a pointer turned to point straight down would point sideways. Returns false for any
// other shape.
bool CopyQuarterTurnedRect(Texture::Data& data, SDL_Texture* tex, const SDL_Vertex* v, BlendMode blend) {
    for (int i = 1; i < 4; ++i)
        if (v[i].color.r != v[0].color.r || v[i].color.g != v[0].color.g || v[i].color.b != v[0].color.b ||
            v[i].color.a != v[0].color.a)
            return false;
    // The affine map from texture coordinates to device pixels, from the first three vertices.
    const float du1 = v[1].tex_coord.x - v[0].tex_coord.x, dv1 = v[1].tex_coord.y - v[0].tex_coord.y;
    const float du2 = v[2].tex_coord.x - v[0].tex_coord.x, dv2 = v[2].tex_coord.y - v[0].tex_coord.y;
    const float det = du1 * dv2 - du2 * dv1;
    // The texture coordinates of the first three vertices lie on a line or coincide, so they fix
    // no mapping.
    if (std::fabs(det) < 1e-8f) return false;
    const Vector2 p1{v[1].position.x - v[0].position.x, v[1].position.y - v[0].position.y};
    const Vector2 p2{v[2].position.x - v[0].position.x, v[2].position.y - v[0].position.y};
    // Solves p1 = perU * du1 + perV * dv1 and p2 = perU * du2 + perV * dv2. With corners (100, 0),
    // (100, 50), (70, 50) at coordinates (0, 0), (1, 0), (1, 1), det is 1, perU is (0, 50) and
    // perV is (-30, 0).
    const Vector2 perU{(p1.x * dv2 - p2.x * dv1) / det, (p1.y * dv2 - p2.y * dv1) / det};  // pixels per unit of u
    const Vector2 perV{(p2.x * du1 - p1.x * du2) / det, (p2.y * du1 - p1.y * du2) / det};  // pixels per unit of v
    auto at = [&](float u, float w) {
        return Vector2{v[0].position.x + perU.x * (u - v[0].tex_coord.x) + perV.x * (w - v[0].tex_coord.y),
                       v[0].position.y + perU.y * (u - v[0].tex_coord.x) + perV.y * (w - v[0].tex_coord.y)};
    };
    const Vector2 fourth = at(v[3].tex_coord.x, v[3].tex_coord.y);
    // The map comes from three vertices, so the fourth has to be checked: its position must agree
    // to within 0.01 pixel, or the shape is no parallelogram with an even mapping.
    if (Length({fourth.x - v[3].position.x, fourth.y - v[3].position.y}) > 0.01f) return false;
    // Only the quarter turns: u runs along the screen's y and v along its x.
    const float lu = Length(perU), lv = Length(perV);
    if (lu < 1e-3f || lv < 1e-3f || std::fabs(perU.x) > 1e-4f * lu || std::fabs(perV.y) > 1e-4f * lv) return false;
    float u0 = v[0].tex_coord.x, u1 = u0, v0 = v[0].tex_coord.y, v1 = v0;
    for (int i = 1; i < 4; ++i) {
        u0 = std::min(u0, v[i].tex_coord.x);
        u1 = std::max(u1, v[i].tex_coord.x);
        v0 = std::min(v0, v[i].tex_coord.y);
        v1 = std::max(v1, v[i].tex_coord.y);
    }
    if (u0 < 0.f || v0 < 0.f || u1 > 1.f || v1 > 1.f) return false;  // tiling needs the triangle path
    const int tw = data.surface->w, th = data.surface->h;
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return false;
    // As a turned sprite: the picture's x axis from its bottom-left corner, and its upward edge.
    const Vector2 origin = at(u0, v1);
    // Scales the per-unit vectors to the part of the picture in use; ey is negated because v grows
    // downward in the picture. The corners from the example above give ex = (0, 50) and ey = (30,
    // 0), hence a 50 x 30 box centred on (85, 25) and turned by 90 degrees.
    const Vector2 ex{perU.x * (u1 - u0), perU.y * (u1 - u0)}, ey{-perV.x * (v1 - v0), -perV.y * (v1 - v0)};
    const float w = Length(ex), h = Length(ey);
    if (w < 1.f || h < 1.f) return false;
    const int flip = Dot(ey, {ex.y, -ex.x}) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    const Vector2 centre{origin.x + (ex.x + ey.x) * 0.5f, origin.y + (ex.y + ey.y) * 0.5f};
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    CopyTexture(data, tex, src, dst, std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846, flip, v[0].color, blend);
    return true;
}
}  // namespace

// Draws triangles with a colour and texture coordinates per vertex, transformed into device space
// first. Without indices each three vertices in a row form a triangle. A texture that is given but
// cannot be uploaded cancels the draw, while a null or empty one means plain colour.
void Graphics::DrawGeometry(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            const Texture* texture, BlendMode blend) {
    State& s = S();
    if (!s.renderer || !vertices || vertexCount < 3 || ClipIsEmpty()) return;
    SDL_Texture* tex = nullptr;
    if (texture && *texture) {
        tex = GpuTexture(*texture->data());
        if (!tex) return;
        // Triangles may be tinted per vertex, so they always blend as asked.
        SDL_SetTextureBlendMode(tex, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(s.renderer, ToSdl(blend));
    }
    s.scratch.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        Vector2 p = ToDevice(vertices[i].position);
        s.scratch[i] = {{p.x, p.y}, ToSdl(vertices[i].color), {vertices[i].uv.x, vertices[i].uv.y}};
    }
    // Counted once whichever route follows, since CopyTexture does not count.
    ++s.drawCalls;
    // SDL's software triangle filler wraps texture coordinates on wide textures (a full-screen image
    // repeats about 1024 px in), so an axis-aligned textured rectangle goes through the copy path.
    if (tex && vertexCount == 4 && indexCount == 6 && CopyAlignedRect(*texture->data(), tex, s.scratch.data(), blend))
        return;
    if (tex && vertexCount == 4 && indexCount == 6 && CopyQuarterTurnedRect(*texture->data(), tex, s.scratch.data(), blend))
        return;
    if (indices && indexCount > 0)
        SDL_RenderGeometry(s.renderer, tex, s.scratch.data(), vertexCount, indices, indexCount);
    else
        SDL_RenderGeometry(s.renderer, tex, s.scratch.data(), vertexCount - vertexCount % 3, nullptr, 0);
}

void Graphics::FillQuad(const Quad& quad, Color color, BlendMode blend) {
    State& s = S();
    if (!s.renderer || ClipIsEmpty() || color.a <= 0.f) return;
    Vector2 d[4];
    for (int i = 0; i < 4; ++i) d[i] = ToDevice(quad.corners[i]);
    SDL_Color c = ToSdl(color);
    ++s.drawCalls;
    const bool aligned = d[0].y == d[1].y && d[2].y == d[3].y && d[0].x == d[3].x && d[1].x == d[2].x;
    // An upright rectangle needs no triangles; min and fabs give a positive size even when the
    // transform mirrors the quad.
    if (aligned) {
        SDL_SetRenderDrawBlendMode(s.renderer, ToSdl(blend));
        SDL_SetRenderDrawColor(s.renderer, c.r, c.g, c.b, c.a);
        SDL_FRect r{std::min(d[0].x, d[1].x), std::min(d[0].y, d[3].y), std::fabs(d[1].x - d[0].x),
                    std::fabs(d[0].y - d[3].y)};
        SDL_RenderFillRectF(s.renderer, &r);
        return;
    }
    SDL_SetRenderDrawBlendMode(s.renderer, ToSdl(blend));
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{d[i].x, d[i].y}, c, {0, 0}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(s.renderer, nullptr, v, 4, idx, 6);
}

void Graphics::FillRect(const Rect& rect, Color color, BlendMode blend) { FillQuad(Quad::FromRect(rect), color, blend); }

// Draws a border of thickness t lying inside the rectangle, as four fills. The side strips leave
// out the corners, so a translucent colour isn't laid on twice there: 10 x 6 with t = 1 gives two
// 10 x 1 strips and two 1 x 4 ones.
void Graphics::DrawRect(const Rect& r, Color color, float t) {
    FillRect({r.x, r.y, r.width, t}, color);
    FillRect({r.x, r.yMax() - t, r.width, t}, color);
    FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
    FillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, color);
}

// Stores the clip in device pixels under the transform of this moment; later pushes and pops of
// transforms do not move it. Under a rotation the clip is the upright box around the turned
// rectangle. Each push needs its PopClipRect.
void Graphics::PushClipRect(const Rect& rect) {
    State& s = S();
    Vector2 d[4] = {ToDevice({rect.x, rect.y}), ToDevice({rect.xMax(), rect.y}), ToDevice({rect.xMax(), rect.yMax()}),
                    ToDevice({rect.x, rect.yMax()})};
    float x0 = d[0].x, x1 = d[0].x, y0 = d[0].y, y1 = d[0].y;
    for (auto& p : d) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    // Rounds both edges and subtracts, instead of rounding the width, so neighbouring clips meet
    // without a gap: edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    r.w = static_cast<int>(std::lround(x1)) - r.x;
    r.h = static_cast<int>(std::lround(y1)) - r.y;
    if (!s.clips.empty() && s.clips.back().enabled) {
        SDL_Rect out;
        // Without overlap an empty clip is still pushed, so that the matching pop stays in balance
        // and drawing in between is skipped.
        if (!SDL_IntersectRect(&r, &s.clips.back().rect, &out)) out = {0, 0, 0, 0};
        r = out;
    }
    s.clips.push_back({true, r});
    ApplyClip();
}

void Graphics::PopClipRect() {
    State& s = S();
    // A pop too many is ignored; with the stack empty ApplyClip turns clipping off.
    if (!s.clips.empty()) s.clips.pop_back();
    ApplyClip();
}

void Graphics::PushTransform(const Affine2D& transform) {
    State& s = S();
    // The new transform acts first and the ones already on the stack after it, so children are
    // placed in their parent's space.
    s.transforms.push_back(s.transforms.back() * transform);
}

void Graphics::PopTransform() {
    State& s = S();
    // The bottom entry stays even after a pop too many, which keeps back() valid.
    if (s.transforms.size() > 1) s.transforms.pop_back();
}

// Refers into the stack itself, so copy the value if it must outlast the next push, pop or
// BeginFrame; a push can move the storage.
const Affine2D& Graphics::CurrentTransform() { return S().transforms.back(); }

PixelImage Graphics::CaptureFrame() {
    State& s = S();
    // A stored frame takes precedence over the renderer's present content until ClearLastFrame or
    // SetRenderer drops it.
    if (!s.lastFrame.empty()) return s.lastFrame;
    return ReadRendererPixels();
}

int Graphics::DrawCallsThisFrame() { return S().drawCalls; }

// Switches off prepared frames, turned copies of textured quads, the dropping of needless
// blending, and cached layers. Upright copies and the rectangle checks in DrawGeometry stay on.
void Graphics::SetFastPaths(bool enabled) { S().fastPaths = enabled; }
bool Graphics::FastPaths() { return S().fastPaths; }

}  // namespace engine
