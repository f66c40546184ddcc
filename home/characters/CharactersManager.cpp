/*
 * Maps character types to live controllers, builds characters from templates on demand and carries
 * their state to and from the save record. Begin restores position, facing, darkness and hiding
 * for the saved characters, and SaveCharactersData writes the same values back. Lookups through
 * GetCharacterController can create a character, while the group calls walk activeCharacters_ and
 * touch only what is already there. References in that map can go dead, so they are checked at
 * each use.
 */
#include "home/characters/CharactersManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "home/characters/CharacterController.h"
#include "home/characters/CharacterLooks.h"

namespace Tansy {

void CharactersManager::Awake() {
    activeCharacters_.clear();
    // Both registrations are taken back in OnDestroy; the two lists have to stay matched.
    MapCharactersLink::Set(this);
    Home::StoryCast::Set(this);
}

void CharactersManager::OnDestroy() {
    MapCharactersLink::Unset(this);
    Home::StoryCast::Unset(this);
}

std::optional<engine::Vector2> CharactersManager::MainCharacterPosition() {
    // This lookup can build the main character, so the result is empty only when building fails.
    CharacterController* main = GetCharacterController(mainCharacter);
    if (!main) return std::nullopt;
    return engine::Vector2(main->transform()->position());
}

float CharactersManager::PlayMainCharacterAnimation(const std::string& state) {
    CharacterController* main = GetCharacterController(mainCharacter);
    auto* looks = main ? main->GetComponentInChildren<CharacterLooks>() : nullptr;
    // A loaded clip has a length above 0, so a result of 0 tells the caller that nothing was
    // played.
    if (!looks || !looks->HasState(state)) return 0;
    looks->Play(state);
    return looks->GetClipLength(state);
}

Home::IStoryCharacter* CharactersManager::GetStoryCharacter(CharacterType character) {
    return GetCharacterController(character);
}

std::vector<CharacterType> CharactersManager::ActiveCharacters() const {
    std::vector<CharacterType> out;
    for (auto& [type, ref] : activeCharacters_)
        if (ref.Get()) out.push_back(type);
    return out;
}

CharactersManager* CharactersManager::Existing() { return engine::FindObjectOfType<CharactersManager>(); }

const CharactersManager::CharacterInfo* CharactersManager::Info(CharacterType character) const {
    for (const auto& info : characterInfos)
        if (info.characterType == character) return &info;
    return nullptr;
}

// Tries the main character's own reference, then the active map, then builds from a template. A
// dead reference falls through to the next step, so a destroyed character is built anew on the
// next request.
CharacterController* CharactersManager::GetCharacterController(CharacterType character) {
    if (character == mainCharacter)
        if (auto* main = mainCharacterController.Get()) return main;
    if (auto it = activeCharacters_.find(character); it != activeCharacters_.end())
        if (auto* c = it->second.Get()) return c;

    std::string path;
    if (const CharacterInfo* info = Info(character); info && !info->characterPrefab.empty()) {
        path = info->characterPrefab;
    } else {
        engine::Log::Error("Can't get character prefab for {}", engine::EnumToString(character));
        // A type without a prefab of its own is logged and still gets the shared characterPrefab;
        // building fails only if that gives no controller either.
        path = characterPrefab;
    }
    engine::GameObject* go = path.empty() ? nullptr : engine::Templates::Instantiate(path, transform());
    auto* controller = go ? go->GetComponent<CharacterController>() : nullptr;
    if (!controller) {
        engine::Log::Error("CharactersManager: the template \"{}\" gave no character for {}", path,
                           engine::EnumToString(character));
        // The template produced an object without a controller; it is destroyed so that no stray
        // object stays behind.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    controller->SetCharacter(character);
    // Registered at once, so the next request returns this controller instead of building a second
    // one.
    activeCharacters_[character] = controller;
    if (character == mainCharacter) mainCharacterController = controller;
    return controller;
}

bool CharactersManager::HasCharacter(CharacterType character) const {
    // The main character counts as present even before it is built; the others need a live
    // controller.
    if (character == mainCharacter) return true;
    auto it = activeCharacters_.find(character);
    return it != activeCharacters_.end() && it->second.Get();
}

std::unique_ptr<Character> CharactersManager::GetCharacter(CharacterType type) const {
    return Home::CharacterDescriptor(type);
}

// Makes a new descriptor on each call, owned by the caller. A value outside the switch is logged
// and gives null, so a new character type needs a case here.
std::unique_ptr<Character> Home::CharacterDescriptor(CharacterType type) {
    switch (type) {
        case CharacterType::Zado: return std::make_unique<CharacterZado>();
        case CharacterType::Phillipe: return std::make_unique<CharacterPhillipe>();
        case CharacterType::Sheepie: return std::make_unique<CharacterSheepie>();
        case CharacterType::Xavier: return std::make_unique<CharacterXavier>();
        case CharacterType::Sarah: return std::make_unique<CharacterSarah>();
        case CharacterType::Veronica: return std::make_unique<CharacterVeronica>();
    }
    engine::Log::Error("Character of type: {} has not been defined here!", engine::EnumToString(type));
    return nullptr;
}

engine::Color CharactersManager::GetColor(CharacterType character) const {
    if (const CharacterInfo* info = Info(character)) return info->characterColor;
    engine::Log::Error("Can't get character color for {}", engine::EnumToString(character));
    return engine::Color::white();
}

engine::Sprite CharactersManager::GetNameTag(CharacterType character) const {
    if (const CharacterInfo* info = Info(character)) return info->characterNameTag;
    engine::Log::Error("Can't get character NameTag for {}", engine::EnumToString(character));
    return {};
}

void CharactersManager::Begin() {
    // A copy: building a character must not disturb the walk over the record.
    const auto saved = CharactersSave::Instance().SavedCharactersInfo.Live();
    for (const auto& [type, data] : saved) {
        CharacterController* c = GetCharacterController(type);
        if (!c) continue;
        if (type == mainCharacter) mainCharacterController = c;
        // A main character found through mainCharacterController may not be in the map yet.
        // ToggleCharacterHide looks only in the map, so the entry has to be made first.
        activeCharacters_[type] = c;
        if (auto* move = c->movementController.Get()) {
            // This also sets the desired position, so a save made right after loading writes the
            // same spot back.
            move->SetPosition(data.position);
            move->RotateToLookDirection(data.rotation);
        }
        if (auto* shade = c->shadeController.Get()) shade->SetBlendValue(data.blendVal);
        ToggleCharacterHide(type, data.isHidden);
    }
}

void CharactersManager::FadeInOutAll(bool inOut, float duration) {
    // A character whose fade is still running drops this request and finishes the fade it has.
    for (auto& [type, ref] : activeCharacters_)
        if (auto* c = ref.Get())
            if (auto* shade = c->shadeController.Get()) shade->FadeCharacter(inOut, duration);
}

// Hidden changes at the end of a fade, so a character fading out still counts as visible until it
// is done. Characters without a shade controller are passed over, and with no characters at all
// both this and AreAllInvisible return true.
bool CharactersManager::AreAllVisible() const {
    for (auto& [type, ref] : activeCharacters_)
        if (auto* c = ref.Get())
            if (auto* shade = c->shadeController.Get(); shade && shade->Hidden) return false;
    return true;
}

bool CharactersManager::AreAllInvisible() const {
    for (auto& [type, ref] : activeCharacters_)
        if (auto* c = ref.Get())
            if (auto* shade = c->shadeController.Get(); shade && !shade->Hidden) return false;
    return true;
}

void CharactersManager::ToggleCharacterHide(CharacterType character, bool isHidden) {
    auto it = activeCharacters_.find(character);
    if (it == activeCharacters_.end()) return;
    // The flag is turned round because FadeCharacter takes true for fading in: isHidden true
    // becomes a fade out, with duration 0 and so no steps between.
    if (auto* c = it->second.Get())
        if (auto* shade = c->shadeController.Get()) shade->FadeCharacter(!isHidden, 0);
}

void CharactersManager::StopAllIdling() {
    for (auto& [type, ref] : activeCharacters_)
        if (auto* c = ref.Get()) c->StopCurrentIdleTask();
}

void CharactersManager::RemoveCharacter(CharacterType characterToRemove) {
    // Both entries go together: one left in the active map with a live controller would be written
    // back to the record by the next SaveCharactersData.
    activeCharacters_.erase(characterToRemove);
    CharactersSave::Instance().SavedCharactersInfo.Remove(characterToRemove);
}

void CharactersManager::SaveCharactersData() {
    auto& record = CharactersSave::Instance();
    for (auto& [type, ref] : activeCharacters_) {
        auto* c = ref.Get();
        if (!c) continue;
        auto* move = c->movementController.Get();
        auto* shade = c->shadeController.Get();
        // The desired position is where a walk is heading, so a character saved halfway is
        // restored at its destination. Without a movement controller the current position is used,
        // and the look falls back to South.
        const engine::Vector2 position = move ? move->DesiredPosition() : engine::Vector2(c->transform()->position());
        const engine::Vector2 look = move ? move->LookDirection() : engine::Vector2{0, -1};
        const float blend = shade ? shade->GetBlendValue() : 0.f;
        // Read from the material's alpha, not the Hidden flag, so a character saved in the middle
        // of a fade is recorded as visible.
        const bool hidden = shade && shade->GetIsHidden();
        record.SavedCharactersInfo[type] = CharactersSaveData(position.x, position.y, look.x, look.y, blend, hidden);
    }
    record.Save(true);
}

}  // namespace Tansy
