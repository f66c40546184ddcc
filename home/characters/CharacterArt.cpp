/*
 * Loads the art table from its JSON resource on first use and looks characters up in it by exact
 * name.
 */
#include "home/characters/CharacterArt.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tansy {

const CharacterArt& CharacterArt::Shipped() {
    static const CharacterArt art = [] {
        CharacterArt a;
        auto json = engine::Resources::LoadJson(kPath);
        std::string error;
        if (!json) {
            engine::Log::Error("CharacterArt: {} is missing; characters draw nothing", kPath);
        } else if (!engine::FromJson(*json, a, &error)) {
            engine::Log::Error("CharacterArt: {}: {}", kPath, error);
            // A failed read may have filled some fields; this drops them, so callers get an empty
            // table.
            a = {};
        }
        return a;
    }();
    return art;
}

const CharacterArtEntry* CharacterArt::Find(const std::string& character) const {
    auto it = characters.find(character);
    return it == characters.end() ? nullptr : &it->second;
}

}  // namespace Tansy
