#pragma once
// Moves a furniture piece to a new version: straight to a fixed one (the only next version, or the one
// the reference piece's version maps to in relationships), or through the upgrade popup where the player
// picks one. The new piece appears through its version's transition; with focusElement the camera pans to
// the piece meanwhile, and the action ends when both are over. Closing the popup without a choice cancels
// the running task.

#include <map>
#include <memory>

#include "foundation/records/FurnitureType.h"
#include "home/HomeApi.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class UpgradeFurniture : public TaskAction {
public:
    bool focusElement = false;
    float ZoomAmount = 0.8f;
    bool autoSelectFirstOptionInPopup = false;
    FurnitureType toUpgrade = FurnitureType::none;
    FurnitureType reference = FurnitureType::none;
    std::map<int, int> relationships;

    UpgradeFurniture();
    ~UpgradeFurniture() override;
    UpgradeFurniture(const UpgradeFurniture&) = delete;
    UpgradeFurniture& operator=(const UpgradeFurniture&) = delete;

    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    // Starts the change to the new version: chosen here (singleChoice) or already swapped in by the popup.
    void UpgradeTransition(bool singleChoice);
    // The popup closed without a choice.
    void CancelUpgrade();
    // The new piece shows.
    void UpgradeDone();
    bool subFinished() const { return _subFinished; }
    const TaskActionPtr& cameraMove() const { return _cameraMoveAction; }

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("focusElement", focusElement);
        v("ZoomAmount", ZoomAmount);
        v("autoSelectFirstOptionInPopup", autoSelectFirstOptionInPopup);
        v("toUpgrade", toUpgrade);
        v("reference", reference);
        v("relationships", relationships);
    }

private:
    // The popup's view of this step; it lives as long as the action, so a popup that outlives a dropped
    // task finds nothing to call.
    class PopupStep;

    // Ends the upgrade without a change (a story file's fault, logged).
    void PassOver(const std::string& why);

    TaskActionPtr _cameraMoveAction;
    bool _subFinished = false;
    std::shared_ptr<PopupStep> step_;
};

}  // namespace Tansy::TaskActions
