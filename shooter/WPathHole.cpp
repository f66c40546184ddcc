/*
 * Places a hole at the end of a path, lets it throw snow balls or gummies at chain balls, and
 * marks balls gummy or frozen by chance. WPathHole poses the hole, then enables at most one of the
 * two hole components from the level's settings. An enabled hole waits for nextTime, draws a
 * target and creates a piece, which steers itself with FlyStep and changes the ball in Arrive. The
 * generators and freezeAverage are static, so the holes of all paths share them and ResetLevel
 * starts them afresh.
 */
#include "shooter/WPathHole.h"

#include <algorithm>

#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;

namespace {
constexpr int kHoleOrder = 8;

bool HolesResting() {
    WMain* main = WMain::Instance();
    return PowerUpManager::isInRewindActive || (main && main->isInSpeedUpMode);
}

// FlyToBall has to be set before the piece's first Update, since FlyStep destroys a piece without
// a target. The piece is returned so that the caller can set what its kind needs, such as
// levelToAdd, which adds no ice at its default of 0.
template <class Piece>
Piece* Throw(engine::Vector3 from, WBall& target, const char* picture) {
    auto* go = engine::GameObject::Create(picture);
    go->transform()->SetPosition({from.x, from.y, -2});
    PieceArt::AddPicture(go->transform(), "Picture", PieceArt::Get(picture), 20, {0, 0, 0});
    auto* piece = go->AddComponent<Piece>();
    piece->FlyToBall = &target;
    return piece;
}
}  // namespace

// The upper bound of the path draw is excluded, so 3 paths give 0, 1 or 2. On false the holes keep
// nextTime and draw again; on true with a null target they skip the throw but still set a new
// time.
bool SpecialPieceHoles::DrawTarget(Generator& g, WBall*& target) {
    target = nullptr;
    const auto& paths = WMain::LevelPaths();
    if (paths.empty()) return true;
    WLevelPath* path = paths[static_cast<size_t>(IntRange(g, 0, static_cast<int>(paths.size())))];
    if (!path->chainOfAllBalls || path->chainOfAllBalls->Count() == 0) return true;
    target = path->chainOfAllBalls->GetRandomNonspecialBall();
    return target != nullptr;
}

// This also clears freezeAverage, so WFrozen::Initialize has to come after it or no ball is frozen
// by chance.
void SpecialPieceHoles::ResetLevel() {
    WSnowBallHole::randomGenerator = NewGenerator("snowball hole");
    WGummyHole::randomGenerator = NewGenerator("gummy hole");
    WGummy::randomGenerator = NewGenerator("gummy");
    WFrozen::randomGenerator = NewGenerator("frozen");
    WFrozen::freezeAverage.reset();
}

// ---- the hole ----

WPathHole* WPathHole::CreateFor(WLevelPath& path) {
    auto* go = engine::GameObject::Create("PathHole", path.transform());
    auto* snow = go->AddComponent<WSnowBallHole>();
    snow->SetEnabled(false);
    auto* gummy = go->AddComponent<WGummyHole>();
    gummy->SetEnabled(false);
    return go->AddComponent<WPathHole>();
}

void WPathHole::Start() {
    engine::Transform* parent = transform()->parent();
    myLevelPath = parent ? parent->GetComponent<WLevelPath>() : nullptr;
    SetHolePositionAndRotation();
    const WLevel* level = Level();
    if (!level) return;
    // Snow wins when a level sets both kinds. A snow average without a snow level falls through to
    // the gummy test.
    if (level->SnowBallHoleAverage != 0 && level->SnowBallHoleLevel != 0) {
        if (auto* snow = GetComponent<WSnowBallHole>()) snow->SetEnabled(true);
    } else if (level->GummyHoleAverage != 0) {
        if (auto* gummy = GetComponent<WGummyHole>()) gummy->SetEnabled(true);
    }
}

void WPathHole::SetHolePositionAndRotation() {
    WLevelPath* path = myLevelPath.Get();
    if (!path || path->pathCordinatesArray.size() < 2) return;
    // The last point gives the place and the one before it the angle, so a path with fewer than
    // two points leaves the hole as it is. A stored angle of 90 becomes a rotation of 0.
    const auto& last = path->pathCordinatesArray.back();
    const auto& before = path->pathCordinatesArray[path->pathCordinatesArray.size() - 2];
    transform()->SetPosition({last[0], last[1], 3.5f});
    transform()->SetRotation(before[2] - 90.0f);
}

void WSnowBallHole::Start() {
    if (!snowBallHoleUp)
        snowBallHoleUp = PieceArt::AddPicture(transform(), "SnowUp", PieceArt::Get("holeSnowUp"), kHoleOrder + 14,
                                              {0, 0, -0.1f})->gameObject();
    if (!snowBallHoleDown)
        snowBallHoleDown = PieceArt::AddPicture(transform(), "SnowDown", PieceArt::Get("holeSnowDown"), kHoleOrder,
                                                {0, 0, 0.1f})->gameObject();
    snowBallHoleUp->SetActive(true);
    snowBallHoleDown->SetActive(true);
    const WLevel* level = Level();
    SnowBallHoleAverage = level ? level->SnowBallHoleAverage : 0;
    SnowBallHoleLevel = level ? level->SnowBallHoleLevel : 0;
    // The wait is drawn between 0 and twice the average: an average of 5 gives waits from 0 to 10,
    // with 5 in the middle.
    nextTime = LevelTime() + U(randomGenerator, 0, 2 * SnowBallHoleAverage);
}

void WSnowBallHole::FixedUpdate() {
    // Resting doesn't move nextTime on, so a throw that is already due goes out on the first tick
    // after the rest.
    if (HolesResting() || nextTime >= LevelTime()) return;
    WBall* target = nullptr;
    if (!SpecialPieceHoles::DrawTarget(randomGenerator, target)) return;
    if (target) Throw<WFlyingSnow>(transform()->position(), *target, "snowBall")->levelToAdd = SnowBallHoleLevel;
    nextTime = LevelTime() + U(randomGenerator, 0, 2 * SnowBallHoleAverage);
}

void WGummyHole::Start() {
    if (!gummyHoleUp)
        gummyHoleUp = PieceArt::AddPicture(transform(), "GummyUp", PieceArt::Get("holeGummyUp"), kHoleOrder + 14,
                                           {0, 0, -0.1f})->gameObject();
    if (!gummyHole)
        gummyHole = PieceArt::AddPicture(transform(), "GummyHeap", PieceArt::Get("gummyHeap"), kHoleOrder + 13,
                                         {0, 0.03f, -0.05f})->gameObject();
    gummyHoleUp->SetActive(true);
    gummyHole->SetActive(false);
    const WLevel* level = Level();
    GummyHoleAverage = level ? level->GummyHoleAverage : 0;
    nextTime = LevelTime() + U(randomGenerator, 0, 2 * GummyHoleAverage);
}

void WGummyHole::FixedUpdate() {
    if (HolesResting()) return;
    if (nextTime < LevelTime()) {
        WBall* target = nullptr;
        if (!SpecialPieceHoles::DrawTarget(randomGenerator, target)) return;
        if (target) Throw<WFlyingGummy>(transform()->position(), *target, "gummyBlob");
        nextTime = LevelTime() + U(randomGenerator, 0, 2 * GummyHoleAverage);
    }
    engine::Transform* parent = transform()->parent();
    WLevelPath* path = parent ? parent->GetComponent<WLevelPath>() : nullptr;
    engine::GameObject* heap = gummyHole.Get();
    if (!path || !heap) return;
    // The heap follows how far the last ball has come. On a path of 1000 steps it is hidden at
    // 700, shown at y 0.03 at 850 and lowered to -0.06 at 950.
    const float p = static_cast<float>(path->GetPositionOfLastBallInPath());
    const float n = static_cast<float>(path->StepCount());
    if (p < 0.8f * n) {
        heap->SetActive(false);
        return;
    }
    engine::Vector3 local = heap->transform()->localPosition;
    local.y = p < 0.9f * n ? 0.03f : -0.06f;
    heap->transform()->localPosition = local;
    heap->SetActive(true);
}

// ---- flying pieces ----

bool WFlyingPiece::FlyStep() {
    WBall* target = FlyToBall.Get();
    // A parked target is exchanged for a random plain ball of a random path. If that path has
    // chains but no plain ball, the piece is destroyed; if it has no chains, the piece keeps its
    // target and draws again on the next step while that ball stays parked.
    if (target && IsParked(*target)) {
        WBall* replacement = nullptr;
        const auto& paths = WMain::LevelPaths();
        if (!paths.empty()) {
            Generator& g = WSnowBallHole::randomGenerator;
            WLevelPath* path = paths[static_cast<size_t>(IntRange(g, 0, static_cast<int>(paths.size())))];
            if (path->chainOfAllBalls && path->chainOfAllBalls->Count() > 0) {
                replacement = path->chainOfAllBalls->GetRandomNonspecialBall();
                if (!replacement) {
                    engine::Destroy(gameObject());
                    return false;
                }
                FlyToBall = replacement;
                target = replacement;
            }
        }
    }
    if (!target) {
        engine::Destroy(gameObject());
        return false;
    }
    const engine::Vector3 to = target->Position();
    engine::Vector3 p = transform()->position();
    engine::Vector2 d(to.x - p.x, to.y - p.y);
    const float distance = d.Magnitude();
    if (distance > 1e-6f) {
        // The step is cut to the remaining distance so that the piece can't overshoot. speed is a
        // length per call: from 0.55 away one step leaves 0.40, which is below arrival and counts
        // as reached.
        const float stepLength = std::min(speed, distance);
        p.x += d.x / distance * stepLength;
        p.y += d.y / distance * stepLength;
        transform()->SetPosition(p);
    }
    return engine::Vector2::Distance(engine::Vector2(transform()->position()), engine::Vector2(to)) < arrival;
}

void WFlyingSnow::Update() {
    // The object outlives its hit by 0.1 seconds; this flag keeps it from adding its ice again in
    // that time.
    if (iceHit) return;
    if (FlyStep())
        if (WBall* target = FlyToBall.Get()) Arrive(*target);
}

void WFlyingSnow::Arrive(WBall& target) {
    // Layers add up but stop at 4: a ball with 3 layers hit by a snow ball of 2 ends with 4, not
    // 5.
    target.frozen = std::min(target.frozen + levelToAdd, 4);
    target.SetFrozenSprite();
    PieceArt::Burst(target.Position(), "shard", {0.85f, 0.95f, 1.0f, 1}, 14, 2.2f, 0.25f, 0.6f);
    iceHit = true;
    engine::Destroy(gameObject(), 0.1f);
    if (engine::Transform* picture = transform()->Find("Picture")) picture->gameObject()->SetActive(false);
}

void WFlyingGummy::Update() {
    if (gumFlag) return;
    if (FlyStep())
        if (WBall* target = FlyToBall.Get()) Arrive(*target);
}

void WFlyingGummy::Arrive(WBall& target) {
    target.gummy = true;
    target.gummyInPath = false;
    target.SetGummySprite(false);
    gumFlag = true;
    engine::Destroy(gameObject(), 0.1f);
    if (engine::Transform* picture = transform()->Find("Picture")) picture->gameObject()->SetActive(false);
}

// ---- gummy and ice by chance ----

bool WGummy::AddGummySprite(WBall& ball) {
    const WLevel* level = Level();
    // A chance of 0 takes no draw and leaves the ball's flag as it was. Otherwise the flag is
    // cleared first, so a losing draw also ends an earlier gummy state.
    if (!level || level->gummyAverageShow == 0) return false;
    ball.gummy = false;
    const int k = IntRange(randomGenerator, 0, 100);
    // k is in [0, 100): the ball turns gummy with the level's chance in percent.
    if (!(static_cast<float>(k) < level->gummyAverageShow)) return false;
    ball.gummy = true;
    ball.SetGummySprite(false);
    return true;
}

bool WGummy::ForceAddSprite(WBall& ball) {
    ball.gummy = true;
    ball.SetGummySprite(false);
    return true;
}

void WFrozen::Initialize() {
    freezeAverage.reset();
    const WLevel* level = Level();
    // A list of any size but 4 leaves freezeAverage empty, and AddFrozenSprite then refuses every
    // ball.
    if (level && level->freezeAveragePercents.size() == 4) {
        std::array<float, 4> a{};
        for (size_t i = 0; i < 4; ++i) a[i] = level->freezeAveragePercents[i];
        freezeAverage = a;
    }
}

bool WFrozen::AddFrozenSprite(WBall& ball) {
    if (!freezeAverage || ToInt(ball.type) > 200) return false;
    // M is what is left of 100 after the layers already tried, which keeps each entry a percentage
    // of all balls. With 10, 20, 0, 0 the first draw wins 10 of 100; the second wins 20 of 90 but
    // is reached by 90 percent of the balls, so 20 percent overall get two layers.
    float M = 100;
    for (int i = 1; i <= 4; ++i) {
        float& p = (*freezeAverage)[static_cast<size_t>(i - 1)];
        // The zero is written into the shared array, so later balls skip this entry too.
        if (p < 0) {
            p = 0;
            continue;
        }
        if (p == 0) continue;
        if (U(randomGenerator, 0, M) < p) {
            ball.frozen = i;
            ball.SetFrozenSprite();
            return true;
        }
        M -= p;
    }
    return false;
}
