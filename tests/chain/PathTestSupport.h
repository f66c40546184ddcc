#pragma once
// Path-file fixtures for the path tests: paths built from anchors in design pixels.

#include <cmath>
#include <vector>

#include "chain/LevelElements.h"

namespace tansy::test {

// A path file's point list with the given anchors; the handles are never read, so they repeat the
// anchor before them.
inline BallPath PathThroughAnchors(const std::vector<PathPoint>& anchors) {
    BallPath path;
    for (size_t i = 0; i < anchors.size(); ++i) {
        path.points.push_back(anchors[i]);
        if (i + 1 < anchors.size()) {
            path.points.push_back(anchors[i]);
            path.points.push_back(anchors[i]);
        }
    }
    return path;
}

// A figure eight across the frame's centre, from near its left tip round both lobes back towards it,
// crossing itself once at the middle.
inline BallPath FigureEight(int anchorCount = 41) {
    std::vector<PathPoint> anchors;
    for (int i = 0; i < anchorCount; ++i) {
        const double pi = 3.14159265358979;
        double t = -pi / 2 + 0.3 + (2 * pi - 0.6) * i / (anchorCount - 1);
        anchors.push_back({static_cast<float>(683 + 500 * std::sin(t)),
                           static_cast<float>(384 + 250 * std::sin(t) * std::cos(t))});
    }
    return PathThroughAnchors(anchors);
}

}  // namespace tansy::test
