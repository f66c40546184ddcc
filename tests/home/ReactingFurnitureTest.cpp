// Furniture that reacts to the characters: the door and the bed cross-fading while characters stand in
// their trigger areas (the bed also hiding whoever lies down), and the designers' layout tool placing
// stand-ins from a room's coordinate file.

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "home/characters/CharacterShadeController.h"
#include "home/characters/OverlapHandler.h"
#include "home/furniture/FurnitureCrossFade.h"
#include "home/furniture/FurnitureLayout.h"
#include "tests/home/CharactersFixture.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;
using Tansy::CharacterShadeController;
using Tansy::FurnitureBedBehaviour;
using Tansy::FurnitureCrossFade;
using Tansy::FurnitureDoorBehaviour;

// Fixture for doors and beds. Pieces stand at the origin and characters wait at (10, 10), so
// setting a character's position is all it takes to enter or leave a trigger. The tests then read
// the piece's inside count, its blend from 0 to 1 and the alphas of its two pictures.
class ReactingFurnitureTest : public tansy::test::CharactersFixture {
protected:
    // A character far from everything: a shade controller on the root, feet with an OverlapHandler.
    GameObject* MakeCharacter(const std::string& name) {
        auto* root = GameObject::Create(name);
        auto* model = GameObject::Create("Model");
        model->transform()->SetParent(root->transform(), false);
        auto* skin = model->AddComponent<SpriteRenderer>();
        // The controller goes on the root because the bed test fetches it from there with
        // GetComponent, while the skin it needs sits on the Model child.
        auto* shade = root->AddComponent<CharacterShadeController>();
        shade->characterSkinRenderer = skin;
        auto* feet = GameObject::Create("Overlap");
        feet->transform()->SetParent(root->transform(), false);
        feet->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
        // The OverlapHandler is what makes this collider count as a character's feet. A bare
        // collider, like the ball in a later test, must leave the count at 0.
        feet->AddComponent<OverlapHandler>();
        root->transform()->SetPosition({10, 10, 0});
        return root;
    }
    // A piece at the origin with a 1 x 1 trigger and its two pictures.
    template <class T>
    T* MakePiece(engine::Ref<SpriteRenderer> T::*first, engine::Ref<SpriteRenderer> T::*second) {
        // The member pointers let one builder serve both kinds of piece: a door passes closed and
        // opened, a bed awake and sleeping. The first picture is the one shown at blend 0, the
        // second the one shown at blend 1, so the argument order matters.
        auto* go = GameObject::Create("Piece");
        auto* trigger = go->AddComponent<engine::BoxCollider2D>();
        trigger->isTrigger = true;
        auto* piece = go->AddComponent<T>();
        for (auto field : {first, second}) {
            auto* picture = GameObject::Create("Picture");
            picture->transform()->SetParent(go->transform(), false);
            piece->*field = picture->AddComponent<SpriteRenderer>();
        }
        return piece;
    }
    static void WalkIn(GameObject* c) { c->transform()->SetPosition({0, 0, 0}); }
    static void WalkOut(GameObject* c) { c->transform()->SetPosition({10, 10, 0}); }
    // Adding 0.5 rounds to the nearest frame at 60 per second, so Wait(0.5) runs 30 frames and
    // Wait(0.15) runs 9.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(ReactingFurnitureTest, ADoorStandsOpenWhileAnyoneIsInItsWayAndEndsOnItsPictures) {
    auto* door = MakePiece(&FurnitureDoorBehaviour::closed, &FurnitureDoorBehaviour::opened);
    auto* a = MakeCharacter("A");
    auto* b = MakeCharacter("B");
    // One frame with nobody near gives the resting state, so the later checks measure a change and
    // not a leftover from setup.
    Step();
    EXPECT_EQ(door->blend, 0.f);
    EXPECT_EQ(door->closed->color.a, 1.f);
    EXPECT_EQ(door->opened->color.a, 0.f);

    WalkIn(a);
    Wait(0.5);
    EXPECT_EQ(door->inside, 1);
    // The blend ends on its value, not on the last frame inside its 0.3 s.
    EXPECT_EQ(door->blend, 1.f);
    EXPECT_EQ(door->opened->color.a, 1.f);
    EXPECT_EQ(door->closed->color.a, 0.f);

    WalkIn(b);
    // The frame between the two moves lets b's arrival register while a is still inside. The door
    // therefore has to count its visitors: with a plain flag, a's exit would close it on b.
    Step();
    WalkOut(a);
    Wait(0.5);
    EXPECT_EQ(door->inside, 1);
    EXPECT_EQ(door->blend, 1.f) << "one is still in the doorway";

    WalkOut(b);
    // Nine frames are about half of the 0.3 s blend, so the value must lie strictly between the
    // ends. A door that snapped shut would fail here. The 21 frames that follow complete the
    // closing.
    Wait(0.15);
    EXPECT_GT(door->blend, 0.f);
    EXPECT_LT(door->blend, 1.f);
    Wait(0.35);
    EXPECT_EQ(door->inside, 0);
    EXPECT_EQ(door->blend, 0.f);
    EXPECT_EQ(door->closed->color.a, 1.f);
}

TEST_F(ReactingFurnitureTest, OnlyCharactersCountAndOneRemovedInsideLeaves) {
    auto* door = MakePiece(&FurnitureDoorBehaviour::closed, &FurnitureDoorBehaviour::opened);
    // The ball is never moved, so it lies at the origin inside the trigger from the first frame.
    auto* stranger = GameObject::Create("Ball");
    stranger->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    auto* a = MakeCharacter("A");
    Step();
    EXPECT_EQ(door->inside, 0) << "a collider that is no character's feet";

    WalkIn(a);
    Wait(0.5);
    // An ASSERT, because the zero expected after the removal proves nothing unless the character
    // was counted first.
    ASSERT_EQ(door->inside, 1);
    // The character is destroyed without walking out. The piece must still take it off its count,
    // or the door would stand open for good.
    engine::Destroy(a);
    Wait(0.5);
    EXPECT_EQ(door->inside, 0);
    EXPECT_EQ(door->blend, 0.f);
}

TEST_F(ReactingFurnitureTest, ABedHidesWhoeverLiesDownAndShowsThemAgainEvenAfterAQuickExit) {
    auto* bed = MakePiece(&FurnitureBedBehaviour::awake, &FurnitureBedBehaviour::sleeping);
    auto* a = MakeCharacter("A");
    // Hiding is read from the character's own controller, not from the bed, so this checks that
    // the bed reaches the visitor and not just its own pictures.
    auto* shade = a->GetComponent<CharacterShadeController>();
    Step();

    WalkIn(a);
    Wait(0.5);
    EXPECT_EQ(bed->sleeping->color.a, 1.f);
    EXPECT_TRUE(shade->GetIsHidden());
    WalkOut(a);
    Wait(0.5);
    EXPECT_EQ(bed->awake->color.a, 1.f);
    EXPECT_FALSE(shade->GetIsHidden());

    // Out again before the fade-out has ended: the fade back in still runs.
    WalkIn(a);
    // Six frames end well before the blend does, so the exit arrives while the character is still
    // fading out. The 0.6 s wait afterwards is longer than a whole blend, so a character still
    // hidden then would stay hidden.
    Wait(0.1);
    WalkOut(a);
    Wait(0.6);
    EXPECT_FALSE(shade->GetIsHidden());
    EXPECT_EQ(bed->blend, 0.f);
}

// The shipped pieces: the café door opens and the bed takes a sleeper in every version, each on its own
// two pictures, for a character standing in the middle of the trigger area.
TEST_F(ReactingFurnitureTest, TheShippedDoorAndBedReactInEveryVersion) {
    // One character serves all eight pieces, two slots with four versions each, so every pass has
    // to end with it outside and the piece gone.
    auto* a = MakeCharacter("A");
    for (const char* slot : {"Garden/Cafedoor/garden_cafedoor", "Bedroom/Bed/bedroom_bed"})
        for (int version = 0; version < 4; ++version) {
            // Gives paths such as Prefabs/Furniture/Bedroom/Bed/bedroom_bed_v0. SCOPED_TRACE adds
            // the path to any failure in this pass.
            const std::string path = std::string("Prefabs/Furniture/") + slot + "_v" + std::to_string(version);
            SCOPED_TRACE(path);
            auto* root = engine::Templates::Instantiate(path);
            ASSERT_NE(root, nullptr);
            // Looking up the shared base type finds a door or a bed alike, so the loop needs no
            // case for each kind.
            auto* piece = root->GetComponentInChildren<FurnitureCrossFade>();
            ASSERT_NE(piece, nullptr);
            auto* trigger = piece->GetComponent<engine::PolygonCollider2D>();
            ASSERT_TRUE(trigger && trigger->isTrigger);
            engine::Vector2 centre{0, 0};
            // The target is the mean of the outline's corners: for a square (0,0), (2,0), (2,2),
            // (0,2) each corner adds a quarter of itself, giving (1,1). For a convex outline that
            // point is inside. For a strongly concave one it could fall outside, and the character
            // would miss the trigger.
            for (auto p : trigger->WorldOutline()) centre = centre + p * (1.f / trigger->WorldOutline().size());
            const auto sprites = root->GetComponentsInChildren<SpriteRenderer>();
            // The checks below rely on there being exactly two renderers, with the piece's own
            // picture first and the one that replaces it second.
            ASSERT_EQ(sprites.size(), 2u);
            Step();
            a->transform()->SetPosition({centre.x, centre.y, 0});
            Wait(0.5);
            EXPECT_EQ(piece->inside, 1);
            EXPECT_EQ(piece->blend, 1.f);
            EXPECT_EQ(sprites[0]->color.a, 0.f) << "the piece's own picture gives way";
            EXPECT_EQ(sprites[1]->color.a, 1.f);
            // Two renderers with the same sprite would pass the alpha checks while the player saw
            // no change.
            EXPECT_NE(sprites[0]->sprite.path(), sprites[1]->sprite.path());
            // The character leaves before the piece is destroyed, and the step lets both take
            // effect, so the next piece does not start with a visitor.
            WalkOut(a);
            engine::Destroy(root);
            Step();
        }
}

class LayoutToolTest : public tansy::test::CharactersFixture {
protected:
    Tansy::IPlaceFurniture* MakeTool(int rooms) {
        auto* go = GameObject::Create("Layout");
        auto* tool = go->AddComponent<Tansy::IPlaceFurniture>();
        tool->furniturePrefab = "Prefabs/Furniture/Placeholder/GenericFurniture";
        for (int i = 0; i < rooms; ++i) {
            auto* room = GameObject::Create(Tansy::IPlaceFurniture::RoomName(i));
            // Rooms stand 20 units apart, so a piece placed in world space instead of room space
            // would show a wrong local position in room 1.
            room->transform()->SetPosition({static_cast<float>(i * 20), 0, 0});
            tool->rooms.emplace_back(room->transform());
        }
        return tool;
    }
};

TEST_F(LayoutToolTest, PlacesEachPieceByItsOwnVersionsLineInWholeUnits) {
    tansy::test::LogCapture log;
    auto* tool = MakeTool(2);
    // A name line opens a piece and the tab-indented version:x,y lines after it belong to that
    // piece. The sample mixes line ends: lamp is closed by a lone carriage return, and its spaces
    // must be trimmed for the lookup by name below to work.
    tool->PlaceRoom(1,
                    "\t1:5,5\n"            // before any piece
                    "bed\n"
                    "\t1:250,130\n"
                    "\t2:999,999\r\n"      // another version's place
                    "\r\n"
                    "  lamp  \r"
                    "\t1:-150,40\n"
                    "\tbroken\n");
    EXPECT_TRUE(log.Contains("Furniture Object not initialized!"));
    EXPECT_TRUE(log.Contains("does not read version:x,y"));
    // Neither the coordinates ahead of the first name nor the broken line may add an entry. Both
    // are logged and the remaining lines are still read.
    ASSERT_EQ(tool->furniture.size(), 2u);
    auto* bed = tool->furniture["bed"].Get();
    auto* lamp = tool->furniture["lamp"].Get();
    ASSERT_TRUE(bed && lamp);
    EXPECT_EQ(bed->gameObject()->name, "bed");
    EXPECT_EQ(bed->currentVersion, 1);
    EXPECT_EQ(bed->transform()->parent(), tool->rooms[1].Get());
    EXPECT_EQ(bed->transform()->localPosition, (Vector3{2, -1, 0})) << "250,130 px: 2 right, 1 down";
    // Fractions are cut toward zero, not rounded down: -150 px is -1.5 units and becomes -1, where
    // a floor would give -2. The 40 px downwards become 0.
    EXPECT_EQ(lamp->transform()->localPosition, (Vector3{-1, 0, 0}));
    // No template of its own: the room's picture for version 1 is asked for.
    EXPECT_TRUE(log.Contains("Images/Furniture/room_1/bed/1"));
}

TEST_F(LayoutToolTest, ARoomWithoutCoordinatesIsSkippedAndATemplateReplacesTheStandInsPicture) {
    tansy::test::LogCapture log;
    auto* tool = MakeTool(1);
    // The tool does its placing in this frame without being called, and finds no coordinates for
    // room_0.
    Step();
    EXPECT_TRUE(log.Contains("No coord file in room_0"));
    EXPECT_TRUE(tool->furniture.empty());

    auto* standIn = engine::Templates::Instantiate(tool->furniturePrefab)->GetComponent<Tansy::MapGenericFurniture>();
    ASSERT_NE(standIn, nullptr);
    // A path with no template must return false, so that a caller can tell it from a successful
    // replacement.
    EXPECT_FALSE(standIn->SetPrefab("Prefabs/Furniture/room_0/nothing"));
    ASSERT_TRUE(standIn->SetPrefab("Prefabs/Furniture/Garden/Mailbox/garden_mailbox_v0"));
    ASSERT_TRUE(standIn->SetPrefab("Prefabs/Furniture/Garden/Mailbox/garden_mailbox_v1"));
    // The two replacements above happen within one frame. This step lets the removal of the first
    // child finish before the children are counted.
    Step();
    ASSERT_EQ(standIn->transform()->childCount(), 1) << "the first child gives way to the new one";
    EXPECT_EQ(standIn->transform()->children()[0]->gameObject()->name, "garden_mailbox_v1(Clone)");
}

}  // namespace
