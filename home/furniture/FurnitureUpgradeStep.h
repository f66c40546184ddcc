#pragma once
// A story task's upgrade step as the upgrade popup sees it. The popup is opened with a weak pointer to it
// (its second parameter); a step gone by the time the popup closes is left alone.

class MapFurniture;

namespace Tansy {

class IFurnitureUpgradeStep {
public:
    virtual ~IFurnitureUpgradeStep() = default;
    // The piece now shown for the step (after every preview swap).
    virtual void SetInstantiatedFurniture(MapFurniture* piece) = 0;
    // The choice was confirmed: hide the chosen piece and play its transition.
    virtual void UpgradeTransition(bool singleChoice) = 0;
    // The popup closed without a choice: the whole running task is cancelled.
    virtual void CancelUpgrade() = 0;
};

}  // namespace Tansy
