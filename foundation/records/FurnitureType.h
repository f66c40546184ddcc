/*
 * Gives each furniture slot a fixed number, grouped by room: 1 to 99 for the garden, the 100s for
 * the bakery and the 200s for the bedroom. The value identifies the slot only; which version
 * stands in it is kept in FurnitureSave. That record's constructor walks the enumeration's entries
 * to give each slot its starting version.
 */
#pragma once
// The furniture slots of the garden, the bakery and the bedroom.

#include "engine/core/Enum.h"

namespace Tansy {

// Dividing by 100 gives the room: bakery_lights is 110, so 1, and bedroom_desk is 204, so 2. The
// value none also gives 0, like the garden slots, and has to be ruled out first.
enum class FurnitureType {
    none = 0,
    garden_pathway = 1, garden_cafedoor = 2, garden_mess = 3, garden_mailbox = 4, garden_tende = 5,
    garden_windows = 6, garden_planks = 7, garden_fence = 8, garden_weeds = 9, garden_terracefloor = 10,
    garden_tables = 11, garden_chairs = 12, garden_cozychairs = 13, garden_lawn = 14, garden_flowers = 15,
    garden_bell = 16, garden_gate = 17, garden_sheephouse = 18, garden_rails = 19,
    // 102 is not defined, so walk the slots through EnumEntries and not by counting from the first
    // number to the last.
    bakery_mess = 100, bakery_floor = 101, bakery_walls = 103, bakery_shelves = 104, bakery_oldfurniture = 105,
    bakery_counter1 = 106, bakery_counter2 = 107, bakery_tables = 108, bakery_newchairs = 109,
    bakery_lights = 110, bakery_coffeemachine = 111, bakery_windowseatleft = 112, bakery_windowseatright = 113,
    bakery_makeshiftbed = 114,
    bedroom_stairs = 200, bedroom_mess = 201, bedroom_wallpapers = 202, bedroom_floor = 203, bedroom_desk = 204,
    bedroom_chair = 205, bedroom_workingstation = 206, bedroom_wardrobe = 207, bedroom_paravan = 208,
    bedroom_mirror = 209, bedroom_readingcorner1 = 210, bedroom_readingcorner2 = 211, bedroom_bed = 212,
};
// Includes none, so code that walks the entries meets it too and must skip it where a real slot is
// needed. A slot added above belongs in this list as well.
ENGINE_ENUM_NAMES(FurnitureType, none, garden_pathway, garden_cafedoor, garden_mess, garden_mailbox, garden_tende,
                  garden_windows, garden_planks, garden_fence, garden_weeds, garden_terracefloor, garden_tables,
                  garden_chairs, garden_cozychairs, garden_lawn, garden_flowers, garden_bell, garden_gate,
                  garden_sheephouse, garden_rails, bakery_mess, bakery_floor, bakery_walls, bakery_shelves,
                  bakery_oldfurniture, bakery_counter1, bakery_counter2, bakery_tables, bakery_newchairs,
                  bakery_lights, bakery_coffeemachine, bakery_windowseatleft, bakery_windowseatright,
                  bakery_makeshiftbed, bedroom_stairs, bedroom_mess, bedroom_wallpapers, bedroom_floor,
                  bedroom_desk, bedroom_chair, bedroom_workingstation, bedroom_wardrobe, bedroom_paravan,
                  bedroom_mirror, bedroom_readingcorner1, bedroom_readingcorner2, bedroom_bed)

}  // namespace Tansy
