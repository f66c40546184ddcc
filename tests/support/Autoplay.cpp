#include "tests/support/Autoplay.h"

#include "chain/GameData.h"
#include "chain/WLevel.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "foundation/popups/PopupController.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/popups/PopupLevelComplete.h"
#include "level_flow/popups/PopupPlay.h"
#include "level_flow/popups/PopupQuitLevel.h"
#include "level_flow/popups/PopupRewind.h"
#include "level_flow/tutorials/GameplayTutorial.h"
#include "shooter/WShooter.h"

using Tansy::Data::GameData;
using Tansy::Popups::Popup;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

namespace tansy::test {

namespace {
int LevelNumber() { return GameData::CurrentLevel ? GameData::CurrentLevel->levelIndex : GameData::LevelToPlay(); }

bool Tap(const engine::Ref<engine::Button>& button) {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->interactable()) return false;
    button->onClick.Invoke();
    return true;
}
}  // namespace

Autoplay::Autoplay() {
    // Designers can watch a level being lost: the scripted player then never shoots.
    player.shoots = engine::Settings::GetBool("autoplay.shoots", true);
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene& scene) {
        scene_ = scene.name;
        framesInScene_ = 0;
        resultPrinted_ = false;
        topPopup_ = nullptr;
        Line("scene: " + scene_);
    });
}

Autoplay::~Autoplay() = default;

void Autoplay::Line(const std::string& line) {
    engine::Log::Info("autoplay: frame {}: {}", frame_, line);
    if (out) out(line);
}

bool Autoplay::TapButtonNamed(const std::string& name) {
    for (auto* button : engine::FindObjectsOfType<engine::Button>())
        if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy() && button->interactable()) {
            button->onClick.Invoke();
            return true;
        }
    return false;
}

void Autoplay::ActOnPopup() {
    auto* popups = PopupController::Instance();
    Popup* top = nullptr;
    if (popups)
        for (auto& ref : popups->activePopups)
            if (ref && !ref->isClosing) {
                top = ref.Get();
                break;
            }
    if (top != topPopup_) {
        topPopup_ = top;
        framesOnPopup_ = 0;
        if (top) engine::Log::Info("autoplay: frame {}: popup {}", frame_, engine::EnumToString(top->popupType));
    }
    if (!top) return;
    // The retry screen of a level is the level's loss, whether after a declined continue or a quit.
    if (scene_ == "SceneGame" && top->popupType == PopupType::PopupPlay && !resultPrinted_) {
        resultPrinted_ = true;
        ++losses;
        Line("level " + std::to_string(LevelNumber()) + ": lost");
    }
    if (++framesOnPopup_ < popupPatience) return;
    framesOnPopup_ = 0;
    if (auto* play = dynamic_cast<Tansy::Popups::PopupPlay*>(top)) {
        Tap(play->playButton);
    } else if (auto* rewind = dynamic_cast<Tansy::PopupRewind*>(top)) {
        if (declineContinue || !Tap(rewind->rewindButton)) Tap(rewind->cancelButton);
    } else if (auto* complete = dynamic_cast<Tansy::PopupLevelComplete*>(top)) {
        Tap(complete->tapToContinueButton);
    } else if (auto* quit = dynamic_cast<Tansy::Popups::PopupQuitLevel*>(top)) {
        Tap(quit->continueButton);
    } else {
        top->Close();
    }
}

bool Autoplay::ActOnTutorial() {
    using Tansy::Tutorials::GameplayTutorial;
    GameplayTutorial* tutorial = GameplayTutorial::Waiting();
    if (!tutorial) {
        framesOnTutorial_ = 0;
        return false;
    }
    // The player reads the guide's words first, then taps what the step points at.
    engine::Button* target = tutorial->TapTarget();
    if (!target || ++framesOnTutorial_ < tutorialPatience) return true;
    framesOnTutorial_ = 0;
    Line("tutorial " + std::string(engine::EnumToString(tutorial->tutorialName)) + ": step " +
         std::to_string(tutorial->currentStep) + " tapped " + target->gameObject()->name);
    target->onClick.Invoke();
    return true;
}

void Autoplay::EndFrame() {
    ++frame_;
    ++framesInScene_;
    if (scene_ == "SceneGame" && !resultPrinted_ && WEndLevel::endGame &&
        WEndLevel::endGameCause == WEndLevel::EndGameCause::WIN) {
        resultPrinted_ = true;
        ++wins;
        Line("level " + std::to_string(LevelNumber()) + ": won");
    }
    ActOnPopup();
    if (topPopup_) return;
    if (scene_ == "SceneGame") {
        if (ActOnTutorial()) return;
        if (WMain::isGamePaused) return;
        if (auto* shooter = engine::FindObjectOfType<WShooter>()) player.Act(*shooter);
        return;
    }
    // Back on the map after a level, the round is over.
    if (scene_ == "SceneMap" && quitOnMap && wins + losses > 0) {
        if (framesInScene_ > mapPatience) engine::Engine::Quit();
        return;
    }
    // The start-up's and the map's play buttons, once they show (the map's opens the pre-level popup).
    if (framesInScene_ % 30 == 0 && TapButtonNamed("PlayButton")) return;
    // A map without a way into a level.
    if (scene_ == "SceneMap" && quitOnMap && framesInScene_ > kMapGiveUp * mapPatience) engine::Engine::Quit();
}

}  // namespace tansy::test
