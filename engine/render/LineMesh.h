#pragma once
// Builds and draws the triangles of a wide line through points: mitred joins, width and colour along
// the line's length (0 at the first point, 1 at the last), a texture stretched once along the line or
// tiled every tileLength world units. SDL2's renderer doesn't repeat textures, so a tiled line is cut
// into one quad run per tile. Segments are drawn farthest first when the points' depths differ, so a
// line that sinks as it goes passes under its own earlier part where it crosses itself.

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "engine/render/Graphics.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };
ENGINE_ENUM_NAMES(LineTextureMode, Stretch, Tile)

struct LineStyle {
    const AnimationCurve* width = nullptr;  // null or no keys: 1
    float widthMultiplier = 1;
    const Gradient* color = nullptr;  // null: white
    Color tint = Color::white();
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1;
    Vector2 uvOffset;
    Vector2 uvScale{1, 1};
};

class LineMesh {
public:
    void Build(const std::vector<Vector3>& points, const LineStyle& style, bool textured);
    void Draw(const Texture* texture, BlendMode blend) const;
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<float> quadDepth_;
    mutable std::vector<int> sorted_;
};

// Douglas-Peucker on x and y: keeps the first and last point and every point farther than tolerance
// from the simplified polyline.
std::vector<Vector3> SimplifyPolyline(const std::vector<Vector3>& points, float tolerance);

}  // namespace engine
