#pragma once
// The two-day fixture story (tests/data/story) in a private resources root, a private preferences store,
// the story's statics reset and the persistent task system, with the map's home world replaced by a
// recorder of the calls the story makes.

#include <memory>
#include <string>
#include <vector>

#include "home/HomeApi.h"
#include "story/tasks/TaskSystemController.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {

class RecordingHome : public Tansy::Home::IHomeApi {
public:
    bool StopAllIdling() override { return Note("StopAllIdling"); }
    bool SaveCharactersData() override { return Note("SaveCharactersData"); }
    bool ClearLaterList(Tansy::CharacterType) override { return Note("ClearLaterList"); }
    bool HasCharacter(Tansy::CharacterType) const override { return true; }
    bool SaveAllFurnitureVersions() override { return Note("SaveAllFurnitureVersions"); }
    bool DisableUserControl() override { return Note("DisableUserControl"); }
    bool EnableUserControl() override { return Note("EnableUserControl"); }
    bool OnTaskStart() override { return Note("OnTaskStart"); }
    bool OnTaskEnd() override { return Note("OnTaskEnd"); }
    bool SetTopHudIsActive(bool, bool) override { return Note("SetTopHudIsActive"); }
    bool SetBottomHudIsActive(bool, bool) override { return Note("SetBottomHudIsActive"); }
    engine::Text* StarsCounterText() override { return nullptr; }
    bool RaiseStarsCounter(bool raised) override { return Note(raised ? "RaiseStarsCounter" : "LowerStarsCounter"); }
    engine::RectTransform* TabletButton() override { return nullptr; }
    bool ShakeTabletIcon() override { return Note("ShakeTabletIcon"); }

    size_t Count(const std::string& call) const;
    std::vector<std::string> calls;

private:
    bool Note(const std::string& call) {
        calls.push_back(call);
        return true;
    }
};

class StoryFixture : public FoundationFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the persistent task system (with its task controller).
    Tansy::TaskSystemController* CreateTaskSystem();
    // Closes the preferences store and opens it again with every record and the task system made anew,
    // as a restart of the program does.
    Tansy::TaskSystemController* Restart();
    // Steps frames until no subtask runs (at most seconds of game time); false when one still runs.
    bool RunUntilIdle(double seconds = 10);
    void GiveStars(int stars);

    Tansy::TaskSystemController* tasks = nullptr;
    RecordingHome home;
};

}  // namespace tansy::test
