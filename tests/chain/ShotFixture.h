#pragma once
// The chain fixture with the shot and match rules in place, recording fakes for what they hand on, and
// helpers that lay balls on a path and put a shot ball in flight.

#include <string>
#include <vector>

#include "chain/WChainEffects.h"
#include "chain/WChainRules.h"
#include "tests/chain/ChainFixture.h"

namespace chaintest {

class FakeEffects : public IChainEffects {
public:
    struct Report {
        int kind;
        int count;
        engine::Vector3 position;
    };
    std::vector<Report> reports;
    std::vector<std::string> sounds;
    int pops = 0;
    int strikes = 0;
    int boosterHits = 0;
    void IncrementStrikeBonus(engine::Vector3) override { ++strikes; }
    void CheckShouldResetStrikeBonus() override {}
    void SetSomethingDestroyedSB() override {}
    void OnBoosterBallHit(int, WBall&, WBall&, bool) override { ++boosterHits; }
    void PlayShotEffect(WBall&, WBall&) override {}
    void ExplodeMine(WBall&, WBall&) override {}
    void CheckSkullAndMine(WChainOfChains&, WChain&, bool) override {}
    void DestroyPiece(WBall&) override {}
    void FireflyDestroyingBall(WBall&) override {}
    void FixPearlTypes(WChainOfChains&) override {}
    void ReportDestroyed(int kind, int count, engine::Vector3 p) override { reports.push_back({kind, count, p}); }
    void PlayPopEffect(engine::Vector3, WBallType) override { ++pops; }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
};

class ShotFixture : public ChainFixture {
protected:
    FakeEffects effects;
    WChainRules* rules = nullptr;

    void SetUp() override {
        ChainFixture::SetUp();
        effects = FakeEffects{};
        WChainEffects::ClearAll();
        WChainEffects::SetEffects(&effects);
        level->speedOfBallShot = 9;
        GameFlowManager::gameFlow = Flow::STANDING;
    }
    void TearDown() override {
        WChainEffects::ClearAll();
        ChainFixture::TearDown();
    }

    // Paths of the given step counts with an empty list each and the rules component; nothing rolls.
    void BuildStill(std::vector<int> stepCounts) {
        Build(std::move(stepCounts));
        rules = main->gameObject()->AddComponent<WChainRules>();
        for (WLevelPath* p : paths) p->chainOfAllBalls = WChainOfChains::Create(p);
        GameFlowManager::gameFlow = Flow::STANDING;  // the main loop's wake set it forward
    }

    // A chain of the kinds at the front of the path, its balls drawn at their steps.
    std::shared_ptr<WChain> Lay(WLevelPath& path, int rear, std::vector<WBallType> kinds) {
        auto chain = AddChain(path, rear, std::move(kinds));
        for (auto& ref : chain->ToArray()) ref->SetPositionOfBall(path);
        return chain;
    }

    // The world point of a path step.
    static engine::Vector3 At(const WLevelPath& path, int step, float dy = 0) {
        const auto& s = path.pathCordinatesArray[static_cast<size_t>(step)];
        return {s[0], s[1] + dy, 0};
    }

    // A shot ball of the kind in flight at a world point, heading along +x.
    WBall* Fire(WBallType kind, engine::Vector3 at) {
        WBall* ball = WBallPool::InstanceShooter().Remove();
        ball->type = kind;
        ball->ballState = WBall::BallState::FLYING;
        ball->transform()->SetPosition(at);
        ball->transform()->localRotation = 0;
        main->shooterFlyingBall = ball;
        return ball;
    }

    static std::vector<WBallType> Kinds(const WChain& chain) {
        std::vector<WBallType> out;
        for (auto& b : chain.ToArray()) out.push_back(b->type);
        return out;
    }

    // One tick of one path in the main loop's order (programmes, movement, the shot's turn, collisions,
    // programmes, re-chaining), without the feed.
    void TurnTick(WLevelPath& path) {
        auto coc = path.chainOfAllBalls;
        for (auto& c : coc->ToArray()) c->MyFixedUpdateBefore();
        coc->MoveAllBalls();
        if (WBall* shot = main->shooterFlyingBall.Get()) {
            if (shot->ballState == WBall::BallState::FLYINGINPATH)
                coc->CheckIfFlyingBallEndedFitting();
            else if (shot->ballState == WBall::BallState::FLYING)
                coc->CheckIfFlyingBallStartedColiding(true);
        }
        WMain::collisionHandled.assign(static_cast<size_t>(coc->Count()), false);
        coc->CheckComboAndCollision(false);
        for (auto& c : coc->ToArray()) c->MyFixedUpdateAfter();
        WRechainer::RechainWithoutDestroyedBalls_All();
    }
};

}  // namespace chaintest
