// The loop's fixed ticks, time scale and routines.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Checks how the loop turns frame times into fixed ticks and when it resumes, stops and releases
// coroutine routines. Each test feeds chosen frame lengths to Step, starting with a frame of zero
// because the first one only starts the clock. Waiter holds one routine for each kind of wait and
// logs around it, so its log shows the frame in which a routine went on. Two more tests cover
// handlers that disconnect during an event dispatch, and the ranges and seeding of Random.
class TickCounter : public Component {
public:
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
};

class LoopTest : public tansy::test::EngineFixture {};

TEST_F(LoopTest, FixedTicksFromAccumulator) {
    // A tick is 0.02 s. A frame of 0.05 gives two ticks with 0.01 left over, and a frame of 1.0
    // would give fifty but is held to five.
    struct Case {
        double frame;
        int ticks;
    };
    // The first frame only starts the clock.
    for (Case c : {Case{0.005, 0}, Case{0.02, 1}, Case{0.05, 2}, Case{1.0, 5}}) {
        // Initializing again for each case starts from an empty accumulator; otherwise the
        // remainder of one case would add to the next.
        Engine::Init({true, 0});
        Step(0);
        Step(c.frame);
        EXPECT_EQ(Engine::FixedTicksLastFrame(), c.ticks) << "frame of " << c.frame << " s";
    }
    // Remainders carry: 0.05 leaves 0.01, and two more frames of 0.005 make one tick.
    Engine::Init({true, 0});
    Step(0);
    Step(0.05);
    Step(0.005);
    EXPECT_EQ(Engine::FixedTicksLastFrame(), 0);
    Step(0.005);
    EXPECT_EQ(Engine::FixedTicksLastFrame(), 1);
    // A long frame drops the surplus: the next short frame does not catch up.
    Step(1.0);
    Step(0.001);
    EXPECT_EQ(Engine::FixedTicksLastFrame(), 0);
}

TEST_F(LoopTest, FixedUpdateRunsPerTick) {
    auto* counter = GameObject::Create("T")->AddComponent<TickCounter>();
    Step(0);
    for (int i = 0; i < 10; ++i) Step(0.02);
    EXPECT_EQ(counter->ticks, 10);
}

// The routines are members and use this after each wait, so they must not be resumed once the
// component is freed; the engine stops them on destruction.
class Waiter : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    Routine Scaled() {
        co_await Wait::Seconds(1.0f);
        log.push_back("scaled");
    }
    Routine Real() {
        co_await Wait::Realtime(1.0f);
        log.push_back("real");
    }
    Routine Frames() {
        log.push_back("frame0");
        co_await Wait::NextFrame();
        log.push_back("frame1");
        co_await Wait::EndOfFrame();
        log.push_back("eof");
        co_await Wait::FixedTick();
        log.push_back("tick");
        co_await Wait::Until([this] { return flag; });
        log.push_back("until");
    }
    Routine Child() {
        log.push_back("child-start");
        co_await Wait::Seconds(0.1f);
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        // Awaiting a routine runs it at once up to its own first wait, and the parent goes on only
        // after the child has finished.
        co_await Child();
        log.push_back("parent-end");
    }
    // A predicate holding a shared_ptr, bound to a named local as the compiler note in Routine.h asks.
    Routine Shared(std::shared_ptr<int> value) {
        auto ready = [value] { return *value > 0; };
        co_await Wait::Until(ready);
        log.push_back("shared");
    }
    Routine Forever() {
        while (true) {
            // The counter moves only when the routine is resumed, so an unchanged value proves
            // that it was not.
            ++loops;
            co_await Wait::NextFrame();
        }
    }
    int loops = 0;
};

TEST_F(LoopTest, TimeScaleZeroStopsScaledWaitsButNotRealtime) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    Step(0);
    w->StartRoutine(w->Scaled());
    w->StartRoutine(w->Real());
    Time::timeScale = 0;
    // Seventy frames of 1/60 s make about 1.17 s of real time, enough for the one-second wait,
    // while scaled time stands still.
    StepFrames(70, 1.0 / 60);
    EXPECT_EQ(w->log, (std::vector<std::string>{"real"}));
    Time::timeScale = 1;
    // Scaled needs this second run in full, as it gained nothing from the first.
    StepFrames(70, 1.0 / 60);
    EXPECT_EQ(w->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(LoopTest, EachWaitKindAndNestedRoutines) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    Step(0);
    w->StartRoutine(w->Frames());
    EXPECT_EQ(w->log, (std::vector<std::string>{"frame0"}));  // runs at once up to its first wait
    Step(0.001);
    EXPECT_EQ(w->log.back(), "eof");  // NextFrame, then the end of that same frame
    // The accumulator holds only 0.002 s by now, so the tick wait goes on; the next frame brings
    // it to 0.022 and one tick runs.
    Step(0.001);
    EXPECT_EQ(w->log.back(), "eof");  // no tick yet
    Step(0.02);
    EXPECT_EQ(w->log.back(), "tick");
    // The tick has passed but flag is still false, so the routine stays in Until until the test
    // sets it.
    Step(0.02);
    EXPECT_EQ(w->log.back(), "tick");
    w->flag = true;
    Step(0.02);
    EXPECT_EQ(w->log.back(), "until");

    w->log.clear();
    w->StartRoutine(w->Parent());
    EXPECT_EQ(w->log, (std::vector<std::string>{"parent-start", "child-start"}));
    // Ten frames of 0.02 make 0.2 s, twice the wait of the child.
    StepFrames(10, 0.02);
    EXPECT_EQ(w->log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(LoopTest, PredicateWithSharedStateOutlivesItsWait) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    auto value = std::make_shared<int>(0);
    Step(0);
    w->StartRoutine(w->Shared(value));
    StepFrames(2);
    *value = 1;
    StepFrames(2);
    EXPECT_EQ(w->log, (std::vector<std::string>{"shared"}));
    // Only the local pointer is left: the copies held by the finished routine and its predicate
    // must have been released.
    EXPECT_EQ(value.use_count(), 1);
}

TEST_F(LoopTest, RoutinesStopByHandleDeactivationAndDestroy) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    Step(0);
    auto h = w->StartRoutine(w->Forever());
    Step(0.01);
    int before = w->loops;
    w->StopRoutine(h);
    // Stopping a routine through its handle also makes the handle read false.
    EXPECT_FALSE(h);
    StepFrames(3, 0.01);
    EXPECT_EQ(w->loops, before);

    w->StartRoutine(w->Forever());
    w->StartRoutine(w->Parent());  // suspended inside a child when deactivated
    w->gameObject()->SetActive(false);
    before = w->loops;
    StepFrames(3, 0.01);
    EXPECT_EQ(w->loops, before);
    // Deactivation ends routines instead of pausing them. The count of zero includes the child
    // that Parent was waiting for.
    EXPECT_EQ(Routines::Count(), 0u);

    w->gameObject()->SetActive(true);
    w->StartRoutine(w->Forever());
    w->StartRoutine(w->Parent());
    Destroy(w->gameObject());
    StepFrames(3, 0.01);  // under AddressSanitizer a resumed frame of a freed component would show here
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(LoopTest, EventsSurviveDisconnectsDuringDispatch) {
    Event<int> ev;
    std::vector<std::string> calls;
    // The connections are declared before the handlers because the lambdas capture them by
    // reference and use them during dispatch. Being declared after ev, they are also destroyed
    // before it.
    Connection a, b, c;
    a = ev.Connect([&](int) {
        calls.push_back("a");
        a.Disconnect();  // itself
    });
    b = ev.Connect([&](int) {
        calls.push_back("b");
        // This runs again in each later dispatch, so disconnecting a connection that is already
        // closed must do nothing.
        c.Disconnect();  // a later one: skipped in this very dispatch
    });
    c = ev.Connect([&](int) { calls.push_back("c"); });
    ev(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    ev(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    {
        Connection scoped = ev.Connect([&](int) { calls.push_back("scoped"); });
    }  // dropped: disconnected
    calls.clear();
    ev(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(ev.HandlerCount(), 1u);
}

TEST(RandomTest, RangesAndSeeding) {
    Random::Seed(7);
    // The integer range excludes its upper bound, so (3, 3) is empty and (5, 2) is reversed; both
    // return the first argument.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 2), 5);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        int v = Random::Range(0, 4);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 4);
        first.push_back(v);
    }
    // The two calls with empty ranges above are not repeated after this seed, yet the numbers must
    // match, so such calls may not advance the generator.
    Random::Seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 4), first[static_cast<size_t>(i)]);
    for (int i = 0; i < 200; ++i) {
        // Float arguments select the other overload, where the upper bound is allowed as a result.
        float f = Random::Range(1.f, 2.f);
        EXPECT_GE(f, 1.f);
        EXPECT_LE(f, 2.f);
    }
}

}  // namespace
