#pragma once
// The level's second HUD component, which the chain engine, the shooter and the booster pieces talk to:
// it turns every destruction of balls into OnBallsDestroyed (the chakra meter listens), starts the strike
// bonus after a match without a combo, pauses the level for a set time on request, and gates a booster
// bar of two rows of three buttons by the level. It keeps no score.

#include <vector>

#include "chain/WBallType.h"
#include "engine/Engine.h"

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
    WBallType oldBallTypeForBoosters = WBallType::any;

    template <class V>
    void Fields(V& v) {
        v("BoostersRoot1", BoostersRoot1);
        v("boosterBtns", boosterBtns);
        v("BoosterCancelBtn1", BoosterCancelBtn1);
        v("boosterLocks", boosterLocks);
    }

    static WHUD* instance() { return instance_.Get(); }
    // The gates for the next level to play.
    static void SetGates(int nextLevel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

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
    engine::Routine StopAll(float time);
    static inline engine::Ref<WHUD> instance_;
};
