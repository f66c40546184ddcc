#pragma once
// One step of a click tutorial on a button of the map HUD or of a popup. The step's overlays come from
// the tutorial's step file; the button the component sits on is the step's progression button. The
// tutorial service puts these on the buttons its step files name; a screen whose buttons are made at run
// time attaches them itself with Attach.

#include <memory>

#include "engine/Engine.h"
#include "foundation/records/TutorialName.h"
#include "foundation/tutorials/TutorialData.h"

namespace Tansy::Tutorials {

class ClickTutorialComponent : public engine::Component {
public:
    TutorialName TutName = TutorialName::Inactive;
    int stepIndex = -1;  // the step of the tutorial's file (and its step number)
    std::shared_ptr<ClickTutorialData> Data;

    template <class V>
    void Fields(V& v) {
        v("TutName", TutName);
        v("stepIndex", stepIndex);
    }

    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetStepData();
    void SetStepData(TutorialName startedTutorial);
    void SetStepData(bool animationCompleted);

    // Puts step `stepIndex` of tutorial `name` on button, with the overlays of step `dataStep` of the
    // tutorial's file (the same step when -1), and registers it when the tutorial runs. Returns nullptr
    // when the object has no button or the file has no such step.
    static ClickTutorialComponent* Attach(engine::GameObject* button, TutorialName name, int stepIndex,
                                          int dataStep = -1, bool isFinalStep = false);
    // The step data of a file's step on a button (fade's lifted object resolved, the button when unnamed).
    static std::shared_ptr<ClickTutorialData> MakeData(TutorialName name, int dataStep, engine::Button* button);

private:
    void BuildData();
    engine::Connection started_;
    engine::Connection bottomHud_;
};

}  // namespace Tansy::Tutorials
