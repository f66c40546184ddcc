#pragma once
// A sprite: a rectangle of a texture with a pivot, measured in world units through pixelsPerUnit (100 by
// default: one design pixel is one hundredth of a world unit).
//
// Game paths: "Sprites/UI/panel" is the whole PNG; "Sprites/Fx/sheet#name" or "Sprites/Fx/sheet#3" is a
// frame of a sprite sheet. A sheet is a PNG with a sidecar "<path>.sprite.json":
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t],
//    "grid": {"columns": 4, "rows": 2},                       // frames named "<file>_<n>", row by row
//    "sprites": [{"name": "red", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}]}   // rects from top-left
// Every member is optional; a sidecar without frames sets the whole image's pivot, border and scale.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace engine {

class Sprite {
public:
    struct Data {
        Texture texture;
        Rect rect;                  // in texture pixels, origin top-left
        Vector2 pivot{0.5f, 0.5f};  // normalised, from the rect's bottom-left
        float pixelsPerUnit = 100.f;
        // Nine-slice border in pixels: left, bottom, right, top.
        float border[4] = {0, 0, 0, 0};
        std::string name;
        std::string path;  // the game path it was loaded by ("" for made ones)
    };

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    // Cached by path; an empty sprite (logged once) when missing.
    static Sprite Load(const std::string& path);
    // Every frame of a sheet in order (the whole image when it has no frames).
    static std::vector<Sprite> LoadSheet(const std::string& path);
    static Sprite Create(const Texture& texture, const Rect& rect = {}, Vector2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = 100.f, const std::string& name = "");
    // Frames of equal size, row by row from the top-left.
    static std::vector<Sprite> Grid(const Texture& texture, int columns, int rows, Vector2 pivot = {0.5f, 0.5f},
                                    float pixelsPerUnit = 100.f);
    static void ClearCache();

    bool valid() const { return data_ && data_->texture; }
    explicit operator bool() const { return valid(); }
    bool operator==(const Sprite& o) const { return data_ == o.data_; }

    const Texture& texture() const;
    Rect rect() const { return data_ ? data_->rect : Rect{}; }
    Vector2 pivot() const { return data_ ? data_->pivot : Vector2{0.5f, 0.5f}; }
    // The pivot in pixels from the rect's bottom-left.
    Vector2 pivotPixels() const { return {pivot().x * rect().width, pivot().y * rect().height}; }
    float pixelsPerUnit() const { return data_ ? data_->pixelsPerUnit : 100.f; }
    // Size in world units.
    Vector2 size() const { return {rect().width / pixelsPerUnit(), rect().height / pixelsPerUnit()}; }
    // Nine-slice border (left, bottom, right, top) in pixels.
    const float* border() const;
    bool hasBorder() const;
    const std::string& name() const;
    const std::string& path() const;

private:
    std::shared_ptr<const Data> data_;
};

// In JSON a sprite is its game path (null or "" for none).
template <>
struct JsonCodec<Sprite> {
    static void Write(Json& out, const Sprite& s) {
        if (s.path().empty())
            out = nullptr;
        else
            out = s.path();
    }
    static bool Read(const Json& in, Sprite& s, ReadContext& ctx) {
        if (in.is_null() || (in.is_string() && in.get<std::string>().empty())) {
            s = {};
            return true;
        }
        if (!in.is_string()) {
            ctx.Error("a sprite is a game path");
            return false;
        }
        s = Sprite::Load(in.get<std::string>());
        return true;
    }
};

}  // namespace engine
