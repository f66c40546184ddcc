// Areas: covers laid over what is still locked, the fade of an unlock, its record and event, and an
// unlock of an area that is unlocked already, which finishes at once.

#include <gtest/gtest.h>

#include "foundation/records/AreaSave.h"
#include "home/areas/Area.h"
#include "home/areas/AreaManager.h"
#include "tests/home/HomeFixture.h"

using Tansy::AreaManagement::Area;
using Tansy::AreaManagement::AreaManager;
using Tansy::AreaManagement::AreaSave;
using Tansy::AreaManagement::AreaType;

namespace {

class AreaTest : public tansy::test::HomeFixture {
protected:
    // Lists the covers in the order of the manager's children. Children without an Area are
    // skipped, and so are covers already marked for destruction, which remain in the hierarchy
    // until they are really removed.
    std::vector<AreaType> Covers() {
        std::vector<AreaType> out;
        for (engine::Transform* child : AreaManager::Instance()->transform()->children())
            if (auto* area = child->gameObject()->GetComponent<Area>())
                if (!child->gameObject()->IsDestroyPending()) out.push_back(area->type);
        return out;
    }
    std::vector<AreaType> heard;
    // Connected for the fixture's whole life, so each unlock in each test also checks that the
    // record is written before the event. It is declared after heard and therefore destroyed
    // before the vector its callback fills.
    engine::Connection listen = Area::OnAreaUnlocked.Connect([this](AreaType t) {
        heard.push_back(t);
        EXPECT_TRUE(AreaSave::Instance().UnlockedAreas.Contains(t)) << "recorded before the event";
    });
};

TEST_F(AreaTest, CoversLieOverEveryAreaNotYetUnlockedInTypeOrder) {
    LoadMap();
    EXPECT_EQ(Covers(), (std::vector<AreaType>{AreaType::HouseFront, AreaType::Bedroom, AreaType::Kitchen}));
    engine::SceneManager::LoadSceneNow("SceneLoadGame");
    // Written straight into the record, so no event is raised; the map reads the record when it
    // loads and lays no cover for the bedroom.
    AreaSave::Instance().UnlockedAreas.Add(AreaType::Bedroom);
    LoadMap();
    EXPECT_EQ(Covers(), (std::vector<AreaType>{AreaType::HouseFront, AreaType::Kitchen}));
}

TEST_F(AreaTest, AnUnlockFadesTheCoverThenRecordsTellsAndRemovesIt) {
    LoadMap();
    auto* manager = AreaManager::Instance();
    engine::Ref<Area> cover = manager->areaObjectsByType[AreaType::HouseFront];
    // The fade lasts about 1.3 s: 0.65 s is half way, and the further 0.75 s takes it to 1.4 s,
    // just past the end. Until then neither the record nor the event may appear.
    manager->UnlockArea(AreaType::HouseFront, false);
    Wait(0.65);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(AreaSave::Instance().UnlockedAreas.Contains(AreaType::HouseFront)) << "recorded at the end";
    auto* shape = cover->areaShapeRenderer.Get();
    ASSERT_NE(shape, nullptr);
    EXPECT_NEAR(shape->color.a, Area::kShapeAlpha / 2, 0.03f) << "half way";
    manager->UnlockArea(AreaType::HouseFront, false);  // a second unlock while it fades does nothing more
    Wait(0.75);
    EXPECT_EQ(heard, std::vector<AreaType>{AreaType::HouseFront});
    // The cover is removed a frame after the event, so listeners can still find it while they run.
    Step();
    EXPECT_FALSE(cover);

    manager->UnlockArea(AreaType::Kitchen, true);
    Step();
    Step();
    EXPECT_EQ(heard, (std::vector<AreaType>{AreaType::HouseFront, AreaType::Kitchen})) << "an instant unlock";
    EXPECT_EQ(Covers(), std::vector<AreaType>{AreaType::Bedroom});
}

TEST_F(AreaTest, UnlockingAnUnlockedAreaFinishesAtOnce) {
    AreaSave::Instance().UnlockedAreas.Add(AreaType::Bedroom);
    LoadMap();
    tansy::test::LogCapture log;
    // No frame is stepped before the check: with no cover to fade, the event comes inside the
    // call.
    AreaManager::Instance()->UnlockArea(AreaType::Bedroom, false);
    EXPECT_EQ(heard, std::vector<AreaType>{AreaType::Bedroom}) << "whoever waits on it goes on";
    EXPECT_TRUE(log.Contains("Can't unlock an area that is already unlocked!"));
    AreaManager::Instance()->UnlockArea(AreaType::Kitchen, true);
    StepFrames(3);
    // The event is raised again for an area already announced, so Kitchen is heard twice and
    // listeners have to cope with repeats.
    AreaManager::Instance()->UnlockArea(AreaType::Kitchen, true);  // again, after its cover went
    EXPECT_EQ(heard, (std::vector<AreaType>{AreaType::Bedroom, AreaType::Kitchen, AreaType::Kitchen}));
    EXPECT_EQ(Covers(), std::vector<AreaType>{AreaType::HouseFront});
}

}  // namespace
