#pragma once
// Steps the running subtask's action tree once per frame and ends the subtask on the frame after its
// root action has finished.

#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "story/tasks/SubTask.h"

namespace Tansy {

class TaskController : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<TaskController> {
public:
    TaskActionPtr taskAction;

    template <class V>
    void Fields(V&) {}

    // Reads the subtask's action tree afresh and starts it. A subtask without actions ends on the next
    // frame.
    void StartTask(const SubTask& subTask);
    void CancelAction();
    void Update() override;

private:
    bool running_ = false;
};

}  // namespace Tansy
