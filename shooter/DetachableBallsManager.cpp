/*
 * Decides which new balls carry a gem, stone, lava or ingredient piece, and builds that piece on
 * the ball. InitControllers turns the level's counts into an average spacing and a first due time;
 * after that the manager offers a ball to the controllers in turn, and the first to accept takes
 * it. Accepting a ball draws the next due time, raises the entered counter in WMain and hangs a
 * child object on the ball. The tests read that counter and IsSpecialEffectAttached back, so both
 * must change with every attachment.
 */
#include "shooter/DetachableBallsManager.h"

#include "chain/WBall.h"
#include "chain/WLevel.h"
#include "chain/WMain.h"
#include "shooter/DetachableBall.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;

namespace {
// Returns a reference so that callers can both read and raise the count. Without a WMain it hands
// out a shared dummy, which spares them a null test. The numbers 0 to 3 match the slots of the
// manager's controllers array.
int& EnteredCounter(int which) {
    static int none = 0;
    WMain* main = WMain::Instance();
    if (!main) return none;
    switch (which) {
        case 0: return main->gemEntered;
        case 1: return main->stoneEntered;
        case 2: return main->lavaEntered;
        default: return main->ingredientEntered;
    }
}
}  // namespace

// ---- the shared controller ----

void DetachableBallController::InitAverageShow() {
    // The time and the count are read first because the spacing is one divided by the other. With
    // a count of 0 averageShow stays 0, which skips the division and makes AddDetachableBall
    // refuse every ball.
    ExctractInfoFromLevel();
    SetBallsToCreateNumber();
    averageShow = 0;
    if (ballsToCreateInLevel != 0) {
        SetAverageShow();
        SetRandomMinMax();
    }
    SetNextCreationTime();
}

// Starts a fresh wait from the current quota time; the spacing and the entered counters stay as
// they are.
void DetachableBallController::ResetTimer() {
    nextTime = 0;
    SetNextCreationTime();
}

void DetachableBallController::SetNextCreationTime() { nextTime = QuotaTime() + U(randomGenerator, randomMin, randomMax); }

// The mean of the two limits is the average spacing: 60 s for 5 stones gives 12, so waits run from
// 1 to 23 s.
void DetachableBallController::SetRandomMinMax() {
    randomMin = 1;
    randomMax = 2 * averageShow - 1;
}

void DetachableBallController::ExctractInfoFromLevel() {
    const WLevel* level = Level();
    timeForInsertingBalls = level ? static_cast<float>(level->timeForInsertingBalls) : 0.0f;
}

void DetachableBallController::SetAverageShow() { averageShow = timeForInsertingBalls / ballsToCreateInLevel; }

bool DetachableBallController::QuotaAccepts(const WBall& ball, int entered) const {
    if (averageShow == 0 || ball.IsSpecialEffectAttached) return false;
    const float now = QuotaTime();
    // With 5 pieces over 60 s, the fifth (entered is 4) is held back until the clock reaches 50,
    // however early its due time falls.
    if (static_cast<float>(entered) == ballsToCreateInLevel - 1 && now < timeForInsertingBalls - 10) return false;
    if (CreatedBallIsPredefined(ball)) return false;
    // With the default of 10, the eleventh created ball is the first that can get a piece.
    if (BallsCreated() <= numberBallsBeforeDetachable) return false;
    if (static_cast<float>(entered) >= ballsToCreateInLevel) return false;
    if (nextTime >= now) return false;
    if (HasReversedBalls(ball)) return false;
    return true;
}

// Sets the flag first, so a ball that has its piece is refused by the controllers from then on.
// InitObject runs last, when the child already sits at the ball's centre and has its picture; a
// null picture name skips the picture.
template <class Piece>
Piece* DetachableBallController::Attach(WBall& ball, const char* name, const char* picture) {
    ball.IsSpecialEffectAttached = true;
    auto* go = engine::GameObject::Create(name, ball.transform());
    go->transform()->localPosition = {0, 0, 0};
    auto* piece = go->AddComponent<Piece>();
    if (picture) PieceArt::AddPicture(go->transform(), "Picture", PieceArt::Get(picture), 12, {0, 0, -0.02f});
    piece->InitObject(ball);
    return piece;
}

// ---- gems, stones, lava ----

void DetachableGemController::SetBallsToCreateNumber() {
    const WLevel* level = Level();
    ballsToCreateInLevel = level ? static_cast<float>(level->gemCount) : 0.0f;
}

// The factor tightens the spacing, and the limits below never exceed it: 5 gems over 60 s give
// 10.8, so waits run from 6.48 to 10.8 s and the gems tend to be due before the time is up.
void DetachableGemController::SetAverageShow() { averageShow = 0.9f * timeForInsertingBalls / ballsToCreateInLevel; }

void DetachableGemController::SetRandomMinMax() {
    randomMin = 0.6f * averageShow;
    randomMax = averageShow;
}

bool DetachableGemController::AddDetachableBall(WBall& ball) {
    if (!QuotaAccepts(ball, EnteredCounter(0))) return false;
    // The next wait is drawn only on acceptance; a refused ball leaves the due time alone, so the
    // next ball offered can still take the piece.
    SetNextCreationTime();
    EnteredCounter(0) += 1;
    Attach<GemBall>(ball, "GemBall", "gem");
    return true;
}

void DetachableStoneController::SetBallsToCreateNumber() {
    const WLevel* level = Level();
    ballsToCreateInLevel = level ? static_cast<float>(level->stoneCount) : 0.0f;
}

bool DetachableStoneController::AddDetachableBall(WBall& ball) {
    if (!QuotaAccepts(ball, EnteredCounter(1))) return false;
    SetNextCreationTime();
    EnteredCounter(1) += 1;
    Attach<StoneBall>(ball, "StoneBall", "stone");
    return true;
}

void DetachableLavaController::SetBallsToCreateNumber() {
    const WLevel* level = Level();
    ballsToCreateInLevel = level ? static_cast<float>(level->lavaCount) : 0.0f;
}

bool DetachableLavaController::AddDetachableBall(WBall& ball) {
    if (!QuotaAccepts(ball, EnteredCounter(2))) return false;
    SetNextCreationTime();
    EnteredCounter(2) += 1;
    auto* lava = Attach<LavaBall>(ball, "LavaBall", "lava");
    // Looks the picture up by the child name that Attach gives it, so the two names must stay
    // equal. InitObject has already run by now and cannot count on this value of ballFront.
    if (engine::Transform* front = lava->transform()->Find("Picture")) lava->ballFront = front;
    return true;
}

// ---- ingredients ----

void DetachableIngredientController::ExctractInfoFromLevel() {
    DetachableBallController::ExctractInfoFromLevel();
    const WLevel* level = Level();
    ingredientsEnteringUntil = level ? level->ingredientsEnteringUntil : 0;
}

void DetachableIngredientController::SetBallsToCreateNumber() {
    const WLevel* level = Level();
    ballsToCreateInLevel = level ? static_cast<float>(level->ingredientCount) : 0.0f;
}

// A percentage of the insertion time, where 0 means no limit: 50 gives 0.5, and 0 gives 1.
float DetachableIngredientController::GetInsertUntilPercentage() const {
    return ingredientsEnteringUntil != 0 ? static_cast<float>(ingredientsEnteringUntil) / 100.0f : 1.0f;
}

void DetachableIngredientController::SetAverageShow() {
    // With 3 ingredients over 60 s and a limit of 50 percent, the spacing is 60 / 3 * 0.5 = 10 s,
    // which gives waits of 6 to 10 s.
    averageShow = timeForInsertingBalls / ballsToCreateInLevel * GetInsertUntilPercentage();
}

void DetachableIngredientController::SetRandomMinMax() {
    randomMin = 0.6f * averageShow;
    randomMax = averageShow;
}

bool DetachableIngredientController::AddDetachableBall(WBall& ball) {
    if (averageShow == 0 || ball.IsSpecialEffectAttached) return false;
    // A ball that is already an ingredient skips the quota and the due time, yet it still counts
    // as entered and restarts the wait. The others pass the tests of QuotaAccepts except the hold
    // on the last piece.
    if (!WBall::IsIngredientBall(ToInt(ball.type))) {
        const int entered = EnteredCounter(3);
        if (CreatedBallIsPredefined(ball) || BallsCreated() <= numberBallsBeforeDetachable ||
            static_cast<float>(entered) >= ballsToCreateInLevel || nextTime >= QuotaTime() || HasReversedBalls(ball))
            return false;
    }
    SetNextCreationTime();
    AttachIngredient(ball);
    return true;
}

void DetachableIngredientController::AttachIngredient(WBall& ball) {
    ball.IsSpecialEffectAttached = true;
    const WLevel* level = Level();
    // The type must change before the tests below, which choose the component by it. A level set
    // to any keeps the ball's own type.
    if (level && level->ingredientType != WBallType::any) ball.type = level->ingredientType;
    EnteredCounter(3) += 1;
    auto* go = engine::GameObject::Create("IngredientBall", ball.transform());
    go->transform()->localPosition = {0, 0, 0};
    DetachableBall* piece = nullptr;
    if (WBall::IsCrackable(ToInt(ball.type)))
        piece = go->AddComponent<CrackableIngredient>();
    else if (WBall::IsRollable(ball))
        piece = go->AddComponent<RollableIngredient>();
    // A type that is neither crackable nor rollable gets no component, but it has been counted and
    // flagged all the same.
    if (piece) piece->InitObject(ball);
}

// ---- the manager ----

DetachableBallsManager::DetachableBallsManager() {
    controllers[0] = std::make_unique<DetachableGemController>();
    controllers[1] = std::make_unique<DetachableStoneController>();
    controllers[2] = std::make_unique<DetachableLavaController>();
    controllers[3] = std::make_unique<DetachableIngredientController>();
}

// Each generator must be in place before InitAverageShow, which draws the first due time from it.
// The slot number goes into the seed call along with the shared name. The cast holds because the
// constructor fills the slots only with classes derived from DetachableBallController.
void DetachableBallsManager::InitControllers() {
    // Seeded here, once the level's seed is set (the manager is made before the level scene wakes).
    for (size_t i = 0; i < controllers.size(); ++i)
        static_cast<DetachableBallController&>(*controllers[i]).randomGenerator =
            SpecialPieceRules::NewGenerator("detachable", static_cast<int>(i));
    for (auto& c : controllers) c->InitAverageShow();
}

// Slot order is priority: when several pieces are due, the gem goes first, and the others keep
// their due times for a later ball.
bool DetachableBallsManager::AddDetachableBall(WBall& ball) {
    for (auto& c : controllers)
        if (c->AddDetachableBall(ball)) return true;
    return false;
}

void DetachableBallsManager::ResetTimers() {
    for (auto& c : controllers) c->ResetTimer();
}
