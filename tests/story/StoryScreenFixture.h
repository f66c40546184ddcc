#pragma once
// The fixture story with the shipped popup templates, clips and pictures, a popup controller and the
// task system: what the story's presentation needs to run headless.

#include <vector>

#include "foundation/popups/PopupController.h"
#include "story/actions/TaskAction.h"
#include "tests/story/StoryFixture.h"

namespace tansy::test {

class StoryScreenFixture : public StoryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a sequential list of the actions; RunFrames steps it with the game.
    Tansy::TaskActionPtr Play(std::vector<Tansy::TaskActionPtr> actions);
    void RunFrames(int frames);
    // Steps frames until the played list has finished (at most seconds of game time).
    bool RunUntilFinished(double seconds = 10);

    Tansy::Popups::PopupController* popups = nullptr;
    Tansy::TaskActionPtr playing;
};

}  // namespace tansy::test
