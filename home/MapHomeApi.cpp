#include "home/MapHomeApi.h"

#include <algorithm>

#include "engine/nav/NavMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupController.h"
#include "home/areas/Area.h"
#include "home/areas/AreaManager.h"
#include "home/camera/CameraController.h"
#include "home/characters/CharacterController.h"
#include "home/characters/CharactersManager.h"
#include "home/furniture/FurnitureDataHandler.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/FurnitureTransition.h"
#include "home/furniture/MapFurniture.h"
#include "home/hud/CheckForClicks.h"
#include "home/hud/MapHUD.h"
#include "home/time/TimeOfDayManager.h"

namespace Tansy::Home {

namespace {
// The scene's own objects only: the managers' Instance() would make an empty one.
CharactersManager* Characters() { return engine::FindObjectOfType<CharactersManager>(); }
CameraController* Camera() { return engine::FindObjectOfType<CameraController>(); }
MapHUD* Hud() { return engine::FindObjectOfType<MapHUD>(); }
FurnitureManager* Furniture() { return engine::FindObjectOfType<FurnitureManager>(); }
MapFurniture* Piece(FurnitureType type) {
    auto* manager = Furniture();
    return manager ? manager->GetFurniture(type) : nullptr;
}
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

namespace {
// A piece's template stands at its region's origin and places its pictures inside, so where a piece is
// comes from its pictures: their bounds on the map (hidden ones too), or the node itself without any.
engine::Rect PieceBounds(const MapFurniture& piece) {
    bool any = false;
    engine::Rect all;
    for (auto* r : piece.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const engine::Rect b = r->bounds();
        if (!any) {
            all = b;
            any = true;
            continue;
        }
        const float x0 = std::min(all.xMin(), b.xMin()), y0 = std::min(all.yMin(), b.yMin());
        const float x1 = std::max(all.xMax(), b.xMax()), y1 = std::max(all.yMax(), b.yMax());
        all = {x0, y0, x1 - x0, y1 - y0};
    }
    if (!any) {
        const engine::Vector2 at(piece.transform()->position());
        return {at.x, at.y, 0, 0};
    }
    return all;
}

// Where a character stands by a piece: a point in front of its foot with room around it (a walker keeps
// its radius off the edges of the walkable ground, so a point on an edge is never reached), searched
// outwards from the middle of the front edge; the nearest walkable point when none has room.
constexpr float kClearance = 0.3f;
constexpr float kWalkableSearch = 3.f;

bool HasRoom(engine::Vector2 p) {
    if (!engine::NavMesh::IsWalkable(p)) return false;
    for (engine::Vector2 d : {engine::Vector2(1, 0), engine::Vector2(-1, 0), engine::Vector2(0, 1), engine::Vector2(0, -1),
                              engine::Vector2(0.7f, 0.7f), engine::Vector2(-0.7f, 0.7f), engine::Vector2(0.7f, -0.7f),
                              engine::Vector2(-0.7f, -0.7f)})
        if (!engine::NavMesh::IsWalkable(p + d * kClearance)) return false;
    return true;
}

engine::Vector2 StandingPlace(const engine::Rect& bounds) {
    const engine::Vector2 front(bounds.center().x, bounds.yMin());
    for (float ahead : {0.2f, 0.4f, 0.6f, 0.9f, 1.2f, 1.6f})
        for (float aside : {0.f, -0.3f, 0.3f, -0.6f, 0.6f})
            if (const engine::Vector2 p(front.x + aside, front.y - ahead); HasRoom(p)) return p;
    // Behind the foot (a piece standing at the bottom of the walkable ground).
    for (float behind : {0.2f, 0.5f, 0.9f})
        for (float aside : {0.f, -0.3f, 0.3f})
            if (const engine::Vector2 p(front.x + aside, front.y + behind); HasRoom(p)) return p;
    engine::Vector2 walkable;
    const engine::Vector2 fallback(front.x, front.y - 0.2f);
    return engine::NavMesh::SamplePosition(fallback, kWalkableSearch, walkable) ? walkable : fallback;
}
}  // namespace

bool MapHomeApi::FurniturePosition(FurnitureType furniture, engine::Vector2& position) const {
    MapFurniture* piece = Piece(furniture);
    if (!piece) return false;
    position = PieceBounds(*piece).center();
    return true;
}

// The piece's own access point when its template has one; else a walkable place with room in front of it,
// so a walk there arrives.
bool MapHomeApi::FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point) const {
    MapFurniture* piece = Piece(furniture);
    if (!piece) return false;
    if (engine::GameObject* access = piece->accessPoint.Get()) {
        point = engine::Vector2(access->transform()->position());
        return true;
    }
    point = StandingPlace(PieceBounds(*piece));
    return true;
}

bool MapHomeApi::FurnitureVersion(FurnitureType furniture, int& version) const {
    MapFurniture* piece = Piece(furniture);
    if (piece) version = piece->Version;
    return piece != nullptr;
}

std::vector<int> MapHomeApi::NextFurnitureVersions(FurnitureType furniture) const {
    MapFurniture* piece = Piece(furniture);
    if (!piece) return {};
    return FurnitureDataHandler::GetNextVersions(piece->typeID, piece->Version).value_or(std::vector<int>{});
}

bool MapHomeApi::OpenUpgradePopup(FurnitureType furniture, std::weak_ptr<IFurnitureUpgradeStep> step,
                                  bool autoSelectFirstOption) {
    MapFurniture* piece = Piece(furniture);
    auto* popups = Popups::PopupController::Instance();
    if (!piece || !popups) return false;
    // No cancel button: a story upgrade is left only by a choice (or by the task's cancel).
    return popups->ShowPopupOver(Popups::PopupType::PopupTaskUpgradeFurniture,
                                 {engine::Ref<MapFurniture>(piece), std::move(step), engine::Ref<CheckForClicks>(),
                                  false, autoSelectFirstOption},
                                 {}, {}, false);
}

bool MapHomeApi::PlayFurnitureUpgrade(FurnitureType furniture, int version, std::function<void()> done) {
    auto* manager = Furniture();
    MapFurniture* piece = manager ? manager->GetFurniture(furniture) : nullptr;
    if (!piece) return false;
    if (version >= 0 && version != piece->Version) {
        if (!engine::Templates::Load(FurnitureManager::GetPath(furniture, version))) return false;
        piece = manager->SwitchFurnitureID(furniture, version);
        if (!piece) return false;
    }
    piece->EndIdleSelectionAnimation();
    piece->gameObject()->SetActive(false);
    FurnitureTransition* transition = manager->SpawnFurnitureTransition(furniture, piece->Version, piece->gameObject());
    manager->SetFurnitureToDict(*piece);
    if (!transition) {
        // No transition for this version: the spawn has shown the piece again.
        if (done) done();
        return true;
    }
    transition->furnitureTransitionAnimationFinished = std::move(done);
    transition->DoTheTransition();
    return true;
}

void MapHomeApi::EndFurnitureUpgrade(FurnitureType furniture) {
    auto* manager = Furniture();
    MapFurniture* piece = manager ? manager->GetFurniture(furniture) : nullptr;
    if (!piece) return;
    // The transition stands in the piece's region with the piece as the item it shows at its end.
    for (engine::Transform* child : manager->GetParent(furniture)->children())
        if (auto* transition = child->gameObject()->GetComponent<FurnitureTransition>())
            if (!transition->finished() && transition->switchItem.Get() == piece->gameObject()) transition->AfterTransition();
}

engine::GameObject* MapHomeApi::FurnitureNode(FurnitureType furniture) {
    MapFurniture* piece = Piece(furniture);
    return piece ? piece->gameObject() : nullptr;
}

engine::GameObject* MapHomeApi::FurnitureRegion(const std::string& region) {
    auto* manager = Furniture();
    return manager ? manager->GetRegionByName(region) : nullptr;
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

bool MapHomeApi::PanCameraTo(engine::Vector2 point, float seconds) {
    auto* camera = Camera();
    if (camera) camera->PanToPoint({point.x, point.y, 0}, seconds);
    return camera != nullptr;
}

bool MapHomeApi::ZoomCameraTo(float size, float seconds) {
    auto* camera = Camera();
    if (camera) camera->ZoomTo(size, seconds);
    return camera != nullptr;
}

bool MapHomeApi::ChangeTimeOfDay(TimeOfDay time, float seconds) {
    auto* manager = engine::FindObjectOfType<TimeOfDayManager>();
    if (manager) manager->ChangeTimeOfDay(time, seconds);
    return manager != nullptr;
}

bool MapHomeApi::TimeOfDayChanging() const {
    auto* manager = engine::FindObjectOfType<TimeOfDayManager>();
    return manager && manager->IsChanging();
}

bool MapHomeApi::UnlockArea(AreaManagement::AreaType area, bool instant) {
    auto* areas = engine::FindObjectOfType<AreaManagement::AreaManager>();
    if (areas) areas->UnlockArea(area, instant);
    return areas != nullptr;
}

engine::Connection MapHomeApi::ListenAreaUnlocked(std::function<void(AreaManagement::AreaType)> listener) {
    return AreaManagement::Area::OnAreaUnlocked.Connect(std::move(listener));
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
