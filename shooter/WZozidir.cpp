/*
 * Runs the boss fight: loads the stands from the level data, builds them, and moves the boss
 * between them while shot balls wear them down. Start fills zozidirData and BuildLevel creates the
 * objects; from then on Update switches between FLYING and STANDING. A flight is a chain: the
 * controller picks a target and plays the teleport-out clip, the clip's end calls TPin, and TPin
 * has the controller move the character and play the teleport-in clip. The data's instances,
 * InstancesStandInGame and initialHealthIncrement run in parallel, so an index must mean the same
 * stand in all three.
 */
#include "shooter/WZozidir.h"

#include <algorithm>
#include <cmath>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/PieceArt.h"
#include "shooter/WShooter.h"

using namespace SpecialPieceRules;
using Tansy::Data::GameData;

namespace {
constexpr float kBallRadius = 0.32f;
// Width of a full bar in local units; the shift in LateUpdate keeps the left edge still as long as
// the fill picture is this wide.
constexpr float kBarWidth = 0.9f;

engine::Sprite BossPicture(const std::string& clip) {
    if (clip == WZozidirCahracter::Jump) return PieceArt::Get("bossJump");
    if (clip == WZozidirCahracter::Hit) return PieceArt::Get("bossHit");
    if (clip == WZozidirCahracter::Lose) return PieceArt::Get("bossLose");
    return PieceArt::Get("bossIdle");
}
}  // namespace

// ---- a stand ----

void WZozidirStand::LateUpdate() {
    engine::Transform* bar = zozidirHPBar.Get();
    if (!bar) return;
    // Repeated subtraction of 1/health can end slightly off zero, so the fill is clamped before it
    // becomes a scale.
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    bar->localScale = {f, 1, 1};
    // Scaling shrinks the bar about its centre, so it moves left by half the lost width: at f =
    // 0.5 the shift is -0.225, and the left edge stays at -0.45.
    bar->localPosition = {-(1 - f) * kBarWidth * 0.5f, bar->localPosition.y, bar->localPosition.z};
}

void WZozidirStand::EmmitHitParticles(int particleIndex) {
    const engine::Color colours[] = {{1, 0.85f, 0.3f, 1}, {0.9f, 0.4f, 0.9f, 1}};
    PieceArt::Burst(transform()->position(), "star", colours[particleIndex == 1 ? 1 : 0], 14, 3.0f, 0.3f, 0.6f);
}

void WZozidirStand::PlayStandDestroy() {
    if (destroyed) return;
    destroyed = true;
    StartRoutine(StandDestroy());
}

engine::Routine WZozidirStand::StandDestroy() {
    PieceArt::Burst(transform()->position(), "shard", {0.7f, 0.55f, 0.9f, 1}, 24, 3.5f, 0.35f, 0.8f);
    float t = 0;
    constexpr float length = 0.5f;
    while (t < length) {
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime;
        const float s = std::max(0.0f, 1 - t / length);
        transform()->localScale = {s, s, 1};
    }
    // The object is switched off, not destroyed; InstancesRemovedStandInGame goes on referring to
    // it.
    gameObject()->SetActive(false);
}

// ---- the character ----

float WZozidirCahracter::ClipLength(const std::string& clip) {
    if (clip == TeleportOut || clip == TeleportIn) return 0.4f;
    if (clip == Hit) return 0.5f;
    if (clip == Jump) return 0.7f;
    if (clip == Lose) return 1.2f;
    return 0;
}

void WZozidirCahracter::Play(const std::string& clip) {
    // The state changes before the routine starts, because Update tests it to tell whether a
    // teleport is still under way. The earlier clip is stopped so that two routines don't drive
    // the same sprite.
    state = clip;
    StopRoutine(clip_);
    clip_ = StartRoutine(PlayClip(clip));
}

// The name is taken by value: the coroutine outlives the call, and a reference could dangle after
// the first wait.
engine::Routine WZozidirCahracter::PlayClip(std::string clip) {
    engine::SpriteRenderer* r = body.Get();
    engine::Transform* t = r ? r->transform() : nullptr;
    if (r) r->sprite = BossPicture(clip);
    if (clip == Hit) EmmitHitParticles(0);
    const float length = ClipLength(clip);
    float elapsed = 0;
    while (elapsed < length) {
        const float u = elapsed / length;
        if (t) {
            // Halfway through a jump the lift is at its 0.45 peak, while the three half waves of
            // the hit clip take the scale to 1.12, then 0.88, then 1.12 again.
            float scale = 1, lift = 0, alpha = 1;
            if (clip == TeleportOut) scale = alpha = 1 - u;
            else if (clip == TeleportIn) scale = alpha = u;
            else if (clip == Jump) lift = 0.45f * std::sin(u * 3.14159265f);
            else if (clip == Hit) scale = 1 + 0.12f * std::sin(u * 3.14159265f * 3);
            else if (clip == Lose) scale = alpha = 1 - u;
            t->localScale = {scale, scale, 1};
            // Just the picture's transform moves. The character's own position stays put, so a
            // jump changes neither the hit distance nor the in-place test.
            t->localPosition = {0, lift, 0};
            r->color = clip == Hit ? engine::Color(1, 0.55f + 0.45f * u, 0.55f + 0.45f * u, 1) : engine::Color(1, 1, 1, alpha);
        }
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    // The state is left at Lose, which keeps Update from starting another jump. The loop's last
    // pass has u below 1, so the alpha is set to zero by hand.
    if (clip == Lose) {
        if (r) r->color.a = 0;
        co_return;
    }
    if (t) {
        t->localScale = clip == TeleportOut ? engine::Vector3{0, 0, 1} : engine::Vector3{1, 1, 1};
        t->localPosition = {0, 0, 0};
    }
    if (r) r->color = clip == TeleportOut ? engine::Color(1, 1, 1, 0) : engine::Color::white();
    if (clip == TeleportOut) {
        // TPin plays the next clip, and Play stops this very routine, so nothing may follow it but
        // the return. The state stays TeleportOut until then, which holds Update in FLYING.
        TPin();
        co_return;
    }
    state = Idle;
    if (r) r->sprite = BossPicture(Idle);
}

void WZozidirCahracter::TPin() {
    if (tutorial) return;
    if (!wZozidir) wZozidir = GetComponentInParent<WZozidir>();
    if (WZozidir* boss = wZozidir.Get()) boss->FlyTowardsNextStand();
}

void WZozidirCahracter::EmmitHitParticles(int particleIndex) {
    PieceArt::Burst(transform()->position(), "spark", particleIndex == 0 ? engine::Color(1, 0.4f, 0.3f, 1)
                                                                          : engine::Color(1, 1, 0.6f, 1),
                    16, 3.5f, 0.28f, 0.5f);
}

// ---- the boss controller ----

void WZozidir::ResetLevel() {
    // These members are static and outlive the boss object, so a new level has to clear them or it
    // would begin with the previous level's stands.
    zozidirData.reset();
    currentZozidirInstanceIndex = 0;
    randomGenerator = NewGenerator("boss");
    instance.Reset();
}

void WZozidir::LoadData(const std::vector<engine::Vector2>& cooridnates, const std::vector<bool>& zozidirPositionUsed,
                        const std::vector<int>& zozidirHealth, int zozidirJumpTime, bool zozidirJumpOnEveryHit) {
    zozidirData.reset();
    if (GameData::CurrentLevelType() != LevelType::ZOZIDIR || cooridnates.empty() || zozidirPositionUsed.empty() ||
        zozidirHealth.empty())
        return;
    auto data = std::make_unique<ZozidirData>();
    data->randomJumpTime = static_cast<float>(zozidirJumpTime);
    data->zozidirJumpOnEveryHit = zozidirJumpOnEveryHit;
    for (size_t i = 0; i < cooridnates.size() && i < zozidirPositionUsed.size() && i < zozidirHealth.size(); ++i) {
        // Skipped entries close up, so a stand's index is not its position in the level's lists.
        // Dropping zero health also keeps the 1/health in BuildLevel from dividing by zero.
        if (!zozidirPositionUsed[i] || zozidirHealth[i] <= 0) continue;
        const engine::Vector2 p = cooridnates[i];
        // Pixels become world units at 100 to one, with the origin in the middle and y turned
        // upward: (783, 284) gives (1.0, 1.0).
        data->instances.push_back({{p.x * 0.01f - 6.83f, 3.84f - p.y * 0.01f}, zozidirHealth[i]});
    }
    zozidirData = std::move(data);
    LoadZozidirAddons();
}

void WZozidir::LoadZozidirAddons() {
    const engine::Sprite deco = PieceArt::Get("bossDecoration");
    if (!deco.valid()) return;
    engine::Transform* parent = instance ? instance->transform() : nullptr;
    PieceArt::AddPicture(parent, "ZozidirAddons", deco, 2, {0, 0, 4.5f});
}

int WZozidir::GetNumerOfStandsLeft() { return zozidirData ? static_cast<int>(zozidirData->instances.size()) : -1; }

WZozidir* WZozidir::CreateForLevel() {
    auto* go = engine::GameObject::Create("Zozidir");
    go->transform()->SetPosition({0, 0, 0});
    return go->AddComponent<WZozidir>();
}

void WZozidir::Start() {
    instance = this;
    std::vector<engine::Vector2> points;
    for (const PathPoint& p : GameData::LevelElements.zozidirCoordinates) points.emplace_back(p.x, p.y);
    const WLevel* level = Level();
    if (level)
        LoadData(points, level->zozidirPositionUsed, level->zozidirHealth, level->zozidirJumpTime,
                 level->zozidirJumpOnEveryHit);
    if (!zozidirData) {
        engine::Log::Error("WZozidir: the boss level has no boss data (stand points, health or used lists)");
        return;
    }
    BuildLevel();
}

void WZozidir::BuildLevel() {
    InstancesStandInGame.clear();
    InstancesRemovedStandInGame.clear();
    initialHealthIncrement.clear();
    // While this is false, UpdateScoreForStand fills the bar instead of taking a point off; it
    // turns true once the stands are built.
    startCalculatingHealth = false;
    for (size_t i = 0; i < zozidirData->instances.size(); ++i) {
        const auto& stand = zozidirData->instances[i];
        auto* go = engine::GameObject::Create("ZozidirStand", transform());
        go->transform()->localPosition = {stand.position.x, stand.position.y, 0};
        auto* component = go->AddComponent<WZozidirStand>();
        PieceArt::AddPicture(go->transform(), "Stand", PieceArt::Get("bossStand"), 14, {0, -0.35f, 0.1f});
        PieceArt::AddPicture(go->transform(), "BarBack", PieceArt::Get("bossBarBack"), 15, {0, -0.78f, 0});
        auto* fill = PieceArt::AddPicture(go->transform(), "BarFill", PieceArt::Get("bossBarFill"), 16, {0, -0.78f, -0.01f});
        component->zozidirHPBar = fill->transform();
        InstancesStandInGame.emplace_back(go);
        // A stand of health 4 loses 0.25 of its bar per hit.
        initialHealthIncrement.push_back(1.0f / static_cast<float>(stand.health));
        UpdateScoreForStand(static_cast<int>(i));
    }
    currentZozidirInstanceIndex = 0;
    engine::Vector3 start{};
    if (const auto& paths = WMain::LevelPaths(); !paths.empty()) start = paths.front()->transform()->position();
    auto* body = engine::GameObject::Create("ZozidirCharacter", transform());
    body->transform()->localPosition = {start.x, start.y, 0};
    character = body->AddComponent<WZozidirCahracter>();
    character->wZozidir = this;
    character->body = PieceArt::AddPicture(body->transform(), "Body", PieceArt::Get("bossIdle"), 25, {0, 0, 0});
    ZozidirCharactedInGame = body;
    currentState = ZozidirStates::FLYING;
    SetFlyToPosition();
    if (!InstancesStandInGame.empty()) character->Play(WZozidirCahracter::TeleportOut);
    startCalculatingHealth = true;
    built_ = true;
}

void WZozidir::UpdateScoreForStand(int index) {
    if (index < 0 || index >= static_cast<int>(InstancesStandInGame.size())) return;
    engine::GameObject* stand = InstancesStandInGame[static_cast<size_t>(index)].Get();
    auto* component = stand ? stand->GetComponent<WZozidirStand>() : nullptr;
    if (!component) return;
    if (!startCalculatingHealth)
        component->fillAmount = 1;
    else
        component->fillAmount -= initialHealthIncrement[static_cast<size_t>(index)];
}

void WZozidir::SetFlyToPosition() {
    const int i = currentZozidirInstanceIndex;
    if (i < 0 || i >= static_cast<int>(InstancesStandInGame.size()) || !InstancesStandInGame[static_cast<size_t>(i)]) return;
    const engine::Vector3 p = InstancesStandInGame[static_cast<size_t>(i)]->transform()->position();
    flyToPosition = {p.x, p.y, -3};
}

bool WZozidir::IsZozidirInPlace() const {
    engine::GameObject* body = ZozidirCharactedInGame.Get();
    // The exact comparison works because FlyTowardsNextStand assigns flyToPosition itself and the
    // parent sits at the world's origin; moving or scaling the parent would leave the boss in
    // FLYING.
    return body && body->transform()->position() == flyToPosition;
}

void WZozidir::SetNextFlyingTime() {
    const float J = zozidirData ? zozidirData->randomJumpTime : 0;
    // With J = 4 the next flight comes 2 to 6 seconds from now. Zero stands for no timed flights,
    // and ShouldFlyToNextStand reads it that way.
    nextTimeToFly = J != 0 ? ForwardTime() + U(randomGenerator, 0.5f * J, 1.5f * J) : 0;
}

bool WZozidir::ShouldFlyToNextStand() const {
    if (InstancesStandInGame.size() < 2 || nextTimeToFly == 0) return false;
    return nextTimeToFly < ForwardTime();
}

void WZozidir::SetNextRandomStand(bool afterRemoval) {
    const int c = static_cast<int>(InstancesStandInGame.size());
    if (afterRemoval) {
        // The destroyed stand is already out of the list, so whichever index is drawn will do; the
        // upper bound has to be exclusive.
        currentZozidirInstanceIndex = IntRange(randomGenerator, 0, c);
    } else if (c >= 2) {
        // The draw is over one fewer than the stands, and values from the current index up shift
        // by one, so the current stand is not picked again: of 3 stands with 1 current, 0 stays 0
        // and 1 becomes 2.
        const int a = IntRange(randomGenerator, 0, c - 1);
        currentZozidirInstanceIndex = a < currentZozidirInstanceIndex ? a : a + 1;
    }
}

void WZozidir::Update() {
    if (!built_ || WMain::isGamePaused) return;
    WZozidirCahracter* boss = character.Get();
    if (!boss) return;
    auto fly = [&] {
        currentState = ZozidirStates::FLYING;
        SetFlyToPosition();
        boss->Play(WZozidirCahracter::TeleportOut);
    };
    if (currentState == ZozidirStates::STANDING) {
        if (zozidirData && zozidirData->instances.size() >= 2 && ShouldFlyToNextStand()) {
            SetNextRandomStand(false);
            fly();
        } else {
            // Balls are tested just while the boss stands, so one that passes him during a
            // teleport-out flies on.
            CheckIfHit();
        }
    } else if (!boss->IsInState(WZozidirCahracter::TeleportOut) && IsZozidirInPlace()) {
        // He counts as standing as soon as he has been moved, while the teleport-in clip is still
        // playing, and can be hit from then on.
        currentState = ZozidirStates::STANDING;
        SetNextFlyingTime();
    }
    // The clock also runs during a flight, so an overdue jump comes once he stands. A pause stops
    // it through the return at the top.
    time += engine::Time::deltaTime;
    if (time >= zozidirJumpInterval && currentState != ZozidirStates::FLYING &&
        !boss->IsInState(WZozidirCahracter::Lose)) {
        zozidirJumpInterval = RangeInclusive(randomGenerator, 5, 10);
        boss->Play(WZozidirCahracter::Jump);
        time = 0;
    }
}

void WZozidir::FlyTowardsNextStand() {
    engine::GameObject* body = ZozidirCharactedInGame.Get();
    if (!body) return;
    body->transform()->localPosition = flyToPosition;
    if (WZozidirCahracter* boss = character.Get()) boss->Play(WZozidirCahracter::TeleportIn);
}

bool WZozidir::IsCurrentStandCollidedWithFlyingBall(const WBall& flyingBall) const {
    engine::GameObject* body = ZozidirCharactedInGame.Get();
    if (!body) return false;
    // The radii add up to 0.87, measured flat and from the boss rather than from the stand.
    return engine::Vector2::Distance(engine::Vector2(flyingBall.Position()), engine::Vector2(body->transform()->position())) <=
           kBallRadius + GetStandRadius();
}

void WZozidir::CheckIfHit() {
    WMain* main = WMain::Instance();
    WBall* F = main ? main->shooterFlyingBall.Get() : nullptr;
    // Only a ball still in flight: one already inserted or turning into its slot belongs to its chain.
    if (!F || F->ballState != WBall::BallState::FLYING || !zozidirData || zozidirData->instances.empty()) return;
    if (!IsCurrentStandCollidedWithFlyingBall(*F)) return;
    WZozidirCahracter* boss = character.Get();
    auto fly = [&](bool afterRemoval) {
        SetNextRandomStand(afterRemoval);
        currentState = ZozidirStates::FLYING;
        SetFlyToPosition();
        if (boss) boss->Play(WZozidirCahracter::TeleportOut);
    };
    const int i = currentZozidirInstanceIndex;
    if (i >= static_cast<int>(zozidirData->instances.size())) {
        fly(true);
        return;
    }
    GapBonusCheck(F->Position());
    auto& stand = zozidirData->instances[static_cast<size_t>(i)];
    stand.health -= 1;
    if (auto* shooter = engine::FindObjectOfType<WShooter>()) shooter->ballsShooted = 0;
    if (boss) boss->Play(WZozidirCahracter::Hit);
    engine::GameObject* standObject = InstancesStandInGame[static_cast<size_t>(i)].Get();
    if (standObject)
        if (auto* s = standObject->GetComponent<WZozidirStand>()) s->EmmitHitParticles(0);
    UpdateScoreForStand(i);
    // The ball's position has been used by now; the pool takes the ball, and the cleared reference
    // keeps later checks from finding it.
    WBallPool::InstanceShooter().Add(F);
    main->shooterFlyingBall.Reset();
    if (auto* hud = WLevelServices::Hud()) {
        const engine::Vector3 p = standObject ? standObject->transform()->position() : engine::Vector3{};
        hud->IncreseScore(bonusPointForHittedStand, p + engine::Vector3{0, 1, 0}, "", engine::Color(0, 1, 0, 1), "", 0);
    }
    if (stand.health > 0) {
        if (zozidirData->zozidirJumpOnEveryHit) fly(false);
        return;
    }
    main->stats.zozidirStandsDestroyed += 1;
    // The stand reference points into this vector and is invalid after the erase. The erases below
    // use the same index so the lists stay parallel.
    zozidirData->instances.erase(zozidirData->instances.begin() + i);
    if (standObject) FixDestroyedSprite(*standObject);
    InstancesRemovedStandInGame.push_back(InstancesStandInGame[static_cast<size_t>(i)]);
    InstancesStandInGame.erase(InstancesStandInGame.begin() + i);
    initialHealthIncrement.erase(initialHealthIncrement.begin() + i);
    // With no stand left he doesn't fly, and GetNumerOfStandsLeft now returns 0.
    if (!zozidirData->instances.empty()) fly(true);
}

void WZozidir::FixDestroyedSprite(engine::GameObject& stand) {
    if (auto* s = stand.GetComponent<WZozidirStand>()) s->PlayStandDestroy();
}

void WZozidir::PlayLose() {
    if (WZozidirCahracter* boss = character.Get()) boss->Play(WZozidirCahracter::Lose);
}
