/*
 * Connects the chain code to the special piece families through the ISpecialPieces interface,
 * mostly by passing calls on to their static functions or managers. The families keep their level
 * state in statics, so Awake resets them before the component registers itself in OnEnable. Path
 * holes are created both by InitializeLevelPieces and whenever a path is loaded, and calls for a
 * nut's shell go through CrackableOf.
 */
#include "shooter/WSpecialPieces.h"

#include "chain/GameData.h"
#include "chain/PathLoader.h"
#include "chain/WBall.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "shooter/CandyWrap.h"
#include "shooter/DetachableBall.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/WDragonfly.h"
#include "shooter/WFirefly.h"
#include "shooter/WFlowers.h"
#include "shooter/WPathHole.h"
#include "shooter/WSkull.h"
#include "shooter/WSwapColor.h"
#include "shooter/WZozidir.h"

void WSpecialPieces::ResetLevelStatics() {
    CandyWrap::ResetLevel();
    WPearl::ResetLevel();
    WSkull::ResetLevel();
    WMine::ResetLevel();
    SpecialPieceHoles::ResetLevel();
    WZozidir::ResetLevel();
    WDragonfly::ResetLevel();
    WSwapColor::ResetLevel();
    WFlowers::ResetLevel();
    WFirefly::ResetLevel();
}

void WSpecialPieces::Awake() { ResetLevelStatics(); }

void WSpecialPieces::OnEnable() {
    WLevelServices::SetSpecialPieces(this);
    pathsLoaded_ = Tansy::LevelInit::PathLoader::OnPathLoaded.Connect([] { CreatePathHoles(); });
}

void WSpecialPieces::OnDisable() {
    pathsLoaded_ = {};
    // Clears the registration only if it is still this object's, so a successor that has already
    // registered isn't removed.
    if (WLevelServices::SpecialPieces() == this) WLevelServices::SetSpecialPieces(nullptr);
}

void WSpecialPieces::CreatePathHoles() {
    // The test for an existing hole lets this run again for the same paths without giving one a
    // second hole.
    for (WLevelPath* path : WMain::LevelPaths())
        if (!path->GetComponentInChildren<WPathHole>(true)) WPathHole::CreateFor(*path);
}

// The first family that takes the ball ends the offer, so the order sets the priority: a ball that
// becomes a detachable piece is never offered to the candy wrap, gummy or pearl.
bool WSpecialPieces::OfferNewBall(WBall& ball) {
    if (auto* manager = DetachableBallsManager::Instance(); manager && manager->AddDetachableBall(ball)) return true;
    if (CandyWrap::TryToAddCandyWrap(ball)) return true;
    if (WGummy::AddGummySprite(ball)) return true;
    return WPearl::AddPearlSprite(ball);
}

void WSpecialPieces::AddSkullSprite(WBall& ball) { WSkull::AddSkullSprite(ball); }

void WSpecialPieces::ResetSpecialBallsTimers() {
    WDragonfly::ResetTimer();
    if (auto* manager = DetachableBallsManager::Instance()) manager->ResetTimers();
}

void WSpecialPieces::InitializeLevelPieces() {
    WFrozen::Initialize();
    WFlowers::Initialize();
    // The first swap time is drawn only on levels with both swap settings above or below zero, not
    // at zero.
    if (WSwapColor::IsSwapColorLevel()) WSwapColor::InitSwapColor();
    CreatePathHoles();
    // A boss that already exists is kept, so a repeated call doesn't create a second one.
    if (Tansy::Data::GameData::CurrentLevelType() == LevelType::ZOZIDIR && !WZozidir::Instance())
        WZozidir::instance = WZozidir::CreateForLevel();
}

// Undoes what a piece changed on the ball, so that its next use doesn't start with an old piece or
// skull face, a leftover crack count, explosions turned off or a hidden rotation root.
void WSpecialPieces::StripBall(WBall& ball) {
    for (engine::Transform* child : ball.transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (go->GetComponent<DetachableBall>() || go->GetComponent<WSkullBall>()) engine::Destroy(go);
    }
    ball.shouldExplodeOnDestroy = true;
    ball.savedCrackableCounter = 0;
    if (ball.rotationRoot) ball.rotationRoot->gameObject()->SetActive(true);
}

int WSpecialPieces::UnchainedCounter() const {
    auto* manager = DetachableBallsManager::Instance();
    return manager ? manager->UnchainedCounter() : 0;
}

int WSpecialPieces::ZozidirStandsLeft() const { return WZozidir::GetNumerOfStandsLeft(); }

void WSpecialPieces::PlayZozidirLose() {
    if (WZozidir* boss = WZozidir::Instance()) boss->PlayLose();
}

// Returns the first child piece that is still attached to the chain, and null if there is none.
// Crack and CheckIfShouldBreak then do nothing, and CrackCount gives 0.
CrackableBall* WSpecialPieces::CrackableOf(const WBall& ball) {
    for (engine::Transform* child : ball.transform()->children())
        if (auto* piece = child->gameObject()->GetComponent<CrackableBall>(); piece && piece->attachedToChain) return piece;
    return nullptr;
}

void WSpecialPieces::Crack(WBall& ball) {
    if (CrackableBall* piece = CrackableOf(ball)) piece->Crack();
}

void WSpecialPieces::CheckIfShouldBreak(WBall& ball) {
    if (CrackableBall* piece = CrackableOf(ball)) piece->CheckIfShouldBreak();
}

int WSpecialPieces::CrackCount(const WBall& ball) const {
    const CrackableBall* piece = CrackableOf(ball);
    return piece ? piece->CrackableCounter() : 0;
}
