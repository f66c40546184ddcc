#pragma once
// The geometry of a level's paths, from the path file to what is drawn: the design-to-world transform,
// arc-length sampling into path steps, the crossings of a path with itself, and the points of the path
// line, start tunnel and crossing bridges. Plain functions over data, so the path loader's scene work
// stays thin and every rule here can be checked without a scene.

#include <string>
#include <utility>
#include <vector>

#include "chain/LevelElements.h"
#include "chain/WMaths.h"
#include "engine/core/Math.h"

namespace Tansy::LevelInit {

// Where a hole rim goes: local position (already 0.1 in front) and rotation in degrees.
struct HoleRimPlacement {
    engine::Vector3 localPosition;
    float rotation = 0;
};

// One crossing bridge: the line's points around the crossing, a little in front of the line.
struct PathBridge {
    std::vector<engine::Vector3> points;
    HoleRimPlacement startRim, endRim;
};

struct PathDrawing {
    // The path line: every 50th sample, sinking from depth 0.25 to 3.25; `line` as built (bridges are
    // cut from it), `simplifiedLine` as drawn.
    std::vector<engine::Vector3> line;
    std::vector<engine::Vector3> simplifiedLine;
    // The start tunnel, placed at the line's first point, its points relative to that place.
    bool hasTunnel = false;
    engine::Vector3 tunnelPosition;
    std::vector<engine::Vector3> tunnel;
    HoleRimPlacement tunnelRim;
    // Crossing bridges in path order, and each one's place along the line, 0 to 1.
    std::vector<PathBridge> bridges;
    std::vector<float> remappedCrossValues;
};

class PathGeometry {
public:
    // The design frame: 1366 x 768 pixels, y downwards; world units of 100 px, origin at the centre.
    static constexpr float tempMultiply = 0.01f;
    static constexpr float tempScreenWidth = 6.83f;
    static constexpr float tempScreenHeight = 3.84f;
    static constexpr int distanceBetweenDuplicates = 100;
    static constexpr float simplifyValue = 0.008f;
    // Crossings closer than this many samples along the path are the path running on, not a crossing.
    static constexpr int minimumCrossingSeparation = 1000;
    static constexpr int samplesPerLinePoint = 50;

    // What a level may build. A point may lie up to one frame beyond any edge of the design frame (paths
    // start off screen); farther is a mistake. The paths' samples are what every tick walks.
    static constexpr float minDesignX = -1366.f, maxDesignX = 2 * 1366.f;
    static constexpr float minDesignY = -768.f, maxDesignY = 2 * 768.f;
    static constexpr size_t maxPaths = 8;
    static constexpr long long maxLevelSamples = 400000;

    static engine::Vector3 DesignToWorld(const PathPoint& p) {
        return {p.x * tempMultiply - tempScreenWidth, tempScreenHeight - p.y * tempMultiply, 0};
    }

    // The anchors of a path file's chain of cubic curves (points 0, 3, 6, ...), in world units.
    static std::vector<engine::Vector2> Anchors(const BallPath& path);
    // The quadratic curves through the anchors' midpoints: m - 2 curves of three control points each.
    static std::vector<std::array<engine::Vector2, 3>> Curves(const std::vector<engine::Vector2>& anchors);
    // The path's samples, 0.001 world units apart along the curve.
    static std::vector<WMaths::Sample> SamplePath(const BallPath& path);
    // How many samples SamplePath would give, without making them.
    static long long CountSamples(const BallPath& path);
    // Why a path file cannot be played (no paths, too many, a point far off the frame, a path with no
    // samples, too many samples), or "" when it can.
    static std::string UnplayableReason(const LevelElements& elements);

    // Sample indices of the earlier pass (crosses) and the later pass (crossesBackward, ascending) of
    // every place where the path comes back to a spot of a grid of gridWidth cells across the frame.
    static void CalculatePathCrosses(const std::vector<WMaths::Sample>& samples, int gridWidth,
                                     std::vector<int>& crosses, std::vector<int>& crossesBackward);
    // Drops entries closer than distanceBetweenDuplicates to their predecessor, from the back.
    static void RemoveDuplicateCrosses(std::vector<int>& crosses);

    // What to draw for a path. crossesBackward (ascending) is reversed in place, as the chain engine
    // reads it in descending order.
    static PathDrawing BuildPathDrawing(const std::vector<WMaths::Sample>& samples,
                                        std::vector<int>& crossesBackward);

    // The sample of the earlier pass under the crossing at sample `later`: the nearest of `crosses`, or
    // when none lies before it, the nearest sample at least minimumCrossingSeparation before it.
    static int EarlierPass(const std::vector<WMaths::Sample>& samples, const std::vector<int>& crosses, int later);

    // The line points of the pass over a crossing that its bridge deck covers, first and last: those
    // around `centre` (the over-pass's line point at the crossing) that lie within `reach` of the
    // under-pass's bridge points, and at least minDeckPoints more on each side, within the line.
    static constexpr int minDeckPoints = 3;
    static std::pair<int, int> DeckSpan(const std::vector<engine::Vector3>& line,
                                        const std::vector<engine::Vector3>& bridge, int centre, float reach);

    // Ramer-Douglas-Peucker: the fewest points that keep the line within tolerance; ends are kept.
    static std::vector<engine::Vector3> SimplifyLine(const std::vector<engine::Vector3>& points, float tolerance);

    // The rim's rotation (degrees) at position, facing target.
    static HoleRimPlacement HoleRim(engine::Vector3 position, engine::Vector3 target);
};

}  // namespace Tansy::LevelInit
