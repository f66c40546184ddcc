/*
 * Grows flowers at the level's spots and lets the flying shooter ball collect them. CheckFlowers
 * tests the timer and passes to CreateFlowerInLevel, which picks a free spot and starts a
 * WFlowerNew. The flower ends by its lifetime or by a hit, and both ways call FlowerDestroyed, so
 * the spot opens again. positionTaken runs parallel to GameData::FlowerCordinates, and ResetLevel
 * must seed the generator before Initialize draws from it.
 */
#include "shooter/WFlowers.h"

#include <algorithm>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WMaths.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;
using Tansy::Data::GameData;

namespace {
constexpr float kExpireSeconds = 0.5f;
}

void WFlowers::ResetLevel() {
    nextCreationTime = 0;
    positionTaken.clear();
    flowersCreated = 0;
    RRcounter = 0;
    creationFailed = 0;
    hittedFlowersCounter = 0;
    randomGenerator = NewGenerator("flowers");
}

float WFlowers::FlowerTime(int i) {
    const WLevel* level = Level();
    // Entries 0 and 1 bound the gap between flowers and entry 2 is a flower's lifetime; a missing
    // entry reads as 0.
    if (!level || i < 0 || i >= static_cast<int>(level->flowerAppearanceTimeInLevel.size())) return 0;
    return level->flowerAppearanceTimeInLevel[static_cast<size_t>(i)];
}

void WFlowers::Initialize() {
    hittedFlowersCounter = 0;
    nextCreationTime = LevelTime() + RangeInclusive(randomGenerator, FlowerTime(0), FlowerTime(1));
    const int spots = static_cast<int>(GameData::FlowerCordinates.size());
    positionTaken.assign(static_cast<size_t>(spots), false);
    // A level without spots keeps the counter at 0 and never grows a flower.
    RRcounter = spots > 0 ? IntRange(randomGenerator, 0, spots) : 0;
}

void WFlowers::CheckFlowers() {
    if (!(nextCreationTime < LevelTime()) || flowersCreated >= static_cast<int>(positionTaken.size())) return;
    // A negative creationFailed is a pause: each due check only counts it up towards 0 before
    // creation is tried again.
    if (creationFailed >= 0)
        CreateFlowerInLevel();
    else
        creationFailed += 1;
}

void WFlowers::CreateFlowerInLevel() {
    const int s = static_cast<int>(positionTaken.size());
    if (s == 0) return;
    // Searches onward from the spot after the last one, wrapping round: with 4 spots and RRcounter
    // at 1 the search begins at 2, and if that is taken and 3 is free it settles on 3.
    RRcounter += 1;
    for (int i = 0; i < s; ++i) {
        const int spot = (i + RRcounter) % s;
        if (!positionTaken[static_cast<size_t>(spot)]) {
            RRcounter = spot;
            break;
        }
    }
    RRcounter %= s;
    // A flower needs a chain crossing the line from the shooter to its spot, so a clear line
    // counts as a failure. nextCreationTime stays as it is, so the next check can try again at
    // once.
    if (!AreBallsBlockingFlower(RRcounter)) {
        creationFailed += 1;
        // After s failures in a row come 3 * s idle checks: with 4 spots the fourth failure sets
        // -12, twelve checks count up to 0 and the thirteenth tries again.
        if (creationFailed >= s) creationFailed = -3 * s;
        return;
    }
    positionTaken[static_cast<size_t>(RRcounter)] = true;
    flowersCreated += 1;
    creationFailed = 0;
    const engine::Vector3 at = GameData::FlowerCordinates[static_cast<size_t>(RRcounter)];
    auto* go = engine::GameObject::Create("Flower");
    go->transform()->SetPosition({at.x, at.y, -1});
    auto* flower = go->AddComponent<WFlowerNew>();
    flower->positionIndexOnLevel = RRcounter;
    const std::vector<engine::Sprite> pictures = PieceArt::List("flowers");
    engine::Sprite picture;
    if (!pictures.empty()) picture = pictures[static_cast<size_t>(IntRange(randomGenerator, 0, static_cast<int>(pictures.size())))];
    flower->charmImage = PieceArt::AddPicture(go->transform(), "Charm", picture, 19, {0, 0, 0});
    flower->FlowerCoroutine(FlowerTime(2));
    nextCreationTime = LevelTime() + RangeInclusive(randomGenerator, FlowerTime(0), FlowerTime(1));
}

bool WFlowers::AreBallsBlockingFlower(int spot) {
    if (spot < 0 || spot >= static_cast<int>(GameData::FlowerCordinates.size())) return false;
    IShooter* shooter = WLevelServices::Shooter();
    const engine::Vector3 from3 = shooter ? shooter->Position() : engine::Vector3{};
    const engine::Vector2 from(from3.x, from3.y);
    const engine::Vector2 to(GameData::FlowerCordinates[static_cast<size_t>(spot)]);
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        const int n = path->StepCount();
        for (auto* c = path->chainOfAllBalls->FirstRaw(); c; c = c->NextRaw()) {
            const WChain& chain = *c->Value;
            // A single ball spans no stretch of path that the line could cross.
            if (chain.Count() < 2) continue;
            // Both ends are clamped because they index the path's coordinate table below.
            const int rear = std::max(0, chain.FirstBall()->positionInPath);
            const int front = std::min(n - 1, chain.LastBall()->positionInPath);
            // The chain's curve is approximated by chords of at most 3000 steps: from 1000 to 8000
            // they are 1000 to 4000, 4000 to 7000 and 7000 to 8000.
            for (int a = rear; a < front; a += 3000) {
                const int b = std::min(front, a + 3000);
                const auto& sa = path->pathCordinatesArray[static_cast<size_t>(a)];
                const auto& sb = path->pathCordinatesArray[static_cast<size_t>(b)];
                const engine::Vector2 hit = WMaths::get_line_intersection(from, to, {sa[0], sa[1]}, {sb[0], sb[1]});
                // A result of 0, 0 is read as no intersection.
                if (hit.x != 0 || hit.y != 0) return true;
            }
        }
    }
    return false;
}

void WFlowers::FlowerDestroyed(int index) {
    if (index >= 0 && index < static_cast<int>(positionTaken.size())) positionTaken[static_cast<size_t>(index)] = false;
    flowersCreated -= 1;
}

void WFlowerNew::FlowerCoroutine(float timeOfLife) { StartRoutine(StartFlower(timeOfLife)); }

engine::Routine WFlowerNew::StartFlower(float timeOfLife) {
    co_await engine::Wait::Seconds(timeOfLife);
    // The spot is freed before the fade, so a new flower may take it while this one is still
    // visible. From then on expiring keeps FixedUpdate from collecting this flower, which would
    // free the spot a second time.
    WFlowers::FlowerDestroyed(positionIndexOnLevel);
    expiring = true;
    float t = 0;
    while (t < kExpireSeconds) {
        // Opacity falls evenly over the half second: at 0.25 it is 0.5.
        if (auto* r = charmImage.Get()) r->color.a = 1 - t / kExpireSeconds;
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime;
    }
    engine::Destroy(gameObject());
}

void WFlowerNew::FixedUpdate() {
    if (WMain::isGamePaused || expiring) return;
    WMain* main = WMain::Instance();
    WBall* ball = main ? main->shooterFlyingBall.Get() : nullptr;
    // Only a shot that is still flying and has not yet been registered as collided can collect a
    // flower.
    if (!ball || ball->ballState != WBall::BallState::FLYING || WChainOfChains::isBallCollided) return;
    if (engine::Vector2::Distance(engine::Vector2(ball->Position()), engine::Vector2(transform()->position())) < 0.6f)
        TriggerBallAndFlowerCollision(*ball);
}

void WFlowerNew::TriggerBallAndFlowerCollision(WBall& collidedBall) {
    WMain* main = WMain::Instance();
    if (main) main->stats.collectedFlowers += 1;
    WFlowers::hittedFlowersCounter += 1;
    PieceArt::Burst(transform()->position(), "pop", {1, 0.6f, 0.85f, 1}, 16, 3, 0.3f, 0.8f);
    // The ball's position is read here, before the ball goes to the pool below.
    GapBonusCheck(collidedBall.Position());
    WFlowers::FlowerDestroyed(positionIndexOnLevel);
    expiring = true;
    engine::Destroy(gameObject());
    WBallPool::InstanceShooter().Add(&collidedBall);
    // Drops the reference to the pooled ball, so other flowers no longer find a flying shot.
    if (main) main->shooterFlyingBall.Reset();
}
