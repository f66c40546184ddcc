#pragma once
// The low-level drawing API over the SDL2 renderer: textures, textured quads, triangle lists, filled
// rectangles, clip rectangles and a transform stack. Renderers, text and the UI toolkit draw through it.
//
// Coordinates are those of the current space: by default screen space (pixels, origin bottom-left, y up,
// see Screen.h). While world drawables draw, the render system has pushed the camera's world-to-screen
// transform, so they draw in world units. Draw calls made when no frame is being drawn (no renderer)
// do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this * o).Apply(p) == this->Apply(o.Apply(p))
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const;
    bool IsAxisAligned() const { return b == 0 && c == 0; }

    static Affine2D Identity() { return {}; }
    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotate(float degrees);
    // Translate * Rotate * Scale, as a transform's local matrix.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);
};

// A shared handle to an image. Pixels stay in memory, so a texture can be loaded, measured and sampled
// before any renderer exists; the GPU copy is made on first draw.
class Texture {
public:
    struct Data;
    Texture() = default;
    explicit Texture(std::shared_ptr<Data> data) : data_(std::move(data)) {}

    // A PNG by game path (without extension), cached by path. Empty (logged once) when missing or broken.
    static Texture Load(const std::string& gamePath);
    // From RGBA bytes, rows top to bottom.
    static Texture FromPixels(int width, int height, const uint8_t* rgba);
    // Replaces every pixel (RGBA bytes of the texture's own size, rows top to bottom); the GPU copy is
    // updated on the next draw. For pictures that change every frame (a playing video).
    void SetPixels(const uint8_t* rgba);
    static void ClearCache();

    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }
    int width() const;
    int height() const;
    const std::string& path() const;
    // The pixel at (x, y), rows from the top; clear outside the image.
    Color GetPixel(int x, int y) const;
    // The same shape in plain white (alpha kept), made once: for flashes that brighten towards white.
    Texture Silhouette() const;
    // Bilinear filtering when drawn scaled (the default); off for pixel art.
    void SetFiltering(bool linear);

    Data* data() const { return data_.get(); }
    // Names these pixels: different for another image, and again after the pixels change. 0 for none.
    uint64_t ContentKey() const;
    bool operator==(const Texture& o) const { return data_ == o.data_; }

private:
    std::shared_ptr<Data> data_;
};

// One vertex of a triangle list: position in the current space, colour, texture coordinates in 0..1
// (u to the right, v down from the image's top row).
struct Vertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

// Four corners in the current space, in the order bottom-left, bottom-right, top-right, top-left
// (the texture's bottom-left pixel lands on corners[0]).
struct Quad {
    Vector2 corners[4];
    static Quad FromRect(const Rect& r) {
        return {{{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}};
    }
};

// The pixels of a drawn frame, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    Color At(int x, int y) const;  // clear outside the image
    // The pixel under a screen-space point (origin bottom-left).
    Color AtScreen(Vector2 screenPoint) const;
    bool SavePNG(const std::string& filePath) const;
};

class Graphics {
public:
    // True while a renderer exists (a window or the headless frame).
    static bool IsAvailable();

    // srcRect is in texture pixels (origin top-left); an empty rect means the whole texture.
    static void DrawTexture(const Texture& texture, const Rect& srcRect, const Quad& dest,
                            Color color = Color::white(), BlendMode blend = BlendMode::Alpha);
    static void DrawTexture(const Texture& texture, const Rect& dest, Color color = Color::white(),
                            BlendMode blend = BlendMode::Alpha) {
        DrawTexture(texture, Rect{}, Quad::FromRect(dest), color, blend);
    }
    // Indexed triangles (three indices each); no indices means consecutive triples of vertices.
    static void DrawGeometry(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                             const Texture* texture = nullptr, BlendMode blend = BlendMode::Alpha);
    static void DrawGeometry(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             const Texture* texture = nullptr, BlendMode blend = BlendMode::Alpha) {
        DrawGeometry(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()), texture, blend);
    }
    static void FillRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Alpha);
    static void FillQuad(const Quad& quad, Color color, BlendMode blend = BlendMode::Alpha);
    // An outline of the given thickness in pixels of the current space.
    static void DrawRect(const Rect& rect, Color color, float thickness = 1.f);

    // Clip rectangles in the current space (their bounding box on screen is used), nested by
    // intersection. Pop restores the previous one.
    static void PushClipRect(const Rect& rect);
    static void PopClipRect();
    // The transform stack: Push multiplies onto the current transform.
    static void PushTransform(const Affine2D& transform);
    static void PopTransform();
    static const Affine2D& CurrentTransform();

    // Reads back the frame drawn so far (the last whole frame once drawing is done). Empty when there
    // is no renderer.
    static PixelImage CaptureFrame();

    // Draw calls issued since the last frame began (for diagnostics and benchmarks).
    static int DrawCallsThisFrame();

    // On (the default): what did not change is drawn from cached layers, turned rectangles take the copy
    // path, and the software renderer draws scaled or tinted pictures from prepared frames. Off: every
    // frame is drawn whole through SDL's general paths, the reference the fast ones are checked against.
    static void SetFastPaths(bool enabled);
    static bool FastPaths();
};

}  // namespace engine
