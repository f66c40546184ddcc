#include "home/MapHomeApi.h"

#include "engine/ui/RectTransform.h"
#include "home/camera/CameraController.h"
#include "home/characters/CharacterController.h"
#include "home/characters/CharactersManager.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/MapFurniture.h"
#include "home/hud/MapHUD.h"

namespace Tansy::Home {

namespace {
// The scene's own objects only: the managers' Instance() would make an empty one.
CharactersManager* Characters() { return engine::FindObjectOfType<CharactersManager>(); }
CameraController* Camera() { return engine::FindObjectOfType<CameraController>(); }
MapHUD* Hud() { return engine::FindObjectOfType<MapHUD>(); }
}  // namespace

bool MapHomeApi::StopAllIdling() {
    auto* characters = Characters();
    if (characters) characters->StopAllIdling();
    return characters != nullptr;
}

bool MapHomeApi::SaveCharactersData() {
    auto* characters = Characters();
    if (characters) characters->SaveCharactersData();
    return characters != nullptr;
}

// The lines wait in the character's speech controller (the story's), which it gets when it first speaks;
// a character that never spoke has nothing to drop.
bool MapHomeApi::ClearLaterList(CharacterType character) {
    if (!HasCharacter(character)) return false;
    auto* controller = Characters()->GetCharacterController(character);
    if (auto* speech = dynamic_cast<ICharacterSpeech*>(controller ? controller->SpeechController() : nullptr))
        speech->ClearLaterList();
    return true;
}

bool MapHomeApi::FurniturePosition(FurnitureType furniture, engine::Vector2& position) const {
    auto* manager = engine::FindObjectOfType<FurnitureManager>();
    MapFurniture* piece = manager ? manager->GetFurniture(furniture) : nullptr;
    if (!piece) return false;
    position = engine::Vector2(piece->transform()->position());
    return true;
}

bool MapHomeApi::FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point) const {
    auto* manager = engine::FindObjectOfType<FurnitureManager>();
    MapFurniture* piece = manager ? manager->GetFurniture(furniture) : nullptr;
    if (!piece) return false;
    engine::GameObject* access = piece->accessPoint.Get();
    point = engine::Vector2((access ? access : piece->gameObject())->transform()->position());
    return true;
}

bool MapHomeApi::HasCharacter(CharacterType character) const {
    auto* characters = Characters();
    return characters && characters->HasCharacter(character);
}

bool MapHomeApi::SaveAllFurnitureVersions() {
    auto* furniture = engine::FindObjectOfType<FurnitureManager>();
    if (furniture) furniture->SaveAllFurnitureVersions();
    return furniture != nullptr;
}

bool MapHomeApi::DisableUserControl() {
    auto* camera = Camera();
    if (camera) camera->DisableUserControl();
    return camera != nullptr;
}

bool MapHomeApi::EnableUserControl() {
    auto* camera = Camera();
    if (camera) camera->EnableUserControl();
    return camera != nullptr;
}

bool MapHomeApi::OnTaskStart() {
    auto* hud = Hud();
    if (hud) hud->OnTaskStart();
    return hud != nullptr;
}

bool MapHomeApi::OnTaskEnd() {
    auto* hud = Hud();
    if (hud) hud->OnTaskEnd();
    return hud != nullptr;
}

bool MapHomeApi::SetTopHudIsActive(bool active, bool force) {
    auto* hud = Hud();
    if (hud) hud->SetTopHudIsActive(active, force);
    return hud != nullptr;
}

bool MapHomeApi::SetBottomHudIsActive(bool active, bool force) {
    auto* hud = Hud();
    if (hud) hud->SetBottomHudIsActive(active, force);
    return hud != nullptr;
}

engine::Text* MapHomeApi::StarsCounterText() {
    auto* hud = Hud();
    return hud ? hud->starsText.Get() : nullptr;
}

bool MapHomeApi::RaiseStarsCounter(bool raised) {
    auto* hud = Hud();
    if (hud) hud->RaiseStarsCounter(raised);
    return hud != nullptr;
}

engine::RectTransform* MapHomeApi::TabletButton() {
    auto* hud = Hud();
    return hud && hud->tabletButton ? engine::RectTransform::Of(hud->tabletButton->gameObject()) : nullptr;
}

bool MapHomeApi::ShakeTabletIcon() {
    auto* hud = Hud();
    if (hud) hud->ShakeTabletIcon();
    return hud != nullptr;
}

}  // namespace Tansy::Home
