#include "story/actions/flow/ActionShowTutorial.h"

#include "engine/core/Log.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/HomeApi.h"

namespace Tansy::TaskActions {

using Tutorials::TutorialManager;

void ActionShowTutorial::ListenToTutorials() {
    if (started_.Connected()) return;
    started_ = TutorialManager::OnTutorialStarted.Connect([](Tutorials::TutorialName) { isFinished = false; });
    ended_ = TutorialManager::OnTutorialFinished.Connect([](Tutorials::TutorialName) { isFinished = true; });
    // A tutorial left behind with its scene never ends; the story must not wait on it.
    abandoned_ = TutorialManager::OnTutorialAbandoned.Connect([](Tutorials::TutorialName) { isFinished = true; });
}

void ActionShowTutorial::DoSpecificAction() {
    ListenToTutorials();
    if (auto* home = Home::HomeApi::Get()) {
        home->SetBottomHudIsActive(true, true);
        home->SetTopHudIsActive(true, true);
    }
    // A tutorial the player has watched is not shown again (a replayed subtask, or day 4's cookbook
    // tutorial after the day-3 letter already showed it).
    alreadyWatched_ = Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutName);
    if (alreadyWatched_) {
        engine::Log::Info("Story: tutorial {} was watched before; not shown again", engine::EnumToString(TutName));
        return;
    }
    isFinished = false;
    if (auto* tutorials = TutorialManager::Instance()) {
        tutorials->StartTutorial(TutName);
    } else {
        engine::Log::Error("Story: no tutorial service to show tutorial {}", static_cast<int>(TutName));
        isFinished = true;
    }
}

void ActionShowTutorial::UpdateAction() { _finished = alreadyWatched_ || isFinished; }

}  // namespace Tansy::TaskActions
