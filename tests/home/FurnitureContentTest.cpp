// The shipped furniture: every slot has its version data starting at version 0 with consecutive versions
// and lists, a template per version that builds and names its own slot and version, click colliders and
// depth lines on its pieces, an option icon per version and a comment file with both keys.

#include <gtest/gtest.h>

#include <set>

#include "engine/render/Sprite.h"
#include "home/furniture/FurnitureClicker.h"
#include "home/furniture/FurnitureCrossFade.h"
#include "home/furniture/FurnitureDataHandler.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/MapFurniture.h"
#include "home/furniture/SortingDepthLine.h"
#include "home/hud/PopupUpgradeFurniture.h"
#include "tests/home/HomeFixture.h"

using Tansy::FurnitureDataHandler;
using Tansy::FurnitureManager;
using Tansy::FurnitureType;

namespace {

// Checks the shipped content slot by slot, walking the FurnitureType enum rather than the data
// table, so a slot with no data fails instead of being passed over. Each slot's rows supply the
// version numbers, each version supplies a template path, and the instance built from that path is
// inspected before the next one is made. The home map is never loaded here; data, templates and
// resources are read directly.
class FurnitureContentTest : public tansy::test::HomeFixture {};

// True when each element is exactly one above the one before it: {1, 2, 3} passes, while {1, 3},
// {2, 2} and {3, 2} fail. An empty or one-element list passes as well, so a caller that needs
// content has to check for emptiness itself.
bool Consecutive(const std::vector<int>& list) {
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i] != list[i - 1] + 1) return false;
    return true;
}

TEST_F(FurnitureContentTest, EverySlotHasConsecutiveVersionsFromZeroWithTheirResources) {
    // The capture has to exist before LoadData, so that the load's own messages are in it. It
    // stays alive to the end of the test, where the comment errors of the instantiated pieces are
    // looked up too.
    tansy::test::LogCapture log;
    FurnitureDataHandler::LoadData();
    EXPECT_FALSE(log.Contains("Missing furniture data")) << "every slot has its data asset";
    size_t slots = 0;
    for (auto& [type, name] : engine::EnumEntries<FurnitureType>()) {
        if (type == FurnitureType::none) continue;
        ++slots;
        SCOPED_TRACE(std::string(name));
        // The loop runs by reference because the returned pointer refers to the entry inside
        // furnitureData; a pointer into a copy would dangle once the lambda returned.
        const auto* data = [&]() -> const FurnitureVersionData* {
            for (const auto& d : FurnitureDataHandler::furnitureData)
                if (d.typeID == type) return &d.versionData;
            return nullptr;
        }();
        ASSERT_NE(data, nullptr);
        ASSERT_FALSE(data->furnitureVersions.empty());
        std::vector<int> versions;
        for (const auto& row : data->furnitureVersions) {
            versions.push_back(row.version);
            // Only gaps and order are checked for the two lists. Either may be empty or start at
            // any number, and the non-empty rule below applies to the first row's nextVersions
            // alone.
            EXPECT_TRUE(Consecutive(row.currentVersions)) << "version " << row.version;
            EXPECT_TRUE(Consecutive(row.nextVersions)) << "version " << row.version;
        }
        // A first version of 0 together with steps of one means that the rows are exactly 0 to
        // n-1, in order.
        EXPECT_EQ(versions.front(), 0);
        EXPECT_TRUE(Consecutive(versions));
        EXPECT_FALSE(data->furnitureVersions.front().nextVersions.empty()) << "version 0 can be upgraded";
        for (int v : versions) {
            SCOPED_TRACE("version " + std::to_string(v));
            const std::string path = FurnitureManager::GetPath(type, v);
            // The path stored in the data and the one built from the slot's name must agree, so
            // both lookups lead to the same template.
            EXPECT_EQ(FurnitureDataHandler::GetPrefab(type, v), path);
            // Check returns a list of problems; comparing it with an empty list makes a failure
            // print them.
            EXPECT_EQ(engine::Templates::Check(path), std::vector<std::string>{});
            engine::GameObject* go = engine::Templates::Instantiate(path);
            ASSERT_NE(go, nullptr);
            auto* piece = go->GetComponent<MapFurniture>();
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->typeID, type);
            EXPECT_EQ(piece->Version, v);
            EXPECT_TRUE(piece->canBeCommented);
            auto clickers = go->GetComponentsInChildren<FurnitureClicker>(true);
            EXPECT_FALSE(clickers.empty()) << "a piece the long press can find";
            for (auto* c : clickers) {
                // Three points are the fewest that can enclose an area.
                EXPECT_GE(c->points.size(), 3u);
                EXPECT_EQ(c->gameObject()->layer, FurnitureClicker::kLayer);
                // A raycast returns the clicker, and its parent reference is what leads from there
                // to the piece.
                EXPECT_EQ(c->parent.Get(), piece);
            }
            for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                EXPECT_TRUE(r->sprite.valid()) << r->gameObject()->name;
                if (r->sortingOrder == 0) {
                    // A reacting piece's second picture is a child of the piece and sorts with it.
                    auto* parent = r->transform()->parent();
                    // Both conditions are needed: a child named Reaction under a parent without
                    // the cross-fade must still carry its own depth line.
                    const bool second = r->gameObject()->name == "Reaction" && parent &&
                                        parent->GetComponent<Tansy::FurnitureCrossFade>();
                    EXPECT_NE((second ? parent->gameObject() : r->gameObject())->GetComponent<SortingDepthLine>(), nullptr)
                        << "a sorted piece has its depth line";
                }
            }
            EXPECT_TRUE(engine::Sprite::Load(Tansy::PopupUpgradeFurniture::IconPath(type, v)).valid()) << "icon";
            // No frame runs inside this loop, so the instance is destroyed at once and does not
            // pile up with those of the other versions.
            engine::DestroyImmediate(go);
        }
        // Folder and file share the slot's name, as in
        // FurnitureComments/garden_fence/garden_fence.
        auto comments = engine::Resources::LoadJson("IdleSpeechJSON/FurnitureComments/" + std::string(name) + "/" +
                                                    std::string(name));
        ASSERT_NE(comments, nullptr) << "comment file";
        for (const char* key : {"0", "1"}) {
            ASSERT_TRUE(comments->contains(key)) << key;
            EXPECT_FALSE((*comments)[key].empty());
        }
    }
    // 19 garden, 14 bakery (15 numbers less one) and 13 bedroom slots make 46. Adding or removing
    // an enum entry means changing this count.
    EXPECT_EQ(slots, 46u) << "garden 1-19, bakery 100-114 without 102, bedroom 200-212";
    EXPECT_FALSE(log.Contains("Error in loading JSON text for furniture comments"));
}

// EXPECT keeps the loop going after a failure, so one run reports each broken template with its
// path.
TEST_F(FurnitureContentTest, TheAreaCoversAndTheMapsOwnTemplatesBuild) {
    for (const char* path : {"Prefabs/Areas/HouseFront", "Prefabs/Areas/Bedroom", "Prefabs/Areas/Kitchen",
                             "Prefabs/Map/FurnitureOptionButton", "Prefabs/Map/FloatingMessage",
                             "Prefabs/Popups/PopupTaskUpgradeFurniture", "Prefabs/Furniture/Placeholder/GenericFurniture"})
        EXPECT_EQ(engine::Templates::Check(path), std::vector<std::string>{}) << path;
}

}  // namespace
