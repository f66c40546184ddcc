#pragma once
// The level editor's small picture of a path file: paths as white lines, shooter stands as blue discs,
// flowers as magenta discs that brighten along their order and, on boss levels, the boss's stands in four
// colours, drawn pixel by pixel into a 320 x 180 picture of the 1366 x 768 design frame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chain/LevelElements.h"
#include "chain/WLevel.h"
#include "engine/core/Math.h"

namespace Tansy::DevelopmentHelpers {

// RGBA pixels, rows from the top (the design frame's y runs downwards too). Writes outside land on the
// nearest edge pixel.
struct PreviewImage {
    static constexpr int width = 320;
    static constexpr int height = 180;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(width * height * 4, 0);

    void Set(int x, int y, engine::Color c);
    engine::Color Get(int x, int y) const;
};

class LevelPreview {
public:
    static constexpr float scale = 320.0f / 1366.0f;
    static constexpr const char* pathsPath = "Game/PathsJSON/";

    // The path file of that number; nullopt (and the reason in why) when it is missing or does not parse.
    static std::optional<LevelElements> GetPathById(int id, std::string& resourceName, std::string& why);
    // activeZozidir: which boss stands to draw (all when empty).
    static PreviewImage DrawPreview(const LevelElements& layout, const std::vector<bool>& activeZozidir,
                                    LevelType type, engine::Color background);

    static void Line(PreviewImage& image, engine::Vector2 from, engine::Vector2 to, engine::Color colour);
    static void Circle(PreviewImage& image, engine::Vector2 centre, int radius, engine::Color colour);
    static engine::Color ZozidirColor(int stand);
};

}  // namespace Tansy::DevelopmentHelpers
