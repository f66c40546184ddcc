// Furniture on the map: every slot spawned at its saved version, swaps between versions and their save,
// the fallback template path, what may be re-chosen, the highlight pulse and the comment lines.

#include <gtest/gtest.h>

#include "foundation/records/FurnitureSave.h"
#include "foundation/save/SaveSystem.h"
#include "home/furniture/FurnitureDataHandler.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/MapFurniture.h"
#include "home/navigation/MapNavigationLayout.h"
#include "tests/home/HomeFixture.h"

using Tansy::FurnitureManager;
using Tansy::FurnitureSave;
using Tansy::FurnitureType;

namespace {

// Drives the FurnitureManager of a loaded map and compares three places that hold a version: the
// piece in the scene, the navigation layout and the saved record. A saved version has to be set
// before LoadMap, because the map start reads it while spawning. A swap replaces the piece object,
// so a MapFurniture pointer is only good until the next switch or scene load and has to be fetched
// again from the manager. The path, editability and version list tests need no map.
class FurnitureTest : public tansy::test::HomeFixture {};

// Reads the shine from the first renderer's shared material only. It also returns 0 when there is
// no renderer or no material, so a 0 means "stopped" only after a higher value has been seen on
// the same piece.
float AddOf(const MapFurniture& piece) {
    auto renderers = piece.GetComponentsInChildren<engine::SpriteRenderer>(true);
    return renderers.empty() || !renderers.front()->sharedMaterial() ? 0.f
                                                                     : renderers.front()->sharedMaterial()->GetFloat("_Add");
}

TEST_F(FurnitureTest, TheMapSpawnsEverySlotAtItsSavedVersion) {
    FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_fence] = 2;
    // With no entry for the slot, the map must still spawn the bed, at version 0.
    FurnitureSave::Instance().furnitureVersionDict.Remove(FurnitureType::bedroom_bed);  // an older record
    LoadMap();
    auto* manager = FurnitureManager::Instance();
    int slots = 0;
    for (auto& [type, name] : engine::EnumEntries<FurnitureType>()) {
        if (type == FurnitureType::none) continue;
        ++slots;
        MapFurniture* piece = manager->GetFurniture(type);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_EQ(piece->typeID, type);
        EXPECT_EQ(piece->Version, type == FurnitureType::garden_fence ? 2 : 0) << name;
        EXPECT_EQ(piece->gameObject()->tag, MapFurniture::kTag);
        EXPECT_FALSE(piece->IsPulsing()) << "the map start spawns without the pulse";
    }
    // Each slot was found above, so an equal size shows that the manager holds no extra entries.
    EXPECT_EQ(manager->FurnitureObjectsInScene.size(), static_cast<size_t>(slots));
    EXPECT_EQ(manager->GetFurniture(FurnitureType::none), nullptr);
    // Pieces are grouped under an object named after the first part of the slot's name:
    // garden_fence under "garden", bedroom_bed under "bedroom".
    EXPECT_EQ(manager->GetFurniture(FurnitureType::garden_fence)->transform()->parent()->gameObject()->name, "garden");
    EXPECT_EQ(manager->GetFurniture(FurnitureType::bedroom_bed)->transform()->parent()->gameObject()->name, "bedroom");
}

TEST_F(FurnitureTest, ASwitchReplacesThePieceAndOnlyTheSaveCallsWriteIt) {
    LoadMap();
    auto* manager = FurnitureManager::Instance();
    MapFurniture* old = manager->GetFurniture(FurnitureType::garden_tables);
    // The reference is taken before the switch and turns false once the object is destroyed. The
    // raw pointer in old could not tell that and must not be used after the swap.
    engine::Ref<engine::GameObject> oldObject(old->gameObject());
    MapFurniture* fresh = manager->SwitchFurnitureID(FurnitureType::garden_tables, 3);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Version, 3);
    EXPECT_TRUE(fresh->IsPulsing()) << "a swapped piece pulses while it is being chosen";
    EXPECT_EQ(manager->GetFurniture(FurnitureType::garden_tables), fresh);
    auto* navigation = engine::FindObjectOfType<Tansy::Home::MapNavigationLayout>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->FurnitureVersion(FurnitureType::garden_tables), 3) << "the walkable mesh follows the new look";
    // The old object is looked at after a frame, which gives its destruction time to complete.
    Step();
    EXPECT_FALSE(oldObject) << "the old version is gone";
    EXPECT_EQ(FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_tables], 0)
        << "a preview swap changes nothing in the record";

    // Two steps are needed: the first puts the piece's version into the record in memory, the
    // second writes the record out. The reset then drops what is in memory, so the next read has
    // to come from the written data.
    manager->SetFurnitureToDict(*fresh);
    manager->SaveAllFurnitureVersions();
    Pellwick::Save::SaveSystem::Reset();
    EXPECT_EQ(FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_tables], 3)
        << "the written record holds the new version";

    // Loading the scene again replaces the map, so the manager is asked for through Instance()
    // here instead of through the pointer taken above.
    engine::SceneManager::LoadSceneNow("SceneMap");
    Step();
    EXPECT_EQ(FurnitureManager::Instance()->GetFurniture(FurnitureType::garden_tables)->Version, 3)
        << "the next map start spawns it";
}

TEST_F(FurnitureTest, AMissingTemplateSpawnsNothingAndTheSlotIsAbsent) {
    LoadMap();
    auto* manager = FurnitureManager::Instance();
    tansy::test::LogCapture log;
    // Version 9 has no template. The switch still removes the old piece, so the slot ends up empty
    // rather than keeping its former look, and the log names the template that was not found.
    EXPECT_EQ(manager->SwitchFurnitureID(FurnitureType::garden_gate, 9), nullptr);
    EXPECT_EQ(manager->GetFurniture(FurnitureType::garden_gate), nullptr);
    EXPECT_TRUE(log.Contains("garden_gate_v9"));
}

// The name is split at the underscore and each part gets a capital for its folder, while the file
// keeps the full lower-case name plus the version. So bakery_counter1 at version 0 gives
// Bakery/Counter1/bakery_counter1_v0, with the digit staying on the second part.
TEST_F(FurnitureTest, TheFallbackPathIsBuiltFromTheSlotName) {
    const std::pair<FurnitureType, int> cases[] = {{FurnitureType::garden_fence, 2},
                                                   {FurnitureType::bakery_counter1, 0},
                                                   {FurnitureType::bedroom_readingcorner2, 1}};
    const char* expected[] = {"Prefabs/Furniture/Garden/Fence/garden_fence_v2",
                              "Prefabs/Furniture/Bakery/Counter1/bakery_counter1_v0",
                              "Prefabs/Furniture/Bedroom/Readingcorner2/bedroom_readingcorner2_v1"};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(FurnitureManager::GetPath(cases[i].first, cases[i].second), expected[i]);
}

// A piece is editable when its version is above 0 and alwaysUneditable is off. The pieces here are
// plain objects outside any scene, so the answer can depend on nothing but the fields set on them.
TEST_F(FurnitureTest, OnlyUpgradedPiecesThatAreNotLockedAreEditable) {
    struct Case {
        int version;
        bool alwaysUneditable;
        bool editable;
    } cases[] = {{0, false, false}, {0, true, false}, {2, false, true}, {2, true, false}};
    for (const auto& c : cases) {
        MapFurniture piece;
        piece.Version = c.version;
        piece.alwaysUneditable = c.alwaysUneditable;
        EXPECT_EQ(piece.IsEditable(), c.editable) << c.version << " " << c.alwaysUneditable;
    }
}

TEST_F(FurnitureTest, VersionListsComeFromTheSlotsData) {
    Tansy::FurnitureDataHandler::LoadData();
    EXPECT_EQ(Tansy::FurnitureDataHandler::GetNextVersions(FurnitureType::garden_fence, 0), (std::vector<int>{1, 2, 3}));
    // The list for version 2 contains 2 itself: it holds the looks to choose between, including
    // the present one.
    EXPECT_EQ(Tansy::FurnitureDataHandler::GetCurrentVersions(FurnitureType::garden_fence, 2),
              (std::vector<int>{1, 2, 3}));
    // A missing row gives nullopt, which a caller can tell apart from a row whose list is empty.
    EXPECT_EQ(Tansy::FurnitureDataHandler::GetCurrentVersions(FurnitureType::garden_fence, 7), std::nullopt)
        << "no row for the version";
    // The capture starts only now, so the message can come from nothing but the lookup for none.
    tansy::test::LogCapture log;
    EXPECT_EQ(Tansy::FurnitureDataHandler::GetCurrentVersions(FurnitureType::none, 0), std::nullopt);
    EXPECT_TRUE(log.Contains("Furniture data missing for none"));
}

// A frame is 1/60 s, so the first rise of 0.5 s takes 30 frames and the fall of 0.8 s takes 48.
TEST_F(FurnitureTest, ThePulseRisesForHalfASecondThenEveryPhaseTakesPointEight) {
    LoadMap();
    MapFurniture* piece = FurnitureManager::Instance()->GetFurniture(FurnitureType::garden_mailbox);
    piece->PlayAnimation();
    float peak = 0;
    int peakFrame = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        // The strict comparison keeps the first frame that reached the highest value, so a plateau
        // would not push peakFrame later.
        if (AddOf(*piece) > peak) {
            peak = AddOf(*piece);
            peakFrame = frame;
        }
    }
    EXPECT_NEAR(peak, piece->maxShine, 0.02f);
    EXPECT_NEAR(peakFrame, 30, 1) << "the first rise lasts 0.5 s";
    int troughFrame = 0;
    // The loop stops at the first frame that is nearly dark. If none comes within 60 frames,
    // troughFrame stays 0 and fails the check below.
    for (int frame = 1; frame <= 60 && !troughFrame; ++frame) {
        Step();
        if (AddOf(*piece) < 0.01f) troughFrame = frame;
    }
    EXPECT_NEAR(troughFrame, 48, 2) << "the fall lasts 0.8 s";
    // 24 frames lead about halfway into the next 0.8 s rise, so the stop has a visible shine to
    // clear.
    Wait(0.4);
    piece->EndIdleSelectionAnimation();
    // AddOf sees one renderer only, so the whole piece is checked here, and before any frame runs:
    // ending the pulse must clear the shine at once.
    for (auto* r : piece->GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_EQ(r->sharedMaterial()->GetFloat("_Add"), 0.f);
    // One more frame shows that no running animation writes the shine again.
    Step();
    EXPECT_EQ(AddOf(*piece), 0.f) << "stopped for good";
}

TEST_F(FurnitureTest, CommentsHaveLinesBeforeAndAfterAnUpgradeAndAMissingFileFallsBack) {
    LoadMap();
    auto* manager = FurnitureManager::Instance();
    MapFurniture* fence = manager->GetFurniture(FurnitureType::garden_fence);
    EXPECT_EQ(fence->room, "garden_fence");
    ASSERT_NE(fence->CommentsForVersion(), nullptr);
    EXPECT_FALSE(fence->CommentsForVersion()->empty());
    // The lines are copied, because the switch below destroys the piece that the pointer came
    // from.
    const auto oldLines = *fence->CommentsForVersion();
    MapFurniture* upgraded = manager->SwitchFurnitureID(FurnitureType::garden_fence, 1);
    ASSERT_NE(upgraded->CommentsForVersion(), nullptr);
    EXPECT_NE(*upgraded->CommentsForVersion(), oldLines) << "later versions say the key-1 lines";

    // The first half has to be finished by now, as it compares the shipped comment lines.
    UseTempResources();
    WriteResource("Prefabs/Probe.json",
                  R"({"name": "Probe", "components": [{"type": "MapFurniture", "fields": {"typeID": "garden_bell", "canBeCommented": true}}]})");
    // No comment file is written for garden_bell, so its load fails and the piece takes its lines
    // from this one. Both keys hold the same line, so the probe's version does not matter.
    WriteResource("IdleSpeechJSON/missing_text.json", R"({"0": [["Hmm..."]], "1": [["Hmm..."]]})");
    // The comments are loaded while the template is being instantiated, so the capture has to
    // start before that.
    tansy::test::LogCapture log;
    engine::GameObject* probe = engine::Templates::Instantiate("Prefabs/Probe");
    ASSERT_NE(probe, nullptr);
    auto* piece = probe->GetComponent<MapFurniture>();
    EXPECT_TRUE(log.Contains("Error in loading JSON text for furniture comments: garden_bell"));
    ASSERT_NE(piece->CommentsForVersion(), nullptr);
    EXPECT_EQ(piece->CommentsForVersion()->front().front(), "Hmm...");
}

}  // namespace
