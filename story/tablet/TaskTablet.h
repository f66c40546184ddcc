#pragma once
// The task tablet: the current day's active tasks as cards with their next subtask's title, icon, price
// and subtask dots. A card the player can afford flies its stars in, closes the tablet and starts the
// subtask; one the player cannot afford opens the pre-level popup instead. The day's progress bar and
// its gifts (TabletRewards) follow the tablet's two events.

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Tansy {

class TaskTabletItem;

class TaskTablet : public Popups::Popup {
public:
    using TabletEventHandler = engine::Event<>;
    static inline TabletEventHandler OnTabletInitialized;
    static inline TabletEventHandler OnTabletShow;

    std::string taskItemPrefab = "Prefabs/Tablet/TaskTabletItem";
    engine::Ref<engine::Transform> itemRoot;
    engine::Ref<engine::Button> faderButton;
    engine::Ref<engine::GameObject> closeButton;
    // The cards shown, with the id of the active task each stands for.
    std::vector<std::pair<engine::Ref<TaskTabletItem>, int>> taskInfoByTabletItem;
    int chosenTask = -1;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("taskItemPrefab", taskItemPrefab);
        v("itemRoot", itemRoot);
        v("faderButton", faderButton);
        v("closeButton", closeButton);
    }

    void OnInitialized(const Popups::PopupParams& param) override;
    void OnShow(const Popups::PopupParams& param) override;
    void ActionAfterClose() override;

    // A card chose its task: remember it, put the HUD's star counter back and close.
    void SetTaskToStart(int taskID);

private:
    engine::Routine CardsRoutine();
    void ReturnStarCounter();
};

}  // namespace Tansy
