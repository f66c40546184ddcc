#include "engine/render/Graphics.h"

#include <SDL_image.h>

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
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.f / det;
    Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::Rotate(float degrees) {
    if (degrees == 0) return {};
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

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

struct State {
    SDL_Renderer* renderer = nullptr;
    int generation = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<Affine2D> transforms{Affine2D{}};
    struct Clip {
        bool enabled;
        SDL_Rect rect;
    };
    std::vector<Clip> clips;
    int drawCalls = 0;
    PixelImage lastFrame;
    std::unordered_map<std::string, Texture> cache;
    std::vector<SDL_Vertex> scratch;
};

State& S() {
    static State s;
    return s;
}

// Screen space (y up) to the renderer's pixels (y down).
Vector2 ToDevice(Vector2 p) {
    State& s = S();
    Vector2 q = s.transforms.back().Apply(p);
    return {q.x, static_cast<float>(s.pixelHeight) - q.y};
}

bool ClipIsEmpty() {
    auto& c = S().clips;
    return !c.empty() && c.back().enabled && (c.back().rect.w <= 0 || c.back().rect.h <= 0);
}

void ApplyClip() {
    State& s = S();
    if (!s.renderer) return;
    if (s.clips.empty() || !s.clips.back().enabled) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
    } else {
        SDL_Rect r = s.clips.back().rect;
        if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
        SDL_RenderSetClipRect(s.renderer, &r);
    }
}

}  // namespace

Texture::Data::~Data() {
    if (gpu && gpuGeneration == S().generation && S().renderer) SDL_DestroyTexture(gpu);
    if (surface) SDL_FreeSurface(surface);
}

namespace render_detail {

void SetRenderer(SDL_Renderer* renderer) {
    State& s = S();
    s.renderer = renderer;
    ++s.generation;
    s.lastFrame = {};
    if (renderer) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        s.pixelWidth = w;
        s.pixelHeight = h;
    }
}

SDL_Renderer* CurrentRenderer() { return S().renderer; }
int RendererGeneration() { return S().generation; }

SDL_Texture* GpuTexture(Texture::Data& data) {
    State& s = S();
    if (!s.renderer || !data.surface) return nullptr;
    if (data.gpu && data.gpuGeneration == s.generation) {
        if (data.dirty) {
            SDL_UpdateTexture(data.gpu, nullptr, data.surface->pixels, data.surface->pitch);
            data.dirty = false;
        }
        return data.gpu;
    }
    data.gpu = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, data.surface->w,
                                 data.surface->h);
    data.gpuGeneration = s.generation;
    data.dirty = false;
    if (data.gpu) SDL_UpdateTexture(data.gpu, nullptr, data.surface->pixels, data.surface->pitch);
    if (!data.gpu) {
        Log::ErrorOnce("texture-upload:" + data.path, "cannot make a texture of \"" + data.path + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(data.gpu, data.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return data.gpu;
}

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
    return Texture(std::move(data));
}

void BeginFrame(int pixelWidth, int pixelHeight) {
    State& s = S();
    s.pixelWidth = pixelWidth;
    s.pixelHeight = pixelHeight;
    s.transforms.assign(1, Affine2D{});
    s.clips.clear();
    s.drawCalls = 0;
    ApplyClip();
}

void StoreLastFrame(PixelImage image) { S().lastFrame = std::move(image); }
void ClearLastFrame() { S().lastFrame = {}; }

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
    SDL_RenderSetClipRect(s.renderer, nullptr);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
        Log::Error("cannot read the frame's pixels: {}", SDL_GetError());
        img = {};
    }
    ApplyClip();
    return img;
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
    s.cache[key] = t;
    return t;
}

Texture Texture::FromPixels(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    return FromSurface(surface, "");
}

void Texture::ClearCache() { S().cache.clear(); }

int Texture::width() const { return data_ && data_->surface ? data_->surface->w : 0; }
int Texture::height() const { return data_ && data_->surface ? data_->surface->h : 0; }
const std::string& Texture::path() const {
    static const std::string empty;
    return data_ ? data_->path : empty;
}

Color Texture::GetPixel(int x, int y) const {
    if (!data_ || !data_->surface || x < 0 || y < 0 || x >= width() || y >= height()) return Color::clear();
    const uint8_t* p = static_cast<const uint8_t*>(data_->surface->pixels) +
                       static_cast<size_t>(y) * data_->surface->pitch + static_cast<size_t>(x) * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

Texture Texture::Silhouette() const {
    if (!data_ || !data_->surface) return {};
    if (!data_->silhouette) {
        const int w = width(), h = height();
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

Color PixelImage::AtScreen(Vector2 screenPoint) const {
    return At(static_cast<int>(std::floor(screenPoint.x)), height - 1 - static_cast<int>(std::floor(screenPoint.y)));
}

bool PixelImage::SavePNG(const std::string& filePath) const {
    if (empty()) return false;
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
    SDL_SetTextureBlendMode(tex, ToSdl(blend));
    ++s.drawCalls;

    // Axis-aligned quads (nearly every sprite and UI image) go through the renderer's copy path.
    const bool aligned = d[0].y == d[1].y && d[2].y == d[3].y && d[0].x == d[3].x && d[1].x == d[2].x;
    if (aligned) {
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        int flip = SDL_FLIP_NONE;
        if (d[1].x < d[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (d[3].y > d[0].y) flip |= SDL_FLIP_VERTICAL;  // top corners below the bottom ones on screen
        SDL_FRect dst{std::min(d[0].x, d[1].x), std::min(d[0].y, d[3].y), std::fabs(d[1].x - d[0].x),
                      std::fabs(d[0].y - d[3].y)};
        SDL_Rect sr{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                    static_cast<int>(std::lround(src.width)), static_cast<int>(std::lround(src.height))};
        SDL_RenderCopyExF(s.renderer, tex, &sr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return;
    }
    const float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = src.y / th, v1 = src.yMax() / th;
    SDL_Vertex v[4] = {
        {{d[0].x, d[0].y}, c, {u0, v1}},
        {{d[1].x, d[1].y}, c, {u1, v1}},
        {{d[2].x, d[2].y}, c, {u1, v0}},
        {{d[3].x, d[3].y}, c, {u0, v0}},
    };
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(s.renderer, tex, v, 4, idx, 6);
}

namespace {
// Draws four vertices that form an axis-aligned rectangle with matching texture corners and one colour
// as a plain copy. Returns false when they don't.
bool CopyAlignedRect(SDL_Renderer* renderer, SDL_Texture* tex, const SDL_Vertex* v) {
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    if (maxX - minX < 1.f || maxY - minY < 1.f) return false;
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& p = v[i];
        bool left = p.position.x == minX, right = p.position.x == maxX;
        bool top = p.position.y == minY, bottom = p.position.y == maxY;
        if (left == right || top == bottom) return false;
        if (p.color.r != v[0].color.r || p.color.g != v[0].color.g || p.color.b != v[0].color.b ||
            p.color.a != v[0].color.a)
            return false;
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
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
    int flip = SDL_FLIP_NONE;
    if (uLeft > uRight) flip |= SDL_FLIP_HORIZONTAL;
    if (vTop > vBottom) flip |= SDL_FLIP_VERTICAL;
    const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
    const float v0 = std::min(vTop, vBottom), v1 = std::max(vTop, vBottom);
    if (u0 < 0.f || v0 < 0.f || u1 > 1.f || v1 > 1.f) return false;  // tiling needs the triangle path
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return false;
    SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
    SDL_SetTextureColorMod(tex, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(tex, v[0].color.a);
    SDL_RenderCopyExF(renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}
}  // namespace

void Graphics::DrawGeometry(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            const Texture* texture, BlendMode blend) {
    State& s = S();
    if (!s.renderer || !vertices || vertexCount < 3 || ClipIsEmpty()) return;
    SDL_Texture* tex = nullptr;
    if (texture && *texture) {
        tex = GpuTexture(*texture->data());
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(s.renderer, ToSdl(blend));
    }
    s.scratch.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        Vector2 p = ToDevice(vertices[i].position);
        s.scratch[i] = {{p.x, p.y}, ToSdl(vertices[i].color), {vertices[i].uv.x, vertices[i].uv.y}};
    }
    ++s.drawCalls;
    // SDL's software triangle filler wraps texture coordinates on wide textures (a full-screen image
    // repeats about 1024 px in), so an axis-aligned textured rectangle goes through the copy path.
    if (tex && vertexCount == 4 && indexCount == 6 && CopyAlignedRect(s.renderer, tex, s.scratch.data())) return;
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

void Graphics::DrawRect(const Rect& r, Color color, float t) {
    FillRect({r.x, r.y, r.width, t}, color);
    FillRect({r.x, r.yMax() - t, r.width, t}, color);
    FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
    FillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, color);
}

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
    r.w = static_cast<int>(std::lround(x1)) - r.x;
    r.h = static_cast<int>(std::lround(y1)) - r.y;
    if (!s.clips.empty() && s.clips.back().enabled) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&r, &s.clips.back().rect, &out)) out = {0, 0, 0, 0};
        r = out;
    }
    s.clips.push_back({true, r});
    ApplyClip();
}

void Graphics::PopClipRect() {
    State& s = S();
    if (!s.clips.empty()) s.clips.pop_back();
    ApplyClip();
}

void Graphics::PushTransform(const Affine2D& transform) {
    State& s = S();
    s.transforms.push_back(s.transforms.back() * transform);
}

void Graphics::PopTransform() {
    State& s = S();
    if (s.transforms.size() > 1) s.transforms.pop_back();
}

const Affine2D& Graphics::CurrentTransform() { return S().transforms.back(); }

PixelImage Graphics::CaptureFrame() {
    State& s = S();
    if (!s.lastFrame.empty()) return s.lastFrame;
    return ReadRendererPixels();
}

int Graphics::DrawCallsThisFrame() { return S().drawCalls; }

}  // namespace engine
