/*
 * Checks the chain layer from the bottom up: the linked list under it, splitting, joining and
 * moving chains on a path, the speed programmes that run over several ticks, the check between
 * neighbouring chains, and the random and development queries. Most tests lay chains at chosen
 * steps with AddChain and call one operation directly, so the expected steps can be worked out by
 * hand. The roll-in tests instead raise the paths-loaded event and run whole ticks. Balls of one
 * chain stand 640 steps apart, and most of the expected numbers follow from that.
 */
#include "ChainFixture.h"
#include "chain/WChainChecker.h"

using namespace chaintest;

namespace {

TEST(ChainList, NodesStayReadableAndReinsertable) {
    WLinkedList<int> list;
    // The node is kept as a handle: it serves as the place for AddAfter, and at the end it shows
    // what Clear does to a node someone still holds.
    auto a = list.AddLast(1);
    list.AddLast(2);
    list.AddFirst(0);
    list.AddAfter(a, 5);
    EXPECT_EQ(list.ToArray(), (std::vector<int>{0, 1, 5, 2}));
    auto removed = list.RemoveFirst();
    EXPECT_EQ(removed->Value, 0);
    EXPECT_EQ(removed->List(), nullptr);
    // A removed node belongs to no list, which is what allows it to be put in again, here at the
    // other end.
    list.AddLast(removed);
    EXPECT_EQ(list.ToArray(), (std::vector<int>{1, 5, 2, 0}));
    // Removal by value reports whether something was found: the single 5 goes with the first call,
    // so the second returns false.
    EXPECT_TRUE(list.Remove(5));
    EXPECT_FALSE(list.Remove(5));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Find(2)->Previous()->Value, 1);
    EXPECT_EQ(list.RemoveLast()->Value, 0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(a->Next(), nullptr);  // a cleared node keeps no neighbours
}

TEST(ChainList, CauseNames) {
    // The cause is a set of bits, and each one set adds its name with a leading space: 41 is 32 +
    // 8 + 1 and gives three names. Zero has a name of its own.
    EXPECT_EQ(WChain::CauseOfMovementToString(0), " NOMOVEMENT");
    EXPECT_EQ(WChain::CauseOfMovementToString(41), " FORWARD COMBOBACKWARD BALLINSERTING");
}

// The level is started but the paths-loaded event is not raised, so the path stays empty until a
// test lays chains or raises the event itself.
class ChainOnPath : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        Build({20000});
        main->StartLevel();
    }
    WChainOfChains& coc() { return *paths[0]->chainOfAllBalls; }
};

TEST_F(ChainOnPath, AddingBallsMakesOneChainOnlyWhenThereIsNone) {
    WBall* a = WBallPool::InstancePath().Remove();
    WBall* b = WBallPool::InstancePath().Remove();
    coc().AddFirst(a);
    coc().AddFirst(b);
    ASSERT_EQ(coc().Count(), 1);
    // The first ball of a chain is its rear one, so adding b in front of a in the list puts it
    // behind a on the path.
    EXPECT_EQ(coc().RearChain()->FirstBall(), b);
    EXPECT_EQ(a->myChain.get(), coc().RearChain());
    EXPECT_EQ(a->MyPath(), paths[0]);
}

// AddChain appends to the list whatever the step, so the third chain follows the one at 19999, the
// last step of this path. Counting stops at that chain, which leaves the two red balls.
TEST_F(ChainOnPath, CountOfBallsIgnoresChainsFromTheFirstOneAtTheHole) {
    AddChain(*paths[0], 1000, {WBallType::red, WBallType::red});
    AddChain(*paths[0], 19999, {WBallType::blue});
    AddChain(*paths[0], 5000, {WBallType::green});  // after the hole chain: not counted either
    EXPECT_EQ(coc().CountOfBalls(), 2);
}

// A cut at either end is allowed and leaves an empty chain rather than none: after the last ball
// the right part has 0 balls, before the first ball the right part gets all 3.
TEST_F(ChainOnPath, SplitsAtTheEnds) {
    auto chain = AddChain(*paths[0], 0, {WBallType::red, WBallType::blue, WBallType::green});
    coc().SplitRightAfter(*chain, chain->LastBall());
    EXPECT_EQ(coc().newChainRight->Count(), 0);
    WBall* rear = chain->FirstBall();
    coc().SplitRightBefore(*chain, rear);
    EXPECT_EQ(chain->Count(), 0);
    EXPECT_EQ(coc().newChainRight->Count(), 3);
    EXPECT_EQ(coc().newChainRight->FirstBall(), rear);
}

// The rear chain survives and takes over the balls of the one ahead. Each moved ball must also
// point to its new chain, and the flag tells the rechainer that the layout has changed.
TEST_F(ChainOnPath, JoiningMovesBallsAndReportsTheChange) {
    auto rear = AddChain(*paths[0], 0, {WBallType::red});
    AddChain(*paths[0], 3000, {WBallType::blue, WBallType::green});
    coc().CombineWithNext(coc().First());
    EXPECT_EQ(rear->Count(), 3);
    EXPECT_EQ(rear->LastBall()->type, WBallType::green);
    EXPECT_EQ(rear->LastBall()->myChain, rear);
    EXPECT_TRUE(WRechainer::isSomethingDestroyed);
}

TEST_F(ChainOnPath, MovingKeepsOneBallLengthBetweenBalls) {
    auto chain = AddChain(*paths[0], 2000, {WBallType::red, WBallType::blue, WBallType::green, WBallType::red});
    chain->FirstRaw()->NextRaw()->Value->positionInPath = 9999;  // whatever they were before
    chain->SetSpeedForward(30);
    coc().MoveAllBalls();
    // The speed is applied to the rear ball, 2000 + 30, and the others are placed from it at 640
    // steps each, so a wrong step in the middle does not last beyond one move.
    EXPECT_EQ(Steps(*chain), (std::vector<int>{2030, 2670, 3310, 3950}));
}

// A stop keeps the last speed in a static, shared by every chain. Once the end game lets balls in,
// the stopped chain answers with its size, 45, turned forward.
TEST_F(ChainOnPath, StoppingKeepsTheLastSpeedForTheEndGameRestart) {
    auto chain = AddChain(*paths[0], 0, {WBallType::red});
    chain->SetSpeedBackward(-45);
    chain->SetStop();
    EXPECT_EQ(WChain::lastNonZeroState, -45);
    WEndLevel::endGame = true;
    WEndLevel::isEndGameBallsEntering = true;
    EXPECT_EQ(chain->chainSpeed(), 45);
}

// A programme is bound to the chain it runs on, so the copy carries its name and binds it anew.
// Were the binding itself copied, the tick on the copy would change the original, which must stay
// at -100 while the copy goes to -80.
TEST_F(ChainOnPath, ContinuingChainRebindsItsProgrammesByName) {
    auto chain = AddChain(*paths[0], 0, {WBallType::red});
    chain->SetSetBackwardAfterNoCOMBO(-100, 30);
    auto copy = std::make_shared<WChain>(paths[0]->chainOfAllBalls, *chain, nullptr);
    EXPECT_EQ(copy->updateBeforeDelegateName, "SetSetBackwardAfterNoCOMBONewUpdateBefore");
    EXPECT_EQ(copy->chainSpeed(), -100);
    copy->MyFixedUpdateBefore();
    EXPECT_EQ(copy->chainSpeed(), -80);  // the programme acts on the copy
    EXPECT_EQ(chain->chainSpeed(), -100);
}

TEST_F(ChainOnPath, OpeningRollInWaitsForTheOpeningBallsThenSlowsByTenPerTick) {
    int entered = 0;
    auto c = WChain::OnBallsEntered.Connect([&] { ++entered; });
    Tansy::LevelInit::PathLoader::OnPathLoaded.Invoke();
    WChain* chain = coc().RearChain();
    EXPECT_EQ(chain->chainSpeed(), WMain::StartGameSpeed);  // 450
    // The slow-down waits until the ten opening balls have been created, then takes 10 per tick.
    int previous = chain->chainSpeed(), descending = 0;
    for (int t = 0; t < 200 && !WChain::ballsEntered; ++t) {
        // Read before the tick, because the tick may itself create the tenth ball; the slow-down
        // shows from the tick after that.
        const int createdBefore = main->ballsCreated;
        main->Tick();
        const int speed = coc().RearChain()->chainSpeed();
        if (createdBefore < level->numberOfBallOnStartInit) {
            EXPECT_EQ(speed, 450) << t;
        } else {
            EXPECT_EQ(speed, std::max(previous - 10, WMain::ForwardSpeed)) << t;
            ++descending;
        }
        previous = speed;
    }
    EXPECT_EQ(previous, WMain::ForwardSpeed);
    // Going from 450 to 30 by 10 takes 42 ticks, so this count catches both a late start and a
    // skipped tick.
    EXPECT_EQ(descending, (450 - 30) / 10);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(main->IsStartSlowDownOn);
    EXPECT_EQ(hud.boosterButtonsOn, 1);
    Ticks(5);
    EXPECT_EQ(entered, 1);
    // Balls entered and moved keep their ball length apart.
    auto steps = Steps(*coc().RearChain());
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 640);
}

TEST_F(ChainOnPath, PullBackAcceleratesToItsFloorAndLandsExactly) {
    auto rear = AddChain(*paths[0], 0, {WBallType::red});  // front ball at 0
    auto pulled = AddChain(*paths[0], 12000, {WBallType::red, WBallType::blue});
    // With the rear ball standing at 0, the pulled chain has one exact landing place, a ball
    // length ahead at 640.
    rear->SetStop();
    pulled->SetComboBackward(20, rear);
    int lastSpeed = 0, landingTicks = 0;
    std::vector<int> speeds;
    // A negative decrease marks the end of the pull; the limit of 200 ticks makes a pull that does
    // not end fail the checks below instead of hanging.
    for (int t = 0; t < 200 && pulled->decrease >= 0; ++t) {
        lastSpeed = pulled->MaxSpeed;
        // The order matters: the first call sets this tick's speed, the balls then move by it, and
        // the last call looks at the new positions to decide whether the chain has landed.
        pulled->MyFixedUpdateBefore();
        speeds.push_back(pulled->chainSpeed());
        coc().MoveAllBalls();
        pulled->MyFixedUpdateAfter();
        ++landingTicks;
    }
    EXPECT_EQ(pulled->FirstBall()->positionInPath, 640);
    EXPECT_EQ(pulled->causeOfMovement, WChain::NOMOVEMENT);
    // Speeds are negative, so the smallest is the fastest. The last entry is left out because the
    // closing tick moves by whatever distance remains, not by the programme's speed.
    EXPECT_EQ(*std::min_element(speeds.begin(), speeds.end() - 1), WMain::ComboBackwardMinSpeed);
    EXPECT_EQ(pulled->MaxSpeed, lastSpeed);  // the speed before the closing tick
}

// The requested -275 is cut to -140, while 0 is left alone. From 0 the speed climbs by 20 per tick
// and the second step is cut from 40 to the goal of 30, after which the programme is removed and
// the cause becomes plain forward movement.
TEST_F(ChainOnPath, RecoilStartsNoFasterThanItsFloorAndClimbsToItsGoal) {
    auto chain = AddChain(*paths[0], 5000, {WBallType::red});
    chain->SetSetBackwardAfterNoCOMBO(-275, 30);
    EXPECT_EQ(chain->chainSpeed(), -140);
    chain->SetSetBackwardAfterNoCOMBO(0, 30);
    EXPECT_EQ(chain->chainSpeed(), 0);
    GameFlowManager::GF(Flow::FORWARD);
    chain->MyFixedUpdateBefore();
    EXPECT_EQ(chain->chainSpeed(), 20);
    chain->MyFixedUpdateAfter();
    chain->MyFixedUpdateBefore();
    EXPECT_EQ(chain->chainSpeed(), 30);
    chain->MyFixedUpdateAfter();
    EXPECT_EQ(chain->causeOfMovement, WChain::FORWARD);
    EXPECT_EQ(chain->myFixedUpdateBefore, nullptr);
}

}  // namespace

namespace {

// Replaces the combo rules so that the order check can be tested alone: DoCombo notes the chain it
// was given and changes nothing, which keeps the layout as the test laid it.
class RecordingRules : public IChainRules {
public:
    std::vector<WChain*> combos;
    void CheckComboAndCollision(WChainOfChains&, bool) override {}
    void DoCombo(WChainOfChains&, WChain& chain, bool afterCOMBO, bool specialCase) override {
        EXPECT_TRUE(afterCOMBO);
        EXPECT_FALSE(specialCase);
        combos.push_back(&chain);
    }
    void CheckIfFlyingBallStartedColiding(WChainOfChains&, bool) override {}
    void CheckIfFlyingBallEndedFitting(WChainOfChains&) override {}
    void RechainDestroyedBalls() override {}
    int CalculateBonusGold() override { return 0; }
    void StartCurveClearBonus() override {}
};

class ChainCheck : public ChainFixture {
protected:
    RecordingRules rules;
    void SetUp() override {
        ChainFixture::SetUp();
        // Must come after the base SetUp, which clears every level service and would drop the
        // rules again.
        WLevelServices::SetChainRules(&rules);
        Build({20000});
        main->StartLevel();
    }
};

// Neighbours are compared by the gap between them: a and b are exactly 640 apart and touch, b and
// c are 360 apart and overlap. The rule receives the rear chain of the pair, here b.
TEST_F(ChainCheck, OverlappingNeighboursGetTheRunCheckTouchingOnesDoNot) {
    auto a = AddChain(*paths[0], 0, {WBallType::red});
    auto b = AddChain(*paths[0], 640, {WBallType::red});   // touching: exactly one ball length on
    auto c = AddChain(*paths[0], 1000, {WBallType::blue});  // overlaps b
    // The test gives one flag per chain on the path, so the vector has to grow with the number of
    // chains laid.
    WMain::collisionHandled.assign(3, false);
    WChainChecker::CheckOrder(*paths[0]->chainOfAllBalls, false);
    EXPECT_EQ(rules.combos, std::vector<WChain*>{b.get()});
}

// The tick respects the handled flags; passing true as the last argument makes the same check
// ignore them.
TEST_F(ChainCheck, HandledPairsAreSkippedByTheTickButNotByTheRollOut) {
    AddChain(*paths[0], 0, {WBallType::red});
    auto front = AddChain(*paths[0], 300, {WBallType::red});
    WMain::collisionHandled.assign(2, true);
    WChainChecker::CheckOrder(*paths[0]->chainOfAllBalls, false);
    EXPECT_TRUE(rules.combos.empty());
    WChainChecker::CheckOrder(*paths[0]->chainOfAllBalls, true);
    EXPECT_EQ(rules.combos.size(), 1u);
}

// The two chains overlap, 300 being less than 640, so the shot being inserted is the one thing
// that holds the check back, and the end of the level lifts that.
TEST_F(ChainCheck, AFrontChainTakingAShotIsSkippedUntilTheLevelHasEnded) {
    AddChain(*paths[0], 0, {WBallType::red});
    auto front = AddChain(*paths[0], 300, {WBallType::red});
    front->causeOfMovement = WChain::BALLINSERTING;
    WMain::collisionHandled.assign(2, false);
    WChainChecker::CheckOrder(*paths[0]->chainOfAllBalls, false);
    EXPECT_TRUE(rules.combos.empty());
    WEndLevel::endGame = true;
    WChainChecker::CheckOrder(*paths[0]->chainOfAllBalls, false);
    EXPECT_EQ(rules.combos.size(), 1u);
}

// The win and loss decision must not depend on there being chains to compare: with the path empty,
// a ball that has left it still leads to the loss and the rewind popup.
TEST_F(ChainCheck, APathWithoutChainsStillDecidesTheLevel) {
    WEndLevel::BallLeftPath = true;
    WChainChecker::CheckEverything(*paths[0]->chainOfAllBalls);
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::LOOSE);
    EXPECT_EQ(results.rewindPopups, 1);
}

// Has no SetUp of its own, because its test needs two paths and the whole start with the opening
// roll-in.
class ChainTwoPaths : public ChainFixture {};

TEST_F(ChainTwoPaths, BallsEnteredIsRaisedOncePerPath) {
    // Each path's first chain raises it as its own roll-in ends; the listeners expect that.
    Build({20000, 20000});
    Start();
    int entered = 0;
    auto c = WChain::OnBallsEntered.Connect([&] { ++entered; });
    Ticks(200);
    EXPECT_EQ(entered, 2);
}

}  // namespace

namespace {

class ChainPicks : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        Build({20000});
        main->StartLevel();
    }
};

TEST_F(ChainPicks, RandomPlainBallSkipsSpecialGummyFrozenAndDecoratedBalls) {
    // A fixed seed makes the draws the same in every run.
    WChainOfChains::randomGenerator().seed(3);
    auto a = AddChain(*paths[0], 0, {WBallType::red_slow, WBallType::blue, WBallType::skull_ball});
    auto b = AddChain(*paths[0], 5000, {WBallType::green, WBallType::yellow});
    a->ToArray()[1]->gummy = true;
    b->ToArray()[0]->frozen = 1;
    WBall* plain = b->ToArray()[1].Get();
    // A plain ball still hidden (waiting in the start tunnel, or gone into the hole) is no pick either.
    AddChain(*paths[0], 9000, {WBallType::red})->FirstBall()->gameObject()->SetActive(false);
    // Repeated because a single draw could hit the right ball by chance. Yellow is the one
    // candidate left; the balls around it each fail for a different reason.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(paths[0]->chainOfAllBalls->GetRandomNonspecialBall(), plain);
    plain->IsSpecialEffectAttached = true;
    EXPECT_EQ(paths[0]->chainOfAllBalls->GetRandomNonspecialBall(), nullptr);
}

// The two balls given are the ends of the middle part: four balls cut at blue and green become
// one, two and one, in path order, and the last part is also kept as newChainRight.
TEST_F(ChainPicks, SplitOverCutsBothSidesIntoTheirOwnChains) {
    auto chain = AddChain(*paths[0], 0, {WBallType::red, WBallType::blue, WBallType::green, WBallType::yellow});
    auto balls = chain->ToArray();
    auto& coc = *paths[0]->chainOfAllBalls;
    ASSERT_TRUE(coc.SplitOver(coc.First(), balls[1].Get(), balls[2].Get()));
    ASSERT_EQ(coc.Count(), 3);
    auto chains = coc.ToArray();
    EXPECT_EQ(chains[0]->FirstBall(), balls[0].Get());
    EXPECT_EQ(chains[1]->Count(), 2);
    EXPECT_EQ(chains[2], coc.newChainRight);
    EXPECT_EQ(chains[2]->FirstBall(), balls[3].Get());
    // The first argument counts balls from the front, the second picks the chain. In the middle
    // chain of blue and green, 0 gives green and 1 gives blue.
    EXPECT_EQ(coc.GetIthBallFromBeginning(0, 1), balls[2].Get());  // counted from the chain's front
    EXPECT_EQ(coc.GetIthBallFromBeginning(1, 1), balls[1].Get());
    EXPECT_EQ(coc.GetIthBallFromBeginning(0, 3), nullptr);  // no such chain: logged
}

TEST_F(ChainPicks, DevelopmentQueriesFindSpecialAndPowerUpBallsAndBackwardRuns) {
    const auto R = WBallType::red, B = WBallType::blue, K = WBallType::skull_ball;
    auto plain = AddChain(*paths[0], 0, {R, B});
    auto mixed = AddChain(*paths[0], 2000, {B, K, WBallType::red_slow});
    // Zero stands for "none found" in these type queries, so they cannot tell a missing ball from
    // one of type 0.
    EXPECT_EQ(WChain::GetSpecialBallType(plain.get()), 0);
    EXPECT_EQ(WChain::GetSpecialBallType(mixed.get()), ToInt(K));
    EXPECT_EQ(WChain::GetPowerupBallType(mixed.get()), ToInt(WBallType::red_slow));
    EXPECT_EQ(WChain::GetPowerupBallType(plain.get()), 0);
    mixed->ToArray()[1]->transform()->SetPosition({1, 2, 0});
    EXPECT_EQ(WChain::GetSpecialBallPosition(mixed.get()), engine::Vector3(1, 2, 0));
    EXPECT_EQ(WChain::GetSpecialBallPosition(plain.get()), engine::Vector3{});
    EXPECT_EQ(WChain::GetSpecialBallType(std::vector<WBall*>{}), 0);

    // The run across the meeting counts exactly the rear kind of the front chain.
    struct Case {
        std::vector<WBallType> previous, next;
        bool result;
    };
    // The run joins the front end of the previous chain to the rear end of the next and needs
    // three: two reds and one make it, one and one do not. An empty previous chain gives false
    // even before three reds, and a rewind ball gives true without a run.
    const Case cases[] = {
        {{B, R, R}, {R, B}, true},
        {{B, R}, {R, B}, false},
        {{WBallType::red_slow, R}, {R, B}, false},  // a compatible variant is not the same kind
        {{B}, {WBallType::rewind_ball}, true},
        {{}, {R, R, R}, false},
    };
    for (const Case& c : cases) {
        // The pair is built apart from the level's own list of chains, so the cases do not see
        // each other's balls or those laid above.
        auto coc = WChainOfChains::Create(paths[0]);
        auto previous = coc->NewChain(), next = coc->NewChain();
        for (auto [chain, kinds] : {std::pair{previous.get(), &c.previous}, std::pair{next.get(), &c.next}})
            for (WBallType t : *kinds) {
                WBall* ball = WBallPool::InstancePath().Remove();
                ball->type = t;
                chain->AddLast(engine::Ref<WBall>(ball));
            }
        EXPECT_EQ(WChain::CheckBackwardNoCombo(previous.get(), next.get()), c.result);
    }
    // A missing chain is a valid question and gives false, so a caller at the end of the list need
    // not test for it.
    EXPECT_FALSE(WChain::CheckBackwardNoCombo(nullptr, plain.get()));
}

}  // namespace
