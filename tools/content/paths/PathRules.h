#pragma once
// The rules a shipped path file keeps so that the chain engine and the path drawing work on it: enough
// anchors for a curve, paths long enough for a level, crossings far enough from both ends for their
// bridges, and spots inside the design frame. Shared by the path baker and the content tests.

#include <string>
#include <vector>

#include "chain/LevelElements.h"
#include "chain/PathGeometry.h"

namespace Tansy::Content {

struct PathReport {
    size_t anchors = 0;
    size_t samples = 0;
    std::vector<int> crosses, crossesBackward;
};

inline constexpr size_t kMinimumSamples = 5000;
// A bridge spans 22 line points before its crossing and 21 after, 50 samples each.
inline constexpr int kCrossingEndClearance = 22 * 50;
inline constexpr float kFrameMargin = 60;

inline PathReport MeasurePath(const BallPath& path) {
    using Tansy::LevelInit::PathGeometry;
    PathReport r;
    r.anchors = PathGeometry::Anchors(path).size();
    auto samples = PathGeometry::SamplePath(path);
    r.samples = samples.size();
    PathGeometry::CalculatePathCrosses(samples, 320, r.crosses, r.crossesBackward);
    return r;
}

// Problems with one path file's contents; empty when it keeps every rule.
inline std::vector<std::string> CheckPathFile(const LevelElements& e, const std::string& name) {
    std::vector<std::string> problems;
    auto inFrame = [](const PathPoint& p, float margin) {
        return p.x >= -margin && p.x <= 1366 + margin && p.y >= -margin && p.y <= 768 + margin;
    };
    if (e.paths.empty()) problems.push_back(name + ": no paths");
    if (e.shooterPositions.empty()) problems.push_back(name + ": no shooter position");
    for (auto& p : e.shooterPositions)
        if (!inFrame(p, 0)) problems.push_back(name + ": shooter position outside the frame");
    for (auto& p : e.flowerCoordinates)
        if (!inFrame(p, 0)) problems.push_back(name + ": flower spot outside the frame");
    for (auto& p : e.zozidirCoordinates)
        if (!inFrame(p, 0)) problems.push_back(name + ": boss spot outside the frame");
    for (size_t i = 0; i < e.paths.size(); ++i) {
        std::string where = name + " path " + std::to_string(i + 1);
        auto r = MeasurePath(e.paths[i]);
        if (r.anchors < 3) problems.push_back(where + ": fewer than 3 anchors");
        if (r.samples < kMinimumSamples)
            problems.push_back(where + ": " + std::to_string(r.samples) + " samples, fewer than " +
                               std::to_string(kMinimumSamples));
        for (auto* list : {&r.crosses, &r.crossesBackward})
            for (int c : *list)
                if (c < kCrossingEndClearance || c + kCrossingEndClearance > static_cast<int>(r.samples))
                    problems.push_back(where + ": crossing at sample " + std::to_string(c) + " too near an end");
        for (auto& p : e.paths[i].points)
            if (!inFrame(p, kFrameMargin)) {
                problems.push_back(where + ": point outside the frame");
                break;
            }
    }
    return problems;
}

}  // namespace Tansy::Content
