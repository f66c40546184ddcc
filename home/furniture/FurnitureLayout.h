#pragma once
// The designers' layout tool: places generic stand-ins for a room's furniture from the coordinate file an
// artist exports with the room's pictures ("Images/Furniture/room_<i>/coords"), so a room can be tried
// out before its pieces have versions and templates of their own.
//
// A coordinate file names a piece on a line of its own and follows it with tab-indented lines
// "<version>:<x>,<y>", pixels from the room's origin, x to the right and y downwards:
//
//     bed
//     	1:250,130
//     	2:240,130
//
// Only the stand-in's own version's line moves it (by whole world units of coordOffset pixels each).

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Tansy {

// A stand-in piece: the template found for it, or else its picture.
class MapGenericFurniture : public engine::Component {
public:
    int currentVersion = -1;
    engine::Ref<engine::SpriteRenderer> sprite;

    template <class V>
    void Fields(V& v) {
        v("currentVersion", currentVersion);
        v("sprite", sprite);
    }

    // Replaces the object's first child by an instance of the template; false when there is none.
    bool SetPrefab(const std::string& path);
    // Shows the picture at path on the object's sprite (its own, or its first child's that has one).
    void SetSprite(const std::string& path);
};

class IPlaceFurniture : public engine::Component {
public:
    static constexpr const char* kImageRoot = "Images/Furniture/";
    static constexpr const char* kTemplateRoot = "Prefabs/Furniture/";

    // The stand-in's template (it carries a MapGenericFurniture).
    std::string furniturePrefab;
    // Pixels of a coordinate file per world unit.
    int coordOffset = 100;
    // Room i is called "room_<i>".
    std::vector<engine::Ref<engine::Transform>> rooms;
    // The placed stand-ins by name.
    std::map<std::string, engine::Ref<MapGenericFurniture>> furniture;

    template <class V>
    void Fields(V& v) {
        v("furniturePrefab", furniturePrefab);
        v("coordOffset", coordOffset);
        v("rooms", rooms);
    }

    void Start() override;
    // Places room i from the text of its coordinate file.
    void PlaceRoom(int index, const std::string& coords);
    static std::string RoomName(int index) { return "room_" + std::to_string(index); }

private:
    MapGenericFurniture* Spawn(int index, const std::string& name);
    void Move(MapGenericFurniture& piece, const std::string& line) const;
};

}  // namespace Tansy
