#pragma once
// The contents of a path file: the paths of a level as chains of cubic anchors and handles, and the
// shooter, flower and boss spots, all in pixels of the 1366 x 768 design frame (y downwards).

#include <string>
#include <vector>

#include "engine/core/Math.h"

// A point of the design frame, written {"x": .., "y": ..}.
struct PathPoint {
    float x = 0;
    float y = 0;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

class BallPath {
public:
    // anchor, handle, handle, anchor, handle, handle, anchor, ...
    std::vector<PathPoint> points;

    template <class V>
    void Fields(V& v) {
        v("points", points);
    }
};

class LevelElements {
public:
    static constexpr const char* pathsJSONpath = "Game/PathsJSON/extractedpath";

    std::vector<BallPath> paths;
    std::vector<PathPoint> shooterPositions;
    std::vector<PathPoint> flowerCoordinates;
    std::vector<PathPoint> zozidirCoordinates;

    template <class V>
    void Fields(V& v) {
        v("paths", paths);
        v("shooterPositions", shooterPositions);
        v("flowerCoordinates", flowerCoordinates);
        v("zozidirCoordinates", zozidirCoordinates);
    }

    static std::string ResourcePath(int pathIndex) { return pathsJSONpath + std::to_string(pathIndex); }
};
