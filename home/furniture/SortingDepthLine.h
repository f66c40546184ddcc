#pragma once
// The depth line of a piece on the map: a character whose feet are below it draws in front of the piece.
// The piece's drawing depth is the line's height on the map (the engine draws larger depths first), set
// when it wakes; a walking character sorts against the same values.

#include <vector>

#include "engine/Engine.h"

class SortingDepthLine : public engine::Component {
public:
    std::vector<engine::Vector2> points;  // in the object's space

    template <class V>
    void Fields(V& v) {
        v("points", points);
    }

    bool WantsUpdates() const override { return false; }
    void Awake() override;

    // The line's height on the map at world x (its nearest end beyond its ends).
    float DepthAt(float worldX) const;
    // The line's mean height on the map.
    float Depth() const;
};
