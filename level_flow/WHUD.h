#pragma once
// The level's second HUD component, which the chain engine, the shooter and the booster pieces talk to:
// it turns the level's destruction reports into OnBallsDestroyed and shows the combo texts of matches,
// hides the booster cancel buttons when the shooter says so, pauses the level for a set time on request,
// and gates a booster bar of two rows of three buttons by the level. It keeps no score, and it leaves
// the strike bonus alone: that counts itself from the same reports.

#include <vector>

#include "chain/WBallType.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class WHUD : public engine::Component {
public:
    using BallsDestroyedEvent = engine::Event<int>;
    static inline BallsDestroyedEvent OnBallsDestroyed;
    static inline bool isBoosterUnlockedTutorialActive = false;
    // The gates of this bar (levels 18, 27 and 36), which differ from the booster unlock levels of the
    // pre-level popup and the game scene HUD on purpose: each bar keeps its own.
    static inline bool showBoostersRoot = true;
    static inline bool showBooster1 = true;
    static inline bool showBooster2 = true;
    static inline bool showBooster3 = true;
    static inline bool booster1FirstUse = false;
    static inline bool booster2FirstUse = false;
    static inline bool booster3FirstUse = false;

    engine::Ref<engine::GameObject> BoostersRoot1;
    std::vector<engine::Ref<engine::Button>> boosterBtns;
    engine::Ref<engine::Button> BoosterCancelBtn1;
    std::vector<engine::Ref<engine::GameObject>> boosterLocks;  // booster 1, 2, 3 in row 1, then row 2
    // The count badges under the buttons of boosters 1, 2, 3, one array per row. Each badge is an image
    // with three children: the count text, the empty mark and the new mark.
    engine::Sprite BoosterIndicatorZero, BoosterIndicatorMoreThanZero;
    std::vector<engine::Ref<engine::GameObject>> boosterIndicators1, boosterIndicators2;
    WBallType oldBallTypeForBoosters = WBallType::any;

    template <class V>
    void Fields(V& v) {
        v("BoostersRoot1", BoostersRoot1);
        v("boosterBtns", boosterBtns);
        v("BoosterCancelBtn1", BoosterCancelBtn1);
        v("boosterLocks", boosterLocks);
        v("BoosterIndicatorZero", BoosterIndicatorZero);
        v("BoosterIndicatorMoreThanZero", BoosterIndicatorMoreThanZero);
        v("boosterIndicators1", boosterIndicators1);
        v("boosterIndicators2", boosterIndicators2);
    }

    static WHUD* instance() { return instance_.Get(); }
    // The gates for the next level to play.
    static void SetGates(int nextLevel);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // The text a match shows at a combo count: "nice" at 3, "awesome" at 4, "fantastic" at 5, else none.
    static const char* ComboTextKey(int comboCounter);
    // One of the level's destruction reports (kind 0 match, 1 special piece, 2 booster).
    void OnDestructionReport(int kind, int ballCount, engine::Vector3 position);
    void IncreseScoreTask(int ballCount, engine::Vector3 position);
    void IncreseScoreSpecial(int ballCount, engine::Vector3 position);
    void IncreseScoreBooster(int ballCount, engine::Vector3 position);
    void StopAllFor(float time);
    void SetBoosterButtonsInteractable(bool interactable);
    void ActivateBoosterCancelButton(bool active);
    void BoosterCountersFix(int index);
    void BoosterButtonClicked(int index);
    void CancelBoosterButtonClicked();

private:
    void MarkIndicatorNew(int booster);
    engine::Routine StopAll(float time);
    static inline engine::Ref<WHUD> instance_;
    engine::Connection reports_;
    engine::Connection cancelButton_;
};
