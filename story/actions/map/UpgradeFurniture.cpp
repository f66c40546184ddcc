#include "story/actions/map/UpgradeFurniture.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "story/StoryCatalog.h"
#include "story/actions/map/MoveCamera.h"
#include "story/actions/map/StoryMap.h"

namespace Tansy::TaskActions {

class UpgradeFurniture::PopupStep : public IFurnitureUpgradeStep {
public:
    explicit PopupStep(UpgradeFurniture* owner) : owner_(owner) {}
    void Release() { owner_ = nullptr; }

    // The map keeps the piece the popup swapped in as the slot's piece; the transition takes it from there.
    void SetInstantiatedFurniture(MapFurniture*) override {}
    void UpgradeTransition(bool singleChoice) override {
        if (owner_) owner_->UpgradeTransition(singleChoice);
    }
    void CancelUpgrade() override {
        if (owner_) owner_->CancelUpgrade();
    }

private:
    UpgradeFurniture* owner_;
};

UpgradeFurniture::UpgradeFurniture() : step_(std::make_shared<PopupStep>(this)) {}

UpgradeFurniture::~UpgradeFurniture() { step_->Release(); }

void UpgradeFurniture::PassOver(const std::string& why) {
    engine::Log::Error("Story: UpgradeFurniture of {}: {}; the step is passed over", engine::EnumToString(toUpgrade), why);
    _subFinished = true;
}

void UpgradeFurniture::DoSpecificAction() {
    _subFinished = false;
    _cameraMoveAction.reset();
    auto* map = StoryMapFurniture("UpgradeFurniture");
    int version = 0;
    if (!map) {
        _subFinished = true;
        return;
    }
    if (!map->FurnitureVersion(toUpgrade, version)) return PassOver("the piece is not on the map");

    if (focusElement) {
        // A pan to the piece only: the focus keeps the player's zoom.
        engine::Vector2 point;
        if (map->FurnitureAccessPoint(toUpgrade, point)) {
            auto move = std::make_shared<MoveCamera>();
            move->ThisClassType = "MoveCamera";
            move->destination = point;
            move->zoomAmount = ZoomAmount;
            _cameraMoveAction = move;
            move->DoAction();
        }
    }

    const std::vector<int> next = map->NextFurnitureVersions(toUpgrade);
    if (reference != FurnitureType::none || next.size() == 1) {
        UpgradeTransition(true);
    } else if (next.empty()) {
        // The popup would offer nothing and has no way out.
        PassOver("version " + std::to_string(version) + " has no next version");
    } else if (!map->OpenUpgradePopup(toUpgrade, step_, autoSelectFirstOptionInPopup)) {
        PassOver("the upgrade popup cannot open");
    }
}

void UpgradeFurniture::UpgradeTransition(bool singleChoice) {
    auto* map = Home::StoryFurniture::Get();
    if (!map) return PassOver("the map is gone");
    int version = -1;  // without singleChoice the popup has swapped the chosen version in already
    if (singleChoice) {
        if (reference != FurnitureType::none) {
            int referenceVersion = 0;
            if (!map->FurnitureVersion(reference, referenceVersion))
                return PassOver("its reference " + engine::EnumToString(reference) + " is not on the map");
            auto it = relationships.find(referenceVersion);
            if (it == relationships.end())
                return PassOver("no version is given for version " + std::to_string(referenceVersion) + " of " +
                                engine::EnumToString(reference));
            version = it->second;
        } else {
            const std::vector<int> next = map->NextFurnitureVersions(toUpgrade);
            if (next.empty()) return PassOver("the piece has no next version");
            version = next.front();
        }
    }
    std::weak_ptr<bool> alive = AliveToken();
    if (!map->PlayFurnitureUpgrade(toUpgrade, version, [this, alive] {
            if (!alive.expired()) UpgradeDone();
        }))
        PassOver("version " + std::to_string(version) + " cannot be shown");
}

void UpgradeFurniture::UpgradeDone() { _subFinished = true; }

void UpgradeFurniture::CancelUpgrade() {
    // Drops the whole running task, this action with it: nothing of it may be touched afterwards.
    if (auto* tasks = MapTaskLink::Get()) tasks->CancelCurrentTask();
}

void UpgradeFurniture::UpdateAction() {
    if (_finished) return;
    _finished = _subFinished && (!_cameraMoveAction || _cameraMoveAction->IsFinished());
    if (_cameraMoveAction) _cameraMoveAction->UpdateAction();
}

void UpgradeFurniture::Skip() {
    // The focus ends where it was going, with the player's camera back.
    if (_cameraMoveAction && !_cameraMoveAction->IsFinished()) _cameraMoveAction->Skip();
    // A transition still playing ends here too, so the new look stands when the story goes on.
    if (!_subFinished)
        if (auto* map = Home::StoryFurniture::Get()) map->EndFurnitureUpgrade(toUpgrade);
    _finished = true;
}

std::string UpgradeFurniture::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckFurniture(toUpgrade); !why.empty()) return why;
    if (reference != FurnitureType::none) return catalog.CheckFurniture(reference);
    return "";
}

}  // namespace Tansy::TaskActions
