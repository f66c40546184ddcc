// The story's character actions and speech over a stand-in cast: turns, walks, jumps behind a fade, clips,
// darkening, hiding, departures, and lines said now and later.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Time.h"
#include "foundation/time/UnixDateTime.h"
#include "story/actions/character/ActionDarkenCharacters.h"
#include "story/actions/character/ActionDepart.h"
#include "story/actions/character/ActionRotateCharacter.h"
#include "story/actions/character/ActionTeleportCharacterToCoords.h"
#include "story/actions/character/ActionToggleHideCharacters.h"
#include "story/actions/character/MoveCharacter.h"
#include "story/actions/character/MoveCharacterToFurniture.h"
#include "story/actions/character/PlayCharacterAnimation.h"
#include "story/actions/dialogue/SayInGame.h"
#include "story/actions/dialogue/SayLaterInGame.h"
#include "story/speech/CharacterSpeechController.h"
#include "tests/story/StoryScreenFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;
using namespace Tansy::TaskActions;
using engine::Vector2;

// A character that walks 0.1 a frame, and fades or darkens over the seconds asked (0: at once).
class StandInCharacter : public Home::IStoryCharacter {
public:
    // The node carries the type's name and is held by this object. Speech controllers are plain
    // pointers handed in from outside and are not owned here.
    explicit StandInCharacter(CharacterType t) : type(t), node(engine::GameObject::Create(engine::EnumToString(t))) {}
    CharacterType Type() const override { return type; }
    engine::GameObject* Node() override { return node.Get(); }
    // The node serves as its own head; without a node there is none.
    engine::Transform* Head() override { return node ? node->transform() : nullptr; }
    engine::Component* SpeechController() override { return speech; }
    void SetSpeechController(engine::Component* c) override { speech = c; }
    Vector2 Position() const override { return position; }
    Vector2 LookDirection() const override { return look; }
    void SetLookDirection(Vector2 d) override { look = d; }
    Vector2 GetLookDirection(CharacterOrientation o) const override {
        static const std::map<CharacterOrientation, Vector2> dirs = {
            {CharacterOrientation::South, {0, -1}}, {CharacterOrientation::North, {0, 1}},
            {CharacterOrientation::East, {1, 0}},   {CharacterOrientation::West, {-1, 0}}};
        auto it = dirs.find(o);
        // A direction the table lacks, such as Unchanged, gives back the current look, so turning
        // towards it has no effect.
        return it == dirs.end() ? look : it->second;
    }
    // Notes the goal and nothing more; Tick does the moving, so a walk makes no progress until a
    // frame passes.
    void WalksTo(Vector2 d) override {
        destination = d;
        walking = true;
    }
    // A placed character is also one that has arrived. Moving the destination along ends any walk
    // under way, so it cannot pull the character back afterwards.
    void SetPosition(Vector2 p) override {
        position = destination = p;
        walking = false;
    }
    bool DestinationReached() override { return !walking; }
    // Stops on the spot, and DestinationReached then says true although the original goal was not
    // reached.
    void StopWalking() override {
        destination = position;
        walking = false;
    }
    float PlayAnimation(const std::string& clip) override {
        // The one clip known is "cheer", half a second long. Any other name gives -1 and leaves
        // the playing clip as it was.
        if (clip != "cheer") return -1;
        playing = clip;
        return 0.5f;
    }
    void RebindAnimator() override { playing = "idle1"; }
    void FollowWithCamera(bool follow) override { followed = follow; }
    bool Hidden() const override { return hidden; }
    bool Dark() const override { return dark; }
    void FadeCharacter(bool in, float seconds) override {
        // The request is dropped, not queued, and that includes one that asks to fade at once.
        if (fadeLeft > 0) return;  // one fade at a time
        if (seconds <= 0) hidden = !in;
        else {
            fadeLeft = seconds;
            fadingIn = in;
        }
    }
    // A new timed request replaces the one that is running, where a fade would ignore it.
    void DarkenCharacter(bool d, float seconds) override {
        if (seconds <= 0) dark = d;
        else {
            darkLeft = seconds;
            darkening = d;
        }
    }
    // Hidden changes when a fade runs out, so a stopped fade leaves the character as visible as it
    // was before.
    void StopFade() override { fadeLeft = 0; }
    void PlaySay() override { ++says; }

    // Advances the character by one frame; walking, fading and darkening are independent and may
    // run together.
    void Tick(float dt) {
        if (walking) {
            Vector2 to = destination - position;
            // Within one step of the goal the character is put exactly on it. Positions can then
            // be compared for equality, and the division below never meets a length of zero. From
            // (1, 0) to (2, 0) takes about ten frames.
            if (to.Magnitude() <= 0.1f) SetPosition(destination);
            else position = position + to * (0.1f / to.Magnitude());
        }
        // The time is counted down inside the condition, so the flag changes once, in the frame
        // where the time runs out. Nothing in between is visible: the character counts as shown
        // until a fade-out is over.
        if (fadeLeft > 0 && (fadeLeft -= dt) <= 0) hidden = !fadingIn;
        if (darkLeft > 0 && (darkLeft -= dt) <= 0) dark = darkening;
    }

    CharacterType type;
    engine::Ref<engine::GameObject> node;
    engine::Component* speech = nullptr;
    Vector2 position, destination, look{0, -1};
    bool walking = false, hidden = false, dark = false, followed = false, fadingIn = false, darkening = false;
    float fadeLeft = 0, darkLeft = 0;
    std::string playing;
    int says = 0;
};

// One object plays both the cast and the furniture of the map. It keeps two records: every
// character ever made, and those that count as present.
class StandInCast : public Home::IStoryCast, public Home::IStoryFurniture {
public:
    // Asking for a character creates it if needed and also makes it present. A test that wants to
    // know whether someone is on the map has to look into active, since asking would change the
    // answer.
    Home::IStoryCharacter* GetStoryCharacter(CharacterType t) override {
        auto& c = cast[t];
        if (!c) c = std::make_unique<StandInCharacter>(t);
        active.insert(t);
        return c.get();
    }
    std::vector<CharacterType> ActiveCharacters() const override { return {active.begin(), active.end()}; }
    void FadeInOutAll(bool in, float s) override {
        for (auto t : active) cast[t]->FadeCharacter(in, s);
    }
    // With nobody present this is true, and so is AreAllInvisible.
    bool AreAllVisible() const override {
        for (auto t : active)
            if (cast.at(t)->hidden) return false;
        return true;
    }
    bool AreAllInvisible() const override {
        for (auto t : active)
            if (!cast.at(t)->hidden) return false;
        return true;
    }
    // The character must have been asked for before; there is no object to change otherwise.
    void ToggleCharacterHide(CharacterType t, bool isHidden) override { cast[t]->hidden = isHidden; }
    // The character stops being present, but its object stays in cast. Pointers to it remain valid
    // and a test can still read its state.
    void RemoveCharacter(CharacterType t) override { active.erase(t); }
    engine::Sprite NameTag(CharacterType) const override { return {}; }
    // The mailbox is the one piece of furniture on this map. For others the result is false and p
    // keeps its value.
    bool FurniturePosition(FurnitureType f, Vector2& p) const override {
        if (f != FurnitureType::garden_mailbox) return false;
        p = {3, 3};
        return true;
    }
    // The point to stand at differs from the furniture's own position, (3, 2) against (3, 3), so a
    // test can tell which of the two a walk used.
    bool FurnitureAccessPoint(FurnitureType f, Vector2& p) const override {
        if (f != FurnitureType::garden_mailbox) return false;
        p = {3, 2};
        return true;
    }
    // Goes through GetStoryCharacter, so indexing also brings the character onto the map.
    StandInCharacter& operator[](CharacterType t) { return static_cast<StandInCharacter&>(*GetStoryCharacter(t)); }

    mutable std::map<CharacterType, std::unique_ptr<StandInCharacter>> cast;
    std::set<CharacterType> active;
};

class CharacterActionTest : public StoryScreenFixture {
protected:
    void SetUp() override {
        StoryScreenFixture::SetUp();
        Home::StoryCast::Set(&cast);
        Home::StoryFurniture::Set(&cast);
        // The clock reads a member of this fixture, so it has to be taken out again before the
        // fixture goes.
        UnixDateTime::SetNowSource([this] { return clockMs; });
    }
    void TearDown() override {
        UnixDateTime::SetNowSource(nullptr);
        Home::StoryCast::Unset(&cast);
        Home::StoryFurniture::Unset(&cast);
        StoryScreenFixture::TearDown();
    }
    // One frame of 0.1 s for the action and the cast.
    void Frame(TaskAction& action, int frames = 1) {
        // The action runs before the cast moves, so it sees what the characters did in the frame
        // before and notices an arrival or a finished fade one frame later. The wall clock moves
        // by the same 0.1 s, which keeps delays measured by either clock in step. A finished
        // action is updated as well.
        for (int i = 0; i < frames; ++i) {
            engine::Time::deltaTime = 0.1f;
            action.UpdateAction();
            for (auto& [t, c] : cast.cast) c->Tick(0.1f);
            clockMs += 100;
            Step(0.1);
        }
    }
    StandInCharacter& Zado() { return cast[CharacterType::Zado]; }
    StandInCast cast;
    int64_t clockMs = 1'000'000;
};

// An unchanged orientation ends in DoAction without waiting out its 0.25 s, and skipping it must
// not turn the character either. For the real turn, one frame is 0.1 of 0.25 s, so the look is
// still between south and east.
TEST_F(CharacterActionTest, TurnsBlendOverTheirTimeAndUnchangedChangesNothing) {
    ActionRotateCharacter still;
    still.SetData(CharacterType::Zado, CharacterOrientation::Unchanged, 0.25f);
    still.DoAction();
    EXPECT_TRUE(still.IsFinished());
    still.Skip();
    EXPECT_EQ(Zado().look, Vector2(0, -1));

    ActionRotateCharacter turn;
    turn.SetData(CharacterType::Zado, CharacterOrientation::East, 0.25f);
    turn.DoAction();
    Frame(turn);
    EXPECT_FALSE(turn.IsFinished());
    EXPECT_GT(Zado().look.x, 0);
    EXPECT_LT(Zado().look.x, 1);
    Frame(turn, 2);
    EXPECT_FALSE(turn.IsFinished());  // the duration is reached; it ends on the next step
    Frame(turn);
    EXPECT_TRUE(turn.IsFinished());
    EXPECT_EQ(Zado().look, Vector2(1, 0));
}

// Walks one character through four cases in a row, each starting from where the last one left it:
// a full walk, one left running in the background, one cancelled and one skipped.
TEST_F(CharacterActionTest, AWalkStartsWhereItSaysTurnsAtTheEndAndCancelsWhereItStands) {
    MoveCharacter walk;
    walk.Data.character = CharacterType::Zado;
    walk.Data.startingLocation = {1, 0};
    walk.Data.destination = {2, 0};
    walk.Data.orientationAfterAction = static_cast<int>(CharacterOrientation::North);
    walk.DoAction();
    EXPECT_EQ(Zado().position, Vector2(1, 0));
    // Half of the ten steps are done after five frames. The next twelve cover the rest, with room
    // for the turn at the end.
    Frame(walk, 5);
    EXPECT_FALSE(walk.IsFinished());
    Frame(walk, 12);
    EXPECT_TRUE(walk.IsFinished());
    EXPECT_EQ(Zado().position, Vector2(2, 0));
    EXPECT_EQ(Zado().look, Vector2(0, 1));

    // Three units take about 30 frames, so after a single one the action is finished while the
    // character is still far from its goal.
    MoveCharacter background(CharacterType::Zado, 5, 0);
    background.Data.FinishAndMoveInBackground = true;
    background.DoAction();
    Frame(background);
    EXPECT_TRUE(background.IsFinished());
    EXPECT_TRUE(Zado().walking);  // it walks on while the story goes ahead
    Frame(background, 3);
    // Takes over the walk that is still running. The cancel then has to clear the goal too, or the
    // five frames after it would carry the character on.
    MoveCharacter stopped(CharacterType::Zado, 9, 0);
    stopped.DoAction();
    Frame(stopped, 2);
    const Vector2 there = Zado().position;
    stopped.Cancel();
    Frame(stopped, 5);
    EXPECT_EQ(Zado().position, there);

    MoveCharacter skipped(CharacterType::Zado, -4, 1);
    skipped.Data.orientationAfterAction = static_cast<int>(CharacterOrientation::West);
    // Skipping without DoAction first must give the same end as the whole walk: the goal and the
    // look after it.
    skipped.Skip();
    EXPECT_EQ(Zado().position, Vector2(-4, 1));
    EXPECT_EQ(Zado().look, Vector2(-1, 0));
}

// No character is named, and the walk is then Zado's. Furniture without an access point on this
// map ends the action in DoAction, so the story does not wait for an arrival that cannot come.
TEST_F(CharacterActionTest, AWalkToFurnitureTheMapLacksEndsWithoutMoving) {
    MoveCharacterToFurniture walk;
    walk.furnitureID = FurnitureType::bedroom_bed;
    walk.DoAction();
    EXPECT_TRUE(walk.IsFinished());
    EXPECT_FALSE(Zado().walking);
    MoveCharacterToFurniture toMailbox;
    toMailbox.furnitureID = FurnitureType::garden_mailbox;
    toMailbox.DoAction();
    // From the origin to (3, 2) is about 3.6 units or 37 frames; the rest is slack.
    Frame(toMailbox, 60);
    EXPECT_TRUE(toMailbox.IsFinished());
    EXPECT_EQ(Zado().position, Vector2(3, 2));  // its access point
}

// A jump with both fades hides the character, moves it and shows it again. Each fade can be left
// out, which shortens the jump down to a single step.
TEST_F(CharacterActionTest, JumpsHideFirstAndShowAfterUnlessToldOtherwise) {
    struct Case {
        bool fadeOut, fadeIn;
        int framesToFinish;
        bool hiddenAtEnd;
    };
    // Fading out takes 0.5 s; with fade-out off the jump comes on the first step.
    for (Case c : {Case{true, true, 14, false}, Case{false, true, 8, false}, Case{false, false, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "fadeOut " << c.fadeOut << " fadeIn " << c.fadeIn);
        // Without any fade the jump must leave visibility alone. Starting hidden in that row makes
        // a character that was wrongly shown stand out.
        Zado().hidden = !c.fadeOut && !c.fadeIn;
        ActionTeleportCharacterToCoords jump;
        jump.position = {7, 7};
        jump.fadeOut = c.fadeOut;
        jump.fadeIn = c.fadeIn;
        jump.DoAction();
        int frames = 0;
        // The limit lets a jump that does not end fail on its frame count instead of hanging the
        // test.
        while (!jump.IsFinished() && frames < 30) {
            Frame(jump);
            ++frames;
        }
        EXPECT_LE(frames, c.framesToFinish);
        EXPECT_EQ(Zado().position, Vector2(7, 7));
        EXPECT_EQ(Zado().hidden, c.hiddenAtEnd);
        // Back to the start, so the next row cannot pass on the position reached by this one.
        Zado().SetPosition({0, 0});
    }
}

// The clip's length comes from the character. After six frames, 0.6 s, the action still runs
// although the clip lasts 0.5 s, and by the ninth it is done, so it ends a little after the clip.
// A length of -1 gives nothing to wait for, and three steps take its place.
TEST_F(CharacterActionTest, ClipsRunTheirLengthAndAnUnknownOneEndsAfterThreeSteps) {
    PlayCharacterAnimation cheer;
    cheer.animation = "cheer";
    cheer.DoAction();
    EXPECT_EQ(Zado().playing, "cheer");
    Frame(cheer, 6);
    EXPECT_FALSE(cheer.IsFinished());
    Frame(cheer, 3);
    EXPECT_TRUE(cheer.IsFinished());

    PlayCharacterAnimation unknown;
    unknown.animation = "moonwalk";
    unknown.DoAction();
    Frame(unknown, 2);
    EXPECT_FALSE(unknown.IsFinished());
    Frame(unknown);
    EXPECT_TRUE(unknown.IsFinished());
}

// Hiding, leaving and darkening all work on the characters that are present, and none of them may
// bring in somebody who is not.
TEST_F(CharacterActionTest, HidingAndDarkeningTouchOnlyTheActiveCharacters) {
    // The second step decides what the player sees: shown when transparent, hidden otherwise.
    struct Case {
        bool isHidden, isTransparent, visible;
    };
    // Visibility follows isTransparent in each row; both values of isHidden are tried with it to
    // show that it does not decide the end state.
    for (Case c : {Case{true, true, true}, Case{false, false, false}, Case{true, false, false}, Case{false, true, true}}) {
        // Brings Zado onto the map first, because the toggle needs an existing character.
        Zado();
        ActionToggleHideCharacters toggle;
        // The entry takes isTransparent before isHidden, the reverse of the order in Case.
        toggle.charactersToToggle = {{CharacterType::Zado, c.isTransparent, c.isHidden}};
        toggle.DoAction();
        EXPECT_TRUE(toggle.IsFinished());
        EXPECT_EQ(!Zado().hidden, c.visible) << c.isHidden << c.isTransparent;
    }

    // Indexing is enough to make both characters present.
    cast[CharacterType::Sarah];
    cast[CharacterType::Sheepie];
    ActionDepart depart;
    depart.Data.moveCharacterData.character = CharacterType::Sheepie;
    depart.Data.moveCharacterData.destination = {0, -6};
    // Leaving ends at once for the story too; it does not wait for the walk to the destination.
    depart.DoAction();
    EXPECT_TRUE(depart.IsFinished());
    EXPECT_FALSE(cast.active.count(CharacterType::Sheepie));  // gone from the cast at once

    ActionDarkenCharacters everyone;
    everyone.everyone = true;
    everyone.inOut = true;
    everyone.duration = 0.3f;
    everyone.DoAction();
    // Two frames are 0.2 of the 0.3 s; three more take it well past the end.
    Frame(everyone, 2);
    EXPECT_FALSE(everyone.IsFinished());
    Frame(everyone, 3);
    EXPECT_TRUE(everyone.IsFinished());
    EXPECT_TRUE(cast[CharacterType::Sarah].dark);
    // Read from the inner map, because indexing the cast itself would make Sheepie present again.
    EXPECT_FALSE(cast.cast[CharacterType::Sheepie]->dark);

    ActionDarkenCharacters nobody;
    nobody.characters = {CharacterType::Veronica};  // not on the map: left out, the list is empty
    nobody.DoAction();
    Frame(nobody);
    EXPECT_TRUE(nobody.IsFinished());
    EXPECT_FALSE(cast.active.count(CharacterType::Veronica));
}

// Follows the speech controller that the first line puts on the character, then uses it directly
// for lines that collide or queue.
TEST_F(CharacterActionTest, ALineShowsForItsTimeAndLaterLinesFollowOneAnother) {
    SayInGame say;
    say.toSay = "task_sweep";
    say.actionTime = 1.0f;
    say.DoAction();
    // The character stores its controller as a plain component, so the cast also checks that the
    // action attached the right kind.
    auto* speech = dynamic_cast<CharacterSpeechController*>(Zado().speech);
    ASSERT_TRUE(speech);
    ASSERT_TRUE(speech->bubble);
    EXPECT_EQ(speech->bubble->content->text, "Sweep");
    EXPECT_EQ(Zado().says, 1);
    // 0.9 s is short of the line's second, and 1.2 s is past it.
    Frame(say, 9);
    EXPECT_FALSE(say.IsFinished());
    Frame(say, 3);
    EXPECT_TRUE(say.IsFinished());
    EXPECT_TRUE(speech->Finished());

    // A line while another shows is dropped; queued lines show one after the other.
    speech->SayLaterInGame("task_paint", 0.5f);
    speech->SayLaterInGame("task_fence", 0.5f);
    Frame(say);
    ASSERT_TRUE(speech->bubble);
    EXPECT_EQ(speech->bubble->content->text, "Paint");
    speech->SayInGame("task_lights", 3);
    EXPECT_EQ(speech->bubble->content->text, "Paint");
    // Eight frames after queueing, the first line's 0.5 s are over and the second has taken its
    // place. The line refused in between does not turn up.
    Frame(say, 7);
    ASSERT_TRUE(speech->bubble);
    EXPECT_EQ(speech->bubble->content->text, "Fence");
    // Clearing takes away the bubble on screen as well as the lines still waiting.
    speech->ClearLaterList();
    EXPECT_FALSE(speech->bubble);
}

// First a line that is left to run, as proof that the delay leads to speech, then the same with a
// skip before the delay is over.
TEST_F(CharacterActionTest, ALaterLineSkippedBeforeItsTimeIsDropped) {
    engine::World::ActiveScene().name = "SceneMap";
    SayLaterInGame said;
    said.toSay = "task_sweep";
    said.delay = 1;
    said.actionTime = 1;
    said.DoAction();
    // 1.2 s is past the delay of one second and inside the second for which the line shows.
    Frame(said, 12);
    EXPECT_EQ(Zado().says, 1);
    auto* speech = dynamic_cast<CharacterSpeechController*>(Zado().speech);
    ASSERT_TRUE(speech && speech->bubble);
    EXPECT_EQ(speech->bubble->content->text, "Sweep");
    // At 2.4 s the first line is over, so a bubble found at the end could come only from the
    // second one.
    Frame(said, 12);

    SayLaterInGame later;
    later.toSay = "task_paint";
    later.delay = 1;
    later.actionTime = 1;
    later.DoAction();
    EXPECT_TRUE(later.IsFinished());  // the story goes on at once
    later.Skip();
    // Two seconds would be enough for the delay to pass. The count stays at the 1 from the first
    // line, so the skip removed the waiting line instead of saying it early.
    Frame(later, 20);
    EXPECT_EQ(Zado().says, 1);
    EXPECT_FALSE(speech->bubble);
}

}  // namespace
}  // namespace tansy::test
