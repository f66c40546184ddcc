#pragma once
// The scripted player driving the real game (tansy --autoplay and the headless round tests): once a frame
// it taps the topmost popup's button a player would (play or retry, decline the continue, tap to
// continue, play on), taps the start-up's play button, follows a gameplay or map tutorial's steps by
// tapping what each points at, and in a level it shoots with ScriptedPlayer. The story it plays as a
// player does: it skips a cutscene once it may, reads each dialogue line and answers a question with its
// first answer, taps narrators and announcements away, and on the map opens the tablet and buys the
// first card its stars pay for (a card they do not pay for leads to the next level). It writes each
// scene change, each level's result and the story's steps to its output, one line each: "scene: NAME",
// "level N: won", "level N: lost" (each followed by the round's line, RoundLine: "round: level N seed S
// attempt A: won, X shots, Y balls fed, ended at T s", where S is the run's seed), "story: day D task T subtask S started" (and "finished"),
// "story: day D slider P%".

#include <cstdio>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "tests/support/ScriptedPlayer.h"

namespace engine {
class Button;
}

namespace tansy::test {

class Autoplay : public engine::EngineSystem {
public:
    // Where the lines go; standard output by default.
    std::function<void(const std::string&)> out = [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
    ScriptedPlayer player;
    // Frames a popup is left standing before its button is tapped (its show clip has played by then).
    int popupPatience = 45;
    // Quit the run this many frames after the map shows again once a level was played; a map whose play
    // button leads nowhere is left after kMapGiveUp times as long.
    int mapPatience = 120;
    static constexpr int kMapGiveUp = 10;
    bool quitOnMap = true;
    // Levels played before the run quits back on the calm map (the setting "autoplay.levels"; 0 plays
    // only what the stars already pay for).
    int levelsToPlay = 1;
    // Quits the run a moment (the setting "autoplay.quitFramesIn", half a second by default) into the Nth
    // story subtask this run starts, as if the program were killed there (the setting
    // "autoplay.quitInSubtask"; 0 never).
    int quitInSubtask = 0;
    int quitFramesIn = 30;
    // The same into the Nth furniture upgrade transition this run sees play (the setting
    // "autoplay.quitInTransition"; 0 never): a window run stopped there shows the clip mid-way.
    int quitInTransition = 0;
    // Frames a gameplay tutorial's step is left on screen before the scripted player taps its target.
    int tutorialPatience = 60;
    // Skips each cutscene once it may (the default; the setting "autoplay.skipCutscenes"), or watches it.
    bool skipCutscenes = true;
    // Declines every continue offer (the default); otherwise pays when the coins reach.
    bool declineContinue = true;
    // Quits the run once the first level's result and round are printed (the setting
    // "autoplay.quitAfterRound"), so a round can be compared with the test driver's.
    bool quitAfterRound = false;

    Autoplay();
    ~Autoplay() override;
    void EndFrame() override;

    int wins = 0;
    int losses = 0;

private:
    void Line(const std::string& line);
    // The level's result line and its round line.
    void Result(bool won);
    void ActOnPopup();
    bool TapButtonNamed(const std::string& name);
    // Taps the target of a gameplay tutorial's step waiting on screen; true while a tutorial holds the level.
    bool ActOnTutorial();
    // Taps the step of a click tutorial on the map; true while one runs.
    bool ActOnMapTutorial();
    // Taps the button a click tutorial's step points at, when it is on screen; false when none is.
    bool TapMapTutorialStep();
    // Taps the guide's text box when it waits for a tap; false when none does.
    bool TapTutorialTextBox();
    // The button a click tutorial's step points at while it is on screen (and the line its tap prints).
    engine::Button* MapTutorialButton(std::string* line = nullptr) const;
    // Skips a cutscene once its skip shows (or watches it); true while one plays.
    bool ActOnCutscene();
    // Acts on the tablet standing on top: buys the first card the stars pay for, else takes the first.
    void ActOnTablet(engine::Component& tablet);
    // Writes the story's subtask starts and ends and the day's slider as they change.
    void WatchStory();
    // Writes each furniture upgrade transition to the log as it starts and ends.
    void WatchUpgrades();
    // What of the story or the popups holds the map; empty when nothing does.
    std::string MapHeldBy() const;
    engine::Connection sceneLoaded_;
    std::string scene_;
    bool resultPrinted_ = false;
    int framesInScene_ = 0;
    const void* topPopup_ = nullptr;
    int framesOnPopup_ = 0;
    int framesOnTutorial_ = 0;
    int framesOnCutscene_ = 0;
    int framesCalm_ = 0;
    int framesHeld_ = 0;
    // The tablet offered nothing to tap (the story is over for now): the map's play button is next.
    bool tabletEmpty_ = false;
    bool taskRunning_ = false;
    std::string runningTask_;
    int sliderPercent_ = -1;
    int subtasksStarted_ = 0;
    int framesToQuit_ = -1;
    // The map's furniture manager, whose regions hold the upgrades' transitions.
    engine::Ref<engine::GameObject> furnitureRoot_;
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> transitions_;
    int transitionsSeen_ = 0;
    long long frame_ = 0;
    // The round of the level in play: the shots fired before it, the balls its paths fed, the level time
    // of its end.
    int shotsBefore_ = 0;
    int ballsFed_ = 0;
    float endedAt_ = -1;
    engine::Connection ballAdded_;
};

}  // namespace tansy::test
