#include "story/StoryRegistration.h"

#include "engine/Engine.h"
#include "story/actions/TaskActions.h"
#include "story/popups/PopupNewTask.h"
#include "story/tablet/TabletRewards.h"
#include "story/tablet/TaskTablet.h"
#include "story/tablet/TaskTabletItem.h"
#include "story/tasks/TaskController.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy {

void RegisterStoryComponents() {
    using engine::ComponentRegistry;
    using engine::UiMethods;

    // tasks
    ComponentRegistry::Register<TaskSystemController>("TaskSystemController");
    ComponentRegistry::Register<TaskController>("TaskController");
    // tablet
    ComponentRegistry::Register<TaskTablet>("TaskTablet");
    ComponentRegistry::Register<TaskTabletItem>("TaskTabletItem");
    ComponentRegistry::Register<TabletRewards>("TabletRewards");
    UiMethods::Register("BeginTask", &TaskTabletItem::BeginTask);
    // popups
    ComponentRegistry::Register<PopupNewTask>("PopupNewTask");
    ComponentRegistry::Register<PopupNewTaskItem>("PopupNewTaskItem");
    UiMethods::Register("StartCorutine", &PopupNewTask::StartCorutine);
    // actions
    RegisterTaskActions();
}

}  // namespace Tansy
