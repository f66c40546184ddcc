#pragma once
// The scripted player driving the real game (tansy --autoplay and the headless round tests): once a frame
// it taps the topmost popup's button a player would (play or retry, decline the continue, tap to
// continue, play on), taps the start-up's and the map's play button, follows a gameplay tutorial's steps
// by tapping what each points at, and in a level it shoots with ScriptedPlayer. It writes each scene
// change and each
// level's result to its output, one line each: "scene: NAME", "level N: won", "level N: lost".

#include <cstdio>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "tests/support/ScriptedPlayer.h"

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
    // Frames a gameplay tutorial's step is left on screen before the scripted player taps its target.
    int tutorialPatience = 60;
    // Declines every continue offer (the default); otherwise pays when the coins reach.
    bool declineContinue = true;

    Autoplay();
    ~Autoplay() override;
    void EndFrame() override;

    int wins = 0;
    int losses = 0;

private:
    void Line(const std::string& line);
    void ActOnPopup();
    bool TapButtonNamed(const std::string& name);
    // Taps the target of a gameplay tutorial's step waiting on screen; true while a tutorial holds the level.
    bool ActOnTutorial();
    engine::Connection sceneLoaded_;
    std::string scene_;
    bool resultPrinted_ = false;
    int framesInScene_ = 0;
    const void* topPopup_ = nullptr;
    int framesOnPopup_ = 0;
    int framesOnTutorial_ = 0;
    long long frame_ = 0;
};

}  // namespace tansy::test
