/*
 * Runs tutorials by name and lends them the shared overlays. Starting a click tutorial creates its
 * ClickTutorial, which is then filled step by step: components are attached to the buttons its
 * file names, retried each frame, and step data is registered by index, with an event when the
 * current step's data arrives. Ending a tutorial removes it from the active set, tells listeners,
 * then saves and logs it. Spotlight requests all pass through ShowSpotlightNow, which holds back a
 * request that comes during a fade-out.
 */
#include "foundation/tutorials/TutorialManager.h"

#include "engine/ui/Button.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/AnalyticsEvent.h"
#include "foundation/analytics/AnalyticsParameter.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/ClickTutorialComponent.h"
#include "foundation/tutorials/Pointer.h"
#include "foundation/tutorials/Spotlight.h"
#include "foundation/tutorials/TutorialFade.h"
#include "foundation/tutorials/TutorialSpace.h"
#include "foundation/tutorials/TutorialSteps.h"
#include "foundation/tutorials/TutorialTextBox.h"

namespace Tansy::Tutorials {


TutorialManager* TutorialManager::InstanceIfPresent() {
    // A cached manager whose object is about to be destroyed is passed over and the scene is
    // searched again. An empty result isn't remembered, so the search repeats on each call until a
    // manager is found.
    if (cached_ && !cached_->gameObject()->IsDestroyPending()) return cached_.Get();
    cached_ = engine::FindObjectOfType<TutorialManager>();
    return cached_.Get();
}

TutorialManager* TutorialManager::Instance() {
    if (auto* manager = InstanceIfPresent()) return manager;
    if (engine::Templates::Load(kTemplate)) {
        if (engine::GameObject* go = engine::Templates::Instantiate(kTemplate)) {
            cached_ = go->GetComponent<TutorialManager>();
            if (cached_) return cached_.Get();
        }
    }
    engine::Log::Error("TutorialManager: no template \"{}\"; tutorials run without overlays", kTemplate);
    // The base class supplies the manager in this case. Its overlay refs may be empty, which is
    // why the overlay methods below test them first.
    return MonoBehaviourGetterSingleton::Instance();
}

void TutorialManager::Awake() {
    activeTutorials.clear();
    clickTutorialsByName.clear();
    spotlightHidden_ = Spotlight::OnSpotlightHidden.Connect([this] { OnSpotlightHidden(); });
}

void TutorialManager::OnDestroy() {
    // The event is static and its handler captures this manager, so the connection must not
    // outlive it.
    spotlightHidden_.Disconnect();
    // The set is emptied before listeners are told: they see no active tutorial, and a change they
    // make to the set can't disturb this loop.
    auto abandoned = std::move(activeTutorials);
    activeTutorials.clear();
    for (TutorialName name : abandoned) OnTutorialAbandoned(name);
    clickTutorialsByName.clear();
    retired_.clear();
    // Another manager may already be cached by now; its entry must stay.
    if (cached_.Get() == this) cached_.Reset();
}

void TutorialManager::Update() {
    retired_.clear();
    // A button may appear long after the tutorial starts, for example in a popup opened later, so
    // binding is tried again each frame.
    for (TutorialName name : activeTutorials)
        if (TutorialSave::IsClickTutorial(name)) BindAuthoredSteps(name);
}

void TutorialManager::AddEventToAnalytics(const std::string& analyticsEventName, const std::string& tutorialName,
                                          bool isInLevel) {
    auto* analytics = Analytics::AnalyticsController::Instance();
    if (!analytics) return;
    analytics->AddEvent(analyticsEventName, {Analytics::EventParameter(Analytics::AnalyticsParameter::TutorialID(), tutorialName),
                                             Analytics::EventParameter(Analytics::AnalyticsParameter::IsTutorialInLevel(), isInLevel)});
}

void TutorialManager::StartTutorial(TutorialName name) {
    AddEventToAnalytics(Analytics::AnalyticsEvent::TutorialShowed(), engine::EnumToString(name),
                        SceneController::isSceneGame());
    const bool click = TutorialSave::IsClickTutorial(name);
    if (click) {
        auto& slot = clickTutorialsByName[name];
        // A restart moves the old run aside instead of freeing it, then forgets its bound buttons;
        // with those entries kept, BindAuthoredSteps would skip the same buttons in the new run.
        if (slot) retired_.push_back(std::move(slot));
        slot = std::make_shared<ClickTutorial>(name);
        std::erase_if(boundSteps_, [name](const auto& entry) { return entry.first.first == name; });
    }
    // The name and its ClickTutorial are in place before the event, so a listener can already
    // register steps through InsertDataIntoTutorial.
    activeTutorials.insert(name);
    OnTutorialStarted(name);
    if (!click) return;
    if (!TutorialCatalog::Get(name)) {
        // Its steps can never arrive; ending it keeps the queue and the screen from waiting for it.
        engine::Log::Error("TutorialManager: click tutorial {} has no step file; it ends at once", engine::EnumToString(name));
        // This is the full ending: listeners that heard the start also hear the finish, and the
        // name is recorded as watched.
        EndTutorial(name);
        return;
    }
    BindAuthoredSteps(name);
}

void TutorialManager::EndTutorial(TutorialName name) {
    // Erased before the event, so listeners no longer find the tutorial active. The watched record
    // is written after they have run.
    activeTutorials.erase(name);
    OnTutorialFinished(name);
    auto& save = TutorialSave::Instance();
    save.TutorialsWatched.Add(name);
    save.Save(true);
    AddEventToAnalytics(Analytics::AnalyticsEvent::TutorialHidden(), engine::EnumToString(name),
                        SceneController::isSceneGame());
}

void TutorialManager::BindAuthoredSteps(TutorialName name) {
    const TutorialFile* file = TutorialCatalog::Get(name);
    auto it = clickTutorialsByName.find(name);
    if (!file || it == clickTutorialsByName.end() || it->second->IsFinished()) return;
    ClickTutorial& tutorial = *it->second;
    for (int i = 0; i < static_cast<int>(file->steps.size()); ++i) {
        const TutorialStep& step = file->steps[static_cast<size_t>(i)];
        // Steps without a path are attached by their screen; registered ones need nothing more.
        if (step.button.empty() || tutorial.TutorialData.count(i)) continue;
        // The lookup creates an empty entry, filled only when Attach succeeds. A step whose button
        // is missing or inactive therefore stays empty and is tried again at the next Update.
        auto& bound = boundSteps_[{name, i}];
        if (bound) continue;
        engine::GameObject* go = ResolveTutorialPath(step.button);
        if (!go || !go->activeInHierarchy()) continue;
        if (ClickTutorialComponent::Attach(go, name, i)) bound = go;
    }
}

void TutorialManager::InsertDataIntoTutorial(TutorialName name, std::shared_ptr<ClickTutorialData> data) {
    // Data for a tutorial that isn't running is dropped silently here, while a direct call to
    // AddClickTutorial logs an error when there is no entry for the name.
    if (!IsAnyTutorialActive() || !ActiveTutorialsContainName(name)) return;
    AddClickTutorial(name, std::move(data));
}

void TutorialManager::AddClickTutorial(TutorialName name, std::shared_ptr<ClickTutorialData> data) {
    auto it = clickTutorialsByName.find(name);
    if (!data || it == clickTutorialsByName.end()) {
        engine::Log::Error("TutorialManager: a click-tutorial step names {}, which is no running click tutorial",
                           engine::EnumToString(name));
        return;
    }
    ClickTutorial& tutorial = *it->second;
    if (tutorial.TutorialData.count(data->CollectionIndex)) return;  // the first registration of a step wins
    tutorial.TutorialData[data->CollectionIndex] = data;
    // Raised after the data is stored, so listeners can find it. If step 1 is current and step 2
    // registers early, step 2 is stored without an event.
    if (data->CollectionIndex == tutorial.CurrentStep) OnComponentAdded();
}

ClickTutorial* TutorialManager::GetActiveTutorial(TutorialName name) const {
    // Entries stay in the map after EndTutorial, so a non-null result doesn't prove that the
    // tutorial still runs; ActiveTutorialsContainName tells that.
    auto it = clickTutorialsByName.find(name);
    return it == clickTutorialsByName.end() ? nullptr : it->second.get();
}

engine::Button* TutorialManager::SpotlightButton() const {
    return TutorialSpotlight ? TutorialSpotlight->SpotlightButton.Get() : nullptr;
}

engine::Button* TutorialManager::FadeButton() const { return fade ? fade->fadeButton.Get() : nullptr; }

TutorialTextBox* TutorialManager::ShowTTB(const TTBData& data, std::function<void()> onButtonPressed,
                                          bool seeThrough) {
    engine::GameObject* go = engine::Templates::Instantiate(kTextBoxTemplate, transform());
    auto* box = go ? go->GetComponent<TutorialTextBox>() : nullptr;
    if (!box) {
        engine::Log::Error("TutorialManager: the text box template \"{}\" is missing or broken", kTextBoxTemplate);
        // A template without the text box component would otherwise leave its instance lying under
        // the manager.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    // Each call makes a new box and ttb refers to the latest. HideTTB() reaches that one; an
    // earlier box has to be hidden through the pointer returned here.
    ttb = box;
    box->Show(data, std::move(onButtonPressed), seeThrough);
    return box;
}

void TutorialManager::HideTTB() {
    if (ttb) ttb->Hide();
}

void TutorialManager::HideTTB(TutorialTextBox* box) {
    if (box) box->Hide();
}

bool TutorialManager::IsSpotlightHiding() const { return TutorialSpotlight && TutorialSpotlight->isSpotlightHiding(); }

void TutorialManager::ShowSpotlight(engine::Vector2 highlightPos, float radius) {
    ShowSpotlightNow({highlightPos, nullptr, false, radius});
}

void TutorialManager::ShowSpotlight(engine::GameObject* target, float radius) {
    engine::Vector3 p = TutorialSpace::WorldPointOf(target);
    ShowSpotlightNow({{p.x, p.y}, target, true, radius});
}

void TutorialManager::ShowSpotlightNow(const SpotlightRequest& request) {
    Spotlight* spot = TutorialSpotlight.Get();
    if (!spot) return;
    if (spot->isSpotlightHiding()) {
        // There is one waiting place, so a later request replaces an earlier one.
        pendingSpotlight_ = request;
        return;
    }
    engine::Vector2 at = request.position;
    // The target may have moved while the request waited, so its position is taken afresh. If the
    // ref is empty by then, the recorded position is used.
    if (request.follows && request.target) {
        engine::Vector3 p = TutorialSpace::WorldPointOf(request.target.Get());
        at = {p.x, p.y};
    }
    // The same spotlight asked for again (a step wired once more) keeps showing instead of fading anew.
    if (spot->IsShowing() && spot->ShownRadius() == request.radius &&
        engine::Vector2::Distance(spot->ShownAt(), at) < 1e-4f && spotlightTarget_ == request.target)
        return;
    // Remembered for the comparison above: a request for another target at the same spot and
    // radius must still switch what the spotlight follows.
    spotlightTarget_ = request.target;
    spot->gameObject()->SetActive(true);
    spot->Follow(request.follows ? request.target.Get() : nullptr);
    spot->ShowSpotlightAt(at, request.radius);
}

void TutorialManager::HideSpotlight() {
    // Cancels a waiting request too; otherwise it would appear once the fade-out ends, despite
    // this hide.
    pendingSpotlight_.reset();
    spotlightTarget_ = nullptr;
    if (TutorialSpotlight) TutorialSpotlight->Hide();
}

void TutorialManager::OnSpotlightHidden() {
    if (!pendingSpotlight_) return;
    // Copied and cleared before showing, because ShowSpotlightNow may store a request again, and
    // clearing afterwards would lose it.
    SpotlightRequest request = *pendingSpotlight_;
    pendingSpotlight_.reset();
    ShowSpotlightNow(request);
}

Pointer* TutorialManager::SpawnPointer(engine::Transform* parent, float scaleMultiplier) {
    engine::GameObject* go = engine::Templates::Instantiate(PointerPrefab, parent ? parent : transform());
    auto* pointer = go ? go->GetComponent<Pointer>() : nullptr;
    if (!pointer) {
        engine::Log::Error("TutorialManager: the pointer template \"{}\" is missing or broken", PointerPrefab);
        if (go) engine::Destroy(go);
        return nullptr;
    }
    // Multiplies the template's own scale: 0.5 with a multiplier of 2 gives 1.
    go->transform()->localScale = go->transform()->localScale * scaleMultiplier;
    return pointer;
}

void TutorialManager::ShowFade(engine::GameObject* popOutGO, bool fadeButtonEnabled) {
    if (!fade) return;
    // A finished hide leaves the fade's object inactive, and deactivation stops routines, so it is
    // activated before Show starts one.
    fade->gameObject()->SetActive(true);
    fade->Show(popOutGO, fadeButtonEnabled);
}

void TutorialManager::HideFade() {
    // An inactive fade is already down and has no routine to run.
    if (fade && fade->gameObject()->activeInHierarchy()) fade->Hide();
}

}  // namespace Tansy::Tutorials
