#pragma once
// Announces the tasks an action has just unlocked: one card per task plays in, stays a moment and plays
// out (the dialogue look) or flies to the HUD's tablet button (the card look). The close callback runs
// once the popup has closed, so the unlocking action can finish.
//
// Open parameters: [0] std::vector<std::shared_ptr<DayTask>> the tasks, [1] std::function<void()> the
// close callback, [2] bool the dialogue look.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/widgets/WItemLerper.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Animation;
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine


namespace Tansy {

class DayTask;

class PopupNewTaskItem : public engine::Component {
public:
    engine::Ref<engine::Image> taskImage;
    engine::Ref<engine::Text> taskTitle;
    engine::Ref<WItemLerper> taskLerper;
    engine::Ref<engine::Animation> animationComponent;

    template <class V>
    void Fields(V& v) {
        v("taskImage", taskImage);
        v("taskTitle", taskTitle);
        v("taskLerper", taskLerper);
        v("animationComponent", animationComponent);
    }

    // The title, and the picture when a sprite path that loads is given.
    void SetImage(const std::string& text, const std::string& spritePath);
};

class PopupNewTask : public Popups::Popup {
public:
    engine::Ref<PopupNewTaskItem> itemPrefab;
    engine::Ref<engine::Transform> newTasksRootLeft;
    engine::Ref<engine::Transform> newTasksRootRight;
    engine::Ref<engine::Button> blockerButton;
    std::function<void()> closeCallback;
    std::vector<engine::Ref<PopupNewTaskItem>> newTaskList;
    bool fromDialogue = true;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("itemPrefab", itemPrefab);
        v("newTasksRootLeft", newTasksRootLeft);
        v("newTasksRootRight", newTasksRootRight);
        v("blockerButton", blockerButton);
    }

    void OnShow(const Popups::PopupParams& param) override;
    void OnInitialized(const Popups::PopupParams& param) override;
    void ActionAfterClose() override;

    // Starts one of the routines by name ("ShowCards", "StartCountdown", "ShowOut"), for buttons.
    void StartCorutine(const std::string& name);

private:
    engine::Routine ShowCards();
    engine::Routine StartCountdown();
    engine::Routine ShowOut();
    void CloseOnce();
    bool closing_ = false;
    bool outStarted_ = false;
};

}  // namespace Tansy
