#pragma once
// The one entry point of every tutorial: starts and ends tutorials by name, keeps the active ones, records
// the watched ones (with the online copy), logs analytics, raises the tutorial events and owns the
// overlays tutorials use: the text box, the spotlight, the pointer and the fade. One per scene that shows
// tutorials, made from "Prefabs/Tutorial/TutorialManager" with its overlays as children.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/records/TutorialName.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "foundation/tutorials/TutorialData.h"

class Spotlight;
class TutorialFade;

namespace engine {
class Button;
}

namespace Tansy::Tutorials {

class ClickTutorial;
class Pointer;
class TutorialTextBox;

class TutorialManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<TutorialManager> {
public:
    using TutorialFlowEventHandler = engine::Event<TutorialName>;
    using TutorialEventHandler = engine::Event<>;

    static inline TutorialFlowEventHandler OnTutorialStarted;
    static inline TutorialFlowEventHandler OnTutorialFinished;
    static inline TutorialEventHandler OnComponentAdded;
    // A tutorial still running when its scene's manager went away (the scene was left): it never ends,
    // so whoever waits for its end hears this instead.
    static inline TutorialFlowEventHandler OnTutorialAbandoned;

    static constexpr const char* kTemplate = "Prefabs/Tutorial/TutorialManager";
    static constexpr const char* kTextBoxTemplate = "Prefabs/Tutorial/TutorialTextBox";

    std::string PointerPrefab = "Prefabs/Tutorial/Pointer";
    engine::Ref<Spotlight> TutorialSpotlight;
    engine::Ref<TutorialFade> fade;
    engine::Ref<TutorialTextBox> ttb;
    std::set<TutorialName> activeTutorials;
    std::map<TutorialName, std::shared_ptr<ClickTutorial>> clickTutorialsByName;

    template <class V>
    void Fields(V& v) {
        v("PointerPrefab", PointerPrefab);
        v("TutorialSpotlight", TutorialSpotlight);
        v("fade", fade);
    }

    // The scene's manager; a scene without one gets one made from the template, overlays and all.
    static TutorialManager* Instance();
    // The scene's manager when it has one; never makes one.
    static TutorialManager* InstanceIfPresent();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartTutorial(TutorialName name);
    void EndTutorial(TutorialName name);
    void InsertDataIntoTutorial(TutorialName name, std::shared_ptr<ClickTutorialData> data);
    void AddClickTutorial(TutorialName name, std::shared_ptr<ClickTutorialData> data);
    ClickTutorial* GetActiveTutorial(TutorialName name) const;
    bool ActiveTutorialsContainName(TutorialName name) const { return activeTutorials.count(name) != 0; }
    bool IsAnyTutorialActive() const { return !activeTutorials.empty(); }
    engine::Button* SpotlightButton() const;
    engine::Button* FadeButton() const;

    TutorialTextBox* ShowTTB(const TTBData& data, std::function<void()> onButtonPressed, bool seeThrough);
    void HideTTB();
    void HideTTB(TutorialTextBox* box);
    // A request made while the spotlight fades out is shown as soon as it has gone.
    void ShowSpotlight(engine::Vector2 highlightPos, float radius);
    // The same, aimed at an object the spotlight keeps following.
    void ShowSpotlight(engine::GameObject* target, float radius);
    void HideSpotlight();
    bool IsSpotlightHiding() const;
    Pointer* SpawnPointer(engine::Transform* parent, float scaleMultiplier);
    void ShowFade(engine::GameObject* popOutGO, bool fadeButtonEnabled);
    void HideFade();

    static void AddEventToAnalytics(const std::string& analyticsEventName, const std::string& tutorialName,
                                    bool isInLevel);

private:
    struct SpotlightRequest {
        engine::Vector2 position;
        engine::Ref<engine::GameObject> target;
        bool follows = false;
        float radius = 0;
    };
    void ShowSpotlightNow(const SpotlightRequest& request);
    void OnSpotlightHidden();
    // Puts step components on the buttons the running click tutorials' files name, once they exist.
    void BindAuthoredSteps(TutorialName name);

    std::optional<SpotlightRequest> pendingSpotlight_;
    engine::Ref<engine::GameObject> spotlightTarget_;
    engine::Connection spotlightHidden_;
    std::map<std::pair<TutorialName, int>, engine::Ref<engine::GameObject>> boundSteps_;
    // Click tutorials replaced by a new start, kept until the next frame: one of them may be the caller.
    std::vector<std::shared_ptr<ClickTutorial>> retired_;
    static inline engine::Ref<TutorialManager> cached_;
};

}  // namespace Tansy::Tutorials
