/*
 * Runs the level's on-screen display: goal counters, clock, jar or hourglass, booster bar, small
 * menu, award labels and bonus coins. Start fills the display and begins LevelDescription, which
 * shows the goal bubble, brings in the HUD and starts the progress display that fits the level
 * type. Afterwards Update steps the clock, while gameplay calls send icons flying to counters that
 * change when the icon lands. Waiting work runs in routines, which look again after a wait whether
 * their objects still exist. One-time flags keep the opening's steps from running twice.
 */
#include "level_flow/GameSceneHUD.h"

#include <algorithm>
#include <cmath>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WGameSettings.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/LevelPause.h"
#include "level_flow/LevelClock.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/WLevelTimer.h"
#include "shooter/BoosterManager.h"

using Tansy::LevelPause;
using Tansy::PlayerStatsData;
using Tansy::Data::GameData;
using Tansy::GameLogic::Booster;
using Tansy::GameLogic::GameFlowManager;
using Tansy::GameLogic::BoosterManager;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

namespace {
// A booster without an entry gives 0, which SetupBoosterMenu leaves out when it looks for the
// first unlock.
int UnlockLevel(Booster booster) {
    auto it = WGameSettings::BoosterUnlockLevels.find(booster);
    return it == WGameSettings::BoosterUnlockLevels.end() ? 0 : it->second;
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

// ---- the counters ----

void HudRequirementItem::Set(WBallType type, int amount, const engine::Sprite& icon) {
    requirementType = type;
    if (requirementIcon) requirementIcon->sprite = icon;
    SetAmount(amount);
}

void HudRequirementItem::SetAmount(int amount) {
    requiredAmmount = amount;
    // The field keeps the true amount while the label stops at 0, so collecting more than asked
    // never shows a negative number.
    if (ammountText) ammountText->text = std::to_string(std::max(0, amount));
}

void HudRequirementItem::PlayIconAnimation(const std::string& clip) {
    // Starting at time 0 replays the clip from its beginning when marbles land in quick
    // succession.
    if (iconAnimation && iconAnimation->HasState(clip)) iconAnimation->Play(clip, -1, 0);
}

void HudRequirementItem::SetRequirementDone() {
    if (ammountText) ammountText->gameObject()->SetActive(false);
    if (greenCheckmark) greenCheckmark->SetActive(true);
}

// ---- the jar ----

float MarblesProgressBar::FillOf(float elapsed, float total) {
    // A level without an insertion time has nothing left to enter: its jar is full.
    if (total <= 0) return 1;
    // Rounds down to tenths so the jar fills in steps: 7 s of 20 is 0.35 and shows as 0.3.
    return std::clamp(std::floor(elapsed / total * 10.0f) / 10.0f, 0.0f, 1.0f);
}

void MarblesProgressBar::ShowFill(float fill) {
    // The image moves down as the jar fills: between -100 and 0, a fill of 0.25 puts it at -25 and
    // a full jar at -100.
    if (barRoot) barRoot->SetAnchoredPosition({0, barLowestPoint + (barHighestPoint - barLowestPoint) * (1 - fill)});
}

void MarblesProgressBar::StartCounting() {
    timeForInsertingBalls = GameData::CurrentLevel ? static_cast<float>(GameData::CurrentLevel->timeForInsertingBalls) : 0;
    elapsedTime = 0;
    running_ = true;
    ShowFill(FillOf(0, timeForInsertingBalls));
    counting_ = StartRoutine(Count());
}

engine::Routine MarblesProgressBar::Count() {
    // This loop just draws; Update moves elapsedTime on. While play holds that time still, the
    // routine keeps waking and draws the same fill.
    while (elapsedTime <= timeForInsertingBalls) {
        ShowFill(FillOf(elapsedTime, timeForInsertingBalls));
        co_await engine::Wait::Seconds(secondsToWait);
    }
    ShowFill(1);
    running_ = false;
}

void MarblesProgressBar::Update() {
    if (!running_) return;
    WMain* main = WMain::Instance();
    const auto flow = GameFlowManager::GF();
    // Insertion time passes only while the chain moves on in a started, unpaused game, so standing
    // still, running backward or rewinding does not fill the jar.
    if (flow == GameFlowManager::GameFlow::STANDING || flow == GameFlowManager::GameFlow::BACKWARD) return;
    if (PowerUpManager::isInRewindActive || !main || !main->gameIsStarted || WMain::isGamePaused) return;
    if (elapsedTime <= timeForInsertingBalls) elapsedTime += engine::Time::deltaTime;
}

void MarblesProgressBar::Stop() {
    ShowFill(1);
    // Stopped so that Count cannot wake later and draw an older fill over the full jar.
    StopRoutine(counting_);
    running_ = false;
}

// ---- the hourglass ----

void HourGlassProgressBar::StartSandsOfTime() { StartRoutine(Sands()); }

void HourGlassProgressBar::ShowProgress(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    // Both sand images reach their resting place at 1; at 0.5 they are 48 and 40 units away from
    // it.
    if (sandUp) sandUp->SetAnchoredPosition({0, 96 * (1 - p)});
    if (sandDown) sandDown->SetAnchoredPosition({0, 80 * (1 - p)});
}

engine::Routine HourGlassProgressBar::Sands() {
    while (true) {
        // Asks the HUD anew each time, so the hourglass keeps no time of its own and skips a step
        // when there is no HUD.
        if (auto* hud = GameSceneHUD::Instance()) ShowProgress(hud->FillLevelProgressBar());
        co_await engine::Wait::Seconds(0.016f);
    }
}

// ---- the HUD ----

void GameSceneHUD::Awake() { instance_ = this; }

void GameSceneHUD::OnEnable() {
    // The level's HUD takes over the clock from any stand-in.
    WLevelServices::SetHud(this);
    WChainEffects::SetBonusHud(this);
    Tansy::LevelFlow::LevelHudLink::Set(this);
}

void GameSceneHUD::OnDisable() {
    // Each link is cleared only if it still points here, since another HUD may have taken it over
    // in the meantime.
    if (WLevelServices::Hud() == this) WLevelServices::SetHud(nullptr);
    if (WChainEffects::BonusHud() == this) WChainEffects::SetBonusHud(nullptr);
    Tansy::LevelFlow::LevelHudLink::Unset(this);
}

void GameSceneHUD::OnDestroy() {
    boosterChanged_ = {};
    boosterBarToggled_ = {};
    // An open small menu holds the pause in this object's name; without the release that hold
    // would outlast the HUD.
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
    if (instance_.Get() == this) instance_.Reset();
}

int GameSceneHUD::RequirementIconIndex(WBallType type) {
    switch (type) {
        case WBallType::red: return 1;
        case WBallType::green: return 2;
        case WBallType::blue: return 3;
        case WBallType::yellow: return 4;
        case WBallType::orange: return 5;
        case WBallType::purple: return 6;
        case WBallType::ball_detachable_strawberry: return 7;
        case WBallType::ball_detachable_chocolate: return 8;
        case WBallType::ball_crackable_hazelnut: return 9;
        case WBallType::ball_detachable_blackberry: return 10;
        case WBallType::ball_crackable_walnut: return 11;
        // Types without an icon of their own share entry 0, the coin picture that the bonus coins
        // use.
        default: return 0;
    }
}

engine::Sprite GameSceneHUD::RequirementIconSprite(WBallType type) const {
    const size_t i = static_cast<size_t>(RequirementIconIndex(type));
    // A list shorter than the index gives an empty sprite instead of reading past its end.
    return i < reqIcons.size() ? reqIcons[i] : engine::Sprite{};
}

void GameSceneHUD::Start() {
    const auto& level = GameData::CurrentLevel;
    // Set before SetHudRequirements, which writes this time into the bubble of a timed level.
    tempTimeInLevel = level ? level->timeToCompleteLevel : 0;
    if (levelNumber) levelNumber->text = std::to_string(level ? level->levelIndex : GameData::LevelToPlay());
    if (levelTime) levelTime->text = FloatSecondsToTimeFormat(tempTimeInLevel);
    SetHudRequirements();
    SetupBoosterMenu();
    auto& player = PlayerStatsData::Instance();
    SetGoldText(player.GetGoldAmount());
    SetStarsText(player.GetStarsCount());
    SetupAudioToggles();
    if (skipBonusPartButton) {
        skipBonusPartButton->gameObject()->SetActive(false);
        // Reads skip_ at the moment of the click, so ShowSkipButton can set or replace the action
        // long after this listener was added.
        skipBonusPartButton->onClick.AddListener([this] {
            if (skip_) skip_();
        });
    }
    if (CancelBoostersButton) CancelBoostersButton->gameObject()->SetActive(false);
    if (miniSettings) miniSettings->SetActive(false);
    if (menuButton) menuButton->onClick.AddListener([this] { ToggleMiniSettings(false); });
    if (miniQuitButton) miniQuitButton->onClick.AddListener([this] { QuitGame(); });
    if (miniSettingsButton) miniSettingsButton->onClick.AddListener([this] { ToggleSettings(); });
    if (musicToggle) musicToggle->onValueChanged.AddListener([this](bool v) { ToggleMusic(v); });
    if (sfxToggle) sfxToggle->onValueChanged.AddListener([this](bool v) { ToggleSFX(v); });
    // The opening's animation events: the end of the HUD's show and the moment the goal icons leave.
    engine::Ref<GameSceneHUD> self(this);
    if (hudAnimation) {
        // The handler holds a Ref and not a bare pointer, so an event arriving after the HUD is
        // gone does nothing.
        engine::AnimationEvents::Register(hudAnimation.Get(), "ShowGameUIFinished", [self] {
            if (self) self->ShowGameUIFinished();
        });
        if (hudAnimation->HasState("GameUIStartState")) hudAnimation->Play("GameUIStartState", -1, 0);
    }
    if (zadoAnimation)
        engine::AnimationEvents::Register(zadoAnimation.Get(), "SlideIconsIntoHud", [self] {
            if (self) self->SlideIconsIntoHud();
        });
    StartRoutine(LevelDescription());
}

HudRequirementItem* GameSceneHUD::AddCounter(WBallType type, int amount, engine::GameObject* parent) {
    if (!parent || requirementCounter.empty()) return nullptr;
    engine::GameObject* go = engine::Templates::Instantiate(requirementCounter, parent->transform());
    auto* item = go ? go->GetComponent<HudRequirementItem>() : nullptr;
    if (!item) {
        // A template without the counter component is of no use here; its copy is destroyed so
        // that it does not stay in the layout.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    item->Set(type, amount, RequirementIconSprite(type));
    if (item->greenCheckmark) item->greenCheckmark->SetActive(false);
    // From here on, marbles of this type find the counter through this list.
    requiredItemsForLevel.push_back(item);
    return item;
}

void GameSceneHUD::SetHudRequirements() {
    const auto& level = GameData::CurrentLevel;
    if (!level) return;
    std::string bubble;
    switch (level->levelType) {
        case LevelType::DESTROY_ALL:
            currentAmount = 0;
            maxAmount = static_cast<float>(level->timeForInsertingBalls);
            bubble = Tansy::Localization::LocalizationManager::Get("goal_destroy_all");
            if (hudLeft && !jar.empty())
                if (auto* go = engine::Templates::Instantiate(jar, hudLeft->transform()))
                    progresBar = go->GetComponent<MarblesProgressBar>();
            break;
        case LevelType::TIMED:
            currentAmount = 0;
            maxAmount = level->timeToCompleteLevel;
            bubble = Tansy::Localization::LocalizationManager::Get("survive_the_time") + FloatSecondsToTimeFormat(tempTimeInLevel);
            if (hudLeft && !hourglass.empty())
                if (auto* go = engine::Templates::Instantiate(hourglass, hudLeft->transform()))
                    hourBar = go->GetComponent<HourGlassProgressBar>();
            break;
        case LevelType::COLLECT:
            bubble = Tansy::Localization::LocalizationManager::Get("goal_collect");
            for (const auto& [type, count] : level->levelRequirements) {
                HudRequirementItem* counter = AddCounter(type, count, hudLeft.Get());
                if (!counter || !zadoIcons) continue;
                // Its copy in the bubble flies into place during the opening; the counter waits unseen.
                HudRequirementItem* icon = AddCounter(type, count, zadoIcons.Get());
                if (!icon) continue;
                // AddCounter has just put the bubble's copy at the end of the list. It is taken
                // off again so that collected marbles fly to the HUD counter alone.
                requiredItemsForLevel.pop_back();
                icon->transform()->localScale = {1.4f, 1.4f, 1};
                // Scaled to nothing but left active, so the layout still gives the counter a place
                // for the icon to aim at. FlyIcon restores the scale.
                counter->transform()->localScale = {0, 0, 1};
                tempIconsList.emplace_back(icon, counter);
            }
            break;
        default: break;
    }
    if (zadoMessageText) zadoMessageText->text = bubble;
    // Without a text the box is hidden, and LevelDescription then waits its set time in place of
    // the clip's length.
    if (zadoMessageBox) zadoMessageBox->SetActive(!bubble.empty());
}

engine::Routine GameSceneHUD::LevelDescription() {
    isShowingLevelDesc = true;
    float seconds = levelDescriptionSeconds;
    if (zadoAnimation && zadoMessageBox && zadoMessageBox->activeSelf() && zadoAnimation->HasState("LevelDescription_in")) {
        zadoAnimation->Play("LevelDescription_in", -1, 0);
        // The clip's own length replaces the default wait, so the HUD comes in just as the
        // bubble's animation ends.
        seconds = zadoAnimation->GetClipLength("LevelDescription_in");
    }
    co_await engine::Wait::Seconds(seconds);
    const auto& level = GameData::CurrentLevel;
    if (level && level->levelType == LevelType::COLLECT) {
        SlideIconsIntoHud();  // when the bubble's animation did not already
    } else {
        PlayShowGameUI();
        // Jar and hourglass start only now, so the time spent reading the goal does not count
        // towards them.
        if (progresBar) progresBar->StartCounting();
        if (hourBar) hourBar->StartSandsOfTime();
    }
    isShowingLevelDesc = false;
    if (zadoMessageBox) zadoMessageBox->SetActive(false);
}

void GameSceneHUD::PlayShowGameUI() {
    if (showPlayed_) return;
    showPlayed_ = true;
    if (hudAnimation && hudAnimation->isActiveAndEnabled() && hudAnimation->HasState("ShowGameUI")) {
        hudAnimation->Play("ShowGameUI", -1, 0);
        // The clip's last event raises OnGameUIShown; should it not arrive, the HUD is shown anyway.
        StartRoutine(ShowGameUIFallback(hudAnimation->GetClipLength("ShowGameUI") + 0.1f));
    } else {
        ShowGameUIFinished();
    }
}

engine::Routine GameSceneHUD::ShowGameUIFallback(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    ShowGameUIFinished();
}

void GameSceneHUD::ShowGameUIFinished() {
    // The clip's event and the fallback routine both end here; the flag lets OnGameUIShown go out
    // once, whichever comes first.
    if (shownUi_) return;
    shownUi_ = true;
    OnGameUIShown.Invoke();
}

void GameSceneHUD::SlideIconsIntoHud() {
    // Both the bubble's animation event and the end of LevelDescription ask for the slide, and the
    // first one wins.
    if (iconsSlid_) return;
    const auto& level = GameData::CurrentLevel;
    if (!level || level->levelType != LevelType::COLLECT) return;
    iconsSlid_ = true;
    // The icons leave the bubble's row: its layout must not pull the others along.
    if (zadoIcons)
        if (auto* layout = zadoIcons->GetComponent<engine::HorizontalLayoutGroup>()) layout->SetEnabled(false);
    StartRoutine(SlideIcons());
}

engine::Routine GameSceneHUD::SlideIcons() {
    PlayShowGameUI();
    // Works on a copy, since the routine pauses between icons and the list could change meanwhile.
    auto icons = tempIconsList;
    for (size_t i = 0; i < icons.size(); ++i) {
        // The icons leave one after another: the third sets off about 0.12 s after the first.
        if (i > 0) co_await engine::Wait::Seconds(0.06f);
        auto& [icon, counter] = icons[i];
        if (!icon) continue;
        // Moved under the HUD with its world position kept, so the flight begins exactly where the
        // bubble showed the icon.
        icon->transform()->SetParent(transform(), true);
        StartRoutine(FlyIcon(icon, counter));
    }
}

engine::Routine GameSceneHUD::FlyIcon(engine::Ref<HudRequirementItem> icon, engine::Ref<HudRequirementItem> counter) {
    constexpr float kFlight = 0.6f;
    const engine::Vector3 from = icon->transform()->position();
    const engine::Vector3 fromScale = icon->transform()->localScale;
    float t = 0;
    while (t < kFlight) {
        co_await engine::Wait::NextFrame();
        // The icon may have been destroyed during the wait. This check also covers the uses after
        // the loop, as no further wait lies between.
        if (!icon) co_return;
        t += engine::Time::deltaTime;
        const float k = std::min(t / kFlight, 1.0f);
        // Slow at both ends: a quarter of the time covers about 0.16 of the way, half the time
        // covers half.
        const float eased = k * k * (3 - 2 * k);
        // The counter may still be settling in its layout: aim at where it is now.
        const engine::Vector3 to = counter ? counter->transform()->position() : from;
        icon->transform()->SetPosition(Lerp(from, to, eased));
        icon->transform()->localScale = Lerp(fromScale, engine::Vector3{1, 1, 1}, eased);
    }
    if (HudRequirementItem* item = counter.Get()) {
        // Undoes the zero scale from SetHudRequirements, so the counter appears at the moment its
        // icon arrives.
        item->transform()->localScale = {1, 1, 1};
        item->Set(icon->requirementType, icon->requiredAmmount, RequirementIconSprite(icon->requirementType));
        item->PlayIconAnimation("HudLeftIcon_set");
    }
    engine::Destroy(icon->gameObject());
}

std::string GameSceneHUD::FloatSecondsToTimeFormat(float seconds) {
    if (seconds < 0) return "0";
    // Fractions are cut off, not rounded: 75.9 s reads 1:15.
    const int total = static_cast<int>(seconds);
    char buffer[16];
    if (seconds > 600)
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", total / 60, total % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%d:%02d", total / 60, total % 60);
    return buffer;
}

float GameSceneHUD::FillLevelProgressBar() const {
    // A goal of no length is already full.
    if (maxAmount <= 0) return 1;
    // In a timed level of 60 s, 15 s played gives 0.25.
    return std::clamp(currentAmount / maxAmount, 0.0f, 1.0f);
}

void GameSceneHUD::Update() {
    // While the level clock stands, the back key is not read here either.
    if (!Tansy::LevelFlow::LevelClock::Runs()) return;
    if (engine::Input::GetBackPressed() && !WEndLevel::endGame) {
        QuitGame();
        // Leaves before the clock steps, so the frame that opens the quit popup takes no time from
        // the level.
        return;
    }
    const auto& level = GameData::CurrentLevel;
    const LevelType type = level ? level->levelType : LevelType::NONE;
    const bool blocked = WMain::Instance()->TimerInstance().SpecialBlock;
    const float dt = engine::Time::deltaTime;
    Tansy::LevelFlow::LevelClock::Step(tempTimeInLevel, dt);
    // A special block leaves the goal's progress as it is, although the clock's step above has
    // already been called.
    if (!blocked) {
        if (type == LevelType::DESTROY_ALL) currentAmount = tempTimeInLevel;
        if (type == LevelType::TIMED) currentAmount += dt;
    }
    if (levelTime) levelTime->text = FloatSecondsToTimeFormat(tempTimeInLevel);
}

void GameSceneHUD::UpdateHudRequirements(WBall& ball) {
    WMain* main = WMain::Instance();
    const auto* table = main ? main->lvlRequirement : nullptr;
    bool counted = false;
    if (table)
        if (auto it = table->find(ball.type); it != table->end() && it->second >= 0) counted = true;
    if (counted) {
        const engine::Vector3 at = ball.Position();
        // Colour marbles leave a little apart, by a delay of up to 0.12 s that their place decides.
        const int code = ToInt(ball.type);
        // The delay comes from the position, not from chance: a marble at (1, 2) gives 13.65,
        // whose fraction 0.65 makes 0.078 s. Types outside codes 1 to 6 leave at once.
        const float delay = code >= 1 && code <= 6 ? std::fmod(std::abs(at.x * 7.31f + at.y * 3.17f), 1.0f) * 0.12f : 0;
        for (auto* item : requiredItemsForLevel)
            if (item && item->requirementType == ball.type)
                StartRoutine(FlyToCounter(MakeCollectionElement(ball.type, at), engine::Ref<HudRequirementItem>(item), -1,
                                          delay));
        return;
    }
    if (auto* textures = WTextureResources::Instance())
        textures->InstantiateExplosion(ball.Position(), ToInt(ball.type), ball.transform()->localRotation);
}

void GameSceneHUD::AddHudElement(WBall& ball) {
    HudRequirementItem* item = nullptr;
    for (auto* i : requiredItemsForLevel)
        if (i && i->requirementType == ball.type) item = i;
    // The first ingredient of a type creates its counter at 0; the landing below then raises it to
    // 1.
    if (!item) item = AddCounter(ball.type, 0, hudIngredientLeft.Get());
    if (!item) return;
    StartRoutine(FlyToCounter(MakeCollectionElement(ball.type, ball.Position()), engine::Ref<HudRequirementItem>(item), +1, 0));
}

engine::GameObject* GameSceneHUD::MakeCollectionElement(WBallType type, engine::Vector3 worldPosition) {
    auto* go = engine::GameObject::Create("HudCollectionElement", transform());
    auto* rect = engine::RectTransform::Of(go);
    rect->sizeDelta = {64, 64};
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = RequirementIconSprite(type);
    image->raycastTarget = false;
    auto* canvas = GetComponentInParent<engine::Canvas>();
    auto* camera = engine::Camera::main();
    if (canvas && camera) {
        // The ball lives in the world and the icon on the canvas, so the place goes through screen
        // coordinates. Without a canvas or camera the icon starts from its default place.
        const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
        go->transform()->SetPosition(canvas->ScreenToWorldPoint({screen.x, screen.y}));
    }
    // Hidden until its delay has passed.
    go->SetActive(false);
    return go;
}

engine::Routine GameSceneHUD::FlyToCounter(engine::Ref<engine::GameObject> flyer, engine::Ref<HudRequirementItem> counter,
                                           int delta, float delay) {
    constexpr float kFlight = 0.39f;
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    // The flyer can vanish during the delay. The count must still change, so the other branch
    // waits the same flight time and goes on.
    if (flyer) {
        flyer->SetActive(true);
        if (auto* audio = Tansy::Audio::AudioManager::Instance()) audio->Play(Tansy::Audio::AudioType::MarblePop);
        const engine::Vector3 from = flyer->transform()->position();
        float t = 0;
        while (t < kFlight && flyer) {
            co_await engine::Wait::NextFrame();
            t += engine::Time::deltaTime;
            const float k = std::min(t / kFlight, 1.0f);
            // Read anew each frame, because the counter can move while its layout changes; without
            // a counter the icon stays where it began.
            const engine::Vector3 to = counter ? counter->transform()->position() : from;
            if (flyer) {
                // The squared time makes the icon speed up: halfway through the flight it has
                // covered a quarter of the way.
                flyer->transform()->SetPosition(Lerp(from, to, k * k));
                flyer->transform()->localScale = Lerp(engine::Vector3{1, 1, 1}, engine::Vector3{0.7f, 0.7f, 1}, k);
            }
        }
        if (flyer) engine::Destroy(flyer.Get());
    } else {
        co_await engine::Wait::Seconds(kFlight);
    }
    HudRequirementItem* item = counter.Get();
    if (!item) co_return;
    // The label changes on landing, not when the marble is hit, so it can lag behind the table in
    // WMain.
    item->SetAmount(item->requiredAmmount + delta);
    item->PlayIconAnimation("HudLeftIcon_decrement");
    // Only a collect level has a requirement table; an ingredient's counter is never "done".
    WMain* main = WMain::Instance();
    if (delta < 0 && main && main->lvlRequirement) {
        auto it = main->lvlRequirement->find(item->requirementType);
        // The check mark follows WMain's table and not the label, so it can appear while other
        // marbles are still in flight.
        if (it != main->lvlRequirement->end() && it->second <= 0) item->SetRequirementDone();
    }
}

// ---- boosters ----

GameSceneHUD::BoosterOption* GameSceneHUD::Option(Booster booster) {
    for (auto& o : boosterOptions)
        if (o.booster == booster) return &o;
    return nullptr;
}

void GameSceneHUD::SetupBoosterMenu() {
    boosterChanged_ = BoosterManager::OnBoosterAmountChanged.Connect(
        [this](Booster booster, int amount) { OnBoosterAmountChanged(booster, amount); });
    boosterBarToggled_ = BoosterManager::OnBoosterBarToggled.Connect([this](bool usable) { ToggleBoosterHUD(usable); });
    auto& player = PlayerStatsData::Instance();
    const int next = player.GetNextLevelToPlay();
    // The bar shows from the level that unlocks its first booster (the Smasher's, where its tutorial
    // asks the player to tap it).
    int firstUnlock = 0;
    for (const auto& o : boosterOptions) {
        const int unlock = UnlockLevel(o.booster);
        // Keeps the smallest level above zero: unlock levels of 8, 5 and 0 give 5.
        if (unlock > 0 && (firstUnlock == 0 || unlock < firstUnlock)) firstUnlock = unlock;
    }
    if (boosterBar && firstUnlock > 0 && next >= firstUnlock) boosterBar->SetActive(true);
    for (auto& o : boosterOptions) {
        const int unlock = UnlockLevel(o.booster);
        // For a booster unlocked at level 5, a player about to play level 4 sees the lock, at 5
        // the infinity sign, and from 6 on the amount owned.
        const bool locked = next < unlock;
        if (o.boosterButton) {
            o.boosterButton->SetInteractable(!locked);
            // Copied so that the click handler holds the value and not a reference to the loop's
            // entry.
            const Booster b = o.booster;
            o.boosterButton->onClick.AddListener([this, b] { BoosterButtonClicked(b); });
        }
        if (o.boosterImage) {
            o.boosterImage->sprite = locked ? boosterLockSprite : o.boosterIconSprite;
            o.boosterImage->raycastTarget = locked;
        }
        if (o.infinityImage) o.infinityImage->SetActive(!locked && next == unlock);
        if (o.amountText) {
            o.amountText->gameObject()->SetActive(!locked && next > unlock);
            o.amountText->text = std::to_string(player.GetBoosterAmount(o.booster));
        }
    }
}

void GameSceneHUD::OnBoosterAmountChanged(Booster booster, int amount) {
    // The event also reports boosters of other kinds, which this bar ignores.
    if (BoosterManager::GetBoosterType(booster) != BoosterManager::BoosterType::InGame) return;
    if (auto* o = Option(booster); o && o->amountText) o->amountText->text = std::to_string(amount);
}

void GameSceneHUD::BoosterButtonClicked(Booster boosterId) {
    auto& player = PlayerStatsData::Instance();
    // The same test that shows the infinity sign: on the unlocking level the booster can be used
    // with no stock at all.
    const bool free = player.GetNextLevelToPlay() == UnlockLevel(boosterId);
    if (free || player.GetBoosterAmount(boosterId) > 0) {
        // The level's booster manager pays the stock (nothing on the unlock level) and refuses, taking
        // nothing, when no ball qualifies or the booster already runs.
        auto* boosters = engine::FindObjectOfType<BoosterManager>();
        if (!boosters)
            engine::Log::Warning("GameSceneHUD: no booster manager to start {}", engine::EnumToString(boosterId));
        else if (!boosters->ActivateBooster(boosterId, free))
            engine::Log::Info("GameSceneHUD: {} not used now", engine::EnumToString(boosterId));
        return;
    }
    // With neither a free use nor stock, the tap offers the booster for sale.
    if (auto* popups = PopupController::Instance()) popups->ShowPopupOver(PopupType::PopupBuyBooster, {boosterId});
}

void GameSceneHUD::ToggleBoosterHUD(bool state) {
    if (boosterCanvasGroup) boosterCanvasGroup->interactable = state;
}

void GameSceneHUD::SetBoosterButtonsInteractable(bool interactable) { ToggleBoosterHUD(interactable); }

void GameSceneHUD::ClearBoosterUnlockedTutorial() {}

// ---- award labels ----

void GameSceneHUD::IncreseScore(int points, engine::Vector3 position, const std::string& additionalStringForLabel,
                                engine::Color additionalTextColor, const std::string&, int) {
    std::string text = additionalStringForLabel;
    // A given text wins over the points. With no text and no positive points the string stays
    // empty, and ShowScoreLabel shows nothing.
    if (text.empty() && points > 0) text = "+" + std::to_string(points);
    ShowScoreLabel(text, position, additionalTextColor);
}

void GameSceneHUD::ShowScoreLabel(const std::string& text, engine::Vector3 worldPosition, engine::Color color) {
    if (text.empty() || scoreLabel.empty()) return;
    auto* canvas = GetComponentInParent<engine::Canvas>();
    auto* camera = engine::Camera::main();
    if (!canvas || !camera) return;
    engine::GameObject* label = engine::Templates::Instantiate(scoreLabel, transform());
    if (!label) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    label->transform()->SetPosition(canvas->ScreenToWorldPoint({screen.x, screen.y}));
    // Called after the label has its place on the canvas, since PlaceLabel corrects that place and
    // does not choose one.
    PlaceLabel(label);
    for (auto* t : label->GetComponentsInChildren<engine::Text>(true)) {
        t->text = text;
        // The shadow keeps its own colour; the face takes the award's.
        if (t->gameObject()->name == "Text") t->color = color;
    }
    auto* animator = label->GetComponent<engine::Animator>();
    const float seconds = animator ? animator->GetClipLength("ScoreLabelRise") : 0;
    // The label lives as long as its rising clip, or one second when there is no animator or no
    // clip length.
    engine::Destroy(label, seconds > 0 ? seconds : 1.0f);
}

void GameSceneHUD::PlaceLabel(engine::GameObject* label) {
    // A label stays on the screen with room to rise, and one shot can earn two awards at one spot (a
    // gap bonus and a stand's points, a combo and a bonus): a label that would land on one still
    // rising stands a line above that one's text, or below it where the top has no room, so both read.
    auto* rect = label->GetComponent<engine::RectTransform>();
    auto* area = GetComponent<engine::RectTransform>();
    if (!rect || !area) return;
    const float line = rect->sizeDelta.y;
    const float halfWidth = rect->sizeDelta.x * 0.5f;
    const engine::Rect screen = area->rect();
    // In an area from -400 to 400 with lines of 40, labels are held between -380 and 340, leaving
    // more room at the top for the rise.
    const float top = screen.yMax() - line * 1.5f;
    const float bottom = screen.y + line * 0.5f;
    engine::Vector3 at = label->transform()->localPosition;
    // The margin is a quarter of the label's width, so a label 200 wide may hang over the edge by
    // up to 50.
    at.x = std::clamp(at.x, screen.x + halfWidth * 0.5f, screen.xMax() - halfWidth * 0.5f);
    at.y = std::clamp(at.y, bottom, top);

    std::vector<std::pair<engine::Vector2, float>> live;  // each live label's place and its text's top
    for (engine::Transform* other : transform()->children()) {
        // Copies of the same template share a name, which sets labels apart from the HUD's other
        // children.
        if (other == label->transform() || other->gameObject()->name != label->name) continue;
        engine::Transform* text = other->Find("Text");
        auto* textRect = text ? text->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        const engine::Vector3 o = other->localPosition;
        // The label's own place stays as the low end, while its text's offset gives the high end
        // as the text rises.
        live.push_back({{o.x, o.y}, o.y + (textRect ? textRect->anchoredPosition().y : 0.0f)});
    }
    // Finds a live label that the height y would overlap. With lines of 40, a label at 0 whose
    // text has risen by 30 blocks heights between -40 and 70.
    auto covered = [&](float y) -> const std::pair<engine::Vector2, float>* {
        for (const auto& l : live)
            if (std::abs(l.first.x - at.x) < halfWidth && y > l.first.y - line && y < l.second + line) return &l;
        return nullptr;
    };
    float up = at.y;
    // Each move can land on yet another label, so the search repeats. Every step goes strictly up,
    // and one pass more than there are labels is enough to clear them.
    for (size_t n = 0; n <= live.size(); ++n)
        if (const auto* l = covered(up)) up = l->second + line;
    float down = at.y;
    for (size_t n = 0; n <= live.size(); ++n)
        if (const auto* l = covered(down)) down = l->first.y - line;
    // Above is preferred. Below is used when above leaves the screen and below still fits; if
    // neither fits, the label is held at the top and may overlap.
    at.y = up <= top || down < bottom ? std::min(up, top) : down;
    label->transform()->localPosition = at;
}

// ---- the small settings menu ----

void GameSceneHUD::ToggleMiniSettings(bool skipPause) {
    miniSettingsOpen = !miniSettingsOpen;
    if (miniSettings) miniSettings->SetActive(miniSettingsOpen);
    if (!skipPause) {
        if (miniSettingsOpen)
            LevelPause::Hold(this);
        else
            LevelPause::Release(this);
    } else if (!miniSettingsOpen && LevelPause::IsHeldBy(this)) {
        // Closed for a popup that pauses by itself: the menu hands the pause over to it.
        LevelPause::Release(this);
    }
    // Refreshed at each opening, because the settings popup may have changed the sound since the
    // last time.
    if (miniSettingsOpen) SetupAudioToggles();
}

void GameSceneHUD::QuitGame() {
    if (auto* popups = PopupController::Instance()) popups->ShowPopupOver(PopupType::PopupQuitLevel);
    // The popup is asked for first, so it can take the pause before the menu lets go and play does
    // not resume in between.
    if (miniSettingsOpen) ToggleMiniSettings(true);
}

void GameSceneHUD::ToggleSettings() {
    if (auto* popups = PopupController::Instance()) popups->ShowPopupOver(PopupType::PopupSettings);
    if (miniSettingsOpen) ToggleMiniSettings(true);
}

void GameSceneHUD::ToggleSFX(bool value) {
    // A toggle that is on means muted, and its value is passed on as it stands.
    if (auto* audio = Tansy::Audio::AudioManager::Instance()) audio->SetSFXMute(value, true);
}

void GameSceneHUD::ToggleMusic(bool value) {
    if (auto* audio = Tansy::Audio::AudioManager::Instance()) audio->SetMusicMute(value, true);
}

void GameSceneHUD::SetupAudioToggles() {
    auto* audio = Tansy::Audio::AudioManager::Instance();
    if (!audio) return;
    // Set without notifying, or the listeners from Start would write the value just read straight
    // back to the audio manager.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(audio->MusicMuted());
    if (sfxToggle) sfxToggle->SetIsOnWithoutNotify(audio->SFXMuted());
}

// ---- the bonus ----

void GameSceneHUD::PlayHideGameUI(bool) {
    if (hudPanels) hudPanels->SetActive(false);
    // Closed with the pause released, since no popup takes it over here and the bonus has to run
    // on.
    if (miniSettingsOpen) ToggleMiniSettings(false);
}

void GameSceneHUD::ShowSkipButton(bool show, std::function<void()> onClick) {
    // Stored whether the button is shown or hidden, so hiding it with an empty action also disarms
    // the click.
    skip_ = std::move(onClick);
    if (skipBonusPartButton) skipBonusPartButton->gameObject()->SetActive(show);
}

void GameSceneHUD::ShowGoldCounter() {
    if (goldHudGame) goldHudGame->SetActive(true);
    if (starsHudGame) starsHudGame->SetActive(true);
}

void GameSceneHUD::CreateBonusText(engine::Vector3 screenPosition, int) {
    // A coin that flies to the coin counter and adds one to it: as many coins fly as the bonus pays.
    auto* canvas = GetComponentInParent<engine::Canvas>();
    // The lookup above may miss a canvas on the HUD's own object, so that one is tried next.
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    auto* label = engine::GameObject::Create("BonusLabel", transform());
    auto* rect = engine::RectTransform::Of(label);
    rect->sizeDelta = {46, 46};
    auto* image = label->AddComponent<engine::Image>();
    image->sprite = RequirementIconSprite(WBallType::any);  // entry 0: the coin
    image->raycastTarget = false;
    if (canvas) label->transform()->SetPosition(canvas->ScreenToWorldPoint({screenPosition.x, screenPosition.y}));
    // Remembered so that DestroyBonusLabels can clear coins that are still in flight.
    bonusLbls.emplace_back(label);
    StartRoutine(FlyLabel(label));
}

engine::Routine GameSceneHUD::FlyLabel(engine::Ref<engine::GameObject> label) {
    if (!label) co_return;
    const engine::Vector3 from = label->transform()->position();
    const engine::Vector3 to = goldHudGameText ? goldHudGameText->transform()->position() : from;
    float t = 0;
    while (t < 0.6f) {
        co_await engine::Wait::NextFrame();
        // A coin removed in mid-flight ends here and adds nothing to the counter.
        if (!label) co_return;
        t += engine::Time::deltaTime;
        const float k = std::min(t / 0.6f, 1.0f);
        label->transform()->SetPosition(Lerp(from, to, k * k));
    }
    // Counts up from the number on display, not from the player's stored gold, so coins landing
    // one after another each add one.
    SetGoldText(GoldAmount() + 1);
    engine::Destroy(label.Get());
}

void GameSceneHUD::DestroyBonusLabels() {
    // Coins that have landed are already destroyed, and their empty references are passed over.
    for (auto& label : bonusLbls)
        if (label) engine::Destroy(label.Get());
    bonusLbls.clear();
}

void GameSceneHUD::SetGoldText(int gold) {
    if (goldHudGameText) goldHudGameText->text = std::to_string(gold);
}

int GameSceneHUD::GoldAmount() const {
    if (!goldHudGameText) return 0;
    try {
        // std::stoi throws on an empty or non-numeric text; that counts as 0, so the next coin
        // shows 1.
        return std::stoi(goldHudGameText->text);
    } catch (...) {
        return 0;
    }
}

void GameSceneHUD::SetStarsText(int stars) {
    if (starsHudGameText) starsHudGameText->text = std::to_string(stars);
}
