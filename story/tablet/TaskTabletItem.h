#pragma once
// One card of the task tablet.

#include <string>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/rewards/Reward.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tansy {

class DayTask;
class TaskTablet;

class TaskTabletItem : public engine::Component {
public:
    // Seconds the tablet waits for a done card's removal.
    static inline float FadeLength = 1;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> priceTypeImage;
    std::string animatedPriceStar = "Prefabs/Tablet/FlyingStar";
    engine::Ref<engine::Animation> taskItemAnimationComponent;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> doneImage;
    engine::Ref<engine::Transform> indicatorParent;
    std::string subtaskIndicatorPrefab = "Prefabs/Tablet/SubtaskIndicator";
    engine::Sprite completedSubtaskSprite;
    engine::Ref<engine::Text> subtasksText;
    engine::Ref<engine::CanvasGroup> myGroup;

    int maxSubtasks = 0;
    int doneSubtasks = 0;
    ConsumableType priceType = ConsumableType::star;
    TaskSaveInfo saveInfo;
    engine::Ref<TaskTablet> taskTablet;
    std::shared_ptr<DayTask> task;
    bool taskStarted = false;
    int price = 0;

    template <class V>
    void Fields(V& v) {
        v("iconImage", iconImage);
        v("titleText", titleText);
        v("priceText", priceText);
        v("priceTypeImage", priceTypeImage);
        v("animatedPriceStar", animatedPriceStar);
        v("taskItemAnimationComponent", taskItemAnimationComponent);
        v("button", button);
        v("doneImage", doneImage);
        v("indicatorParent", indicatorParent);
        v("subtaskIndicatorPrefab", subtaskIndicatorPrefab);
        v("completedSubtaskSprite", completedSubtaskSprite);
        v("subtasksText", subtasksText);
        v("myGroup", myGroup);
    }

    bool isFading() const { return fading_; }

    void SetInfo(const TaskSaveInfo& info, TaskTablet* tablet);
    // A completed task's card: no button, the done mark.
    void CheckHideButton();
    // The card button's action.
    void BeginTask();
    // Plays the done card's removal and destroys the card; nothing for a card still to play.
    void StartRemoval();
    int TaskId() const { return saveInfo.id; }

private:
    engine::Routine RemoveRoutine();
    engine::Routine FlyPrice();
    bool fading_ = false;
};

}  // namespace Tansy
