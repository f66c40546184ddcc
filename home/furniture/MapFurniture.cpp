/*
 * On waking, a piece derives its room from its slot name and, if it can be commented on, loads its
 * comment sets from JSON under that room. The pulse works separately: it collects the child
 * sprites, then a routine raises and lowers their _Add value until it is stopped.
 */
#include "home/furniture/MapFurniture.h"

#include "foundation/debug/CustomDebug.h"

using Tansy::FurnitureType;

void MapFurniture::Awake() {
    // The room is the slot's name cut at its underscores, its first two parts joined again.
    const std::string name = engine::EnumToString(typeID);
    // For "garden_fence_left" the underscores are at 6 and 12, giving "garden_fence"; a name with
    // fewer than two underscores is kept whole.
    const auto first = name.find('_');
    const auto second = first == std::string::npos ? std::string::npos : name.find('_', first + 1);
    room = second == std::string::npos ? name : name.substr(0, second);
    if (canBeCommented) LoadComments();
}

void MapFurniture::LoadComments() {
    const std::string name = engine::EnumToString(typeID);
    auto text = engine::Resources::LoadText("IdleSpeechJSON/FurnitureComments/" + room + "/" + name);
    if (!text) {
        if (Tansy::CustomDebug::GetDebugSettings().isCustomDebugActive)
            engine::Log::Error("Error in loading JSON text for furniture comments: {}", name);
        // The shared fallback text takes the place of a slot's absent file; if that is absent too,
        // the map stays empty.
        text = engine::Resources::LoadText("IdleSpeechJSON/missing_text");
    }
    versionToComment_.clear();
    if (!text) return;
    std::string error;
    auto json = engine::ParseJson(*text, &error);
    engine::ReadContext ctx;
    if (!json || !engine::ReadJson(*json, versionToComment_, ctx)) {
        engine::Log::Error("Furniture comments of {} are not a map of comment sets: {}", name,
                           !error.empty() ? error : ctx.errors.empty() ? std::string("wrong shape") : ctx.errors.front());
        // A failed read may have filled part of the map, so it is emptied and lookups find
        // nothing.
        versionToComment_.clear();
    }
}

const MapFurniture::CommentSets* MapFurniture::CommentsForVersion() const {
    // Version 3 looks up key 1, for instance. The result is null when that key was not loaded.
    auto it = versionToComment_.find(Version == 0 ? 0 : 1);
    return it == versionToComment_.end() ? nullptr : &it->second;
}

void MapFurniture::PlayAnimation() {
    spriteMaterials.clear();
    for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) spriteMaterials.emplace_back(r);
    // Calling this again restarts the pulse instead of running two side by side.
    StopRoutine(pulse_);
    pulse_ = StartRoutine(IdleSelectionAnimation());
}

void MapFurniture::EndIdleSelectionAnimation() {
    StopRoutine(pulse_);
    IdleReset();
}

void MapFurniture::IdleReset() { SetAdd(0); }

void MapFurniture::SetAdd(float value) {
    for (auto& r : spriteMaterials)
        if (r) r->material().SetFloat("_Add", value);
}

engine::Routine MapFurniture::IdleSelectionAnimation() {
    float duration = kFirstRise;
    while (true) {
        for (float elapsed = 0; elapsed <= duration; elapsed += engine::Time::deltaTime) {
            SetAdd(engine::Mathf::Lerp(0, maxShine, elapsed / duration));
            co_await engine::Wait::NextFrame();
        }
        // From here on rises and falls both last kPhase; kFirstRise applies once per start.
        duration = kPhase;
        for (float elapsed = 0; elapsed <= duration; elapsed += engine::Time::deltaTime) {
            SetAdd(engine::Mathf::Lerp(maxShine, 0, elapsed / duration));
            co_await engine::Wait::NextFrame();
        }
    }
}
