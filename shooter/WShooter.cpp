/*
 * Loads, aims, swaps and fires the shooter's balls, and moves the shooter between its spots. Two
 * slots hold the loaded balls: CreateBallForShooter moves the next ball into the current slot and
 * draws a new next one from the shooter's pool. ShotCurentBall either runs a special effect and
 * keeps the ball, or hands the ball to WMain as the flying one and leaves the current slot empty
 * until it is loaded again. ReplaceShooter sets up a move between spots, and FixedUpdate carries
 * it out step by step.
 */
#include "shooter/WShooter.h"

#include <algorithm>
#include <cmath>

#include "chain/GameData.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WBallsDestroyer.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WGap.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "foundation/scenes/LevelRandom.h"
#include "level_flow/WEndLevel.h"
#include "shooter/WBallExplosionCommon.h"
#include "shooter/WShooterReplaceArea.h"
#include "shooter/WShooterServices.h"
#include "shooter/WSkull.h"

using Tansy::Data::GameData;

namespace {
constexpr float probeStep = 0.635f;

engine::GameObject* FindChild(engine::Transform* t, const std::string& name) {
    for (engine::Transform* c : t->children())
        if (c->gameObject()->name == name) return c->gameObject();
    return nullptr;
}

// These two types can't be swapped out of the current slot by ReplaceBallForShootAndCurrentBall.
bool IsBoosterShot(const WBall& b) { return b.type == WBallType::ball_thunderbolt || b.type == WBallType::chakra_ball; }

// Stands in for the HUD's pause of the whole level while a special shot's effect plays.
engine::Routine StopAllFor(float time) {
    // CanShoot and the shooter's own FixedUpdate test this flag, so shots are refused and a move
    // between spots stands still until the wait is over.
    WMain::isGamePaused = true;
    while (time > 0) {
        co_await engine::Wait::NextFrame();
        time -= engine::Time::deltaTime;
    }
    WMain::isGamePaused = false;
}
}  // namespace

void WShooter::Awake() {
    boosterBlocking = false;
    ballsShooted = 0;
    predefinedFirstShooterBalls.reset();
    auto it = WGameSettings::predefinedFirstShooterBalls.find(GameData::LevelToPlay());
    if (it != WGameSettings::predefinedFirstShooterBalls.end()) predefinedFirstShooterBalls = it->second;
    shuffleSeed_ = Tansy::WRandom(Tansy::LevelRandom::SeedFor("shooter"));
    // The swap animation calls SwitchBalls through this event, so without the registration the
    // clip would play and the balls would stay in their slots.
    engine::AnimationEvents::Register(this, "SwitchBalls", [this] { SwitchBalls(); });
}

void WShooter::OnEnable() { WLevelServices::SetShooter(this); }

void WShooter::OnDisable() {
    // The check keeps a shooter that is disabled late from removing another one that has
    // registered since.
    if (WLevelServices::Shooter() == this) WLevelServices::SetShooter(nullptr);
}

void WShooter::Start() {
    // The holders have to exist before CreateBallForShooter parents balls to them. With no current
    // level the type list stays empty and CreateNextBallForShooter falls back to red.
    EnsureHolders();
    SetShooterPositions();
    const auto& level = GameData::CurrentLevel;
    typeOfballsLeft = level ? level->typeOfballs : std::vector<WBallType>{};
    Tansy::WRandomExtensions::Shuffle(shuffleSeed_, typeOfballsLeft);
    CreateBallForShooter();
}

engine::Transform* WShooter::ShooterRoot() { return transform(); }

void WShooter::EnsureHolders() {
    // A shooter built without its art gets plain holders: the current ball ahead of the pivot, the next
    // one at the pivot.
    if (!currentBallToShootRoot) {
        auto* go = engine::GameObject::Create("CurrentBallRoot", transform());
        go->transform()->localPosition = {0.58f, 0, 0};
        currentBallToShootRoot = go->transform();
    }
    if (!nextBallToShootRoot) {
        auto* go = engine::GameObject::Create("NextBallRoot", transform());
        go->transform()->localScale = {0.6f, 0.6f, 1};
        nextBallToShootRoot = go->transform();
    }
}

// Keeping no world pose and resetting the local one makes the ball take on the holder's place,
// turn and size. Under the plain next holder it shows at 0.6 of its size and grows to full size
// when it moves to the plain current holder.
void WShooter::PlaceInHolder(WBall& ball, engine::Transform* holder) {
    ball.transform()->SetParent(holder, false);
    ball.transform()->localPosition = {0, 0, 0};
    ball.transform()->localRotation = 0;
    ball.transform()->localScale = {1, 1, 1};
}

// On the first call both slots are empty, so one ball is made and moved up, then a second one is
// made. The old current ball is overwritten without going back to the pool, so the slot must have
// been given up first, as ReplaceCurrentBall and ShotCurentBall do.
void WShooter::CreateBallForShooter() {
    EnsureHolders();
    if (!nextBallToShoot) CreateNextBallForShooter();
    currentBallToShoot = nextBallToShoot;
    nextBallToShoot.Reset();
    if (WBall* ball = currentBallToShoot.Get()) PlaceInHolder(*ball, currentBallToShootRoot.Get());
    WBallExplosionCommon::SpecialOn = false;
    CreateNextBallForShooter();
}

void WShooter::CreateNextBallForShooter() {
    EnsureHolders();
    WBall* ball = WBallPool::InstanceShooter().Remove();
    // With no ball from the pool the next slot stays as it was; if it is empty, the following
    // CreateBallForShooter tries again.
    if (!ball) return;
    ball->gameObject()->SetActive(true);
    ball->ballState = WBall::BallState::WAITINGFORSHOT;
    ball->myChain.reset();
    // Fixed types are used up from the front before any random draw. With red then blue in the
    // list, the first load puts red in the current slot and blue in the next one.
    if (predefinedFirstShooterBalls && !predefinedFirstShooterBalls->empty()) {
        ball->type = predefinedFirstShooterBalls->front();
        predefinedFirstShooterBalls->erase(predefinedFirstShooterBalls->begin());
    } else if (!typeOfballsLeft.empty()) {
        // Every colour left is equally likely.
        Tansy::WRandom fresh(static_cast<uint32_t>(shuffleSeed_.Next(1 << 30)));
        // The list is reordered in place and its front is taken, but no type is removed, so the
        // same type can come twice in a row.
        Tansy::WRandomExtensions::Shuffle(fresh, typeOfballsLeft);
        ball->type = typeOfballsLeft.front();
    } else {
        const auto& level = GameData::CurrentLevel;
        ball->type = level && !level->typeOfballs.empty() ? level->typeOfballs.front() : WBallType::red;
    }
    PlaceInHolder(*ball, nextBallToShootRoot.Get());
    ball->SetBallTexture();
    nextBallToShoot = ball;
}

// The ball that moves up is the one already shown as next, not a new draw; the new draw fills the
// next slot.
void WShooter::ReplaceCurrentBall() {
    if (WBall* b = currentBallToShoot.Get()) WBallPool::InstanceShooter().Add(b);
    currentBallToShoot.Reset();
    CreateBallForShooter();
}

void WShooter::ReplaceNextBall() {
    if (WBall* b = nextBallToShoot.Get()) WBallPool::InstanceShooter().Add(b);
    nextBallToShoot.Reset();
    CreateNextBallForShooter();
}

// Both slots are left empty and nothing is refilled here. CreateBallForShooter has to run before
// the shooter can fire again.
void WShooter::ReleaseLoadedBalls() {
    // A pooled ball the shooter still held would be taken again for a path while it sits in the shooter.
    for (auto* slot : {&currentBallToShoot, &nextBallToShoot}) {
        if (WBall* b = slot->Get()) WBallPool::InstanceShooter().Add(b);
        slot->Reset();
    }
}

// Returns the clip's length so that a caller can wait for it, or 0 when there is no animator.
float WShooter::PlayLevelEndClip() {
    if (!shooterAnimator) return 0;
    shooterAnimator->Play("Quiver2");
    return shooterAnimator->GetClipLength("Quiver2");
}

// The target is in screen pixels, so the shooter's own position is converted to pixels before the
// angle is taken; SetRotationTowardsWorld is the one for world points. A target 100 pixels right
// and 100 up gives 45 degrees.
void WShooter::SetRotationOfShooter(engine::Vector2 targetPosition) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 s = cam->WorldToScreenPoint(transform()->position());
    const float angle = std::atan2(targetPosition.y - s.y, targetPosition.x - s.x);
    transform()->localRotation = angle * engine::Mathf::Rad2Deg;
    // As a child, postolje would turn with the shooter. The opposite local angle cancels that: a
    // shooter at 30 degrees gives it -30, which adds up to 0.
    if (postolje && postolje->transform()->parent() == transform()) postolje->transform()->localRotation = -transform()->localRotation;
}

void WShooter::SetRotationTowardsWorld(engine::Vector2 target) {
    const engine::Vector3 s = transform()->position();
    transform()->localRotation = std::atan2(target.y - s.y, target.x - s.x) * engine::Mathf::Rad2Deg;
    if (postolje && postolje->transform()->parent() == transform()) postolje->transform()->localRotation = -transform()->localRotation;
}

bool WShooter::CanShoot() const {
    WMain* main = WMain::Instance();
    if (!main || !main->gameIsStarted) return false;
    if (shooterDisabled || onDemandDisabled || disabledOnTutorialInit || boosterBlocking) return false;
    return !main->IsStartSlowDownOn && !main->BallFlying() && !WMain::isGamePaused &&
           !PowerUpManager::isInRewindActive && !main->isInSpeedUpMode && !WEndLevel::EndGameBallsEntering() &&
           !WEndLevel::endGame;
}

// True means that a ball took off. A special shot returns false although its effect has run, so
// false alone doesn't tell a caller that nothing happened. Special shots do count in ballsShooted,
// which is raised before the two cases part.
bool WShooter::ShotCurentBall() {
    if (!CanShoot()) return false;
    WBall* ball = currentBallToShoot.Get();
    if (!ball) return false;
    WMain* main = WMain::Instance();
    ballsShooted += 1;
    WGap::ClearGaps();
    if (auto* svc = WShooterServices::Get()) svc->OnShot(*ball);

    // Special shots run their effect from the shooter; no ball flies and the loaded ball stays.
    engine::Transform* t = ball->transform();
    bool special = false;
    // The effect is chosen by the name of a child attached to the ball, and the first match in
    // this order wins.
    if (auto* bolt = FindChild(t, "MegaZibbaLightBolt")) {
        engine::Destroy(bolt);
        WBallsDestroyer::DestroyInWidth(transform()->position(), t->position(), 4);
        special = true;
    } else if (auto* thunder = FindChild(t, "MegaZibbaThunderBolt")) {
        // StopAllFor lifts the pause after a second but doesn't touch this flag, so shots and
        // swaps stay blocked beyond it.
        boosterBlocking = true;
        engine::Destroy(thunder);
        if (auto* root = engine::GameObject::Find("ThunderBallRoot(Clone)"))
            if (auto* anim = root->GetComponent<engine::Animator>()) anim->Play("ThunderAnimGo");
        StartRoutine(StopAllFor(1));
        special = true;
    } else if (FindChild(t, "LightningBall")) {
        WBallsDestroyer::DestroyEverySecond();
        StartRoutine(StopAllFor(1.5f));
        special = true;
    }
    if (special) {
        // The ball stays loaded, so it has to lose its special look here to go out as an ordinary
        // shot next time.
        ball->RestorePlainLook();
        if (auto* combos = WLevelServices::Combos()) combos->SetComboCounter(0);
        if (auto* svc = WShooterServices::Get()) svc->ActivateBoosterCancelButton(false);
        return false;
    }

    ball->ballState = WBall::BallState::FLYING;
    // From here WMain holds the ball in flight, and CanShoot refuses another shot while BallFlying
    // is true.
    main->shooterFlyingBall = ball;
    WSkull::ShotHappend = true;
    if (!WBall::IsSpecial(*ball)) AttachTrail(*ball);
    if (ball->type == WBallType::ball_thunderbolt)
        if (auto* svc = WShooterServices::Get()) svc->StartVacuum();
    // The order matters: the ball's own turn is cleared while it is still under the shooter, and
    // SetParent then keeps the world pose, so the ball leaves with the shooter's heading. Clearing
    // it after the change of parent would lose that heading.
    ball->transform()->localRotation = 0;
    engine::Transform* ballsRoot = main->BallsRoot ? main->BallsRoot->transform() : nullptr;
    t->SetParent(ballsRoot, true);
    engine::Vector3 p = t->position();
    t->SetPosition({p.x, p.y, -7});
    // Keeping the world pose also kept the holder's scale, which is dropped here so that the ball
    // flies at full size.
    t->localScale = {1, 1, 1};
    // The slot lets go of the ball without pooling it, because it is now in flight. Replacing the
    // current ball later must not send this one to the pool.
    currentBallToShoot.Reset();
    if (shooterAnimator && shooterAnimator->HasState("Shoot")) shooterAnimator->Play("Shoot");
    if (auto* fx = WChainEffects::Effects()) fx->PlaySound("ShooterShoot");
    return true;
}

engine::Gradient WShooter::TrailGradient(WBallType kind) {
    engine::Gradient g;
    // The colour runs from the ball's own to a pale yellow, but the alpha reaches 0 half way
    // along. A quarter of the way it is 0.35, and the second half of the trail can't be seen.
    g.colorKeys = {{WTextureResources::GetColorByBallType(ToInt(kind)), 0},
                   {engine::Color::FromRGBA8(255, 237, 122, 255), 1}};
    g.alphaKeys = {{0.7f, 0}, {0, 0.5f}};
    return g;
}

void WShooter::AttachTrail(WBall& ball) {
    // The trail starts with no length and grows as the ball flies.
    auto* registry = WTextureResources::Instance();
    // The trail is optional: without the registry or its resource the ball simply flies without
    // one.
    if (!registry || registry->ballTrail.empty() || !engine::Resources::Exists(registry->ballTrail)) return;
    engine::GameObject* trail = engine::Templates::Instantiate(registry->ballTrail, ball.transform());
    if (!trail) return;
    trail->transform()->localPosition = {0, 0, 0.2f};
    trail->transform()->localScale = {0, 1, 1};
    if (auto* line = trail->GetComponentInChildren<engine::LineRenderer>()) line->colorGradient = TrailGradient(ball.type);
    ball.ballTrail = trail;
}

// This has its own, shorter list of conditions than CanShoot and doesn't ask whether a ball is
// flying or the game is paused. Two balls of the same type are refused, since swapping them would
// change nothing. With a swap animation, true means that the swap has begun; the slots change when
// its event fires.
bool WShooter::ReplaceBallForShootAndCurrentBall() {
    WMain* main = WMain::Instance();
    WBall* current = currentBallToShoot.Get();
    WBall* next = nextBallToShoot.Get();
    if (!main || !main->gameIsStarted || !current || !next || current->type == next->type) return false;
    if (IsBoosterShot(*current) || disabledOnTutorialInit || boosterBlocking) return false;
    const auto& level = GameData::CurrentLevel;
    const bool tutorial = WShooterServices::Get() && WShooterServices::Get()->IsSwapTutorialActive();
    if (!((level && level->levelIndex > 1) || tutorial)) return false;
    if (shooterAnimator && shooterAnimator->HasState("SwitchBall"))
        shooterAnimator->Play("SwitchBall");  // its event calls SwitchBalls
    else
        SwitchBalls();
    return true;
}

void WShooter::SwitchBalls() {
    if (auto* fx = WChainEffects::Effects()) fx->PlaySound("ShooterSwap");
    std::swap(currentBallToShoot, nextBallToShoot);
    if (WBall* b = currentBallToShoot.Get()) PlaceInHolder(*b, currentBallToShootRoot.Get());
    if (WBall* b = nextBallToShoot.Get()) PlaceInHolder(*b, nextBallToShootRoot.Get());
}

void WShooter::SetShooterPositions() {
    const auto& points = GameData::LevelElements.shooterPositions;
    replaceAreaList.clear();
    replaceAreaCurrentActive.Reset();
    engine::Transform* root = replaceAreaRoot ? replaceAreaRoot.Get() : (transform()->parent());
    for (size_t i = 0; i < points.size(); ++i) {
        // Level points are in pixels with y down, 100 to a world unit, and (683, 384) is the
        // world's origin. The point (783, 284) becomes (1, 1).
        const engine::Vector3 world{points[i].x * 0.01f - 6.83f, 3.84f - points[i].y * 0.01f, 0};
        engine::GameObject* go = nullptr;
        if (!replaceAreaPrefab.empty() && engine::Resources::Exists(replaceAreaPrefab))
            go = engine::Templates::Instantiate(replaceAreaPrefab, root);
        if (!go) go = engine::GameObject::Create("ReplaceArea", root);
        go->name = "ReplaceArea" + std::to_string(i + 1);
        go->transform()->SetPosition(world);
        auto* area = go->GetComponent<WShooterReplaceArea>();
        if (!area) area = go->AddComponent<WShooterReplaceArea>();
        // isActive marks a spot the shooter can move to, so the first one, where it stands from
        // the start, is off.
        area->isActive = i != 0;
        replaceAreaList.emplace_back(area);
        if (i == 0) {
            replaceAreaCurrentActive = area;
            const engine::Vector3 own = transform()->position();
            // The shooter keeps its own z, as the spots lie at z 0.
            transform()->SetPosition({world.x, world.y, own.z});
            translatePosition = world;
        }
    }
    if (!points.empty() && postolje) postolje->SetActive(false);
}

void WShooter::ReplaceShooter(WShooterReplaceArea* toArea) {
    if (!toArea) return;
    WShooterReplaceArea* from = replaceAreaCurrentActive.Get();
    const engine::Vector2 target(toArea->transform()->position());
    // The length is measured from spot to spot and kept for the whole move, because MoveScale
    // needs the full length as well as what remains. Without a spot to leave it is 0, and
    // MoveScale then returns minScale.
    distanceBetweenShooterPositions =
        from ? engine::Vector2::Distance(engine::Vector2(from->transform()->position()), target) : 0.0f;
    toArea->isActive = false;
    if (from) from->isActive = true;
    replaceAreaCurrentActive = toArea;
    translatePosition = toArea->transform()->position();
    isShooterChangingPosition = true;
}

float WShooter::MoveScale(float remaining, float length) {
    // Two spots at one point make a move of no length: nothing to swell over.
    if (!(length > 0)) return minScale;
    const float half = length / 2;
    // s is the distance to the nearer end of the move, so the shooter swells up to the middle and
    // shrinks again. For a length of 4 the scale is 1 with 4 remaining, 1.25 with 3, 1.5 with 2,
    // 1.25 with 1 and 1 with 0. The clamp covers a remaining distance longer than the move.
    const float s = remaining <= half ? remaining : length - remaining;
    return 1 + std::clamp(s, 0.0f, half) / half * 0.5f;
}

void WShooter::FixedUpdate() {
    if (WMain::isGamePaused || !isShooterChangingPosition) return;
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    const engine::Vector2 to(translatePosition), at(p);
    const float r = engine::Vector2::Distance(at, to);
    const float maxStep = moveSpeed * engine::Time::fixedDeltaTime;
    // The last step lands exactly on the spot instead of passing it. It also catches a distance of
    // 0, which the division by r below could not take.
    if (r <= maxStep) {
        t->SetPosition({to.x, to.y, p.z});
        isShooterChangingPosition = false;
        t->localScale = {1, 1, 1};
        return;
    }
    const engine::Vector2 next = at + (to - at) * (maxStep / r);
    t->SetPosition({next.x, next.y, p.z});
    const float scale = MoveScale(engine::Vector2::Distance(next, to), distanceBetweenShooterPositions);
    t->localScale = {scale, scale, t->localScale.z};
}

std::vector<WShooterReplaceArea*> WShooter::GetUnoccupiedReplaceAreas() const {
    std::vector<WShooterReplaceArea*> out;
    // The occupied spot is left out by comparing it with replaceAreaCurrentActive, not by
    // isActive, and spots that no longer exist are skipped.
    for (auto& a : replaceAreaList)
        if (a && a.Get() != replaceAreaCurrentActive.Get()) out.push_back(a.Get());
    return out;
}

// The spots are hidden but stay in replaceAreaList, so GetUnoccupiedReplaceAreas still returns
// them.
void WShooter::ClearShooterArea() {
    for (auto& a : replaceAreaList)
        if (a) a->gameObject()->SetActive(false);
}

bool WShooter::CheckIfBallCanBeReached(WBall* ballToReach) const {
    if (!ballToReach) return false;
    const engine::Vector2 s(transform()->position());
    const engine::Vector2 target(ballToReach->Position());
    const float distance = engine::Vector2::Distance(s, target);
    const engine::Vector2 d = (target - s).Normalized();
    // The line is tested at points probeStep apart, starting at the shooter and ending short of
    // the target. A distance of 2 gives 4 probes, at 0, 0.635, 1.27 and 1.905.
    const int n = static_cast<int>(std::ceil(distance / probeStep));
    for (int k = 0; k < n; ++k) {
        const engine::Vector2 probe = s + d * (static_cast<float>(k) * probeStep);
        for (WLevelPath* path : WMain::LevelPaths()) {
            if (!path->chainOfAllBalls) continue;
            // The first ball found touching a probe settles the answer. If one probe touches
            // several balls, the order of paths and chains decides, not which ball is nearest.
            for (WBall* b : path->chainOfAllBalls->GetAllBalls())
                if (WBall::AreBallsCollided(probe, engine::Vector2(b->Position()))) return b == ballToReach;
        }
    }
    // No probe touched a ball, so nothing stands in the way. A target at the shooter's own
    // position ends here too, as it gives no probes.
    return true;
}
