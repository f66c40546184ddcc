#include "foundation/queue/QueuedTutorial.h"

#include "engine/core/Log.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSteps.h"

namespace Tansy::QueuerSystem {


std::shared_ptr<QueuedTutorial> QueuedTutorial::CreateInstance(Tutorials::TutorialName tutorialToStart) {
    auto item = std::make_shared<QueuedTutorial>();
    item->tutorialToStart = tutorialToStart;
    return item;
}

void QueuedTutorial::Execute() {
    Queued::Execute();
    if (const Tutorials::TutorialFile* file = Tutorials::TutorialCatalog::Get(tutorialToStart);
        file && file->scene != engine::EnumToString(SceneController::GetActiveScene())) {
        // Its buttons are not on screen here (the queue also runs when a task ends during a level).
        engine::Log::Info("Queuer: tutorial {} waits for {}", engine::EnumToString(tutorialToStart), file->scene);
        Release();
        return;
    }
    std::weak_ptr<Queued> self = weak_from_this();
    // Listening first: a tutorial that has nothing to show ends within its own start.
    finished_ = Tutorials::TutorialManager::OnTutorialFinished.Connect([self](Tutorials::TutorialName name) {
        if (auto item = std::static_pointer_cast<QueuedTutorial>(self.lock())) item->Finish(name);
    });
    // Left unwatched with its scene: released, so it runs again instead of holding the queue for good.
    abandoned_ = Tutorials::TutorialManager::OnTutorialAbandoned.Connect([self](Tutorials::TutorialName name) {
        auto item = std::static_pointer_cast<QueuedTutorial>(self.lock());
        if (!item || name != item->tutorialToStart) return;
        item->finished_.Disconnect();
        item->abandoned_.Disconnect();
        item->Release();
    });
    Tutorials::TutorialManager::Instance()->StartTutorial(tutorialToStart);
}

void QueuedTutorial::Finish(Tutorials::TutorialName finishedTutorialName) {
    if (finishedTutorialName != tutorialToStart) return;
    finished_.Disconnect();
    abandoned_.Disconnect();
    Queued::Finish();
}

}  // namespace Tansy::QueuerSystem
