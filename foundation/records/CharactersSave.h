/*
 * Stores one CharactersSaveData per character in a dictionary keyed by CharacterType, and saves
 * that dictionary as one record. The dictionary is passed to the visitor without the OnlineCopy
 * mark, which is what keeps it on the device.
 */
#pragma once
// Where the story characters stand, look and how they are shaded; kept on the device only.

#include "engine/core/Math.h"
#include "foundation/collections/SDictionary.h"
#include "foundation/save/SaveData.h"

namespace Tansy {

// These numbers also fix the blocks in CharacterExpression: Sarah = 4 owns 200 to 249. Renumbering
// a character here without moving its expressions breaks that match.
enum class CharacterType { Zado = 0, Phillipe = 1, Sheepie = 2, Xavier = 3, Sarah = 4, Veronica = 5 };
ENGINE_ENUM_NAMES(CharacterType, Zado, Phillipe, Sheepie, Xavier, Sarah, Veronica)
PELLWICK_SAVE_ENUM_NAME(CharacterType, "Tansy.CharacterType")

class CharactersSave;

struct CharactersSaveData {
    static constexpr const char* kSaveTypeName = "Tansy.CharactersSave.CharactersSaveData";
    engine::Vector2 position;
    engine::Vector2 rotation;
    float blendVal = 0;
    bool isHidden = false;

    // Requested explicitly because the constructor with values would otherwise suppress it; it
    // leaves the character visible with a blend of 0.
    CharactersSaveData() = default;
    CharactersSaveData(float px, float py, float rx, float ry, float blend, bool hidden)
        : position(px, py), rotation(rx, ry), blendVal(blend), isHidden(hidden) {}
    // Compares member by member, so a new member joins the comparison by itself but must still be
    // added to Fields by hand to be saved.
    bool operator==(const CharactersSaveData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("blendVal", blendVal);
        v("isHidden", isHidden);
    }
};

class SDictCharAndV2 : public Pellwick::Inspector::SDictionary<CharacterType, CharactersSaveData> {
public:
    static constexpr const char* kSaveTypeName = "Tansy.SDictCharAndV2";
};

class CharactersSave : public Pellwick::Save::SaveData<CharactersSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.CharactersSave";
    using CharactersSaveData = Tansy::CharactersSaveData;

    SDictCharAndV2 SavedCharactersInfo;

    template <class V>
    void Fields(V& v) {
        v("SavedCharactersInfo", SavedCharactersInfo);
    }
};

}  // namespace Tansy
