#pragma once
// The cookbook's two text-box tutorials inside its popup: each step moves a cut-out ring over what it
// explains, shows the guide's text box and waits for a press, which moves on or runs the popup hooks the
// step names. Steps come from "Tutorials/Cookbook0" and "Tutorials/Cookbook1".

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "foundation/records/TutorialName.h"
#include "foundation/tutorials/TutorialData.h"
#include "foundation/tutorials/TutorialSteps.h"

namespace Tansy::Popups {
class PopupCookbook;
}

namespace Tansy {

struct CookbookTutorialStep {
    Tutorials::CutoutData cutoutData;
    Tutorials::TTBData ttbData;
    std::vector<std::string> nextStepOverride;  // popup hooks run instead of the next step
};

class CookbookTutorial : public engine::Component {
public:
    engine::Ref<engine::Transform> holeMask;
    engine::Ref<engine::CanvasGroup> shade;

    template <class V>
    void Fields(V& v) {
        v("holeMask", holeMask);
        v("shade", shade);
        v("cookbookPopup", cookbookPopup);
    }

    engine::Ref<Popups::PopupCookbook> cookbookPopup;
    std::vector<CookbookTutorialStep> steps;
    int currentStep = 0;

    virtual Tutorials::TutorialName Name() const = 0;
    // The steps of the tutorial's file; false (logged) when it has none.
    bool LoadSteps();
    void ExecuteStep(int index);
    void MoveToStepAndExecute(int index);
    void SetStep(int index) { currentStep = index; }
    virtual void MoveToNextStep();
    void ForceHideShade();
    virtual void Finish() {}
    bool ShadeShown() const;

protected:
    void SetShade(bool on);
};

namespace Tutorials {

class TCookbookPart0 : public CookbookTutorial {
public:
    TutorialName Name() const override { return TutorialName::Cookbook0; }
    void Finish() override;
};

class TCookbookPart1 : public CookbookTutorial {
public:
    TutorialName Name() const override { return TutorialName::Cookbook1; }
    void Finish() override;
};

}  // namespace Tutorials
}  // namespace Tansy
