#pragma once
// One popup for both ways a furniture version is chosen: a story task's upgrade (the upgrade choices of the
// piece's version) and the player's long press on an upgraded piece (the alternatives of its stage). Each
// option swaps the piece in the scene at once, so the player sees the choice in place before confirming.
//
// Opening parameters: 0 the piece (Ref<MapFurniture>); 1 the task step
// (std::weak_ptr<IFurnitureUpgradeStep>) or nothing; 2 the long-press detector (Ref<CheckForClicks>) or
// nothing; 3 bool, whether cancel shows; 4 (optional) bool, press the first option at once.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "foundation/popups/Popup.h"
#include "foundation/records/FurnitureType.h"
#include "home/furniture/FurnitureUpgradeStep.h"

class MapFurniture;

namespace Tansy {

class CheckForClicks;
class FurnitureOptionButton;

class PopupUpgradeFurniture : public Popups::Popup {
public:
    static constexpr const char* kPlaceholderIcon = "Images/Furniture/Placeholder/PlaceholderIndicator";

    engine::Ref<MapFurniture> furnitureToUpgrade;
    std::weak_ptr<IFurnitureUpgradeStep> taskRef;
    bool hasTask = false;
    engine::Ref<CheckForClicks> clickChecker;
    int choicesNumber = 0;
    bool allowCancelButton = false;
    int selectedItem = -1;  // the version of the option pressed last; -1 until one is
    std::string optionButtonPrefab = "Prefabs/Map/FurnitureOptionButton";
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Transform> optionsRoot;
    std::vector<engine::Ref<FurnitureOptionButton>> buttons;
    int currVersion = 0;
    bool confirmed = false;
    bool autoSelectFirstOption = false;
    std::vector<int> versions;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("optionButtonPrefab", optionButtonPrefab);
        v("cancelButton", cancelButton);
        v("confirmButton", confirmButton);
        v("optionsRoot", optionsRoot);
    }

    void OnInitialized(const Popups::PopupParams& param) override;
    void ActionAfterClose() override;

    void ConfirmUpgrade();
    void CancelUpgrade();
    // Presses the option of that version (what a tap on its button does).
    void SelectVersion(int version);

    // "Images/FurnitureIcons/<Region>/<Item>/<version>".
    static std::string IconPath(FurnitureType type, int version);

    bool tutorialRunning() const { return tutorialRunning_; }

    void OnDestroy() override;

private:
    void BuildOptions();
    void ShowConfirm(bool show);
    // The first opening walks the player through every option, then the confirm button.
    void StartClickTutorial();

    bool tutorialRunning_ = false;
    bool lastOptionPressed_ = false;
    engine::Connection tutorialFinished_;
};

}  // namespace Tansy
