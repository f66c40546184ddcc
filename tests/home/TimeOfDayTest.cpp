// Time of day: the saved time re-applied at the map's start, blends with their lamps, overlay and progress
// events, two changes at once, and sprite fades that end exactly on their values.

#include <gtest/gtest.h>

#include "foundation/records/TimeOfDaySave.h"
#include "foundation/save/SaveSystem.h"
#include "home/time/LightSource.h"
#include "home/time/TimeOfDayManager.h"
#include "home/time/TimeOfDaySpriteFade.h"
#include "tests/home/HomeFixture.h"

namespace {

// Fixture for the map's time of day. The helpers ask for the manager, lamps and fades anew on each
// call because a test may reload the scene, after which pointers kept from the old map would no
// longer be valid.
class TimeOfDayTest : public tansy::test::HomeFixture {
protected:
    TimeOfDayManager* Manager() { return TimeOfDayManager::Instance(); }
    bool OverlayOn() { return Manager()->overlaySprite->gameObject()->activeSelf(); }
    int LampsOn() {
        int on = 0;
        // The && binds before the ?:, so an empty lamp reference counts as 0 and is never
        // dereferenced.
        for (auto& l : Manager()->lightSources) on += l && l->gameObject()->activeSelf() ? 1 : 0;
        return on;
    }
    std::vector<TimeOfDaySpriteFade*> Fades() { return engine::FindObjectsOfType<TimeOfDaySpriteFade>(); }
    void Settle() {
        // The limit of 600 frames, about 10 s, turns a change that never ends into a failure
        // instead of a hang. The ASSERT returns only from this helper, so the calling test still
        // runs on.
        for (int i = 0; i < 600 && Manager()->IsChanging(); ++i) Step();
        ASSERT_FALSE(Manager()->IsChanging());
    }
};

TEST_F(TimeOfDayTest, AFreshMapStartsByDayWithTheOverlayAndLampsOff) {
    LoadMap();
    // The map's start applies the saved time as a change of its own, so the checks wait for it to
    // finish.
    Settle();
    EXPECT_EQ(Manager()->currentTimeOfDay, TimeOfDay::Day);
    EXPECT_FALSE(OverlayOn());
    // Without this check, the zero lamps expected below would also hold on a map with no lamps at
    // all.
    EXPECT_FALSE(Manager()->lightSources.empty()) << "the lamps registered";
    EXPECT_EQ(LampsOn(), 0);
    for (auto* f : Fades()) EXPECT_EQ(f->sRenderer->color.a, f->dayValue);
}

TEST_F(TimeOfDayTest, DayToNightBlendsWithLampsOnAtOnceAndIsSaved) {
    LoadMap();
    Settle();
    std::vector<float> progress;
    auto c = Manager()->DayTimeSwitch.Connect([&](float p) { progress.push_back(p); });
    // At 60 frames a second the 2 s blend sends about 120 progress events, which is why more than
    // 100 are expected below.
    Manager()->ChangeTimeOfDay(TimeOfDay::Night, 2.f);
    Step();
    EXPECT_TRUE(OverlayOn());
    EXPECT_EQ(LampsOn(), static_cast<int>(Manager()->lightSources.size()));
    EXPECT_EQ(Manager()->currentTimeOfDay, TimeOfDay::Day) << "still the time being left";
    // With the step above this stops a few frames short of 2 s, and the next wait passes it, so
    // the end of the blend is pinned between the two.
    Wait(1.9);
    EXPECT_TRUE(Manager()->IsChanging());
    Wait(0.2);
    EXPECT_FALSE(Manager()->IsChanging());
    ASSERT_GT(progress.size(), 100u);
    EXPECT_GT(progress.front(), 0.f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.f) << "the last step lands exactly";
    EXPECT_EQ(Manager()->currentTimeOfDay, TimeOfDay::Night);
    const auto night = Manager()->alphaValues[TimeOfDay::Night];
    EXPECT_EQ(Manager()->overlaySprite->sharedMaterial()->GetColor("_Color"), night.tint);
    EXPECT_EQ(Manager()->overlaySprite->sharedMaterial()->GetFloat("_mul"), night.vignetteValue);
    // Exact equality is intended: the last step has to set the end value itself, as adding up
    // frame times would seldom land on it.
    for (auto* f : Fades()) EXPECT_EQ(f->sRenderer->color.a, f->nightValue) << "no overshoot";

    // The saved time has to survive the reset, and then decide what the reloaded map shows.
    Pellwick::Save::SaveSystem::Reset();
    EXPECT_EQ(TimeOfDaySave::Instance().savedTimeOfDay, TimeOfDay::Night);
    engine::SceneManager::LoadSceneNow("SceneMap");
    Step();
    Settle();
    EXPECT_EQ(Manager()->currentTimeOfDay, TimeOfDay::Night) << "the next map start shows night";
    EXPECT_TRUE(OverlayOn());
    EXPECT_GT(LampsOn(), 0);
    for (auto* f : Fades()) EXPECT_EQ(f->sRenderer->color.a, f->nightValue);
}

TEST_F(TimeOfDayTest, NightToDayKeepsTheLampsOnUntilTheEnd) {
    // Set before the map loads, because the start reads the saved time.
    TimeOfDaySave::Instance().savedTimeOfDay = TimeOfDay::Night;
    LoadMap();
    Settle();
    Manager()->ChangeTimeOfDay(TimeOfDay::Day, 1.f);
    // Still inside the 1 s blend. Lamps and overlay come on at the start of a change to night but
    // go off only at the end of one to day, so they stay lit throughout both.
    Wait(0.9);
    EXPECT_GT(LampsOn(), 0);
    EXPECT_TRUE(OverlayOn());
    Settle();
    EXPECT_EQ(LampsOn(), 0);
    EXPECT_FALSE(OverlayOn());
}

TEST_F(TimeOfDayTest, OfTwoChangesAtOnceTheLaterWinsCleanly) {
    // The map start's re-application and a story action asking for night in the same frame.
    LoadMap();
    // There is no Settle before this call, so the request can meet the change that the map's start
    // has begun. If the earlier change finished last, it would put out the lamps and overlay
    // again.
    Manager()->ChangeTimeOfDay(TimeOfDay::Night, 0.5f);
    Settle();
    EXPECT_EQ(Manager()->currentTimeOfDay, TimeOfDay::Night);
    EXPECT_TRUE(OverlayOn()) << "night keeps its overlay";
    EXPECT_GT(LampsOn(), 0) << "and its lamps";
    EXPECT_EQ(TimeOfDaySave::Instance().savedTimeOfDay, TimeOfDay::Night);

    // A change cut short by another: the fades blend on from where they stood.
    Manager()->ChangeTimeOfDay(TimeOfDay::Day, 1.f);
    Wait(0.5);
    Manager()->ChangeTimeOfDay(TimeOfDay::Evening, 1.f);
    // Sampled after the new change is requested but before its first frame, so a jump at the
    // hand-over is caught too.
    float last = Fades().front()->sRenderer->color.a;
    bool jumped = false;
    while (Manager()->IsChanging()) {
        Step();
        const float now = Fades().front()->sRenderer->color.a;
        // A steady 1 s blend over the whole alpha range moves about 0.017 a frame, so a step above
        // 0.1 means the fade restarted from another value.
        jumped = jumped || std::abs(now - last) > 0.1f;
        last = now;
    }
    EXPECT_FALSE(jumped);
    EXPECT_EQ(Manager()->currentTimeOfDay, TimeOfDay::Evening);
    EXPECT_TRUE(OverlayOn());
    for (auto* f : Fades()) EXPECT_EQ(f->sRenderer->color.a, f->eveningValue);
}

TEST_F(TimeOfDayTest, AnInstantChangeJumpsAndPutsFadesOnTheirValues) {
    LoadMap();
    Settle();
    // With a duration of 0 there are no blend frames to carry the fades along, yet each must still
    // end on its evening value.
    Manager()->ChangeTimeOfDay(TimeOfDay::Evening, 0.f);
    Settle();
    EXPECT_EQ(Manager()->currentTimeOfDay, TimeOfDay::Evening);
    for (auto* f : Fades()) EXPECT_EQ(f->sRenderer->color.a, f->eveningValue);
}

TEST_F(TimeOfDayTest, AMaterialFadeFollowsTheProgressAndTheAlphaFollowsTheTimeWhenEnabled) {
    LoadMap();
    Settle();
    engine::GameObject* go = engine::GameObject::Create("Lantern");
    // The object stays inactive while the fade is set up, because enabling it reads the values.
    // Activated earlier, it would take its alpha before dayValue was set.
    go->SetActive(false);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* fade = go->AddComponent<TimeOfDaySpriteFade>();
    fade->customMaterialProperty = "_Intensity";
    fade->dayValue = 0;
    fade->eveningValue = 0.5f;
    fade->nightValue = 1;
    go->SetActive(true);
    EXPECT_EQ(sprite->color.a, 0.f) << "enabling sets the alpha for the current time";
    Manager()->ChangeTimeOfDay(TimeOfDay::Night, 1.f);
    Wait(0.5);
    // Half of the 1 s blend should give 0.5. The tolerance of 0.05 allows for about three frames.
    EXPECT_NEAR(sprite->sharedMaterial()->GetFloat("_Intensity"), 0.5f, 0.05f);
    Settle();
    EXPECT_EQ(sprite->sharedMaterial()->GetFloat("_Intensity"), 1.f);
    // nightValue is 1, so an alpha still at 0 shows that a fade with a material property drives
    // only that property during a change.
    EXPECT_EQ(sprite->color.a, 0.f) << "the alpha is left alone";
}

}  // namespace
