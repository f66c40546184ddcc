/*
 * Looks up the level's backgroundIndex in the scenery table, loads the sprite listed there and
 * puts it on this object's renderer. The renderer is changed last, so a failed lookup or load
 * leaves the old picture in place.
 */
#include "chain/LevelBackground.h"

#include "chain/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

std::string LevelBackground::SpriteFor(const std::string& table, int backgroundIndex) {
    auto json = engine::Resources::LoadJson(table);
    if (!json || !json->is_object()) return {};
    auto list = json->find("backgrounds");
    if (list == json->end() || !list->is_array()) return {};
    // The first usable match wins. Malformed entries are passed over rather than ending the
    // search, and an index written as text or as a fraction does not match.
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        auto index = entry.find("index");
        auto sprite = entry.find("sprite");
        if (index != entry.end() && index->is_number_integer() && *index == backgroundIndex && sprite != entry.end() &&
            sprite->is_string())
            return sprite->get<std::string>();
    }
    return {};
}

void LevelBackground::Awake() {
    const auto& level = Tansy::Data::GameData::CurrentLevel;
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!level || !renderer) return;
    const std::string path = SpriteFor(sceneryTable, level->backgroundIndex);
    engine::Sprite sprite = path.empty() ? engine::Sprite() : engine::Sprite::Load(path);
    // Catches both an empty path from the table and a sprite that did not load.
    if (!sprite) {
        engine::Log::Error("LevelBackground: no background {} in \"{}\"; keeping the scene's own", level->backgroundIndex,
                           sceneryTable);
        return;
    }
    renderer->sprite = sprite;
}
