/*
 * Gates a bar of three boosters in two rows by the player's next level, and passes the level's
 * destruction reports on to the listeners of OnBallsDestroyed. SetGates runs in Awake and writes
 * static flags that Start and SetBoosterButtonsInteractable read, so the gates have to be set
 * before either of them runs. Reports arrive through connections made in OnEnable and given up in
 * OnDisable. Clicking a booster stores the current ball's type, and cancelling writes that type
 * back.
 */
#include "level_flow/WHUD.h"

#include "chain/GameFlowManager.h"
#include "chain/WBall.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/localization/LocalizationManager.h"
#include "level_flow/GameSceneHUD.h"
#include "shooter/WLevelEffects.h"

using Tansy::GameLogic::GameFlowManager;

// Each first-use flag is set only at the exact level where its gate opens. At n = 28 boosters 2
// and 3 are open, booster 1 is still shut and only booster3FirstUse is set; at n = 29 no first-use
// flag is set.
void WHUD::SetGates(int n) {
    showBoostersRoot = n > 18;
    showBooster2 = n > 18;
    showBooster3 = n > 27;
    showBooster1 = n > 36;
    booster2FirstUse = n == 19;
    booster3FirstUse = n == 28;
    booster1FirstUse = n == 37;
}

void WHUD::Awake() {
    instance_ = this;
    isBoosterUnlockedTutorialActive = false;
    SetGates(Tansy::PlayerStatsData::Instance().GetNextLevelToPlay());
}

void WHUD::OnEnable() {
    reports_ = WLevelEffects::OnBallsDestroyed.Connect(
        [this](int kind, int count, engine::Vector3 position) { OnDestructionReport(kind, count, position); });
    cancelButton_ = WLevelEffects::OnBoosterCancelButton.Connect([this](bool active) { ActivateBoosterCancelButton(active); });
}

void WHUD::OnDisable() {
    // Both callbacks capture this, so the connections are given up here and made afresh in
    // OnEnable.
    reports_ = {};
    cancelButton_ = {};
}

void WHUD::Start() {
    if (booster1FirstUse) MarkIndicatorNew(0);
    if (booster2FirstUse) MarkIndicatorNew(1);
    if (booster3FirstUse) MarkIndicatorNew(2);
    if (BoostersRoot1) BoostersRoot1->SetActive(showBoostersRoot);
    const bool gates[3] = {showBooster1, showBooster2, showBooster3};
    // The locks run through row 1 and then row 2, so i % 3 gives the booster: lock 4 is that of
    // booster 2 in the second row.
    for (size_t i = 0; i < boosterLocks.size(); ++i)
        if (auto& lock = boosterLocks[i]) lock->SetActive(!gates[i % 3]);
    // A locked booster shows its lock picture in place of its badges.
    for (auto* row : {&boosterIndicators1, &boosterIndicators2})
        for (size_t i = 0; i < row->size() && i < 3; ++i)
            if (auto& indicator = (*row)[i]) indicator->SetActive(gates[i]);
    // The chain engine enables the buttons, under their gates, once the level's balls have entered.
    SetBoosterButtonsInteractable(false);
}

// The booster counts from 0 here. A row that is too short, or has no badge at that place, is
// passed over.
void WHUD::MarkIndicatorNew(int booster) {
    for (auto* row : {&boosterIndicators1, &boosterIndicators2}) {
        if (booster >= static_cast<int>(row->size()) || !(*row)[booster]) continue;
        engine::GameObject* indicator = (*row)[booster].Get();
        if (auto* background = indicator->GetComponent<engine::Image>())
            background->sprite = BoosterIndicatorMoreThanZero;
        engine::Transform* t = indicator->transform();
        // Children: the count text, the empty mark, the new mark.
        for (int child = 0; child < t->childCount() && child < 3; ++child)
            t->GetChild(child)->gameObject()->SetActive(child == 2);
    }
}

void WHUD::OnDestroy() {
    // A HUD destroyed while StopAll is still waiting would otherwise leave its hold on the level
    // pause.
    if (Tansy::LevelPause::IsHeldBy(this)) Tansy::LevelPause::Release(this);
    // Another HUD may have registered in the meantime, and its entry must survive the end of this
    // one.
    if (instance_.Get() == this) instance_.Reset();
}

const char* WHUD::ComboTextKey(int comboCounter) {
    switch (comboCounter) {
        case 3: return "nice";
        case 4: return "awesome";
        case 5: return "fantastic";
        default: return nullptr;
    }
}

void WHUD::OnDestructionReport(int kind, int ballCount, engine::Vector3 position) {
    switch (kind) {
        case 0: IncreseScoreTask(ballCount, position); break;
        case 1: IncreseScoreSpecial(ballCount, position); break;
        default: IncreseScoreBooster(ballCount, position); break;
    }
}

void WHUD::IncreseScoreTask(int ballCount, engine::Vector3 position) {
    // The strike bonus counts matches from the level's reports itself; counting here too would award
    // every strike twice.
    auto* combos = WLevelServices::Combos();
    // Without a combo service, or at a count outside 3 to 5, no label appears, but the event below
    // still goes out.
    if (const char* key = combos ? ComboTextKey(combos->ComboCounter()) : nullptr)
        if (auto* hud = GameSceneHUD::Instance())
            hud->ShowScoreLabel(Tansy::Localization::LocalizationManager::Get(key), position,
                                engine::Color(1.0f, 0.86f, 0.3f, 1.0f));
    OnBallsDestroyed.Invoke(ballCount);
}

void WHUD::IncreseScoreSpecial(int ballCount, engine::Vector3) { OnBallsDestroyed.Invoke(ballCount); }

void WHUD::IncreseScoreBooster(int ballCount, engine::Vector3) { OnBallsDestroyed.Invoke(ballCount); }

void WHUD::StopAllFor(float time) { StartRoutine(StopAll(time)); }

// Waits before it subtracts, so the hold lasts at least one frame even for a time of 0. The loop
// ends by deltaTime alone and therefore needs it to keep running during a level pause.
engine::Routine WHUD::StopAll(float time) {
    Tansy::LevelPause::Hold(this);
    while (true) {
        co_await engine::Wait::NextFrame();
        time -= engine::Time::deltaTime;
        if (time <= 0) break;
    }
    Tansy::LevelPause::Release(this);
}

void WHUD::SetBoosterButtonsInteractable(bool interactable) {
    // Anything but two full rows of three leaves the buttons as they are. At level 28 a call with
    // true enables buttons 1, 2, 4 and 5, while 0 and 3 stay off because booster 1 is shut.
    if (boosterBtns.size() != 6) return;
    const bool gates[3] = {showBooster1, showBooster2, showBooster3};
    for (size_t i = 0; i < 6; ++i)
        if (auto& b = boosterBtns[i]) b->SetInteractable(interactable && gates[i % 3]);
}

void WHUD::ActivateBoosterCancelButton(bool active) {
    if (BoosterCancelBtn1) BoosterCancelBtn1->gameObject()->SetActive(active);
    if (auto* hud = GameSceneHUD::Instance())
        if (hud->CancelBoostersButton) hud->CancelBoostersButton->gameObject()->SetActive(false);
}

void WHUD::BoosterCountersFix(int index) {
    WMain* main = WMain::Instance();
    if (!main) return;
    // The index counts from 1 here, unlike in MarkIndicatorNew, and other values add nothing to
    // the stats.
    switch (index) {
        case 1: main->stats.AddDestroyedBall(WBallType::light_ball); break;
        case 2: main->stats.AddDestroyedBall(WBallType::thunder_ball); break;
        case 3: main->stats.AddDestroyedBall(WBallType::fire_ball); break;
        default: break;
    }
}

void WHUD::BoosterButtonClicked(int) {
    ActivateBoosterCancelButton(true);
    if (auto* shooter = WLevelServices::Shooter())
        if (WBall* ball = shooter->CurrentBallToShoot()) oldBallTypeForBoosters = ball->type;
}

void WHUD::CancelBoosterButtonClicked() {
    if (WHUD* hud = instance()) hud->ActivateBoosterCancelButton(false);
    if (auto* shooter = WLevelServices::Shooter())
        if (WBall* ball = shooter->CurrentBallToShoot()) {
            // ShowKind is handed the ball itself, so the type has to be restored first.
            ball->type = oldBallTypeForBoosters;
            if (auto* looks = WLevelServices::BallLooks()) looks->ShowKind(*ball);
        }
    SetBoosterButtonsInteractable(true);
    GameFlowManager::SetGameFlowByPowerUpActive();
}
