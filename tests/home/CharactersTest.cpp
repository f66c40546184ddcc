// The map's characters: built from their templates on first use, placed from their save, walking on the
// navigation mesh, facing one of eight ways, shaded, sorted against the map's pictures, and started in
// the map's order.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "foundation/records/CharactersSave.h"
#include "home/MapExecutionOrder.h"
#include "home/MapLinks.h"
#include "home/characters/CharacterController.h"
#include "home/characters/CharactersManager.h"
#include "home/characters/DepthArea.h"
#include "home/characters/OverlapHandler.h"
#include "home/furniture/MapFurniture.h"
#include "home/navigation/GenerateNavMesh2D.h"
#include "home/navigation/MapNavMeshController.h"
#include "home/navigation/MapNavigationLayout.h"
#include "home/navigation/NavMeshStaticFeature.h"
#include "home/navigation/NavMeshWalkableArea.h"
#include "tests/home/CharactersFixture.h"

namespace {

using engine::Vector2;
using Tansy::CharacterOrientation;
using Tansy::CharactersManager;
using Tansy::CharactersSave;
using Tansy::CharacterType;

constexpr CharacterType kAll[] = {CharacterType::Zado,   CharacterType::Phillipe, CharacterType::Sheepie,
                                  CharacterType::Xavier, CharacterType::Sarah,    CharacterType::Veronica};

// The tests put the map together by hand: navigation where walking matters, then the manager, then
// a frame. Begin is called where the saved cast is to be placed; otherwise characters come into
// being when a test first asks for their controller.
class CharactersTest : public tansy::test::CharactersFixture {
protected:
    // The map's navigation from the shipped table.
    void MakeNavigation() {
        auto* go = engine::GameObject::Create("Navigation");
        auto* surface = go->AddComponent<engine::NavMeshSurface>();
        auto* area = go->AddComponent<NavMeshWalkableArea>();
        auto* generator = go->AddComponent<GenerateNavMesh2D>();
        generator->surf = surface;
        engine::World::BeginConstruction();
        // walkableArea is set before Activate, so the layout has its area by the time it is
        // activated. The mesh controller is added last, when the surface, area, generator and
        // layout are in place.
        auto* layout = go->AddComponent<Tansy::Home::MapNavigationLayout>();
        layout->walkableArea = area;
        engine::World::EndConstruction();
        engine::World::Activate(go);
        go->AddComponent<MapNavMeshController>();
    }
    // The cast as the map scene lists it, with infos for every character but the ones left out.
    CharactersManager* MakeManager(std::vector<CharacterType> without = {}) {
        // A test may build a second manager, as Revisit does, so the instance of the scene before
        // is dropped first.
        CharactersManager::ResetInstance();
        auto* go = engine::GameObject::Create("Characters");
        engine::World::BeginConstruction();
        auto* m = go->AddComponent<CharactersManager>();
        for (CharacterType t : kAll) {
            if (std::find(without.begin(), without.end(), t) != without.end()) continue;
            CharactersManager::CharacterInfo info;
            info.characterType = t;
            info.characterPrefab = "Prefabs/Characters/" + engine::EnumToString(t);
            // The shared colour differs from white, which lets a test tell a colour taken from an
            // entry from the fallback.
            info.characterColor = {0.5f, 0.25f, 0.125f, 1};
            m->characterInfos.push_back(info);
        }
        // The fallback template, used for a character left out of the list.
        m->characterPrefab = "Prefabs/Characters/Zado";
        engine::World::EndConstruction();
        engine::World::Activate(go);
        return m;
    }
    // Leaves the map and comes back: a fresh scene, the saves read again from the store.
    CharactersManager* Revisit() {
        // Only what SaveCharactersData stored before this call survives it. The scene and mesh go
        // first, then the live records, and navigation is rebuilt before the manager, so the mesh
        // is there when Begin places the cast. Controllers fetched earlier belong to the replaced
        // scene, so callers must fetch them again.
        engine::World::ReplaceActiveScene("SceneMap");
        engine::NavMesh::Reset();
        ReloadSaves();
        MakeNavigation();
        auto* m = MakeManager();
        Step();
        m->Begin();
        Step();
        return m;
    }
    static Tansy::CharacterMovementController* Move(CharacterController* c) { return c->movementController.Get(); }
    static Tansy::CharacterShadeController* Shade(CharacterController* c) { return c->shadeController.Get(); }
    static Tansy::CharacterLooks* Looks(CharacterController* c) { return Move(c)->animator.Get(); }
};

TEST_F(CharactersTest, SaveRoundTripPutsEveryoneBackAsTheyWere) {
    MakeNavigation();
    auto* m = MakeManager();
    Step();
    auto* zado = m->GetCharacterController(CharacterType::Zado);
    auto* sarah = m->GetCharacterController(CharacterType::Sarah);
    auto* sheepie = m->GetCharacterController(CharacterType::Sheepie);
    // Three of the six characters are asked for, and so created; that is why the next visit
    // expects three active ones and not the whole list.
    ASSERT_TRUE(zado && sarah && sheepie);
    EXPECT_EQ(sarah->gameObject()->name, "Sarah");
    EXPECT_EQ(sarah->transform()->parent(), m->transform());
    Move(zado)->SetPosition({-2.6f, -1.5f});
    Move(zado)->RotateToLookDirection({1, 1});
    Shade(zado)->SetBlendValue(1);
    Move(sarah)->SetPosition({3, -3});
    m->ToggleCharacterHide(CharacterType::Sarah, true);
    // Sheepie is saved walking: it stands at its destination next time.
    Move(sheepie)->SetPosition({-4, -4});
    Move(sheepie)->CharacterWalksTo({4, -1.2f});
    // Twenty frames are a third of a second, far too short for a walk of more than eight units.
    // The assertion below makes sure that the save really happens in mid-walk, without which the
    // check on the destination would prove nothing.
    StepFrames(20);
    ASSERT_TRUE(Move(sheepie)->isWalking);
    m->SaveCharactersData();

    m = Revisit();
    // Asserted before the controllers are fetched, because fetching creates a character that is
    // absent and would hide one that was not restored.
    ASSERT_EQ(m->activeCharacters().size(), 3u);
    zado = m->GetCharacterController(CharacterType::Zado);
    sarah = m->GetCharacterController(CharacterType::Sarah);
    sheepie = m->GetCharacterController(CharacterType::Sheepie);
    EXPECT_EQ(m->mainCharacterController.Get(), zado);
    EXPECT_NEAR(zado->transform()->position().x, -2.6f, 1e-4f);
    EXPECT_NEAR(zado->transform()->position().y, -1.5f, 1e-4f);
    EXPECT_EQ(Move(zado)->LookDirection(), Vector2(1, 1));
    EXPECT_EQ(Looks(zado)->orientation(), CharacterOrientation::NorthEast);
    EXPECT_FLOAT_EQ(Shade(zado)->GetBlendValue(), 1);
    // The cloud is not saved by the test as such; it follows from the blend value of 1 that was
    // restored.
    EXPECT_TRUE(Shade(zado)->shadowCloud->gameObject()->activeSelf());
    EXPECT_TRUE(Shade(sarah)->Hidden);
    EXPECT_FALSE(Shade(sarah)->characterSkinRenderer->enabled());
    EXPECT_FLOAT_EQ(Shade(sarah)->GetShadowAlpha(), 0);
    EXPECT_FALSE(Shade(zado)->Hidden);
    EXPECT_FLOAT_EQ(Shade(zado)->GetShadowAlpha(), 1);
    EXPECT_NEAR(sheepie->transform()->position().x, 4, 1e-4f);
    EXPECT_NEAR(sheepie->transform()->position().y, -1.2f, 1e-4f);

    // Taken out of the cast: not placed on the next visit.
    m->RemoveCharacter(CharacterType::Sarah);
    // The removal is stored like the other changes: without this save the next visit would read
    // the earlier records, Sarah included.
    m->SaveCharactersData();
    m = Revisit();
    EXPECT_FALSE(m->HasCharacter(CharacterType::Sarah));
    EXPECT_EQ(m->activeCharacters().size(), 2u);
}

TEST_F(CharactersTest, AFreshSavePlacesNobodyAndAsksCreateOnlyWhatTheyName) {
    // Xavier is left out of the infos on purpose, to reach the fallbacks for colour and template
    // further down.
    auto* m = MakeManager({CharacterType::Xavier});
    Step();
    m->Begin();
    EXPECT_TRUE(m->activeCharacters().empty());
    EXPECT_TRUE(m->HasCharacter(CharacterType::Zado)) << "the main character counts as present";
    EXPECT_FALSE(m->HasCharacter(CharacterType::Sarah));
    // With nobody active both questions are answered yes, since there is no character to
    // contradict either. Callers must not take one as the opposite of the other. Once Xavier
    // stands there visible, the two answers part.
    EXPECT_TRUE(m->AreAllVisible());
    EXPECT_TRUE(m->AreAllInvisible());
    // Hiding an absent character must not create her, unlike GetCharacterController, which does
    // create on demand.
    m->ToggleCharacterHide(CharacterType::Sarah, true);
    EXPECT_FALSE(m->HasCharacter(CharacterType::Sarah));

    tansy::test::LogCapture log;
    EXPECT_EQ(m->GetColor(CharacterType::Sarah), engine::Color(0.5f, 0.25f, 0.125f, 1));
    EXPECT_EQ(m->GetColor(CharacterType::Xavier), engine::Color::white());
    EXPECT_TRUE(log.Contains("Can't get character color for Xavier"));
    // Xavier has no entry: built from the fallback template, but named and typed as himself.
    auto* xavier = m->GetCharacterController(CharacterType::Xavier);
    ASSERT_TRUE(xavier);
    EXPECT_TRUE(log.Contains("Can't get character prefab for Xavier"));
    EXPECT_EQ(xavier->type, CharacterType::Xavier);
    EXPECT_EQ(xavier->gameObject()->name, "Xavier");
    // A second request returns the same controller and does not build another Xavier.
    EXPECT_EQ(m->GetCharacterController(CharacterType::Xavier), xavier);
    EXPECT_TRUE(m->AreAllVisible());
    EXPECT_FALSE(m->AreAllInvisible());
}

TEST_F(CharactersTest, DescriptorsAnswerTheirDefaultAndUnknownFaces) {
    auto* m = MakeManager();
    using E = Tansy::CharacterExpression;
    // The pair holds the default face first and the answer for an unknown face second. Phillipe
    // alone has an unknown face of his own; the other five answer with the shared error entry.
    const std::vector<std::pair<CharacterType, std::pair<E, E>>> table = {
        {CharacterType::Zado, {E::Zado_Neutral2, E::Infos_Error}},
        {CharacterType::Phillipe, {E::Phillipe_Neutral, E::Phillipe_Unknown}},
        {CharacterType::Sheepie, {E::Sheepie_Neutral, E::Infos_Error}},
        {CharacterType::Xavier, {E::Xavier_Neutral, E::Infos_Error}},
        {CharacterType::Sarah, {E::Sarah_Neutral, E::Infos_Error}},
        {CharacterType::Veronica, {E::Veronica_Neutral, E::Infos_Error}},
    };
    // The last check relies on integer division: a character whose type has the value 2 must have
    // a default face numbered from 100 to 149. The shared error entry is not held to this.
    for (const auto& [type, faces] : table) {
        auto d = m->GetCharacter(type);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Type(), type);
        EXPECT_EQ(d->DefaultExpression(), faces.first);
        EXPECT_EQ(d->UnkownExpression(), faces.second);
        // Each character's faces lie in its own block of fifty.
        EXPECT_EQ(static_cast<int>(faces.first) / 50, static_cast<int>(type));
    }
    tansy::test::LogCapture log;
    // A value outside the cast gives an empty descriptor and a log line with its number, not a
    // substitute character.
    EXPECT_FALSE(m->GetCharacter(static_cast<CharacterType>(9)));
    EXPECT_TRUE(log.Contains("Character of type: 9 has not been defined here!"));
}

TEST_F(CharactersTest, WalkGoesAroundFurnitureArrivesExactlyAndPlaysIdleOnce) {
    MakeNavigation();
    auto* m = MakeManager();
    Step();
    auto* zado = m->GetCharacterController(CharacterType::Zado);
    auto* move = Move(zado);
    // Behind the sheep house as seen from the lawn: the straight way runs through it.
    move->SetPosition({4.6f, -4.3f});
    Step();
    const Vector2 target{5.2f, -1.8f};
    // The exact arrival checked below is only possible if the mesh covers the target, so the test
    // stops here if the layout has changed under it.
    ASSERT_TRUE(engine::NavMesh::IsWalkable(target));
    move->CharacterWalksTo(target);
    // The clip, the cleared flag and the destination are set within the call itself; no frame has
    // run yet.
    EXPECT_EQ(Looks(zado)->currentState(), "walk");
    EXPECT_FALSE(move->idlePlayed);
    EXPECT_EQ(move->DesiredPosition(), target);

    const auto features = engine::FindObjectsOfType<NavMeshStaticFeature>();
    int frames = 0;
    // CheckIfDestinationReached is more than a question: on arrival it also starts the idle clip
    // and sets idlePlayed, so it has to be asked while the character walks. The limit of 2400
    // frames, 40 seconds at sixty a second, ends the loop if the character never arrives.
    while (!move->CheckIfDestinationReached() && frames < 60 * 40) {
        Step();
        ++frames;
        const Vector2 at = zado->transform()->position();
        for (auto* f : features) {
            // The collider is on just for the point test and off again before the next frame, so
            // the check does not disturb the walk it is watching.
            f->collider2D->SetEnabled(true);
            EXPECT_FALSE(f->collider2D->OverlapPoint(at))
                << "inside " << f->transform()->parent()->name() << " at " << at.x << ", " << at.y;
            f->collider2D->SetEnabled(false);
        }
    }
    // Compared without a tolerance, because the walk has to end on the target itself and not
    // merely close to it.
    EXPECT_EQ(zado->transform()->position().x, target.x);
    EXPECT_EQ(zado->transform()->position().y, target.y);
    EXPECT_TRUE(move->idlePlayed);
    EXPECT_EQ(Looks(zado)->currentState(), "idle1");
    // Later tests answer yes without starting the clip again.
    StepFrames(5);
    // No frame runs between the two readings, so the frame number could only differ if the call
    // had started the clip again.
    const int frame = Looks(zado)->currentFrame();
    EXPECT_TRUE(move->CheckIfDestinationReached());
    EXPECT_EQ(Looks(zado)->currentFrame(), frame);

    // A walk to where it stands is a teleport: no clip, arrival state untouched.
    Looks(zado)->Play("cheer");
    // The cheer clip shows whether the call touches the animator: a walk or idle clip started here
    // would replace it.
    move->CharacterWalksTo(target);
    EXPECT_EQ(Looks(zado)->currentState(), "cheer");
    EXPECT_TRUE(move->idlePlayed);
}

// Records the comment walks it is asked for, and whether the running one was cancelled.
struct FakeIdleActions : Tansy::ICharacterIdleActions {
    // Stands in for a real walk and moves nobody; it just notes that it was started or cancelled.
    struct Walk : Tansy::ICharacterIdleAction {
        bool started = false, cancelled = false;
        void Start() override { started = true; }
        void UpdateAction() override {}
        void Cancel() override { cancelled = true; }
    };
    std::vector<std::string> lines;
    Vector2 point;
    // Shared with the caller, so the flags can still be read after the controller has let go of
    // the action.
    std::shared_ptr<Walk> last;
    std::shared_ptr<Tansy::ICharacterIdleAction> CommentWalk(CharacterType, Vector2 to, const std::vector<std::string>& said,
                                                             float) override {
        point = to;
        lines = said;
        return last = std::make_shared<Walk>();
    }
};

TEST_F(CharactersTest, ACommentWalkGoesToThePiecesAccessPointWithALineSetOfItsVersion) {
    MakeNavigation();
    auto* m = MakeManager();
    Step();
    auto* zado = m->GetCharacterController(CharacterType::Zado);
    Move(zado)->SetPosition({4.6f, -4.3f});
    const Vector2 target{5.2f, -1.8f};
    // An access point off the mesh could not be reached exactly, which the last part of the test
    // needs.
    ASSERT_TRUE(engine::NavMesh::IsWalkable(target));

    auto* go = engine::GameObject::Create("Counter");
    engine::World::BeginConstruction();
    auto* piece = go->AddComponent<MapFurniture>();
    piece->typeID = Tansy::FurnitureType::bakery_counter1;
    piece->canBeCommented = true;
    engine::World::EndConstruction();
    engine::World::Activate(go);
    // Asserted because inSets reads these two keys with at(), which throws when a key is missing.
    ASSERT_TRUE(piece->versionToComment().count(0) && piece->versionToComment().count(1));

    // Kept so that the story's builder can be put back. The fake is a local object, so the link
    // must not point at it when the test ends.
    auto* real = Tansy::CharacterIdleActionsLink::Get();
    ASSERT_NE(real, nullptr) << "the story registers the builder";
    FakeIdleActions fake;
    Tansy::CharacterIdleActionsLink::Set(&fake);
    // True if the lines last handed to the fake are one of the sets under this key. Which set was
    // picked is left open.
    auto inSets = [&](int key) {
        const auto& sets = piece->versionToComment().at(key);
        return std::find(sets.begin(), sets.end(), fake.lines) != sets.end();
    };
    {
        tansy::test::LogCapture log;
        // Without an access point there is nowhere to walk, so the builder is not even asked and
        // the controller stays idle.
        zado->ForcedActionCommentFurniture(piece);
        EXPECT_FALSE(zado->idleTaskinProgress) << "no access point: nothing runs";
        EXPECT_EQ(fake.last, nullptr);
    }
    // The point is a child of the piece but is placed by its world position, so it coincides with
    // the target wherever the piece stands.
    auto* access = engine::GameObject::Create("AccessPoint", go->transform());
    access->transform()->SetPosition({target.x, target.y, 0});
    piece->accessPoint = access;
    // Version 0 takes its lines from key 0 and version 2 from key 1, so the key is not simply the
    // version number.
    for (int version : {0, 2}) {
        piece->Version = version;
        zado->ForcedActionCommentFurniture(piece);
        ASSERT_TRUE(fake.last && fake.last->started);
        EXPECT_TRUE(zado->idleTaskinProgress);
        EXPECT_EQ(fake.point, target);
        EXPECT_TRUE(inSets(version == 0 ? 0 : 1)) << "version " << version;
    }
    // A copy of the pointer is needed here, because the next request overwrites fake.last with a
    // new walk.
    auto running = fake.last;
    piece->canBeCommented = false;
    zado->ForcedActionCommentFurniture(piece);
    EXPECT_TRUE(running->cancelled) << "the walk before is stopped";
    EXPECT_TRUE(fake.lines.empty()) << "a piece that is not commented on only draws the walk";
    // Stopping has to do two things: cancel the running action and clear the flag that marks the
    // character as busy.
    zado->StopCurrentIdleTask();
    EXPECT_TRUE(fake.last->cancelled);
    EXPECT_FALSE(zado->idleTaskinProgress);

    // The story's own walk takes the character there.
    Tansy::CharacterIdleActionsLink::Set(real);
    piece->canBeCommented = true;
    zado->ForcedActionCommentFurniture(piece);
    // The controller was given no walk directly, so reaching the target shows that the story's
    // action drives the character from frame to frame. Arrival is exact here too, and the same
    // 2400 frames keep the loop from running on.
    for (int frames = 0; frames < 60 * 40 && Vector2(zado->transform()->position()) != target; ++frames) Step();
    EXPECT_EQ(Vector2(zado->transform()->position()), target);
    zado->StopCurrentIdleTask();
}

TEST_F(CharactersTest, HeadingPicksOneOfEightDirections) {
    auto* m = MakeManager();
    Step();
    auto* move = Move(m->GetCharacterController(CharacterType::Sarah));
    Step();
    EXPECT_EQ(Looks(m->GetCharacterController(CharacterType::Sarah))->orientation(), CharacterOrientation::South)
        << "a look never set faces south";
    // The default is a real direction and not a zero vector, so a heading can be worked out before
    // one has been set.
    EXPECT_EQ(move->LookDirection(), Vector2(0, -1));
    struct Case {
        Vector2 heading;
        CharacterOrientation facing;
    };
    // The first eight headings are the plain directions; the last four lie between them and show
    // where a sector ends. (-3, -1) still counts as southwest, while the flatter (-5, -1) tips
    // over to west.
    const std::vector<Case> cases = {
        {{0, -1}, CharacterOrientation::South},    {{0, 1}, CharacterOrientation::North},
        {{1, 0}, CharacterOrientation::East},      {{-1, 0}, CharacterOrientation::West},
        {{1, 1}, CharacterOrientation::NorthEast}, {{-1, 1}, CharacterOrientation::NorthWest},
        {{1, -1}, CharacterOrientation::SouthEast}, {{-1, -1}, CharacterOrientation::SouthWest},
        {{1, 0.2f}, CharacterOrientation::East},   {{0.3f, 1}, CharacterOrientation::North},
        {{-3, -1}, CharacterOrientation::SouthWest}, {{-5, -1}, CharacterOrientation::West},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heading.x) + ", " + std::to_string(c.heading.y));
        // A frame is needed before the animator shows the new facing. The first check tests the
        // calculation alone and the second what the character displays, so a failure tells which
        // half is at fault.
        move->SetLookDirection(c.heading);
        Step();
        EXPECT_EQ(Tansy::OrientationForYaw(move->YawFor(c.heading)), c.facing);
        EXPECT_EQ(Looks(m->GetCharacterController(CharacterType::Sarah))->orientation(), c.facing);
    }
    // The values fit a yaw of 360 degrees for north that falls towards the east, with a heading's
    // y counted double. For (1, 1) the angle from north has a tangent of 1/2, about 26.57 degrees,
    // which leaves 333.43. West comes out as 450 and is not wrapped to 90, so OrientationForYaw
    // has to accept values above 360.
    EXPECT_NEAR(move->YawFor({1, 1}), 333.43f, 0.01f);
    EXPECT_NEAR(move->YawFor({0, -1}), 180.f, 1e-4f);
    EXPECT_NEAR(move->YawFor({-1, 0}), 450.f, 1e-4f);
    EXPECT_EQ(move->GetLookDirection(CharacterOrientation::NorthWest), Vector2(-1, 1));
    // Unchanged answers with the direction now held, but brought down in length: (0, 3) comes back
    // as (0, 1). No frame is needed for that.
    move->SetLookDirection({0, 3});
    EXPECT_EQ(move->GetLookDirection(CharacterOrientation::Unchanged), Vector2(0, 1));
}

TEST_F(CharactersTest, FadesAndDarkeningFollowTheirRoutinesAndDropRequestsWhileRunning) {
    auto* m = MakeManager();
    Step();
    auto* c = m->GetCharacterController(CharacterType::Phillipe);
    auto* shade = Shade(c);
    auto* skin = shade->characterSkinRenderer.Get();

    // Instant out and in: both complete, the shadow back in full.
    shade->FadeCharacter(false, 0);
    EXPECT_TRUE(shade->Hidden);
    EXPECT_TRUE(shade->GetIsHidden());
    shade->FadeCharacter(true, 0);
    EXPECT_FALSE(shade->Hidden);
    EXPECT_FLOAT_EQ(shade->GetShadowAlpha(), 1);
    EXPECT_TRUE(skin->enabled());

    // A fade-in asked for in the middle of a fade-out is dropped.
    shade->FadeCharacter(false, 2);
    // Sixty of the 120 frames of a two-second fade leave the alpha near one half, with a margin on
    // both sides.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_GT(skin->color.a, 0.3f);
    EXPECT_LT(skin->color.a, 0.7f);
    // The request is ignored although it is an instant one, and it is not kept for later either.
    // After 60 + 90 = 150 frames the fade-out is past its 120 and the character ends up hidden.
    shade->FadeCharacter(true, 0);
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_TRUE(shade->Hidden);
    EXPECT_FALSE(skin->enabled());

    // The hidden character's shadow reads 0; fading out again and then in over time returns the
    // shadow to its own opacity, not to that 0.
    shade->FadeCharacter(false, 0.5f);
    // Half a second is 30 frames, so 60 see the fade through. The slot is then free and the
    // fade-in that follows is not dropped.
    for (int i = 0; i < 60; ++i) Step();
    shade->FadeCharacter(true, 0.5f);
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_FALSE(shade->Hidden);
    EXPECT_FLOAT_EQ(shade->GetShadowAlpha(), 1);
    EXPECT_FLOAT_EQ(skin->color.a, 1);

    // Stopping a fade frees its slot for an instant fade-in.
    shade->FadeCharacter(false, 2);
    // A quarter of the way through the fade-out the slot is still taken; without StopFade the
    // instant fade-in would be dropped like the one above.
    StepFrames(30);
    shade->StopFade();
    shade->FadeCharacter(true, 0);
    EXPECT_FALSE(shade->Hidden);
    EXPECT_FLOAT_EQ(skin->color.a, 1);

    // A timed fade-in of a visible character starts from invisible.
    shade->FadeCharacter(true, 1);
    // Read before a frame has run: the call itself sets the alpha to 0. The 70 frames below cover
    // the 60 of the fade with a few to spare.
    EXPECT_FLOAT_EQ(skin->material().GetFloat("_Alpha"), 0);
    StepFrames(70);
    EXPECT_FLOAT_EQ(skin->material().GetFloat("_Alpha"), 1);

    // Darkening: full dark shows the cloud, anything less hides it; the colour darkens with the blend.
    shade->DarkenCharacter(true, 0.5f);
    // Fifteen of 30 frames bring the blend to about one half. Dark stays false until the routine
    // has run to its end, which the next 30 frames allow.
    StepFrames(15);
    EXPECT_GT(shade->GetBlendValue(), 0.2f);
    EXPECT_LT(shade->GetBlendValue(), 0.8f);
    EXPECT_FALSE(shade->Dark);
    StepFrames(30);
    EXPECT_TRUE(shade->Dark);
    EXPECT_TRUE(shade->shadowCloud->gameObject()->activeSelf());
    EXPECT_LT(skin->color.r, 0.3f);
    // The cloud belongs to a blend of exactly 1, so even 0.99 hides it.
    shade->SetBlendValue(0.99f);
    EXPECT_FALSE(shade->shadowCloud->gameObject()->activeSelf());
    // Lightening starts from full dark whatever the blend was.
    shade->SetBlendValue(0.3f);
    shade->DarkenCharacter(false, 1);
    // The blend jumps from 0.3 to 1 within the call. Code that lightens a half-dark character must
    // expect that jump.
    EXPECT_FLOAT_EQ(shade->GetBlendValue(), 1);
    StepFrames(70);
    EXPECT_FLOAT_EQ(shade->GetBlendValue(), 0);
    EXPECT_FALSE(shade->Dark);
    EXPECT_EQ(skin->color, engine::Color::white());
}

TEST_F(CharactersTest, OverlapHandlerPutsTheModelInFrontOfTheNearestOverlappedPicture) {
    auto* root = engine::GameObject::Create("Walker");
    auto* model = engine::GameObject::Create("Model", root->transform());
    // The model's own offset of -0.2 is kept at each depth, so it is part of the expected values
    // below and what remains once no area is left.
    model->transform()->localPosition = {0, 0, -0.2f};
    auto* handlerObject = engine::GameObject::Create("Overlap", root->transform());
    auto* handler = handlerObject->AddComponent<OverlapHandler>();
    handler->avatar = model->transform();
    // The avatar is assigned before the first frame, so the handler has its model when it starts
    // running.
    Step();
    // Makes a picture's area at the given depth, with the trigger collider that the handler's
    // callbacks are handed.
    auto area = [](float z) {
        auto* go = engine::GameObject::Create("Area");
        go->transform()->SetPosition({0, 0, z});
        auto* c = go->AddComponent<engine::BoxCollider2D>();
        c->isTrigger = true;
        go->AddComponent<Tansy::DepthArea>();
        return c;
    };
    // A smaller z is nearer to the viewer, so -3 lies in front of -1.
    auto* near = area(-3);
    auto* far = area(-1);
    // The callbacks are called directly, without physics. The far area comes first, then the near
    // one: -3 - 0.2 = -3.2. Leaving the near one falls back to the area still overlapped, -1 - 0.2
    // = -1.2, so the handler has to remember more than the latest entry.
    handler->OnTriggerEnter2D(far);
    handler->OnTriggerEnter2D(near);
    EXPECT_FLOAT_EQ(model->transform()->localPosition.z, -3.2f);
    handler->OnTriggerExit2D(near);
    EXPECT_FLOAT_EQ(model->transform()->localPosition.z, -1.2f);
    handler->OnTriggerExit2D(far);
    EXPECT_FLOAT_EQ(model->transform()->localPosition.z, -0.2f);
    EXPECT_TRUE(handler->overlapList.empty());
}

TEST_F(CharactersTest, CharactersSortAgainstTheMapsPicturesWhereTheyStand) {
    MakeNavigation();  // lays out the depth areas
    auto* m = MakeManager();
    Step();
    auto* sarah = m->GetCharacterController(CharacterType::Sarah);
    auto* model = Move(sarah)->animator->transform();
    // Finds an area by the name of its parent object. An unknown name fails the test but still
    // returns 0, so the remaining cases run.
    auto depthOf = [](const std::string& piece) {
        for (auto* a : engine::FindObjectsOfType<Tansy::DepthArea>())
            if (a->transform()->parent()->name() == piece) return a->depth();
        ADD_FAILURE() << "no depth area for " << piece;
        return 0.f;
    };
    const float facade = depthOf("facade");
    struct Case {
        const char* where;
        Vector2 at;
        float lo, hi;  // the model's z lies between
    };
    // Standing behind a picture means a z between its depth and 0, standing before it a z below
    // its depth; -1e9 stands for no lower limit. The two mailbox places share their x and differ
    // by 0.35 in y, so the sorting has to flip within that short step.
    const std::vector<Case> cases = {
        {"in the doorway behind the house front", {-2.6f, 0.6f}, facade, 0},
        {"on the terrace before the house front", {-4.0f, -0.5f}, -1e9f, facade},
        {"just before the mailbox", {0.2f, -4.75f}, -1e9f, depthOf("garden_mailbox_v0")},
        {"just behind the mailbox", {0.2f, -4.4f}, depthOf("garden_mailbox_v0"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::NavMesh::Reset();  // keep the agent from snapping the places onto the mesh
        Move(sarah)->SetPosition(c.at);
        StepFrames(2);
        // The world depth is compared, since the picture depths do not know the character's own
        // transform.
        const float z = model->position().z;
        EXPECT_GT(z, c.lo);
        EXPECT_LT(z, c.hi);
    }
}

// One object plays both the camera and the task system and writes to one log, so the order between
// the two calls can be read from it.
struct Recorder : Tansy::IMapCamera, Tansy::IMapTaskSystem {
    std::vector<std::string>* log = nullptr;
    // Notes whether the main character already exists when the camera is placed. The x is cut to a
    // whole number, which keeps the text free of decimals.
    void SetCameraPosOnSceneLoad() override {
        auto* m = CharactersManager::Existing();
        auto* zado = m ? m->mainCharacterController.Get() : nullptr;
        log->push_back(zado ? "camera on Zado at " + std::to_string(static_cast<int>(zado->transform()->position().x))
                            : "camera with nobody");
    }
    void Begin() override { log->push_back("tasks begin"); }
    bool TaskInProgress() const override { return false; }
};

TEST_F(CharactersTest, MapStartsCharactersThenCameraThenTasks) {
    // Written straight into the live save, so Zado has a place at x = 3 without an earlier visit.
    CharactersSave::Instance().SavedCharactersInfo[CharacterType::Zado] = {3, -2, 0, -1, 0, false};
    std::vector<std::string> log;
    Recorder recorder;
    recorder.log = &log;
    Tansy::MapCameraLink::Set(&recorder);
    Tansy::MapTaskLink::Set(&recorder, nullptr);
    MakeManager();
    // The test itself never calls Begin on the manager. That Zado stands at his saved place when
    // the camera asks must come from this component.
    engine::GameObject::Create("MapExecutionOrder")->AddComponent<Tansy::MapExecutionOrder>();
    Step();
    // The recorder is a local object, so both links are cleared before the test ends.
    Tansy::MapCameraLink::Unset(&recorder);
    Tansy::MapTaskLink::Unset(&recorder);
    EXPECT_EQ(log, (std::vector<std::string>{"camera on Zado at 3", "tasks begin"}));
}

// A task system that is also a component, so it lives on an object that can be moved between
// scenes.
struct PersistentTasks : engine::Component, Tansy::IMapTaskSystem {
    void Begin() override {}
    bool TaskInProgress() const override { return running; }
    bool running = true;
};

TEST_F(CharactersTest, TaskSystemOutlivesTheMapAndHoldsBackUnforcedWalks) {
    auto* go = engine::GameObject::Create("TaskSystemController");
    auto* tasks = go->AddComponent<PersistentTasks>();
    // The second argument names the component behind the interface. With it given, the link moves
    // the object to the persistent scene, which is what saves it from the scene change below; the
    // recorder above passes null because it has no object.
    Tansy::MapTaskLink::Set(tasks, tasks);
    EXPECT_EQ(go->scene(), &engine::World::PersistentScene());
    engine::World::ReplaceActiveScene("SceneGame");
    Step();
    ASSERT_TRUE(engine::FindObjectOfType<PersistentTasks>());
    EXPECT_TRUE(Tansy::MapTaskLink::TaskInProgress());

    MakeNavigation();
    auto* m = MakeManager();
    Step();
    auto* move = Move(m->GetCharacterController(CharacterType::Zado));
    // The walk that is held back must leave the destination at this spot, which is why the next
    // check expects (-4, -3).
    move->SetPosition({-4, -3});
    move->MovePlayerToPosition({4, -3}, false);
    EXPECT_EQ(move->DesiredPosition(), Vector2(-4, -3)) << "ignored while a task plays";
    // The last argument forces the walk, and a forced one goes through even while the task is
    // running.
    move->MovePlayerToPosition({4, -3}, true);
    EXPECT_EQ(move->DesiredPosition(), Vector2(4, -3));
    // The component still reports a running task, so the answer of no comes from the emptied link.
    // Unforced walks are thus not held back when no task system is linked.
    Tansy::MapTaskLink::Unset(tasks);
    EXPECT_FALSE(Tansy::MapTaskLink::TaskInProgress());
}

}  // namespace
