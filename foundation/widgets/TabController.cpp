/*
 * Switches tabs by comparing each index with the chosen one, so the old tab goes off in the same
 * pass without being remembered.
 */
#include "foundation/widgets/TabController.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace Tansy {

void TabButton::Awake() { buttonImage = GetComponent<engine::Image>(); }

void TabButton::SwitchState(bool active) {
    if (buttonImage) buttonImage->sprite = active ? tabActive : tabInactive;
}

void TabController::Start() { SwitchTab(defaultTab); }

void TabController::SwitchTab(int index) {
    // An index outside the list matches no tab, so all of them go inactive.
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        auto& tab = tabs[static_cast<size_t>(i)];
        if (tab.tabButton) tab.tabButton->SwitchState(i == index);
        if (tab.tabContent) tab.tabContent->SetActive(i == index);
    }
}

}  // namespace Tansy
