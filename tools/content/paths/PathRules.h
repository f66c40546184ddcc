#pragma once
// The rules a shipped path file keeps so that the chain engine and the path drawing work on it: enough
// anchors for a curve, paths long enough for a level, crossings far enough from both ends for their
// bridges, spots inside the design frame, and a layout a player can read: the shooter and its other
// spots stand clear of every path and hole and wholly on screen, and boss stands clear of the paths.
// Shared by the path baker and the content tests.

#include <algorithm>
#include <cmath>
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

// Layout, in design pixels. The design frame is letterboxed into every screen shape, so a spot that keeps
// these margins inside the frame is on screen at 16:9 and at the tallest phone shape alike.
// The turret reaches 100 px from its spot (its barrel with the loaded ball), so the spot keeps that much
// from every edge of the frame.
inline constexpr float kShooterReach = 100;
// A marble (radius 32) rolling past never touches the loaded ball (90 px out) however the turret turns.
inline constexpr float kShooterPathClearance = 122;
// The hole at a path's end (its rim about 50 px round) is never under the turret.
inline constexpr float kShooterHoleClearance = 150;
// Two spots far enough apart that their stands and the turret on one never overlap the other.
inline constexpr float kShooterSpotSeparation = 200;
// A boss stand (about 60 px round) clear of the marbles and of the turret.
inline constexpr float kBossPathClearance = 95;
inline constexpr float kBossShooterClearance = 160;

// A path's samples in design pixels, every `stride`-th one and the last (the hole).
inline std::vector<PathPoint> DesignSamples(const BallPath& path, size_t stride = 20) {
    using Tansy::LevelInit::PathGeometry;
    auto samples = PathGeometry::SamplePath(path);
    std::vector<PathPoint> out;
    auto toDesign = [](const auto& s) {
        return PathPoint{(s[0] + PathGeometry::tempScreenWidth) / PathGeometry::tempMultiply,
                         (PathGeometry::tempScreenHeight - s[1]) / PathGeometry::tempMultiply};
    };
    for (size_t i = 0; i < samples.size(); i += stride) out.push_back(toDesign(samples[i]));
    if (!samples.empty()) out.push_back(toDesign(samples.back()));
    return out;
}

inline float Distance(const PathPoint& a, const PathPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Problems with the layout of one path file: where the shooter, its spots and the boss stands stand.
inline std::vector<std::string> CheckLayout(const LevelElements& e, const std::string& name) {
    std::vector<std::string> problems;
    std::vector<std::vector<PathPoint>> paths;
    for (const auto& path : e.paths) paths.push_back(DesignSamples(path));
    auto nearestPath = [&](const PathPoint& p) {
        float best = 1e9f;
        for (const auto& samples : paths)
            for (const auto& s : samples) best = std::min(best, Distance(p, s));
        return best;
    };
    auto nearestHole = [&](const PathPoint& p) {
        float best = 1e9f;
        for (const auto& samples : paths)
            if (!samples.empty()) best = std::min(best, Distance(p, samples.back()));
        return best;
    };
    auto spot = [](size_t i, const PathPoint& p) {
        return "shooter spot " + std::to_string(i + 1) + " (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
    };
    for (size_t i = 0; i < e.shooterPositions.size(); ++i) {
        const PathPoint& p = e.shooterPositions[i];
        if (p.x < kShooterReach || p.x > 1366 - kShooterReach || p.y < kShooterReach || p.y > 768 - kShooterReach)
            problems.push_back(name + ": " + spot(i, p) + " is within " + std::to_string(int(kShooterReach)) +
                               " px of the frame's edge: the turret is cut off");
        if (float d = nearestPath(p); d < kShooterPathClearance)
            problems.push_back(name + ": " + spot(i, p) + " is " + std::to_string(int(d)) + " px from a path, less than " +
                               std::to_string(int(kShooterPathClearance)));
        if (float d = nearestHole(p); d < kShooterHoleClearance)
            problems.push_back(name + ": " + spot(i, p) + " is " + std::to_string(int(d)) + " px from a hole, less than " +
                               std::to_string(int(kShooterHoleClearance)));
        for (size_t j = 0; j < i; ++j)
            if (Distance(p, e.shooterPositions[j]) < kShooterSpotSeparation)
                problems.push_back(name + ": " + spot(i, p) + " crowds " + spot(j, e.shooterPositions[j]));
    }
    for (size_t i = 0; i < e.zozidirCoordinates.size(); ++i) {
        const PathPoint& p = e.zozidirCoordinates[i];
        const std::string stand = "boss stand " + std::to_string(i + 1);
        if (float d = nearestPath(p); d < kBossPathClearance)
            problems.push_back(name + ": " + stand + " is " + std::to_string(int(d)) + " px from a path");
        for (const auto& s : e.shooterPositions)
            if (Distance(p, s) < kBossShooterClearance) problems.push_back(name + ": " + stand + " crowds a shooter spot");
    }
    return problems;
}

// A rectangle the level's HUD draws over the field during play, in design pixels (y down), and what
// draws it. The content test takes them from the HUD itself, laid out at each screen shape.
struct HudPanel {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A marble's radius and a hole's rim, in design pixels: a marble or a rim this near a panel's edge shows
// under it.
inline constexpr float kMarbleRadius = 32;
inline constexpr float kHoleRimRadius = 50;
// A boss stand, the boss on it and its health bar reach about 60 px from the stand's place.
inline constexpr float kBossStandReach = 60;
// Stretches drawn hidden: the start tunnel over a path's first 15 line points, and each bridge over the
// later pass of a crossing (22 line points before it, 21 after).
inline constexpr int kStartTunnelSamples = 15 * 50;
inline constexpr int kBridgeSamplesBefore = 22 * 50, kBridgeSamplesAfter = 21 * 50;

inline float DistanceToPanel(const PathPoint& p, const HudPanel& r) {
    const float dx = std::max({r.x0 - p.x, 0.f, p.x - r.x1});
    const float dy = std::max({r.y0 - p.y, 0.f, p.y - r.y1});
    return std::hypot(dx, dy);
}

// Problems with a path file under a HUD: a hole, a boss stand, or a stretch of a path the player sees (on
// the design frame, outside the start tunnel and the bridges' under-passes), under one of the panels.
inline std::vector<std::string> CheckHudClearance(const LevelElements& e, const std::vector<HudPanel>& panels,
                                                  const std::string& name) {
    using Tansy::LevelInit::PathGeometry;
    std::vector<std::string> problems;
    for (size_t i = 0; i < e.paths.size(); ++i) {
        const auto samples = PathGeometry::SamplePath(e.paths[i]);
        if (samples.empty()) continue;
        std::vector<int> crosses, crossesBackward;
        PathGeometry::CalculatePathCrosses(samples, 320, crosses, crossesBackward);
        const int n = static_cast<int>(samples.size());
        std::vector<bool> hidden(samples.size(), false);
        for (int k = 0; k < std::min(n, kStartTunnelSamples); ++k) hidden[static_cast<size_t>(k)] = true;
        for (int c : crossesBackward)
            for (int k = std::max(0, c - kBridgeSamplesBefore); k <= std::min(n - 1, c + kBridgeSamplesAfter); ++k)
                hidden[static_cast<size_t>(k)] = true;
        auto design = [&](int k) {
            const auto& s = samples[static_cast<size_t>(k)];
            return PathPoint{(s[0] + PathGeometry::tempScreenWidth) / PathGeometry::tempMultiply,
                             (PathGeometry::tempScreenHeight - s[1]) / PathGeometry::tempMultiply};
        };
        const std::string where = name + " path " + std::to_string(i + 1);
        for (const auto& panel : panels) {
            const PathPoint hole = design(n - 1);
            if (DistanceToPanel(hole, panel) < kHoleRimRadius) {
                problems.push_back(where + ": the hole (" + std::to_string(int(hole.x)) + ", " + std::to_string(int(hole.y)) +
                                   ") is under " + panel.name);
                continue;
            }
            // Samples are 0.1 px apart: every tenth is a pixel of the path.
            int first = -1, last = -1, pixels = 0;
            for (int k = 0; k < n; k += 10) {
                const PathPoint p = design(k);
                const bool onFrame = p.x >= 0 && p.x <= 1366 && p.y >= 0 && p.y <= 768;
                if (hidden[static_cast<size_t>(k)] || !onFrame || DistanceToPanel(p, panel) > 0) continue;
                if (first < 0) first = k;
                last = k;
                ++pixels;
            }
            if (first >= 0) {
                const PathPoint a = design(first), b = design(last);
                problems.push_back(where + " passes under " + panel.name + " between (" + std::to_string(int(a.x)) +
                                   ", " + std::to_string(int(a.y)) + ") and (" + std::to_string(int(b.x)) + ", " +
                                   std::to_string(int(b.y)) + "), " + std::to_string(pixels) + " px of it");
            }
        }
    }
    for (size_t i = 0; i < e.zozidirCoordinates.size(); ++i)
        for (const auto& panel : panels)
            if (const PathPoint& p = e.zozidirCoordinates[i]; DistanceToPanel(p, panel) < kBossStandReach)
                problems.push_back(name + ": boss stand " + std::to_string(i + 1) + " (" + std::to_string(int(p.x)) + ", " +
                                   std::to_string(int(p.y)) + ") is under " + panel.name);
    return problems;
}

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
    for (auto& p : CheckLayout(e, name)) problems.push_back(std::move(p));
    return problems;
}

}  // namespace Tansy::Content
