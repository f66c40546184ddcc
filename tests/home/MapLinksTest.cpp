// The map's parts reach each other and the story through their links: while the map stands its camera,
// cast, HUD and home operations are registered (and gone once it is left), the camera starts over the
// main character where her save put her and follows what it is given, the story's home operations act on
// the HUD, the camera, the furniture and the characters, and every slot has an access point on the mesh.

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/records/CharactersSave.h"
#include "foundation/records/FurnitureSave.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/MapHudLink.h"
#include "home/HomeApi.h"
#include "home/camera/CameraController.h"
#include "home/characters/CharactersManager.h"
#include "home/hud/MapHUD.h"
#include "tests/home/HomeFixture.h"

using Tansy::CameraController;
using Tansy::CharacterType;
using Tansy::MapHUD;
using Tansy::Home::HomeApi;

namespace {

// The tests load the real map and then go through the links, as the story would, comparing what
// the links return or do with the camera, cast and HUD found in the scene. The links are filled
// while the map is loaded and null after it is left, so pointers taken from them must not be kept
// across a scene change. Records that steer the map, such as a character's saved place, have to be
// written before the load that should use them.
class MapLinksTest : public tansy::test::HomeFixture {};

// A character's speech that only counts how often its waiting lines are dropped.
struct LaterLines : engine::Component, Tansy::Home::ICharacterSpeech {
    int cleared = 0;
    bool WantsUpdates() const override { return false; }
    void ClearLaterList() override { ++cleared; }
    bool Finished() const override { return true; }
};

TEST_F(MapLinksTest, TheMapRegistersItsPartsWhileItStandsAndTheCameraStartsOverTheMainCharacter) {
    // Near the camera's own start, where the view at the widest zoom is not held back by the bounds.
    LoadMap();
    // The first load serves only to read the camera's start position. The map is then left, so
    // that the place saved next is read by a new load.
    const engine::Vector2 middle = CameraController::Instance()->startPosition;
    engine::SceneManager::LoadSceneNow("SceneLoadGame");
    Step();
    // Moved 0.3 right and 0.2 down from the camera's own start, so a camera that ignored the
    // character would miss the 0.001 tolerance below.
    Tansy::CharactersSave::Instance().SavedCharactersInfo[CharacterType::Zado] = {middle.x + 0.3f, middle.y - 0.2f,
                                                                                  0, -1, 0, false};
    LoadMap();

    auto* cam = CameraController::Instance();
    auto* cast = engine::FindObjectOfType<Tansy::CharactersManager>();
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(Tansy::MapCameraLink::Get(), cam);
    EXPECT_EQ(Tansy::MapCharactersLink::Get(), cast);
    EXPECT_EQ(Tansy::MapHudLink::Get(), MapHUD::Instance());
    ASSERT_NE(HomeApi::Get(), nullptr);

    const engine::Vector3 at = cam->cameraPosition();
    EXPECT_NEAR(at.x, middle.x + 0.3f, 1e-3f);
    EXPECT_NEAR(at.y, middle.y - 0.2f, 1e-3f);

    // Leaving the map must clear all four links; one left set would point at an object of the
    // scene that is gone.
    engine::SceneManager::LoadSceneNow("SceneLoadGame");
    Step();
    EXPECT_EQ(Tansy::MapCameraLink::Get(), nullptr);
    EXPECT_EQ(Tansy::MapCharactersLink::Get(), nullptr);
    EXPECT_EQ(Tansy::MapHudLink::Get(), nullptr);
    EXPECT_EQ(HomeApi::Get(), nullptr) << "outside the map the story's home calls do nothing";
}

TEST_F(MapLinksTest, TheStorysHomeOperationsActOnTheMap) {
    LoadMap();
    auto* home = HomeApi::Get();
    ASSERT_NE(home, nullptr);
    auto* hud = MapHUD::Instance();
    auto* cam = CameraController::Instance();

    // The operations return whether they could act, so each call is checked twice: by its result
    // here and by its effect on the map.
    EXPECT_TRUE(home->OnTaskStart());
    EXPECT_TRUE(hud->topHudHidden && hud->bottomHudHidden) << "a task hides both bars";
    EXPECT_TRUE(home->OnTaskEnd());
    EXPECT_FALSE(hud->topHudHidden || hud->bottomHudHidden);
    // Hides the bottom bar alone, after the task's end has brought both back.
    EXPECT_TRUE(home->SetBottomHudIsActive(false, true));
    EXPECT_TRUE(hud->bottomHudHidden);

    EXPECT_TRUE(home->DisableUserControl());
    EXPECT_FALSE(cam->allowedUserInput());
    EXPECT_TRUE(home->EnableUserControl());
    EXPECT_TRUE(cam->allowedUserInput());

    // Compares the objects themselves and not their text, since the story needs the very counter
    // the HUD shows.
    EXPECT_EQ(home->StarsCounterText(), hud->starsText.Get());
    EXPECT_EQ(home->TabletButton(), engine::RectTransform::Of(hud->tabletButton->gameObject()));
    EXPECT_TRUE(home->RaiseStarsCounter(true));
    // Looked up after the raise, because the counter's own canvas is what lifts it over the
    // popups.
    auto* raised = hud->starsHudButton->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(raised, nullptr);
    EXPECT_TRUE(raised->overrideSorting);
    EXPECT_GT(raised->sortingOrder, 50) << "above the popups' canvas";
    EXPECT_TRUE(home->RaiseStarsCounter(false));
    // Lowering switches the sorting override off but leaves the canvas in place, so the pointer
    // taken above is still used here.
    EXPECT_FALSE(raised->overrideSorting);

    EXPECT_TRUE(home->HasCharacter(CharacterType::Zado));
    auto* zado = Tansy::Home::StoryCast::Get()->GetStoryCharacter(CharacterType::Zado);
    // Put on the character's own node and set as its speech, so the call has to find its way from
    // the character type to this component.
    auto* speech = zado->Node()->AddComponent<LaterLines>();
    zado->SetSpeechController(speech);
    EXPECT_TRUE(home->ClearLaterList(CharacterType::Zado));
    EXPECT_EQ(speech->cleared, 1) << "the waiting lines are dropped in the character's speech";
    // A character that has not been made gives false and no failure, so the story can tell that
    // nothing was done.
    EXPECT_FALSE(home->ClearLaterList(CharacterType::Veronica));
    EXPECT_FALSE(home->HasCharacter(CharacterType::Veronica)) << "nobody made her yet";
    EXPECT_TRUE(home->StopAllIdling());

    Tansy::FurnitureSave::Instance().furnitureVersionDict[Tansy::FurnitureType::garden_gate] = 2;
    EXPECT_TRUE(home->SaveAllFurnitureVersions());
    EXPECT_TRUE(home->SaveCharactersData());
    // Drops the records held in memory, so the expectations below can be met only by what the two
    // save calls wrote.
    Pellwick::Save::SaveSystem::Reset();
    EXPECT_EQ(Tansy::FurnitureSave::Instance().furnitureVersionDict[Tansy::FurnitureType::garden_gate], 2);
    EXPECT_TRUE(Tansy::CharactersSave::Instance().SavedCharactersInfo.ContainsKey(CharacterType::Zado))
        << "the main character's place is written";
}

}  // namespace

namespace {

TEST_F(MapLinksTest, EverySlotHasAPlaceAndAnAccessPointACharacterCanWalkTo) {
    LoadMap();
    auto* furniture = Tansy::Home::StoryFurniture::Get();
    ASSERT_NE(furniture, nullptr);
    auto* zado = Tansy::Home::StoryCast::Get()->GetStoryCharacter(CharacterType::Zado);
    ASSERT_NE(zado, nullptr);
    engine::Vector2 from;
    // Moves the start onto the mesh, at most 1 unit from where the character stands, so that a
    // failed path below speaks of the slot and not of the start.
    ASSERT_TRUE(engine::NavMesh::SamplePosition(zado->Position(), 1.0f, from));
    for (auto& [type, name] : engine::EnumEntries<Tansy::FurnitureType>()) {
        if (type == Tansy::FurnitureType::none) continue;
        SCOPED_TRACE(name);
        engine::Vector2 place, access;
        // These are ASSERTs because both points are filled by the calls and mean nothing when a
        // call returns false.
        ASSERT_TRUE(furniture->FurniturePosition(type, place));
        ASSERT_TRUE(furniture->FurnitureAccessPoint(type, access));
        std::vector<engine::Vector2> corners;
        // Being walkable is not enough: a point on a cut-off patch of mesh would pass here and
        // fail the path check that follows.
        EXPECT_TRUE(engine::NavMesh::IsWalkable(access));
        EXPECT_TRUE(engine::NavMesh::CalculatePath(from, access, corners, 0.05f)) << "reachable";
    }
    engine::Vector2 none;
    // The empty type belongs to no slot, so the lookup must refuse it.
    EXPECT_FALSE(furniture->FurnitureAccessPoint(Tansy::FurnitureType::none, none));
}

TEST_F(MapLinksTest, TheCameraFollowsATargetUntilItIsLetGo) {
    LoadMap();
    auto* cam = CameraController::Instance();
    auto* target = engine::GameObject::Create("Walker");
    const engine::Vector3 start = cam->cameraPosition();
    // The target needs only a transform. It stands 0.4 and 0.2 from the camera's start, far more
    // than the 0.001 tolerance.
    target->transform()->SetPosition({start.x + 0.4f, start.y + 0.2f, 0});
    Tansy::MapCameraLink::Get()->Follow(target->transform());
    // The camera is given 90 frames to arrive and is judged by where it ends, not by how it moves.
    StepFrames(90);
    EXPECT_NEAR(cam->cameraPosition().x, start.x + 0.4f, 1e-3f);
    EXPECT_NEAR(cam->cameraPosition().y, start.y + 0.2f, 1e-3f);
    Tansy::MapCameraLink::Get()->Follow(nullptr);
    // The target goes back to the start after the camera was let go; a camera still following
    // would return with it and fail the next check.
    target->transform()->SetPosition({start.x, start.y, 0});
    StepFrames(90);
    EXPECT_NEAR(cam->cameraPosition().x, start.x + 0.4f, 1e-3f) << "let go, it stays";
    // A walk asks for its character every frame while it walks on.
    for (int frame = 0; frame < 90; ++frame) {
        // Repeated calls with the same target must not hold the approach back: within these 90
        // frames the camera has to cover the 0.4 back to the start.
        Tansy::MapCameraLink::Get()->Follow(target->transform());
        Step();
    }
    EXPECT_NEAR(cam->cameraPosition().x, start.x, 1e-3f) << "asked each frame, it still follows";
    EXPECT_NEAR(cam->cameraPosition().y, start.y, 1e-3f);
}

}  // namespace
