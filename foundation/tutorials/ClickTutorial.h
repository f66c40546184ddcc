#pragma once
// A running click tutorial: its steps arrive from step components on buttons, in any order; the current
// step shows its overlays once registered and a tap on its progression button moves on. The last step's
// tap ends the tutorial through the tutorial service.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"
#include "foundation/records/TutorialName.h"
#include "foundation/tutorials/TutorialData.h"

namespace engine {
class Button;
}

namespace Tansy::Tutorials {

class Pointer;
class TutorialTextBox;

class ClickTutorial {
public:
    explicit ClickTutorial(TutorialName name);
    virtual ~ClickTutorial();
    ClickTutorial(const ClickTutorial&) = delete;
    ClickTutorial& operator=(const ClickTutorial&) = delete;

    std::map<int, std::shared_ptr<ClickTutorialData>> TutorialData;
    engine::Ref<Pointer> arrow;
    int CurrentStep = 0;
    TutorialName Name;

    // Ends the current step and sets up the next one (or ends the tutorial after the final step).
    virtual void MoveToNextStep();

    void SetupCurrentStep();
    void ShowSpotlight();
    void ShowArrow();
    void ShowTTB();
    void ShowFade();
    void FinishTutorial();

    ClickTutorialData* Current() const;
    bool IsFinished() const { return finished_; }

private:
    // A tap wired for one step; it is ignored once that step is over (a step that shows both the
    // spotlight and the fade hears the same tap twice).
    void CompleteStep(int step);
    void AddListener(engine::Button* button, std::function<void()> fn);
    void RemoveListeners();

    engine::Connection componentAdded_;
    engine::Connection spotlightHidden_;
    // Every listener this tutorial put on a button, taken off again when it ends, so a finished
    // tutorial never acts on later taps.
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> spotlightListeners_;
    engine::Ref<TutorialTextBox> ttb_;
    bool fadeShown_ = false;
    int setUpStep_ = -1;
    bool finished_ = false;
};

}  // namespace Tansy::Tutorials
