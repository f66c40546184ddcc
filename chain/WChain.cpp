/*
 * Steers a chain's speed over several ticks with a pair of functions around the tick's move. A
 * starting method sets the cause, the first speed and the limits and binds the pair; the first
 * function works out the tick's speed or position, and the second checks whether the goal is
 * reached, then clears the pair and leaves a plain movement or a stop. Names are stored beside the
 * function pointers so that a chain built from another can bind the same pair, which requires the
 * functions to be in the name table first. The last non-zero speed is shared by all chains.
 */
#include "chain/WChain.h"

#include <cstdlib>
#include <map>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WMaths.h"
#include "engine/core/Log.h"
#include "level_flow/WEndLevel.h"

using Tansy::GameLogic::GameFlowManager;

namespace {
// before tells which of a chain's two slots the function belongs in.
struct Programme {
    bool before = false;
    WChain::UpdateDelegate fn = nullptr;
};

// Built on first use and returned by reference, so RegisterProgramme can add entries later.
std::map<std::string, Programme>& Programmes() {
    static std::map<std::string, Programme> table{
        {"SetSlowDownBEGINNINGUpdateBefore", {true, &WChain::SetSlowDownBEGINNINGUpdateBefore}},
        {"SetSlowDownBEGINNINGUpdateAfter", {false, &WChain::SetSlowDownBEGINNINGUpdateAfter}},
        {"SetComboBackwardUpdateBefore", {true, &WChain::SetComboBackwardUpdateBefore}},
        {"SetComboBackwardUpdateAfter", {false, &WChain::SetComboBackwardUpdateAfter}},
        {"SetSetBackwardAfterNoCOMBONewUpdateBefore", {true, &WChain::SetSetBackwardAfterNoCOMBONewUpdateBefore}},
        {"SetSetBackwardAfterNoCOMBONewUpdateAfter", {false, &WChain::SetSetBackwardAfterNoCOMBONewUpdateAfter}},
    };
    return table;
}

// Gives an empty name for a function that is not in the table. Such a function still runs on its
// chain, but a chain built from that one would not take it over.
std::string NameOf(WChain::UpdateDelegate d) {
    for (auto& [name, p] : Programmes())
        if (p.fn == d) return name;
    return {};
}
}  // namespace

WChain::WChain(const std::shared_ptr<WChainOfChains>& chainOfChains) : myChainOfChains(chainOfChains) {
    if (chainOfChains) myLevelPath_ = chainOfChains->myLevelPath;
}

WChain::WChain(const std::shared_ptr<WChainOfChains>& chainOfChains, WChain& otherChain,
               const std::shared_ptr<WChain>& lastAddedChain)
    : WChain(chainOfChains) {
    // Read through chainSpeed(), so a stopped source chain may be restarted here and the new chain
    // starts with the restarted speed.
    SetChainSpeed(otherChain.chainSpeed());
    causeOfMovement = otherChain.causeOfMovement;
    MaxSpeed = otherChain.MaxSpeed;
    goalSpeed = otherChain.goalSpeed;
    decrease = otherChain.decrease;
    insertingRight = otherChain.insertingRight;
    // Both links point to the chain added just before, not to otherChain's old neighbours, so a
    // pull-back under way continues toward the new neighbour.
    collidedChainLeft = lastAddedChain;
    chainToComboWith = lastAddedChain;
    SetUpdateBeforeDelegate(otherChain.updateBeforeDelegateName);
    SetUpdateAfterDelegate(otherChain.updateAfterDelegateName);
}

void WChain::AddFirst(const NodePtr& node) {
    WLinkedList::AddFirst(node);
    // shared_from_this needs a chain that a shared_ptr already owns, so balls cannot be added from
    // a constructor. The ball's back reference is set here to keep it in step with the list.
    if (WBall* b = node->Value.Get()) b->myChain = shared_from_this();
}

void WChain::AddLast(const NodePtr& node) {
    WLinkedList::AddLast(node);
    if (WBall* b = node->Value.Get()) b->myChain = shared_from_this();
}

void WChain::SetPathCache(WLevelPath* path) { myLevelPath_ = path; }

WBall* WChain::FirstBall() const { return FirstRaw() ? FirstRaw()->Value.Get() : nullptr; }
WBall* WChain::LastBall() const { return LastRaw() ? LastRaw()->Value.Get() : nullptr; }

bool WChain::IsFrontMost() const {
    auto coc = myChainOfChains.lock();
    return coc && coc->FrontChain() == this;
}

bool WChain::IsRearMost() const {
    auto coc = myChainOfChains.lock();
    return coc && coc->RearChain() == this;
}

// Reading can write: a stopped chain may take up a speed here. The size comes from
// lastNonZeroState, which another chain may have set last. After -15, a restart for the end-game
// balls gives 15, and the front chain in a rewind gets -15.
int WChain::chainSpeed() {
    if (_chainSpeed == 0) {
        // Stopped chains restart forward while the end-game balls enter, and the front chain runs
        // backward during a rewind.
        if (WEndLevel::EndGameBallsEntering()) {
            lastNonZeroState = std::abs(lastNonZeroState);
            _chainSpeed = lastNonZeroState;
        } else if (PowerUpManager::isInRewindActive && IsFrontMost()) {
            lastNonZeroState = -std::abs(lastNonZeroState);
            _chainSpeed = lastNonZeroState;
        }
    }
    return _chainSpeed;
}

void WChain::SetChainSpeed(int value) {
    _chainSpeed = value;
    if (value != 0) lastNonZeroState = value;
}

void WChain::SetSpeedForward(int setSpeed) {
    // While the end-game balls enter, the current speed stays, but the cause still becomes FORWARD
    // and the programmes still go.
    if (!WEndLevel::isEndGameBallsEntering) SetChainSpeed(setSpeed);
    causeOfMovement = FORWARD;
    RemoveAllDelegates();
}

void WChain::SetSpeedSlow() {
    SetChainSpeed(WMain::SlowSpeed);
    causeOfMovement = SLOW;
    RemoveAllDelegates();
}

void WChain::SetSpeedBackward(int setSpeed) {
    SetChainSpeed(setSpeed);
    causeOfMovement = BACKWARD;
    RemoveAllDelegates();
}

void WChain::SetStop() {
    _chainSpeed = 0;  // not through the setter: the last non-zero speed is kept for a restart
    causeOfMovement = NOMOVEMENT;
    RemoveAllDelegates();
}

// Pointers and names go together: a name left behind would bring the programme back in a chain
// built from this one.
void WChain::RemoveAllDelegates() {
    myFixedUpdateBefore = nullptr;
    myFixedUpdateAfter = nullptr;
    updateBeforeDelegateName.clear();
    updateAfterDelegateName.clear();
}

void WChain::SetFixedUpdateBeforeDelegate(UpdateDelegate d) {
    myFixedUpdateBefore = d;
    updateBeforeDelegateName = NameOf(d);
}

void WChain::SetFixedUpdateAfterDelegate(UpdateDelegate d) {
    myFixedUpdateAfter = d;
    updateAfterDelegateName = NameOf(d);
}

void WChain::SetUpdateBeforeDelegate(const std::string& name) {
    // An empty name clears the stored name but not the function pointer, which is still null in a
    // newly constructed chain.
    if (name.empty()) {
        updateBeforeDelegateName.clear();
        return;
    }
    SetDelegate(name);
}

void WChain::SetUpdateAfterDelegate(const std::string& name) {
    if (name.empty()) {
        updateAfterDelegateName.clear();
        return;
    }
    SetDelegate(name);
}

// The table entry picks the slot, whichever setter was called. An unknown name is logged and
// leaves both slots as they were.
void WChain::SetDelegate(const std::string& name) {
    auto it = Programmes().find(name);
    if (it == Programmes().end()) {
        engine::Log::Debug("WChain default ne treba da se desi");
        return;
    }
    if (it->second.before)
        SetFixedUpdateBeforeDelegate(it->second.fn);
    else
        SetFixedUpdateAfterDelegate(it->second.fn);
}

// An existing entry of the same name is replaced. Register before binding, because binding looks
// up the name at that moment.
void WChain::RegisterProgramme(const std::string& name, bool before, UpdateDelegate fn) {
    Programmes()[name] = {before, fn};
}

// A programme may clear both slots while it runs; these are plain function pointers, so nothing it
// still needs is destroyed.
void WChain::MyFixedUpdateBefore() {
    if (myFixedUpdateBefore) myFixedUpdateBefore(*this);
}

void WChain::MyFixedUpdateAfter() {
    if (myFixedUpdateAfter) myFixedUpdateAfter(*this);
}

// Joins the names of the set flags, each with a leading space: 20 is 16 + 4 and gives " BACKWARD
// BACKAFTERNOCOMBO".
std::string WChain::CauseOfMovementToString(int cause) {
    if (cause == 0) return " NOMOVEMENT";
    static const std::pair<int, const char*> order[] = {
        {FORWARD, " FORWARD"},         {BACKWARD, " BACKWARD"},         {COMBOBACKWARD, " COMBOBACKWARD"},
        {BALLINSERTING, " BALLINSERTING"}, {BALLINSERTED, " BALLINSERTED"}, {FORDESTROYING, " FORDESTROYING"},
        {SLOW, " SLOW"},               {BACKAFTERNOCOMBO, " BACKAFTERNOCOMBO"}};
    std::string out;
    for (auto& [flag, text] : order)
        if (cause & flag) out += text;
    return out;
}

std::vector<WBall*> WChain::BallsOf(const WChain* chain) {
    std::vector<WBall*> out;
    if (!chain) return out;
    // Nodes whose ball reference is empty are skipped, so the result can be shorter than Count().
    for (auto* n = chain->FirstRaw(); n; n = n->NextRaw())
        if (WBall* b = n->Value.Get()) out.push_back(b);
    return out;
}

// ---- development queries ----

namespace {

WBall* FirstSpecial(const std::vector<WBall*>& balls) {
    for (WBall* b : balls)
        if (b && WBall::IsSpecial(*b)) return b;
    return nullptr;
}
}  // namespace

int WChain::GetSpecialBallType(const WChain* chain) { return GetSpecialBallType(BallsOf(chain)); }

int WChain::GetSpecialBallType(const std::vector<WBall*>& balls) {
    const WBall* b = FirstSpecial(balls);
    return b ? ToInt(b->type) : 0;
}

engine::Vector3 WChain::GetSpecialBallPosition(const WChain* chain) { return GetSpecialBallPosition(BallsOf(chain)); }

engine::Vector3 WChain::GetSpecialBallPosition(const std::vector<WBall*>& balls) {
    const WBall* b = FirstSpecial(balls);
    return b ? b->Position() : engine::Vector3{};
}

int WChain::GetPowerupBallType(const WChain* chain) { return GetPowerupBallType(BallsOf(chain)); }

int WChain::GetPowerupBallType(const std::vector<WBall*>& balls) {
    for (const WBall* b : balls)
        if (b && WBall::IsPowerup(*b)) return ToInt(b->type);
    return 0;
}

bool WChain::CheckBackwardNoCombo(const WChain* previous, const WChain* next) {
    if (!previous || !next || previous->Count() == 0 || next->Count() == 0) return false;
    const WBall* rear = next->FirstBall();
    if (!rear) return false;
    const WBallType kind = rear->type;
    if (ToInt(kind) >= 200) return true;
    // Counts outward from the meeting point and stops at the first other kind or empty node. If
    // previous ends in 1, 3, 3 and next begins with 3, 1, the count is 2 + 1 = 3.
    int n = 0;
    for (auto* x = previous->LastRaw(); x && x->Value && x->Value->type == kind; x = x->PreviousRaw()) ++n;
    for (auto* x = next->FirstRaw(); x && x->Value && x->Value->type == kind; x = x->NextRaw()) ++n;
    return n >= 3;
}

// ---- opening roll-in ----

void WChain::SetSlowDownBEGINNING(int startSpeed, int goal) {
    causeOfMovement = FORWARD;
    SetChainSpeed(startSpeed);
    goalSpeed = goal;
    SetFixedUpdateBeforeDelegate(&SetSlowDownBEGINNINGUpdateBefore);
    SetFixedUpdateAfterDelegate(&SetSlowDownBEGINNINGUpdateAfter);
}

void WChain::SetSlowDownBEGINNINGUpdateBefore(WChain& c) {
    WMain* main = WMain::Instance();
    const auto& level = Tansy::Data::GameData::CurrentLevel;
    const int opening = level ? level->numberOfBallOnStartInit : 0;
    // The start speed holds until the opening number of balls exists. Without a level that number
    // is 0 and braking begins at once.
    if (main && main->ballsCreated < opening) return;
    int speed = c.chainSpeed() - dcrs;
    // From 45 toward 10 the speeds run 35, 25, 15 and then 5, raised to 10. Without this limit the
    // speed could step past the goal, and the exact comparison in the second function would not
    // match.
    if (speed <= c.goalSpeed) speed = c.goalSpeed;
    c.SetChainSpeed(speed);
}

void WChain::SetSlowDownBEGINNINGUpdateAfter(WChain& c) {
    if (c.chainSpeed() != c.goalSpeed) return;
    if (auto* hud = WLevelServices::Hud()) hud->SetBoosterButtonsInteractable(true);
    ballsEntered = true;
    if (auto* main = WMain::Instance()) main->IsStartSlowDownOn = false;
    // Cleared before the event, since a programme bound by a listener would otherwise be wiped.
    c.RemoveAllDelegates();
    // Raised by the first chain of every path as it ends its roll-in, so once per path.
    OnBallsEntered.Invoke();
}

// ---- combo pull-back ----

void WChain::SetComboBackward(int dec, const std::shared_ptr<WChain>& comboWith) {
    decrease = dec;
    chainToComboWith = comboWith;
    causeOfMovement = COMBOBACKWARD;
    // Starts from rest, written directly so that the shared last non-zero speed survives.
    _chainSpeed = 0;
    SetFixedUpdateBeforeDelegate(&SetComboBackwardUpdateBefore);
    SetFixedUpdateAfterDelegate(&SetComboBackwardUpdateAfter);
}

void WChain::SetComboBackwardUpdateBefore(WChain& c) {
    WChain* other = c.chainToComboWith.get();
    // Either chain may have lost its balls since the last tick; the end balls read below need both
    // chains to be filled.
    if (!other || c.Count() == 0 || other->Count() == 0) {
        c.SetStop();
        c.decrease = -1;
        return;
    }
    constexpr int B = 640;
    const int R = c.FirstBall()->positionInPath;
    const int v = c.chainSpeed();
    const int F = other->LastBall()->positionInPath;
    const int w = other->chainSpeed();
    // The gap expected after this tick: this chain's rear ball at its next speed, less the
    // neighbour's front ball at its own. R = 5000, v = -20, decrease = 5, F = 4000, w = 0 gives
    // 975, so the chain speeds up to -25. With R = 4655 the gap would be 630, so the speed becomes
    // 4000 + 640 - 4655 = -15 and the rear ball lands on 4640.
    const int g = (R + v - c.decrease) - (F + w);
    if (g >= B) {
        int speed = v - c.decrease;
        if (speed < WMain::ComboBackwardMinSpeed) speed = WMain::ComboBackwardMinSpeed;
        c.SetChainSpeed(speed);
        c.MaxSpeed = speed;
    } else {
        // Land exactly one ball length ahead of the neighbour's front ball after this tick's move.
        c.SetChainSpeed(F + w + B - R);
        // A negative decrease marks the landing for the second function.
        c.decrease = -1;
    }
}

void WChain::SetComboBackwardUpdateAfter(WChain& c) {
    // The stop waits until here because the landing speed must first carry the chain through the
    // tick's move.
    if (c.decrease < 0) c.SetStop();
}

// ---- recoil ----

void WChain::SetSetBackwardAfterNoCOMBO(int minSpead, int goal) {
    causeOfMovement = BACKAFTERNOCOMBO;
    decrease = WMain::NoComboIncrease;
    // Limits the recoil's first speed: -200 becomes -140, while -100 stays.
    SetChainSpeed(minSpead < -140 ? -140 : minSpead);
    goalSpeed = goal;
    SetFixedUpdateBeforeDelegate(&SetSetBackwardAfterNoCOMBONewUpdateBefore);
    SetFixedUpdateAfterDelegate(&SetSetBackwardAfterNoCOMBONewUpdateAfter);
}

void WChain::SetSetBackwardAfterNoCOMBONewUpdateBefore(WChain& c) {
    int speed = c.chainSpeed() + c.decrease;
    // The speed climbs by decrease per tick. Cutting it at the goal lets the second function test
    // for equality.
    if (speed > c.goalSpeed) speed = c.goalSpeed;
    c.SetChainSpeed(speed);
}

void WChain::SetSetBackwardAfterNoCOMBONewUpdateAfter(WChain& c) {
    if (c.chainSpeed() != c.goalSpeed) return;
    // The recoil has run out, so the chain takes up the movement of the current game flow.
    switch (GameFlowManager::GF()) {
        case GameFlowManager::GameFlow::STANDING: c.SetStop(); break;
        case GameFlowManager::GameFlow::FORWARD: {
            WMain* main = WMain::Instance();
            c.SetSpeedForward(main ? main->GetForwardSpeed() : WMain::ForwardSpeed);
            break;
        }
        case GameFlowManager::GameFlow::BACKWARD:
            c.SetChainSpeed(WMain::BackwardSpeed);
            c.causeOfMovement = BACKWARD;
            break;
        case GameFlowManager::GameFlow::SLOW: c.SetSpeedSlow(); break;
    }
    // Needed for the BACKWARD case, which sets its fields directly; the other setters have already
    // cleared the programmes.
    c.RemoveAllDelegates();
}

// The listeners of OnBallsEntered and the programme table are left as they are.
void WChain::ResetStatics() {
    lastNonZeroState = 10;
    ballsEntered = false;
}

// ---- the insert push ----

namespace {
// Together with the diameter below this makes 1000 path steps per world unit; the push relies on
// both describing the same ball.
constexpr int kBallSteps = 640;         // one ball, path steps
constexpr float kBallDiameter = 0.64f;  // world units
engine::Vector2 BallPos2(const WBall& b) { return engine::Vector2(b.Position()); }
}  // namespace

void WChain::SetSpeedUpInsertBall_Angle() {
    // Runs once, before the binding below. Unregistered functions would get empty names, and a
    // chain rebuilt in mid-push would lose them.
    static const bool registered = [] {
        RegisterProgramme("SetSpeedUpInsertBallUpdateBefore_Angle", true, &SetSpeedUpInsertBallUpdateBefore_Angle);
        RegisterProgramme("SetSpeedUpInsertBallUpdateAfter_Angle", false, &SetSpeedUpInsertBallUpdateAfter_Angle);
        return true;
    }();
    (void)registered;
    // The push starts afresh; a value left from an earlier insertion would hold the new one too
    // far along.
    previousCosA = 0;
    _chainSpeed = 0;
    SetFixedUpdateBeforeDelegate(&SetSpeedUpInsertBallUpdateBefore_Angle);
    SetFixedUpdateAfterDelegate(&SetSpeedUpInsertBallUpdateAfter_Angle);
}

// Opens room for the shot ball by setting the rear ball's path position directly, from how close
// the shot is to the hit ball's slot.
void WChain::SetSpeedUpInsertBallUpdateBefore_Angle(WChain& c) {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WLevelPath* path = c.MyPath();
    // The test of shot comes first and also covers a null main, which is read right after it.
    if (!shot || !main->collidedBallsNode || c.Count() == 0 || !hit || !path || path->StepCount() == 0) {
        c.SetStop();
        return;
    }
    const engine::Vector2 p = path->PointAtStep(WChainOfChains::SlotStep(*path, *hit));
    const float d = engine::Vector2::Distance(BallPos2(*shot), p);
    // Law of cosines for a triangle with two sides of one diameter and d as the third. d = 0.64
    // gives 0.5, and d = 0 gives 1.
    double cosA = (kBallDiameter * kBallDiameter + kBallDiameter * kBallDiameter - d * d) / (2.0 * kBallDiameter * kBallDiameter);
    // Keeps the largest value so far, so the push does not shrink if the shot moves away for a
    // tick.
    if (cosA < c.previousCosA) cosA = c.previousCosA;
    c.previousCosA = cosA;
    WBall* rear = c.FirstBall();
    if (!rear) return;
    // Below 0.5 the shot is more than a diameter from the slot, so the rear ball is held at the
    // hit ball's position.
    if (cosA < 0.5) {
        rear->positionInPath = hit->positionInPath;
        return;
    }
    const int base = WChainOfChains::addingAfter ? hit->positionInPath : shot->positionInPath;
    // Maps 0.5 to 1 onto zero to one ball length: 0.5 gives base, 0.75 gives base + 320 and 1
    // gives base + 640.
    const int n = base + static_cast<int>(cosA * 2 * kBallSteps) - kBallSteps;
    // The steps moved this tick, taken before the position is overwritten.
    c.ballInsertingSpeed = n - rear->positionInPath;
    rear->positionInPath = n;
}

void WChain::SetSpeedUpInsertBallUpdateAfter_Angle(WChain& c) {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    // The push goes on until the shot ball is in the path. If the shot ball is gone, it ends at
    // once.
    if (shot && shot->ballState != WBall::BallState::INPATH) return;
    c.causeOfMovement = BALLINSERTED;
    c.RemoveAllDelegates();
    // The local shared pointer keeps the neighbour alive through DoCombo, even if this chain's
    // link to it changes meanwhile. A neighbour still pulling or recoiling gets its combo check
    // now.
    if (auto left = c.collidedChainLeft; left && left->Count() > 0 &&
                                         (left->causeOfMovement == COMBOBACKWARD ||
                                          left->causeOfMovement == BACKAFTERNOCOMBO)) {
        left->insertingRight = false;
        if (shot) shot->ballState = WBall::BallState::INPATH;
        // A piece of an earlier tick's list has no node any more and nothing to meet.
        if (auto node = WChainOfChains::NodeOf(*left))
            if (auto coc = left->myChainOfChains.lock()) coc->DoCombo(node, false, false);
    }
    using Flow = GameFlowManager::GameFlow;
    // In forward and slow flow the rear-most chain gets a speed, in backward flow the front-most;
    // the others rest. Their zero bypasses SetChainSpeed, as a resting chain does elsewhere, and
    // the cause stays BALLINSERTED.
    switch (GameFlowManager::GF()) {
        case Flow::FORWARD:
            if (c.IsRearMost())
                c.SetChainSpeed(WMain::ForwardSpeed);
            else
                c._chainSpeed = 0;
            break;
        case Flow::STANDING: c._chainSpeed = 0; break;
        case Flow::BACKWARD:
            if (c.IsFrontMost())
                c.SetChainSpeed(PowerUpManager::isInRewindActive ? WMain::RewindSpeed : WMain::BackwardSpeed);
            else
                c._chainSpeed = 0;
            break;
        case Flow::SLOW:
            if (c.IsRearMost())
                c.SetChainSpeed(WMain::SlowSpeed);
            else
                c._chainSpeed = 0;
            break;
    }
}
