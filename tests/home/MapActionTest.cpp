// The story's map actions over the shipped map: furniture upgrades (direct, by reference, through the
// popup, cancelled), camera moves, the time of day, area and recipe unlocks, the HUD's bars and the story
// transition; each changes the map, finishes, skips cleanly, and a bad argument is a logged error.

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/anim/AnimationClip.h"
#include "home/furniture/FurnitureTransition.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/AreaSave.h"
#include "foundation/records/FurnitureSave.h"
#include "foundation/scenes/CookbookLink.h"
#include "home/areas/Area.h"
#include "home/camera/CameraController.h"
#include "home/furniture/FurnitureDataHandler.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/MapFurniture.h"
#include "home/hud/MapHUD.h"
#include "home/hud/PopupUpgradeFurniture.h"
#include "home/time/TimeOfDayManager.h"
#include "engine/nav/NavMesh.h"
#include "story/actions/character/MoveCharacterToFurniture.h"
#include "story/actions/map/ActionChangeTimeOfDay.h"
#include "story/actions/map/ActionPlayStoryTtransition.h"
#include "story/actions/map/ActionShowHideHUD.h"
#include "story/actions/map/ActionUnlockArea.h"
#include "story/actions/map/ActionUnlockRecipe.h"
#include "story/actions/map/MoveCamera.h"
#include "story/actions/map/UpgradeFurniture.h"
#include "story/tasks/TaskController.h"
#include "story/tasks/TaskSystemController.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/EngineFixture.h"

using namespace Tansy;
using namespace Tansy::TaskActions;
using AreaManagement::AreaSave;
using AreaManagement::AreaType;
using Popups::PopupController;
using Popups::PopupType;

namespace {

// The task system as the map sees it: whether a task plays, and the cancel the upgrade popup asks for.
struct TaskStandIn : IMapTaskSystem {
    // Does nothing, since the tests drive each action by hand through Run and Continue, with no
    // task to begin.
    void Begin() override {}
    bool TaskInProgress() const override { return inProgress; }
    void CancelCurrentTask() override { ++cancels; }
    // True by default, so each test runs as if a task were playing. The HUD test relies on this:
    // its bars must still obey the action.
    bool inProgress = true;
    int cancels = 0;
};

// Takes the cookbook's place: it keeps each unlock request for the test to read and replies with a
// preset answer, so a test can play both an accepted and a refused recipe.
struct CookbookStandIn : ICookbookLink {
    bool UnlockRecipe(Cookbook::CollectionType collection, Cookbook::RecipeType recipe, bool unlockCollection) override {
        // The request is kept before the answer is given, so a refused one is recorded as well.
        calls.push_back({collection, recipe, unlockCollection});
        return answer;
    }
    void UpdateHUDNotif(bool) override {}
    struct Call {
        Cookbook::CollectionType collection;
        Cookbook::RecipeType recipe;
        bool unlockCollection;
    };
    std::vector<Call> calls;
    bool answer = true;
};

class MapActionTest : public tansy::test::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Written before LoadMap, so the mailbox's record is already in place for whatever reads
        // the save while the map loads. The mailbox tests then count their upgrade from version 0.
        FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox] = 0;
        LoadMap();
        // Lets a time of day blend that is under way after loading run out, for at most 600 steps.
        // The time of day test measures its own blend in frames, so another one must not be
        // running when it starts.
        for (int i = 0; i < 600 && TimeOfDayManager::Instance()->IsChanging(); ++i) Step();
        // The story's routines run on the persistent task system; the map's view of it is the stand-in.
        engine::GameObject::Create("TaskSystemController")->AddComponent<TaskSystemController>();
        // The link holds a plain pointer to a fixture member, so it has to be taken back before
        // the fixture is destroyed.
        MapTaskLink::Set(&tasks, nullptr);
    }
    void TearDown() override {
        MapTaskLink::Set(nullptr, nullptr);
        CookbookLink::Set(nullptr);
        HomeFixture::TearDown();
        TaskSystemController::ResetInstance();
        TaskController::ResetInstance();
    }

    // Builds an action with its default fields, for the test to fill in before DoAction. The test
    // holds the shared pointer, so resetting it is how a test plays a task that drops its step.
    template <class A>
    std::shared_ptr<A> Make() {
        auto action = std::make_shared<A>();
        action->ThisClassType = "test";
        return action;
    }
    // Starts the action and steps it with the game as its task would, until it finishes: the frames it
    // took, or -1 when it did not finish within the seconds.
    int Run(TaskAction& action, double seconds = 5) {
        // An action that finishes inside DoAction gives 0, because Continue looks at IsFinished
        // before its first step. Tests that expect 0 therefore check that the action took no frame
        // at all.
        action.DoAction();
        return Continue(action, seconds);
    }
    // Goes on with an action that has already been started, so a test can act between DoAction and
    // the wait. The count begins at this call: frames stepped earlier are not in it. With 60
    // frames to the second, an action of half a second gives about 30.
    int Continue(TaskAction& action, double seconds = 5) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (action.IsFinished()) return frame;
            Step();
            // The game steps first and the action looks afterwards, so the action sees what this
            // frame changed, such as a clip that has just ended.
            action.UpdateAction();
        }
        // The last UpdateAction comes after the loop's last check. With 5 seconds, an action that
        // finishes in the 300th round is still reported as 300 and not as -1.
        return action.IsFinished() ? static_cast<int>(seconds * 60) : -1;
    }

    // Asks the manager on every use, so a test reads the piece as it stands after an upgrade and
    // not one it kept from before.
    static MapFurniture* Piece(FurnitureType type) { return FurnitureManager::Instance()->GetFurniture(type); }
    // The saved version, which is separate from the piece's Version: a preview in the popup
    // changes the piece before the player has confirmed anything, so the tests check both.
    static int Recorded(FurnitureType type) { return FurnitureSave::Instance().furnitureVersionDict[type]; }
    // Gives null while no upgrade popup is open. The tests use that to wait for the popup to open
    // or close, and to show that a direct upgrade opened none.
    static PopupUpgradeFurniture* UpgradePopup() {
        return PopupController::Instance()->GetPopup<PopupUpgradeFurniture>(PopupType::PopupTaskUpgradeFurniture);
    }
    // Replaces the next versions listed in the first version entry of a piece, after making sure
    // the table is loaded. One next version makes the upgrade go direct, which keeps the popup out
    // of tests that measure frames. A type without an entry in the table is left as it is.
    static void SetNextVersions(FurnitureType type, std::vector<int> next) {
        FurnitureDataHandler::LoadData();
        for (auto& data : FurnitureDataHandler::furnitureData)
            if (data.typeID == type) data.versionData.furnitureVersions.at(0).nextVersions = std::move(next);
    }
    // The length of the clip of a version's upgrade transition.
    static float TransitionSeconds(FurnitureType type, int version) {
        const engine::Json* t = engine::Templates::Load(FurnitureManager::GetPath(type, version) +
                                                        FurnitureManager::kTransitionSuffix);
        // No template gives 0 seconds, so a test that expects a transition fails on its frame
        // count or on its own check of the length.
        if (!t) return 0;
        // The clip's path is read from the first component of the template, so the component
        // holding the clip has to stay first there.
        auto clip = engine::Resources::LoadJson((*t)["components"][0]["fields"]["clip"].get<std::string>());
        return clip ? (*clip)["length"].get<float>() : 0.f;
    }
    // Drops the depth, so the camera can be compared with the flat positions of the map.
    static engine::Vector2 CameraAt() {
        const engine::Vector3 p = CameraController::Instance()->cameraPosition();
        return {p.x, p.y};
    }

    // A member and not a local of SetUp, because the link keeps its address for as long as the
    // test runs.
    TaskStandIn tasks;
};

// ------------------------------------------------------------------------------------ furniture places

TEST_F(MapActionTest, EveryPieceHasAWalkablePlaceInFrontOfItThatWalksReach) {
    auto* map = Home::StoryFurniture::Get();
    ASSERT_NE(map, nullptr);
    for (auto& [type, name] : engine::EnumEntries<FurnitureType>()) {
        // The enum's "none" entry stands for no piece, so it has no place to ask for.
        if (type == FurnitureType::none) continue;
        engine::Vector2 position, access;
        ASSERT_TRUE(map->FurniturePosition(type, position)) << name;
        ASSERT_TRUE(map->FurnitureAccessPoint(type, access)) << name;
        // A point off the walkable area could not be reached, and the walks further down would
        // then run out of time.
        EXPECT_TRUE(engine::NavMesh::IsWalkable(access)) << name;
        EXPECT_LT((access - position).Magnitude(), 6.f) << name << ": the place is by the piece";
        EXPECT_GT(position.Magnitude(), 0.f) << name << ": where its pictures are, not its region's origin";
    }
    // The loop above would also pass if every piece reported the same place. Two pieces more than
    // 2 units apart rule that out.
    engine::Vector2 mailbox, sheephouse;
    map->FurniturePosition(FurnitureType::garden_mailbox, mailbox);
    map->FurniturePosition(FurnitureType::garden_sheephouse, sheephouse);
    EXPECT_GT((mailbox - sheephouse).Magnitude(), 2.f) << "pieces apart stand apart";

    // One walk after another, from piece to piece, as the story sends its characters about.
    auto* zado = Home::StoryCast::Get()->GetStoryCharacter(CharacterType::Zado);
    for (auto& [type, name] : engine::EnumEntries<FurnitureType>()) {
        if (type == FurnitureType::none) continue;
        // Zado is not put back between walks, so each one starts where the last one ended and the
        // loop covers the ways between neighbouring entries of the enum.
        auto walk = Make<MoveCharacterToFurniture>();
        walk->character = CharacterType::Zado;
        walk->furnitureID = type;
        // A walk that does not arrive within 30 seconds, or 1800 frames, gives -1 and fails here.
        EXPECT_GE(Run(*walk, 30), 0) << name << ": the walk arrives";
        engine::Vector2 access;
        map->FurnitureAccessPoint(type, access);
        EXPECT_LT((zado->Position() - access).Magnitude(), 0.05f) << name;
    }
}

// Two bounds together pin the result. Zado stands on the access point itself, so Phillipe has to
// end in a ring around it: nearer than 0.7 units to the point, but more than 0.2 units from Zado.
TEST_F(MapActionTest, AWalkToAPlaceAnotherCharacterStandsOnEndsBesideThem) {
    engine::Vector2 access;
    ASSERT_TRUE(Home::StoryFurniture::Get()->FurnitureAccessPoint(FurnitureType::garden_sheephouse, access));
    auto* zado = Home::StoryCast::Get()->GetStoryCharacter(CharacterType::Zado);
    auto* phillipe = Home::StoryCast::Get()->GetStoryCharacter(CharacterType::Phillipe);
    zado->SetPosition(access);
    // Phillipe starts about 2 units away, well outside the 0.7 allowed at the end, so the check
    // cannot pass without a walk.
    phillipe->SetPosition(access + engine::Vector2(-2.f, 0.3f));
    StepFrames(2);
    auto walk = Make<MoveCharacterToFurniture>();
    walk->character = CharacterType::Phillipe;
    walk->furnitureID = FurnitureType::garden_sheephouse;
    EXPECT_GE(Run(*walk, 10), 0) << "the walk ends though its point is taken";
    EXPECT_LT((phillipe->Position() - access).Magnitude(), 0.7f) << "beside the one standing there";
    EXPECT_GT((phillipe->Position() - zado->Position()).Magnitude(), 0.2f) << "not on top of them";
}

// ---------------------------------------------------------------------------------------------- upgrades

TEST_F(MapActionTest, ADirectUpgradeTakesTheOnlyNextVersionOrTheReferencesAndRecordsIt) {
    // With a single next version there is nothing for the player to choose, so the action upgrades
    // at once.
    SetNextVersions(FurnitureType::garden_fence, {2});
    auto only = Make<UpgradeFurniture>();
    only->toUpgrade = FurnitureType::garden_fence;
    // The step lasts as long as the clip: one of 1.5 seconds should take 90 frames, give or take
    // 3. An action that never finishes gives -1 and fails too.
    EXPECT_NEAR(Run(*only), TransitionSeconds(FurnitureType::garden_fence, 2) * 60, 3)
        << "no popup: the piece changes through its transition";
    EXPECT_EQ(Piece(FurnitureType::garden_fence)->Version, 2);
    EXPECT_TRUE(Piece(FurnitureType::garden_fence)->gameObject()->activeSelf()) << "shown again after its transition";
    EXPECT_EQ(Recorded(FurnitureType::garden_fence), 2);
    EXPECT_EQ(UpgradePopup(), nullptr);

    // With a reference the version comes from its version, however many next versions there are.
    FurnitureManager::Instance()->SwitchFurnitureID(FurnitureType::garden_gate, 1);
    auto byReference = Make<UpgradeFurniture>();
    byReference->toUpgrade = FurnitureType::garden_bell;
    byReference->reference = FurnitureType::garden_gate;
    // Maps the reference's version to the version to show. The gate was switched to 1 above, so
    // the pair {1, 3} applies and the bell goes to 3. An upgrade that ignored the gate's version
    // and took the first pair would show 1.
    byReference->relationships = {{0, 1}, {1, 3}};
    EXPECT_GE(Run(*byReference), 0);
    EXPECT_EQ(Piece(FurnitureType::garden_bell)->Version, 3);
    EXPECT_EQ(Recorded(FurnitureType::garden_bell), 3);
    EXPECT_EQ(UpgradePopup(), nullptr);
}

// The tables keep their shipped list of three next versions, so the action has to open the popup
// and stay unfinished until the pick is confirmed. Selecting alone does not end it.
TEST_F(MapActionTest, ThroughThePopupThePlayersConfirmedPickIsShownAndRecorded) {
    auto upgrade = Make<UpgradeFurniture>();
    upgrade->toUpgrade = FurnitureType::bakery_tables;
    upgrade->DoAction();
    // The result is not used: the action is expected to be still waiting after this second, which
    // the next line checks.
    Continue(*upgrade, 1);
    ASSERT_FALSE(upgrade->IsFinished()) << "the action waits for the player";
    PopupUpgradeFurniture* popup = UpgradePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->versions, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(popup->allowCancelButton);
    // Picks the middle option, so neither a fixed first nor a fixed last choice would pass the
    // checks below.
    popup->SelectVersion(2);
    popup->ConfirmUpgrade();
    EXPECT_GE(Continue(*upgrade), 0);
    EXPECT_EQ(Piece(FurnitureType::bakery_tables)->Version, 2);
    // Looks at the whole chain of parents, so a piece inside a hidden region would fail as well.
    EXPECT_TRUE(Piece(FurnitureType::bakery_tables)->gameObject()->activeInHierarchy());
    EXPECT_EQ(Recorded(FurnitureType::bakery_tables), 2);
    // Confirming closes the popup too, and that must not count as the player calling the task off.
    EXPECT_EQ(tasks.cancels, 0);

    // The popup may pick its first option itself; the player still confirms.
    auto automatic = Make<UpgradeFurniture>();
    automatic->toUpgrade = FurnitureType::bakery_shelves;
    automatic->autoSelectFirstOptionInPopup = true;
    automatic->DoAction();
    // Waits for the popup without stepping the action itself, since only the game has to run for
    // it to open.
    StepUntil([] { return UpgradePopup() != nullptr; });
    ASSERT_NE(UpgradePopup(), nullptr);
    // Nothing has called SelectVersion here, so version 1 on the map comes from the popup's own
    // pick.
    EXPECT_EQ(Piece(FurnitureType::bakery_shelves)->Version, 1) << "the first option is shown in place";
    UpgradePopup()->ConfirmUpgrade();
    EXPECT_GE(Continue(*automatic), 0);
    EXPECT_EQ(Recorded(FurnitureType::bakery_shelves), 1);
}

TEST_F(MapActionTest, ClosingThePopupWithoutAChoiceCancelsTheTaskAndAGoneStepIsLeftAlone) {
    auto upgrade = Make<UpgradeFurniture>();
    upgrade->toUpgrade = FurnitureType::bedroom_desk;
    upgrade->DoAction();
    StepUntil([] { return UpgradePopup() != nullptr; });
    ASSERT_NE(UpgradePopup(), nullptr);
    // A version is previewed first, so that the cancel has something to take back: the desk must
    // return from 3 to 0.
    UpgradePopup()->SelectVersion(3);
    UpgradePopup()->CancelUpgrade();
    StepUntil([] { return UpgradePopup() == nullptr; });
    EXPECT_EQ(tasks.cancels, 1) << "the whole running task is cancelled";
    EXPECT_EQ(Piece(FurnitureType::bedroom_desk)->Version, 0) << "the preview is taken back";
    EXPECT_EQ(Recorded(FurnitureType::bedroom_desk), 0);

    // A task dropped while its popup is open: the confirmation finds no step and changes no record.
    auto dropped = Make<UpgradeFurniture>();
    dropped->toUpgrade = FurnitureType::bedroom_mirror;
    dropped->DoAction();
    StepUntil([] { return UpgradePopup() != nullptr; });
    ASSERT_NE(UpgradePopup(), nullptr);
    // Lets go of the step while the popup is still open, so the popup has to cope with a
    // confirmation that no step is waiting for.
    dropped.reset();
    UpgradePopup()->SelectVersion(1);
    UpgradePopup()->ConfirmUpgrade();
    StepUntil([] { return UpgradePopup() == nullptr; });
    EXPECT_EQ(Recorded(FurnitureType::bedroom_mirror), 0);
    // Still the one cancel from the first half of the test: confirming for a step that is gone
    // does not cancel the task.
    EXPECT_EQ(tasks.cancels, 1);
}

// The focus and the transition run side by side, and the action ends with the longer of the two.
// The camera starts at the origin, so its first distance to the piece is simply the length of the
// access point's vector.
TEST_F(MapActionTest, AFocusedUpgradePansToThePieceAndEndsNoEarlierThanTheMove) {
    SetNextVersions(FurnitureType::garden_gate, {1});
    CameraController::Instance()->SetCameraPosition({0, 0, 0});
    const float size = CameraController::Instance()->orthographicSize();
    engine::Vector2 access;
    ASSERT_TRUE(Home::StoryFurniture::Get()->FurnitureAccessPoint(FurnitureType::garden_gate, access));
    // If the piece stood at the origin, the later check that the camera came nearer would have
    // nothing to measure.
    ASSERT_GT(access.Magnitude(), 1.f) << "a piece away from the camera's start";
    auto upgrade = Make<UpgradeFurniture>();
    upgrade->toUpgrade = FurnitureType::garden_gate;
    upgrade->focusElement = true;
    const int frames = Run(*upgrade);
    EXPECT_GE(frames, 60) << "the pan takes its second";
    // The upper limit follows whichever lasts longer. A clip of 1.5 seconds allows 93 frames,
    // while one shorter than a second leaves the pan to decide, with 64. Running one after the
    // other would go over it.
    EXPECT_LE(frames, std::max(64.f, TransitionSeconds(FurnitureType::garden_gate, 1) * 60 + 3));
    EXPECT_EQ(Piece(FurnitureType::garden_gate)->Version, 1);
    EXPECT_TRUE(CameraController::Instance()->allowedUserInput()) << "the player's camera is back";
    EXPECT_FLOAT_EQ(CameraController::Instance()->orthographicSize(), size) << "the focus does not zoom";
    // The bounds may stop the pan short of a piece at the map's edge; it still goes its way.
    EXPECT_LT((CameraAt() - access).Magnitude(), access.Magnitude());

    // A skip ends the focus where it was going, at once.
    SetNextVersions(FurnitureType::garden_flowers, {2});
    CameraController::Instance()->SetCameraPosition({0, 0, 0});
    auto skipped = Make<UpgradeFurniture>();
    skipped->toUpgrade = FurnitureType::garden_flowers;
    skipped->focusElement = true;
    skipped->DoAction();
    // One frame puts the skip in the middle of the pan, with the player's input still to be given
    // back.
    Step();
    skipped->Skip();
    EXPECT_TRUE(skipped->IsFinished());
    EXPECT_TRUE(CameraController::Instance()->allowedUserInput());
    EXPECT_EQ(Piece(FurnitureType::garden_flowers)->Version, 2);
}

// ------------------------------------------------------------------------------------ upgrade transitions

TEST_F(MapActionTest, EveryVersionAnUpgradeReachesHasATransitionThatEndsOnTheNewPiece) {
    // Each transition draws the first look going and the new one coming, where the map shows them, and its
    // clip drives every part of it: at its end the new look stands as the real piece will, the old is gone.
    FurnitureDataHandler::LoadData();
    FurnitureManager* manager = FurnitureManager::Instance();
    // Opened before the loop, so an error logged by any of the spawned transitions is found at the
    // end.
    tansy::test::LogCapture log;
    int checked = 0;
    // Gathers the sprites of the root's direct children whose name starts with the prefix, so a
    // name such as "Old 2" counts for "Old". Children without a sprite are passed over. The order
    // of the children is kept, because the new sprites are later compared with the real ones by
    // index.
    auto sprites = [](engine::GameObject* root, const std::string& prefix) {
        std::vector<engine::SpriteRenderer*> out;
        for (engine::Transform* child : root->transform()->children())
            if (child->gameObject()->name.rfind(prefix, 0) == 0)
                if (auto* r = child->gameObject()->GetComponent<engine::SpriteRenderer>()) out.push_back(r);
        return out;
    };
    for (const auto& data : FurnitureDataHandler::furnitureData) {
        // Several versions can lead to the same next one. The set makes each reachable version be
        // checked once: lists of {1, 2, 3} and {2, 3} give 1, 2 and 3.
        std::set<int> reached;
        for (const auto& v : data.versionData.furnitureVersions) reached.insert(v.nextVersions.begin(), v.nextVersions.end());
        for (int version : reached) {
            const std::string what = engine::EnumToString(data.typeID) + " v" + std::to_string(version);
            // Puts the target version on the map first, so its real sprites are there to compare
            // the end of the clip with.
            MapFurniture* piece = manager->SwitchFurnitureID(data.typeID, version);
            ASSERT_NE(piece, nullptr) << what;
            // The last argument is the piece to show when the transition is over. None is passed,
            // as the clip is only sampled here and not played.
            FurnitureTransition* transition = manager->SpawnFurnitureTransition(data.typeID, version, nullptr);
            ASSERT_NE(transition, nullptr) << what << " has no transition";
            ASSERT_TRUE(transition->animation && transition->animation->clip) << what;
            engine::Animation& animation = *transition->animation;
            const std::string clip = animation.clip->name;
            EXPECT_GT(animation.clip->length, 1.f) << what;
            EXPECT_LT(animation.clip->length, 2.5f) << what << ": a short clip";
            // Under the same parent the transition and the piece share the region's place and
            // scale, which the world positions compared below depend on.
            EXPECT_EQ(transition->transform()->parent(), piece->transform()->parent()) << what;

            std::vector<engine::SpriteRenderer*> real = piece->GetComponentsInChildren<engine::SpriteRenderer>(true);
            // A sprite named "Reaction" is not part of the piece's look. Left in, it would upset
            // both the count and the pairing by index.
            std::erase_if(real, [&](engine::SpriteRenderer* r) { return r->gameObject()->name == "Reaction"; });
            const auto olds = sprites(transition->gameObject(), "Old");
            const auto news = sprites(transition->gameObject(), "New");
            // An assert and not an expect, because the loop below reads the real sprites with an
            // index that runs over the new ones.
            ASSERT_EQ(news.size(), real.size()) << what;
            EXPECT_FALSE(olds.empty()) << what;
            // Sampling sets the parts to the clip's state at a given time, so both ends can be
            // checked without stepping the game through every clip.
            animation.SampleAt(clip, 0);
            for (auto* r : olds) EXPECT_FLOAT_EQ(r->color.a, 1.f) << what << ": the old look shows first";
            for (auto* r : news) EXPECT_FLOAT_EQ(r->color.a, 0.f) << what;
            animation.SampleAt(clip, animation.clip->length);
            for (auto* r : olds) EXPECT_FLOAT_EQ(r->color.a, 0.f) << what << ": the old look is gone at the end";
            // The old look fading out is not enough: each new sprite must match its real one in
            // picture, place and scale, or the piece would jump when it replaces the transition.
            for (size_t i = 0; i < news.size(); ++i) {
                EXPECT_EQ(news[i]->sprite.name(), real[i]->sprite.name()) << what;
                EXPECT_FLOAT_EQ(news[i]->color.a, 1.f) << what;
                const engine::Vector3 at = news[i]->transform()->position(), want = real[i]->transform()->position();
                EXPECT_NEAR(at.x, want.x, 1e-3) << what;
                EXPECT_NEAR(at.y, want.y, 1e-3) << what;
                EXPECT_NEAR(news[i]->transform()->lossyScale().x, real[i]->transform()->lossyScale().x, 1e-3) << what;
                EXPECT_NEAR(news[i]->transform()->lossyScale().y, real[i]->transform()->lossyScale().y, 1e-3) << what;
            }
            // Removed at once, since no frame is stepped in this loop and the transitions would
            // otherwise pile up in their regions.
            engine::DestroyImmediate(transition->gameObject());
            ++checked;
        }
    }
    // Guards the loop itself: with an empty or cut down table it would check nothing and still
    // pass.
    EXPECT_GT(checked, 100);
    for (const auto& line : log.lines) EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

// Follows one transition through each way it can end: played out, skipped, and dropped by its
// task. In each case the transition has to go and the new piece has to show, because the piece is
// hidden while the clip plays and nothing else here would show it again.
TEST_F(MapActionTest, AShippedUpgradePlaysItsTransitionAndASkipOrCancelEndsItCleanly) {
    SetNextVersions(FurnitureType::garden_mailbox, {1});
    engine::GameObject* region = FurnitureManager::Instance()->GetParent(FurnitureType::garden_mailbox)->gameObject();
    // Captures region by reference, so assigning another region further down makes the same search
    // look there. It gives the first transition found, or null when none is running.
    auto running = [&]() -> FurnitureTransition* {
        for (engine::Transform* child : region->transform()->children())
            if (auto* t = child->gameObject()->GetComponent<FurnitureTransition>()) return t;
        return nullptr;
    };
    const float length = TransitionSeconds(FurnitureType::garden_mailbox, 1);
    ASSERT_GT(length, 1.f);

    auto upgrade = Make<UpgradeFurniture>();
    upgrade->toUpgrade = FurnitureType::garden_mailbox;
    upgrade->DoAction();
    Step();
    FurnitureTransition* transition = running();
    ASSERT_NE(transition, nullptr);
    // The reference turns false once its object is destroyed, so the test can ask about the
    // transition after it is gone without touching it.
    engine::Ref<engine::GameObject> placed(transition->gameObject());
    // Version and record change at the start of the step. Only the showing of the piece waits for
    // the clip, so a step that is cut short has nothing left to save.
    EXPECT_EQ(Piece(FurnitureType::garden_mailbox)->Version, 1);
    EXPECT_EQ(Recorded(FurnitureType::garden_mailbox), 1);
    EXPECT_FALSE(Piece(FurnitureType::garden_mailbox)->gameObject()->activeSelf()) << "the new piece waits for the clip";
    EXPECT_TRUE(transition->animation->isPlaying());
    const int frames = Continue(*upgrade);
    // One frame was stepped before this count began, and the tolerance of 3 covers it.
    EXPECT_NEAR(frames, length * 60, 3) << "the step ends with the clip";
    EXPECT_FALSE(placed) << "the transition is gone";
    EXPECT_TRUE(Piece(FurnitureType::garden_mailbox)->gameObject()->activeSelf());

    // A skip mid-clip shows the new piece at once and removes the transition; nothing of it plays on.
    SetNextVersions(FurnitureType::bedroom_desk, {2});
    region = FurnitureManager::Instance()->GetParent(FurnitureType::bedroom_desk)->gameObject();
    auto skipped = Make<UpgradeFurniture>();
    skipped->toUpgrade = FurnitureType::bedroom_desk;
    skipped->DoAction();
    // Half the length of the mailbox's clip: for 1.5 seconds, 45 frames. The assert that follows
    // makes sure the desk's own transition is still running at that point.
    StepFrames(static_cast<int>(length * 30));
    ASSERT_NE(running(), nullptr);
    placed = running()->gameObject();
    skipped->Skip();
    EXPECT_TRUE(skipped->IsFinished());
    EXPECT_TRUE(Piece(FurnitureType::bedroom_desk)->gameObject()->activeSelf());
    // The piece is shown by the skip itself, but the removal of the transition is checked only
    // after a frame has passed.
    Step();
    EXPECT_FALSE(placed);
    EXPECT_EQ(Piece(FurnitureType::bedroom_desk)->Version, 2);
    EXPECT_EQ(Recorded(FurnitureType::bedroom_desk), 2);
    // Runs on for the time of a whole clip, so anything left behind by the skipped transition
    // would have had its chance to hide the piece again.
    StepFrames(static_cast<int>(length * 60));
    EXPECT_TRUE(Piece(FurnitureType::bedroom_desk)->gameObject()->activeSelf());

    // A task dropped mid-clip: the transition still ends and shows the piece.
    SetNextVersions(FurnitureType::bedroom_chair, {3});
    region = FurnitureManager::Instance()->GetParent(FurnitureType::bedroom_chair)->gameObject();
    auto dropped = Make<UpgradeFurniture>();
    dropped->toUpgrade = FurnitureType::bedroom_chair;
    dropped->DoAction();
    StepFrames(10);
    ASSERT_NE(running(), nullptr);
    placed = running()->gameObject();
    // Cancelled and then released, so no action is left to watch the clip. The transition has to
    // finish and show the chair by itself.
    dropped->Cancel();
    dropped.reset();
    // The wait has a limit, so a transition that never ends shows up as a failure on the next line
    // and not as a test that hangs.
    StepUntil([&] { return !placed; }, 240);
    EXPECT_FALSE(placed);
    EXPECT_TRUE(Piece(FurnitureType::bedroom_chair)->gameObject()->activeSelf());

    // A light's transition glows: the camera's bloom is on while it plays and off after.
    SetNextVersions(FurnitureType::bakery_lights, {2});
    engine::GameObject* bloom = CameraController::Instance()->bloomVolume.Get();
    ASSERT_NE(bloom, nullptr) << "the map's camera has its bloom";
    // Checked before the upgrade as well; otherwise a bloom that is simply on all the time would
    // pass the check during the clip.
    EXPECT_FALSE(bloom->activeSelf());
    auto glowing = Make<UpgradeFurniture>();
    glowing->toUpgrade = FurnitureType::bakery_lights;
    glowing->DoAction();
    StepFrames(10);
    EXPECT_TRUE(bloom->activeSelf());
    EXPECT_GE(Continue(*glowing), 0);
    EXPECT_FALSE(bloom->activeSelf());

    // A version without a transition shows its piece at once.
    engine::GameObject* desk = Piece(FurnitureType::bedroom_desk)->gameObject();
    // Hidden by hand, as an upgrade would leave it. With no clip for version 9 there is no later
    // moment to show the piece, so the call has to show it itself and return null.
    desk->SetActive(false);
    EXPECT_EQ(FurnitureManager::Instance()->SpawnFurnitureTransition(FurnitureType::bedroom_desk, 9, desk), nullptr);
    EXPECT_TRUE(desk->activeSelf());
}

// Each case breaks the upgrade at a different point: the piece, the reference's pair, the template
// and the list of next versions. In all of them the action must still finish, or it would hold up
// its task, and the chairs must keep their versions.
TEST_F(MapActionTest, ABrokenUpgradeIsALoggedErrorThatChangesNothingAndEnds) {
    struct Case {
        const char* what;
        FurnitureType toUpgrade;
        FurnitureType reference;
        std::map<int, int> relationships;
        const char* logged;
    };
    // Brings the cozy chairs to a version that has nothing after it, for the last case. The other
    // cases leave them alone, so version 2 is expected throughout.
    FurnitureManager::Instance()->SwitchFurnitureID(FurnitureType::garden_cozychairs, 2);
    FurnitureManager::Instance()->SetFurnitureToDict(*Piece(FurnitureType::garden_cozychairs));
    // The gate stands at version 0 here. {{2, 1}} has no pair for 0, so no version can be found,
    // while {{0, 9}} does give one, 9, which then fails for want of a template.
    const Case cases[] = {
        {"no piece", FurnitureType::none, FurnitureType::none, {}, "not on the map"},
        {"reference's version missing", FurnitureType::garden_chairs, FurnitureType::garden_gate, {{2, 1}}, "no version is given"},
        {"a version without a template", FurnitureType::garden_chairs, FurnitureType::garden_gate, {{0, 9}}, "cannot be shown"},
        {"the last version", FurnitureType::garden_cozychairs, FurnitureType::none, {}, "has no next version"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message logged by an earlier case cannot satisfy a
        // later one.
        tansy::test::LogCapture log;
        const int chairs = Piece(FurnitureType::garden_chairs)->Version;
        auto upgrade = Make<UpgradeFurniture>();
        upgrade->toUpgrade = c.toUpgrade;
        upgrade->reference = c.reference;
        upgrade->relationships = c.relationships;
        EXPECT_GE(Run(*upgrade, 1), 0) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(Piece(FurnitureType::garden_chairs)->Version, chairs) << c.what;
        EXPECT_EQ(Piece(FurnitureType::garden_cozychairs)->Version, 2) << c.what;
        EXPECT_EQ(UpgradePopup(), nullptr) << c.what;
    }
}

// -------------------------------------------------------------------------------------------- the camera

TEST_F(MapActionTest, MoveCameraPansZoomsOrBothForTheLongerOfItsTimes) {
    auto* camera = CameraController::Instance();
    struct Case {
        const char* what;
        bool onlyMove, onlyZoom;
        float moveDuration, zoomAmount, zoomDuration;
        bool pans, zooms;
        int frames;
    };
    // The expected frames are the longer of the two durations times 60: a move time of 1.0 against
    // a zoom of 0.5 gives 60 even when nothing pans, and 0.5 against 1.5 gives 90.
    const Case cases[] = {
        {"defaults: a one-second pan", true, false, 1.0f, 0, 0, true, false, 60},
        {"only a zoom, lasting the longer move time", false, true, 1.0f, 1.8f, 0.5f, false, true, 60},
        {"both, the zoom longer", false, false, 0.5f, 1.8f, 1.5f, true, true, 90},
    };
    for (const Case& c : cases) {
        // Every case starts from the same place and size, with a zoom of duration 0 to set the
        // size at once, so one case's end does not become the next one's start.
        camera->SetCameraPosition({0, 0, 0});
        camera->ZoomTo(1.5f, 0);
        auto move = Make<MoveCamera>();
        // Set in the zoom-only case too, where the camera must stay at the origin: that shows the
        // destination is ignored and not just missing.
        move->destination = {0.8f, -1.2f};
        move->onlyMove = c.onlyMove;
        move->onlyZoom = c.onlyZoom;
        move->moveDuration = c.moveDuration;
        move->zoomAmount = c.zoomAmount;
        move->zoomDuration = c.zoomDuration;
        move->DoAction();
        // The player's input is locked from the start of the move until its end, so a drag cannot
        // work against the pan.
        EXPECT_FALSE(camera->allowedUserInput()) << c.what;
        const int frames = Continue(*move);
        EXPECT_NEAR(frames, c.frames, 2) << c.what;
        EXPECT_TRUE(camera->allowedUserInput()) << c.what;
        EXPECT_NEAR(CameraAt().x, c.pans ? 0.8f : 0.f, 1e-3f) << c.what;
        EXPECT_NEAR(CameraAt().y, c.pans ? -1.2f : 0.f, 1e-3f) << c.what;
        EXPECT_NEAR(camera->orthographicSize(), c.zooms ? 1.8f : 1.5f, 1e-3f) << c.what;
    }

    camera->SetCameraPosition({0, 0, 0});
    auto skipped = Make<MoveCamera>();
    skipped->destination = {0.8f, -1.2f};
    // Three seconds, skipped after a single frame: the camera has covered next to nothing, so
    // arriving at 0.8 must be the skip's doing.
    skipped->moveDuration = 3;
    skipped->DoAction();
    Step();
    skipped->Skip();
    EXPECT_TRUE(skipped->IsFinished());
    EXPECT_TRUE(camera->allowedUserInput());
    EXPECT_NEAR(CameraAt().x, 0.8f, 1e-4f) << "a skip arrives at once";
    // A pan still running would pull the camera back towards its early path within these frames.
    StepFrames(5);
    EXPECT_NEAR(CameraAt().x, 0.8f, 1e-4f) << "and no pan carries on";
}

// ------------------------------------------------------------------------------------ time, areas, HUD

TEST_F(MapActionTest, TheTimeOfDayActionEndsWithItsBlendAndASkipLeavesTheBlendGoing) {
    auto* manager = TimeOfDayManager::Instance();
    auto night = Make<ActionChangeTimeOfDay>();
    night->targetTimeOfDay = TimeOfDay::Night;
    night->transitionDuration = 0.5f;
    const int frames = Run(*night);
    // Half a second at 60 frames a second, so the action lasts as long as the blend it started.
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_EQ(manager->currentTimeOfDay, TimeOfDay::Night);

    auto day = Make<ActionChangeTimeOfDay>();
    day->targetTimeOfDay = TimeOfDay::Day;
    day->transitionDuration = 2;
    day->DoAction();
    Step();
    // Unlike a camera move, whose skip jumps to the end, this skip only releases the task. The
    // light keeps changing at its own pace, which the wait below follows to the end.
    day->Skip();
    EXPECT_TRUE(day->IsFinished());
    EXPECT_TRUE(manager->IsChanging()) << "the blend goes on";
    StepUntil([&] { return !manager->IsChanging(); }, 180);
    EXPECT_EQ(manager->currentTimeOfDay, TimeOfDay::Day);
}

// The action listens to an event shared by all areas, so it has to tell its own area from the
// others. The first part plays another area's event at it while it waits for the bedroom.
TEST_F(MapActionTest, AnAreaUnlockEndsWithItsOwnAreaAndASkipRemovesTheCoverAtOnce) {
    auto unlock = Make<ActionUnlockArea>();
    unlock->areaToUnlock = AreaType::Bedroom;
    unlock->DoAction();
    AreaManagement::Area::OnAreaUnlocked.Invoke(AreaType::Kitchen);
    EXPECT_FALSE(unlock->IsFinished()) << "another area's unlock is not this one's";
    const int frames = Continue(*unlock);
    // More than 60 frames also rules out the -1 of an action that never finished.
    EXPECT_GT(frames, 60) << "the cover fades first";
    EXPECT_TRUE(AreaSave::Instance().UnlockedAreas.Contains(AreaType::Bedroom));

    auto skipped = Make<ActionUnlockArea>();
    skipped->areaToUnlock = AreaType::HouseFront;
    // Skipped without DoAction having run, so the skip has to unlock the area itself and cannot
    // lean on an unlock already under way.
    skipped->Skip();
    EXPECT_TRUE(skipped->IsFinished());
    StepFrames(2);
    EXPECT_TRUE(AreaSave::Instance().UnlockedAreas.Contains(AreaType::HouseFront)) << "removed at once, not faded";

    // The bedroom was unlocked in the first part. No new event will come for it, so an action that
    // waited for one would never end.
    auto again = Make<ActionUnlockArea>();
    again->areaToUnlock = AreaType::Bedroom;
    EXPECT_EQ(Run(*again), 0) << "an area unlocked already ends at once";
}

TEST_F(MapActionTest, TheHudActionShowsAndHidesTheBarsEvenWhileATaskPlays) {
    auto* hud = MapHUD::Instance();
    struct Case {
        bool hidesTop, hidesBottom;
    };
    // One flag changes from each case to the next, so a bar that followed the wrong flag would be
    // caught. The last case leaves both bars shown.
    for (Case c : {Case{true, false}, Case{true, true}, Case{false, true}, Case{false, false}}) {
        auto bars = Make<ActionShowHideHUD>();
        bars->HidesTopHUD = c.hidesTop;
        bars->HidesBottomHUD = c.hidesBottom;
        EXPECT_EQ(Run(*bars), 0);
        EXPECT_EQ(hud->topHudHidden, c.hidesTop);
        EXPECT_EQ(hud->bottomHudHidden, c.hidesBottom);
    }
}

TEST_F(MapActionTest, ARecipeUnlockGoesToTheCookbookAndQueuesItsLetterOnlyWhenGiven) {
    CookbookStandIn cookbook;
    CookbookLink::Set(&cookbook);
    // The queue is shared, so it is emptied first for the counts below to mean this test's
    // letters.
    QueuerSystem::Queuer::Queue().Clear();
    auto recipe = Make<ActionUnlockRecipe>();
    recipe->collectionForRecipe = Cookbook::CollectionType::DoMeAFlavor;
    recipe->recipeToGive = Cookbook::RecipeType::ChocolateCake;
    EXPECT_EQ(Run(*recipe), 0);
    ASSERT_EQ(cookbook.calls.size(), 1u);
    EXPECT_EQ(cookbook.calls[0].collection, Cookbook::CollectionType::DoMeAFlavor);
    EXPECT_EQ(cookbook.calls[0].recipe, Cookbook::RecipeType::ChocolateCake);
    EXPECT_FALSE(cookbook.calls[0].unlockCollection);
    ASSERT_EQ(QueuerSystem::Queuer::Queue().size(), 1);
    // Peek leaves the letter in the queue, which is why the size is still 1 at the end of the
    // test.
    auto letter = std::dynamic_pointer_cast<QueuerSystem::QueuedPopup>(QueuerSystem::Queuer::Queue().Peek());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->type, PopupType::PopupLetter);
    const auto params = letter->Params();
    ASSERT_EQ(params.size(), 1u);
    // The cast succeeds only if the parameter was stored as an int. A recipe stored as its enum
    // type would throw here.
    EXPECT_EQ(std::any_cast<int>(params[0]), static_cast<int>(Cookbook::RecipeType::ChocolateCake));

    cookbook.answer = false;  // the collection is not active, or the recipe was given already
    auto refused = Make<ActionUnlockRecipe>();
    refused->collectionForRecipe = Cookbook::CollectionType::BerryTale;
    refused->recipeToGive = Cookbook::RecipeType::IFeelBlueCupcake;
    EXPECT_EQ(Run(*refused), 0);
    EXPECT_EQ(QueuerSystem::Queuer::Queue().size(), 1) << "no letter about a recipe the player does not have";
}

// Takes away the links through which the actions reach the home, then runs each action with its
// default fields. Each one has to end within 2 seconds, so a story step played elsewhere does not
// block its task.
TEST_F(MapActionTest, OutsideTheMapEveryMapActionEndsWithoutTouchingAnything) {
    Home::HomeApi::Set(nullptr);
    Home::StoryFurniture::Set(nullptr);
    std::vector<TaskActionPtr> actions = {Make<UpgradeFurniture>(), Make<ActionChangeTimeOfDay>(),
                                          Make<ActionUnlockArea>(), Make<ActionShowHideHUD>(),
                                          Make<ActionPlayStoryTtransition>(), Make<ActionUnlockRecipe>()};
    auto move = Make<MoveCamera>();
    actions.push_back(move);
    for (auto& action : actions) {
        EXPECT_GE(Run(*action, 2), 0) << typeid(*action).name();
        // A skip can come after the action has already ended, and it has to leave it finished.
        action->Skip();
        EXPECT_TRUE(action->IsFinished());
    }
    EXPECT_TRUE(Piece(FurnitureType::garden_mailbox)->gameObject()->activeSelf());
}

// ------------------------------------------------------------------------------------ story transition

TEST_F(MapActionTest, TransitionNamesGiveTheirTemplatePathRegionAndPiece) {
    // The first two parts of the name, capitalised, give the folders, and the whole name gives the
    // file. Any further part, such as "letter", appears in the file name only.
    EXPECT_EQ(ActionPlayStoryTtransition::GetPath("garden_mailbox_letter"),
              "Prefabs/Furniture/Garden/Mailbox/garden_mailbox_letter");
    EXPECT_EQ(ActionPlayStoryTtransition::GetPath("bedroom_bed"), "Prefabs/Furniture/Bedroom/Bed/bedroom_bed");
    EXPECT_EQ(ActionPlayStoryTtransition::GetParent("garden_mailbox_letter")->name, "garden");
    // No region matches the first part, "attic", so there is no parent and the result is null.
    EXPECT_EQ(ActionPlayStoryTtransition::GetParent("attic_box_x"), nullptr);
    EXPECT_EQ(ActionPlayStoryTtransition::FindExistingPrefab("garden_mailbox_letter"),
              Piece(FurnitureType::garden_mailbox)->gameObject());
    EXPECT_EQ(ActionPlayStoryTtransition::FindExistingPrefab("Garden_mailbox_letter"), nullptr) << "case counts";
    // A name with a region but no second part does not point to a piece.
    EXPECT_EQ(ActionPlayStoryTtransition::FindExistingPrefab("garden"), nullptr);
}

TEST_F(MapActionTest, ATransitionPlaysItsClipInTheRegionHidingThePieceOnlyWhenAsked) {
    const std::string path = ActionPlayStoryTtransition::GetPath("garden_mailbox_letter");
    ASSERT_NE(engine::Templates::Load(path), nullptr) << "the shipped template";
    engine::GameObject* mailbox = Piece(FurnitureType::garden_mailbox)->gameObject();
    // Hiding comes first, so the second round also shows that the first one really gave the
    // mailbox back.
    for (bool hide : {true, false}) {
        auto transition = Make<ActionPlayStoryTtransition>();
        transition->transitionPrefab = "garden_mailbox_letter";
        transition->switchExistingPrefab = hide;
        transition->DoAction();
        Step();
        ASSERT_TRUE(transition->instantiatedObject) << hide;
        auto* copy = transition->instantiatedObject.Get();
        EXPECT_EQ(copy->transform()->parent()->gameObject()->name, "garden");
        EXPECT_TRUE(copy->activeInHierarchy());
        // Visible exactly when hiding was not asked for; the copy plays in both rounds.
        EXPECT_EQ(mailbox->activeSelf(), !hide);
        auto* animation = copy->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->isPlaying());
        ASSERT_TRUE(animation->clip);
        // Copied out now, because the animation is destroyed along with the copy before the length
        // is used below.
        const float length = animation->clip->length;
        EXPECT_GT(length, 0.5f);
        engine::Ref<engine::GameObject> placed(copy);
        const int frames = Continue(*transition);
        EXPECT_NEAR(frames, length * 60, 3) << hide;
        EXPECT_FALSE(placed) << "the copy is gone";
        EXPECT_TRUE(mailbox->activeSelf()) << "the piece shows again";
    }
}

// The ways a transition ends early or does not start at all. What matters in each is the map
// afterwards: the copy is gone, the mailbox shows, and no task is left waiting.
TEST_F(MapActionTest, ATransitionSkipsCancelsAndMissesCleanly) {
    engine::GameObject* mailbox = Piece(FurnitureType::garden_mailbox)->gameObject();
    auto skipped = Make<ActionPlayStoryTtransition>();
    skipped->transitionPrefab = "garden_mailbox_letter";
    skipped->switchExistingPrefab = true;
    skipped->DoAction();
    StepFrames(10);
    engine::Ref<engine::GameObject> placed(skipped->instantiatedObject.Get());
    skipped->Skip();
    Step();
    EXPECT_TRUE(skipped->IsFinished());
    EXPECT_FALSE(placed);
    EXPECT_TRUE(mailbox->activeSelf());

    // A cancelled task drops its tree; the running transition still cleans the map at its end.
    auto cancelled = Make<ActionPlayStoryTtransition>();
    cancelled->transitionPrefab = "garden_mailbox_letter";
    cancelled->switchExistingPrefab = true;
    cancelled->DoAction();
    Step();
    placed = cancelled->instantiatedObject.Get();
    cancelled->Cancel();
    cancelled.reset();
    // The cancel itself does not bring the mailbox back. It stays hidden until the running
    // transition ends, with the action already released.
    EXPECT_FALSE(mailbox->activeSelf());
    StepUntil([&] { return !placed; }, 240);
    EXPECT_FALSE(placed);
    EXPECT_TRUE(mailbox->activeSelf());

    // A missing template ends at once; the story mode ends on the next frame; neither places anything.
    const size_t children = mailbox->transform()->parent()->children().size();
    auto missing = Make<ActionPlayStoryTtransition>();
    // The name has a proper region and piece but no template of its own, so the lookup of the
    // template is what fails, and the action ends inside DoAction.
    missing->transitionPrefab = "garden_mailbox_parade";
    EXPECT_EQ(Run(*missing), 0);
    auto story = Make<ActionPlayStoryTtransition>();
    // In this mode the same name and the hide flag place nothing: the action takes exactly one
    // frame, and the region's children and the mailbox are as before.
    story->mode = 2;
    story->transitionPrefab = "garden_mailbox_letter";
    story->switchExistingPrefab = true;
    EXPECT_EQ(Run(*story), 1);
    EXPECT_EQ(mailbox->transform()->parent()->children().size(), children);
    EXPECT_TRUE(mailbox->activeSelf());

    tansy::test::LogCapture log;
    auto noMode = Make<ActionPlayStoryTtransition>();
    // With mode 0 the action logs the error and finishes at once, even though no transition name
    // was given either.
    noMode->mode = 0;
    EXPECT_EQ(Run(*noMode), 0) << "a transition without a mode does not hold its task forever";
    EXPECT_TRUE(log.Contains("has no mode"));
}

}  // namespace
