#pragma once
// Shapes a designer describes, turned into the anchors of a path (design pixels, y downwards).
//
// Every shape is a JSON object with "shape" and its parameters:
//   "spiral":     center [x,y], radiusStart [rx,ry], radiusEnd [rx,ry], angleStart (deg), turns, clockwise
//   "serpentine": rows, top, bottom, left, right, startSide "left"|"right",
//                 startX (where the first row starts), endX (where the last row stops)
//   "loops":      start [x,y], end [x,y] (along x), loops, radius: a path that loops over itself n times
//   "figure8":    center [x,y], size [w,h], leadIn [x,y] (optional first point)
//   "segments":   start [x,y], segments [{"line": [x,y]} | {"arc": {"center": [x,y], "degrees": d}}]
// Any shape may add "mirrorX": true (x -> 1366 - x), "mirrorY": true, "reverse": true and "spacing"
// (pixels between anchors, default 60).

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tansy::Content {

struct Point {
    double x = 0, y = 0;
};

// The anchors of one described path; throws std::runtime_error naming what is wrong.
std::vector<Point> BuildShape(const nlohmann::ordered_json& shape);

// A path file's point list for the anchors: anchor, handle, handle, anchor, ... with smooth handles.
std::vector<Point> WithHandles(const std::vector<Point>& anchors);

}  // namespace Tansy::Content
