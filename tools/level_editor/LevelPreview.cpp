/*
 * Draws a level layout into an RGBA image held in memory. GetPathById loads the layout, and
 * DrawPreview paints it in layers, scaling layout coordinates to pixels and handing them to Line
 * and Circle. Both of these write through PreviewImage::Set, which clamps coordinates, so shapes
 * may run past the image without a check of their own. Later layers overwrite earlier ones, as
 * nothing is blended.
 */
#include "tools/level_editor/LevelPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"

namespace Tansy::DevelopmentHelpers {
namespace {

// Clamping first keeps the result within a byte: 1.1 gives 255, and 0.5 gives 127.5, which rounds
// to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

engine::Vector2 Scaled(const PathPoint& p) { return {p.x * LevelPreview::scale, p.y * LevelPreview::scale}; }

}  // namespace

void PreviewImage::Set(int x, int y, engine::Color c) {
    // A point outside lands on the nearest edge pixel instead of being dropped, so a shape that
    // leaves the image marks its border.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = Channel(c.r);
    p[1] = Channel(c.g);
    p[2] = Channel(c.b);
    p[3] = Channel(c.a);
}

engine::Color PreviewImage::Get(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)) * 4];
    return engine::Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

std::optional<LevelElements> LevelPreview::GetPathById(int id, std::string& resourceName, std::string& why) {
    // Set before loading, so the caller can name the resource even when nullopt comes back.
    resourceName = std::string(pathsPath) + "extractedpath" + std::to_string(id);
    auto json = engine::Resources::LoadJson(resourceName);
    if (!json) {
        why = "missing or not JSON";
        return std::nullopt;
    }
    LevelElements layout;
    if (!engine::FromJson(*json, layout, &why)) return std::nullopt;
    return layout;
}

engine::Color LevelPreview::ZozidirColor(int stand) {
    const engine::Color yellow = engine::Color::FromRGBA8(255, 235, 4, 255);
    switch (stand) {
        case 0: return {0, 1, 0, 1};
        case 1: return yellow;
        // Halfway between red and yellow, an orange.
        case 2: return engine::Color::Lerp({1, 0, 0, 1}, yellow, 0.5f);
        default: return {1, 0, 0, 1};  // a fifth and later stand share the last colour
    }
}

// Steps by whole samples, one per pixel of length, so the loop always ends.
void LevelPreview::Line(PreviewImage& image, engine::Vector2 from, engine::Vector2 to, engine::Color colour) {
    auto px = [](float v) { return static_cast<int>(std::floor(v)); };
    // A segment that stays within one pixel draws nothing, not even a dot.
    if (px(from.x) == px(to.x) && px(from.y) == px(to.y)) return;
    float d = std::hypot(to.x - from.x, to.y - from.y);
    int samples = std::max(1, static_cast<int>(std::ceil(d)));
    // Both ends are included: from (0, 0) to (3, 4) the length is 5, giving 6 points with the last
    // at t = 1.
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(samples);
        image.Set(px(from.x + (to.x - from.x) * t), px(from.y + (to.y - from.y) * t), colour);
    }
}

void LevelPreview::Circle(PreviewImage& image, engine::Vector2 centre, int radius, engine::Color colour) {
    int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    for (int i = 0; i <= radius; ++i) {
        // Half the height of the filled disc at column offset i: with radius 5 and i = 3 it is
        // sqrt(25 - 9) = 4. At i = radius it is 0, so a radius of 0 still paints one pixel.
        int reach = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(radius * radius - i * i))));
        for (int j = 0; j <= reach; ++j) {
            image.Set(cx + i, cy + j, colour);
            image.Set(cx - i, cy + j, colour);
            image.Set(cx + i, cy - j, colour);
            image.Set(cx - i, cy - j, colour);
        }
    }
}

PreviewImage LevelPreview::DrawPreview(const LevelElements& layout, const std::vector<bool>& activeZozidir,
                                       LevelType type, engine::Color background) {
    PreviewImage image;
    for (int y = 0; y < PreviewImage::height; ++y)
        for (int x = 0; x < PreviewImage::width; ++x) image.Set(x, y, background);
    // Starting at 1 pairs each point with the one before it, so a path with fewer than two points
    // draws nothing.
    for (const auto& path : layout.paths)
        for (size_t i = 1; i < path.points.size(); ++i)
            Line(image, Scaled(path.points[i - 1]), Scaled(path.points[i]), {1, 1, 1, 1});
    const int shooterRadius = static_cast<int>(50 * scale), flowerRadius = static_cast<int>(25 * scale),
              standRadius = static_cast<int>(30 * scale);
    for (const auto& p : layout.shooterPositions) Circle(image, Scaled(p), shooterRadius, {0, 0, 1, 1});
    const size_t n = layout.flowerCoordinates.size();
    for (size_t k = 1; k <= n; ++k) {
        // Flowers brighten in list order: four of them get 0.35, 0.6, 0.85 and 1.1, and Channel
        // caps what exceeds 1.
        float f = static_cast<float>(k) / static_cast<float>(n) + 0.1f;
        Circle(image, Scaled(layout.flowerCoordinates[k - 1]), flowerRadius, engine::Color(1, 0, 1, 1) * f);
    }
    // An empty activeZozidir shows each stand; otherwise a stand beyond its end counts as
    // inactive.
    if (type == LevelType::ZOZIDIR)
        for (size_t j = 0; j < layout.zozidirCoordinates.size(); ++j)
            if (activeZozidir.empty() || (j < activeZozidir.size() && activeZozidir[j]))
                Circle(image, Scaled(layout.zozidirCoordinates[j]), standRadius, ZozidirColor(static_cast<int>(j)));
    return image;
}

}  // namespace Tansy::DevelopmentHelpers
