#include "tests/support/Autoplay.h"

#include "chain/GameData.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/core/Random.h"
#include "cookbook/popups/PopupCookbook.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/scenes/LevelRandom.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialTextBox.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/FurnitureTransition.h"
#include "home/hud/FurnitureOptionButton.h"
#include "home/hud/MapHUD.h"
#include "home/hud/PopupUpgradeFurniture.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/popups/PopupLevelComplete.h"
#include "level_flow/popups/PopupPlay.h"
#include "level_flow/popups/PopupQuitLevel.h"
#include "level_flow/popups/PopupRewind.h"
#include "level_flow/tutorials/GameplayTutorial.h"
#include "shooter/WShooter.h"
#include "story/popups/PopupDialogue.h"
#include "story/popups/PopupNewTask.h"
#include "story/popups/StoryPopups.h"
#include "story/tablet/TaskTablet.h"
#include "story/tablet/TaskTabletItem.h"
#include "story/tasks/TaskSystemController.h"
#include "story/video/VideoPlayerHandler.h"

using Tansy::Data::GameData;
using Tansy::Popups::Popup;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

namespace tansy::test {

namespace {
int LevelNumber() { return GameData::CurrentLevel ? GameData::CurrentLevel->levelIndex : GameData::LevelToPlay(); }

bool Tap(engine::Button* button) {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->interactable()) return false;
    button->onClick.Invoke();
    return true;
}
bool Tap(const engine::Ref<engine::Button>& button) { return Tap(button.Get()); }

// Popups that play by themselves (a picture behind the narrator, a fade between scenes): nobody taps them.
bool RunsByItself(const Popup& popup) {
    return popup.popupType == PopupType::PopupVisual || popup.popupType == PopupType::PopupFadeTransition;
}
}  // namespace

Autoplay::Autoplay() {
    // Designers can watch a level being lost: the scripted player then never shoots.
    player.shoots = engine::Settings::GetBool("autoplay.shoots", true);
    levelsToPlay = std::max(0, engine::Settings::GetInt("autoplay.levels", 1));
    quitInSubtask = std::max(0, engine::Settings::GetInt("autoplay.quitInSubtask", 0));
    quitFramesIn = std::max(1, engine::Settings::GetInt("autoplay.quitFramesIn", quitFramesIn));
    quitInTransition = std::max(0, engine::Settings::GetInt("autoplay.quitInTransition", 0));
    skipCutscenes = engine::Settings::GetBool("autoplay.skipCutscenes", true);
    quitAfterRound = engine::Settings::GetBool("autoplay.quitAfterRound", false);
    ballAdded_ = WLevelPath::OnBallAdded.Connect([this](WBall*) { ++ballsFed_; });
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene& scene) {
        scene_ = scene.name;
        framesInScene_ = 0;
        resultPrinted_ = false;
        topPopup_ = nullptr;
        framesCalm_ = 0;
        tabletEmpty_ = false;
        // The upgrades' transitions stand in the furniture's regions: found once, watched each frame.
        auto* furniture =
            scene_ == "SceneMap" ? engine::FindObjectOfType<Tansy::FurnitureManager>(true) : nullptr;
        furnitureRoot_ = furniture ? furniture->gameObject() : nullptr;
        shotsBefore_ = player.shotsFired;
        ballsFed_ = 0;
        endedAt_ = -1;
        Line("scene: " + scene_);
    });
}

Autoplay::~Autoplay() = default;

void Autoplay::Line(const std::string& line) {
    engine::Log::Info("autoplay: frame {}: {}", frame_, line);
    if (out) out(line);
}

void Autoplay::Result(bool won) {
    resultPrinted_ = true;
    ++(won ? wins : losses);
    const int level = LevelNumber();
    Line("level " + std::to_string(level) + (won ? ": won" : ": lost"));
    RoundResult round;
    round.built = true;
    round.won = won;
    round.lost = !won;
    round.shots = player.shotsFired - shotsBefore_;
    round.ballsFed = ballsFed_;
    round.endedAt = endedAt_;
    Line(RoundLine(level, engine::Random::CurrentSeed(), Tansy::LevelRandom::Attempts(level), round));
    if (quitAfterRound) engine::Engine::Quit();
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
            if (ref && !ref->isClosing && !RunsByItself(*ref)) {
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
        Result(false);
        if (quitAfterRound) return;
    }
    // A dialogue line is read before the tap that moves it on; a question gets its first answer.
    if (auto* dialogue = dynamic_cast<Tansy::PopupDialogue*>(top)) {
        if (++framesOnPopup_ < popupPatience) return;
        framesOnPopup_ = 0;
        auto& answers = dialogue->instantiatedChoiceButtons;
        if (!answers.empty()) {
            if (answers.front()) Tap(answers.front()->button);
        } else {
            dialogue->Next();
        }
        return;
    }
    if (++framesOnPopup_ < popupPatience) return;
    framesOnPopup_ = 0;
    // A click tutorial pointing at a button of the popup (a tablet card, the no-stars popup's play) is
    // followed: the fade leaves the player nothing else to tap.
    // The tablet weighs a card the tutorial points at against its stars and levels (below).
    if (scene_ == "SceneMap" && !dynamic_cast<Tansy::TaskTablet*>(top) && TapMapTutorialStep()) return;
    // The guide's box that waits for a tap (the first letter's, the cookbook's own tutorials).
    if (scene_ == "SceneMap" && TapTutorialTextBox()) return;
    if (auto* play = dynamic_cast<Tansy::Popups::PopupPlay*>(top)) {
        Tap(play->playButton);
    } else if (auto* noStars = dynamic_cast<Tansy::Popups::PopupPlayNoStars*>(top)) {
        Tap(noStars->playButton);
    } else if (auto* tablet = dynamic_cast<Tansy::TaskTablet*>(top)) {
        ActOnTablet(*tablet);
    } else if (auto* upgrade = dynamic_cast<Tansy::PopupUpgradeFurniture*>(top)) {
        // A story task's upgrade: the player takes the first look and keeps it (closing the popup without
        // a choice would cancel the task). The first opening walks through every look before confirm shows.
        if (upgrade->tutorialRunning()) {
            framesOnTutorial_ = tutorialPatience;
            ActOnMapTutorial();
        } else if (upgrade->selectedItem < 0 && !upgrade->buttons.empty() && upgrade->buttons.front()) {
            Tap(upgrade->buttons.front()->btn);
        } else {
            Tap(upgrade->confirmButton);
        }
    } else if (auto* book = dynamic_cast<Tansy::Popups::PopupCookbook*>(top)) {
        // Under its tutorial the book is the guide's (its boxes are tapped above, the oven bakes, the
        // collect button is a tutorial's step); otherwise the player closes it.
        if (!book->inTutorialMode) book->Close();
    } else if (auto* narrator = dynamic_cast<Tansy::Popups::PopupNarator*>(top)) {
        narrator->CloseNarator();
    } else if (auto* area = dynamic_cast<Tansy::Popups::PopupNewArea*>(top)) {
        area->CloseNewArea();
    } else if (auto* chapter = dynamic_cast<Tansy::Popups::PopupChapterTransition*>(top)) {
        chapter->CloseChapter();
    } else if (auto* tasks = dynamic_cast<Tansy::PopupNewTask*>(top)) {
        // The announced cards leave with a tap; until its button shows, the popup plays its cards in.
        Tap(tasks->blockerButton);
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

void Autoplay::ActOnTablet(engine::Component& component) {
    auto& tablet = static_cast<Tansy::TaskTablet&>(component);
    const int stars = Tansy::PlayerStatsData::Instance().GetStarsCount();
    // The tablet takes no taps until its cards are laid out and their tutorials attached.
    if (auto* popups = PopupController::Instance())
        if (auto* input = popups->GetComponent<engine::GraphicRaycaster>(); input && !input->enabled()) return;
    // A card already chosen flies its stars; done cards fade out before the others may be tapped.
    for (auto& [card, id] : tablet.taskInfoByTabletItem)
        if (card && (card->taskStarted || card->isFading())) return;
    if (tablet.chosenTask >= 0) return;
    const bool mayPlay = wins + losses < levelsToPlay;
    // A card a tutorial points at is the one to tap, if the stars pay for it or it may lead to a level.
    for (auto& [card, id] : tablet.taskInfoByTabletItem)
        if (card && card->button && card->button.Get() == MapTutorialButton() && (card->price <= stars || mayPlay)) {
            TapMapTutorialStep();
            return;
        }
    Tansy::TaskTabletItem* first = nullptr;
    for (auto& [card, id] : tablet.taskInfoByTabletItem) {
        if (!card || !card->button || !card->button->gameObject()->activeInHierarchy() || card->isFading()) continue;
        if (!first) first = card.Get();
        if (card->price <= stars) {
            Line("story: bought day " + std::to_string(Tansy::TaskProgressSave::Instance().currentDay) + " task " +
                 std::to_string(id) + " for " + std::to_string(card->price) + " stars");
            Tap(card->button);
            return;
        }
    }
    // Too few stars: the card leads to the next level, while the run has levels to play. No card at all:
    // the story waits for later days.
    if (first && mayPlay) {
        Tap(first->button);
        return;
    }
    tabletEmpty_ = true;
    tablet.Close();
}

bool Autoplay::ActOnMapTutorial() {
    auto* manager = Tansy::Tutorials::TutorialManager::InstanceIfPresent();
    if (!manager || !manager->IsAnyTutorialActive()) return false;
    if (++framesOnTutorial_ < tutorialPatience) return true;
    framesOnTutorial_ = 0;
    TapMapTutorialStep();
    return true;
}

engine::Button* Autoplay::MapTutorialButton(std::string* line) const {
    auto* manager = Tansy::Tutorials::TutorialManager::InstanceIfPresent();
    if (!manager) return nullptr;
    for (auto name : manager->activeTutorials) {
        auto* tutorial = manager->GetActiveTutorial(name);
        auto* step = tutorial ? tutorial->Current() : nullptr;
        engine::Button* button = step ? step->ProgressionButton.Get() : nullptr;
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        if (line)
            *line = "tutorial " + std::string(engine::EnumToString(name)) + ": step " +
                    std::to_string(tutorial->CurrentStep) + " tapped " + button->gameObject()->name;
        return button;
    }
    return nullptr;
}

bool Autoplay::TapTutorialTextBox() {
    auto* manager = Tansy::Tutorials::TutorialManager::InstanceIfPresent();
    auto* box = manager ? manager->ttb.Get() : nullptr;
    if (!box || box->isHiding || !box->tapToContinue || box->tapToContinue->alpha <= 0.f) return false;
    if (!Tap(box->button)) return false;
    Line("guide's box tapped: " + (box->txt ? box->txt->text.substr(0, 40) : std::string()));
    return true;
}

bool Autoplay::TapMapTutorialStep() {
    std::string line;
    engine::Button* button = MapTutorialButton(&line);
    if (!button) return false;
    Line(line);
    button->onClick.Invoke();
    return true;
}

bool Autoplay::ActOnCutscene() {
    Tansy::VideoPlayerHandler* video = nullptr;
    for (auto* handler : engine::FindObjectsOfType<Tansy::VideoPlayerHandler>())
        if (!handler->stopped()) video = handler;
    if (!video) {
        framesOnCutscene_ = 0;
        return false;
    }
    // The player watches a moment, then skips once the skip button shows.
    auto* skip = video->skipButton.Get();
    if (skipCutscenes && ++framesOnCutscene_ >= popupPatience && skip && skip->activeInHierarchy() &&
        !video->isVideoSkipped) {
        Line("cutscene: skipped");
        video->Skip();
    }
    return true;
}

void Autoplay::WatchStory() {
    auto* story = Tansy::TaskSystemController::Instance();
    if (!story) return;
    const bool running = story->taskInProgress;
    if (running && !taskRunning_ && story->currentTask) {
        runningTask_ = "day " + std::to_string(Tansy::TaskProgressSave::Instance().currentDay) + " task " +
                       std::to_string(story->currentTask->id) + " subtask " + std::to_string(story->RunningSubTaskNumber());
        Line("story: " + runningTask_ + " started");
        if (++subtasksStarted_ == quitInSubtask) framesToQuit_ = quitFramesIn;
    } else if (!running && taskRunning_) {
        Line("story: " + runningTask_ + " finished");
        tabletEmpty_ = false;  // its end may have opened new cards
    }
    taskRunning_ = running;
    auto& tablet = Tansy::TaskTabletSave::Instance();
    const int percent = static_cast<int>(std::lround(tablet.DesiredSliderProgress * 100));
    if (percent != sliderPercent_) {
        if (sliderPercent_ >= 0 || percent > 0)
            Line("story: day " + std::to_string(Tansy::TaskProgressSave::Instance().currentDay) + " slider " +
                 std::to_string(percent) + "%");
        sliderPercent_ = percent;
    }
}

void Autoplay::WatchUpgrades() {
    std::erase_if(transitions_, [this](const auto& seen) {
        if (seen.first) return false;
        engine::Log::Info("autoplay: frame {}: upgrade {} ended", frame_, seen.second);
        return true;
    });
    if (scene_ != "SceneMap" || !furnitureRoot_) return;
    // A transition is placed straight under its piece's region (FurnitureManager::GetParent).
    for (engine::Transform* region : furnitureRoot_->transform()->children())
        for (engine::Transform* child : region->children()) {
            engine::GameObject* go = child->gameObject();
            auto* transition = go->GetComponent<FurnitureTransition>();
            if (!transition || !transition->isActiveAndEnabled() || go->IsDestroyPending()) continue;
            if (std::any_of(transitions_.begin(), transitions_.end(),
                            [go](const auto& s) { return s.first.Get() == go; }))
                continue;
            std::string name = go->name;
            if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
            engine::Log::Info("autoplay: frame {}: upgrade {} plays", frame_, name);
            transitions_.emplace_back(go, std::move(name));
            if (++transitionsSeen_ == quitInTransition) framesToQuit_ = quitFramesIn;
        }
}

std::string Autoplay::MapHeldBy() const {
    auto* story = Tansy::TaskSystemController::Instance();
    auto* popups = PopupController::Instance();
    auto* tutorials = Tansy::Tutorials::TutorialManager::InstanceIfPresent();
    auto* queue = Tansy::QueuerSystem::Queuer::Instance();
    if (story && story->taskInProgress) return "a story task";
    if (popups && (popups->IsAnyPopupShowing() || popups->PendingPopupsCount() > 0)) return "a popup";
    // A tutorial holds the map while its step has a button to tap; one whose step waits for a card of
    // the tablet leaves the map to the player, who opens the tablet.
    if (tutorials)
        for (auto name : tutorials->activeTutorials) {
            auto* tutorial = tutorials->GetActiveTutorial(name);
            auto* step = tutorial ? tutorial->Current() : nullptr;
            if (step && step->ProgressionButton) return "tutorial " + std::string(engine::EnumToString(name));
        }
    if (queue && queue->IsExecuting()) return "the deferred queue";
    return "";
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
    if (scene_ == "SceneGame" && WEndLevel::endGame && endedAt_ < 0)
        if (WMain* main = WMain::Instance()) endedAt_ = main->timeSinceLevelStarted;
    if (scene_ == "SceneGame" && !resultPrinted_ && WEndLevel::endGame &&
        WEndLevel::endGameCause == WEndLevel::EndGameCause::WIN) {
        Result(true);
        if (quitAfterRound) return;
    }
    WatchStory();
    WatchUpgrades();
    if (framesToQuit_ >= 0 && framesToQuit_-- == 0) {
        Line("quit: inside " + runningTask_);
        engine::Engine::Quit();
        return;
    }
    if (ActOnCutscene()) return;
    ActOnPopup();
    if (topPopup_) return;
    if (scene_ == "SceneGame") {
        if (ActOnTutorial()) return;
        if (WMain::isGamePaused) return;
        if (auto* shooter = engine::FindObjectOfType<WShooter>()) player.Act(*shooter);
        return;
    }
    if (scene_ != "SceneMap") {
        // The start-up's play button, once it shows.
        if (framesInScene_ % 30 == 0) TapButtonNamed("PlayButton");
        return;
    }
    const std::string heldBy = MapHeldBy();
    if (!heldBy.empty()) {
        // A map held for long is worth a look in the log.
        framesCalm_ = 0;
        if (++framesHeld_ % (kMapGiveUp * mapPatience) == 0)
            engine::Log::Info("autoplay: frame {}: the map is held by {}", frame_, heldBy);
        ActOnMapTutorial();
        return;
    }
    framesHeld_ = 0;
    framesOnTutorial_ = 0;
    ++framesCalm_;
    // While the story has a day, its tablet comes first: its cards buy the story's steps, and lead to the
    // levels when the stars fall short.
    auto* story = Tansy::TaskSystemController::Instance();
    const bool tablet = story && story->HasDay() && !tabletEmpty_;
    // Back on the calm map after the levels it was to play and the story's steps the stars paid for, the
    // round is over.
    if (quitOnMap && wins + losses >= levelsToPlay && !tablet) {
        if (framesCalm_ > mapPatience) engine::Engine::Quit();
        return;
    }
    // A map without a way into a level.
    if (quitOnMap && framesCalm_ > kMapGiveUp * mapPatience) {
        Line("map: nothing to play");
        engine::Engine::Quit();
        return;
    }
    if (framesCalm_ % 30 != 0) return;
    auto* hud = engine::FindObjectOfType<Tansy::MapHUD>();
    if (tablet && hud && Tap(hud->tabletButton)) return;
    if (hud && Tap(hud->playButton)) return;
    TapButtonNamed("PlayButton");
}

}  // namespace tansy::test
