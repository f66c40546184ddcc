// Session counting across launches and background periods.

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/session/SessionController.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::Session::SessionController;

class SessionTest : public FoundationFixture {
protected:
    SessionController* Launch() {
        auto* c = engine::GameObject::Create("Session")->AddComponent<SessionController>();
        Step();  // Start: the launch's foreground check
        return c;
    }
};

TEST_F(SessionTest, FreshInstallCountsItsLaunchOnce) {
    auto* c = Launch();
    int raised = 0;
    auto conn = c->OnSessionsStart.Connect([&] { ++raised; });
    EXPECT_EQ(c->Counter(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("session_cnt"), 1);
    engine::Engine::SetApplicationPaused(false);  // a foreground report without a background: same session
    Step();
    EXPECT_EQ(c->Counter(), 1);
    EXPECT_EQ(raised, 0);
}

TEST_F(SessionTest, BackgroundLongerThanThirtyMinutesStartsANewSession) {
    engine::PlayerPrefs::SetInt("session_cnt", 7);
    auto* c = Launch();
    ASSERT_EQ(c->Counter(), 8);
    int raised = 0;
    auto conn = c->OnSessionsStart.Connect([&] { ++raised; });
    struct Case {
        int64_t awayMs;
        int expected;
    } cases[] = {
        {30 * 60'000, 8},          // exactly 30 minutes: the same session
        {30 * 60'000 + 1000, 9},   // 30 minutes and a second: a new one
        {-5 * 60'000, 9},          // the clock went backwards: not expired
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.awayMs);
        c->OnApplicationPause(true);
        AdvanceNowMs(k.awayMs);
        c->OnApplicationPause(false);
        EXPECT_EQ(c->Counter(), k.expected);
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("session_cnt"), 9);
}

}  // namespace
}  // namespace tansy::test
