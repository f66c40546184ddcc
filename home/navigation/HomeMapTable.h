#pragma once
// The home map's layout table ("Sprites/Home/HomeMap"): the walkable ground, and per scenery piece and
// furniture version the pictures' obstacle outlines and depth lines, relative to each piece's place.

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/MathJson.h"

namespace Tansy::Home {

struct MapPiece {
    std::string name;
    std::string sprite;
    engine::Vector2 position;
    std::string layer;  // "ground", "sorted" or "overhead"
    int order = 0;
    std::vector<std::vector<engine::Vector2>> outlines;
    std::vector<engine::Vector2> depthLine;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("sprite", sprite);
        v("position", position);
        v("layer", layer);
        v("order", order);
        v("outlines", outlines);
        v("depthLine", depthLine);
    }
};

struct MapFurnitureVersion {
    int version = 0;
    std::vector<MapPiece> pieces;

    template <class V>
    void Fields(V& v) {
        v("version", version);
        v("pieces", pieces);
    }
};

struct MapFurnitureSlot {
    int type = 0;
    std::string name;
    std::vector<MapFurnitureVersion> versions;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("name", name);
        v("versions", versions);
    }
    // The version's entry, or null.
    const MapFurnitureVersion* Version(int version) const;
};

struct HomeMapTable {
    std::vector<engine::Vector2> walkable;
    std::vector<MapPiece> scenery;
    std::vector<MapFurnitureSlot> furniture;

    template <class V>
    void Fields(V& v) {
        v("walkable", walkable);
        v("scenery", scenery);
        v("furniture", furniture);
    }

    static constexpr const char* kPath = "Sprites/Home/HomeMap";
    // The shipped table, read once per run; empty (and logged) when it is missing or broken.
    static const HomeMapTable& Shipped();
    static bool Read(const engine::Json& json, HomeMapTable& out, std::string* error);
    const MapFurnitureSlot* Slot(int type) const;
};

}  // namespace Tansy::Home
