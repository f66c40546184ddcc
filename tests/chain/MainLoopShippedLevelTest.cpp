#include "ChainFixture.h"
#include "chain/PathGeometry.h"
#include "chain/WLevel.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

using namespace chaintest;

namespace {

// The first shipped level on its own path file: the chains roll in, slow down, advance to the hole, and
// the level ends lost once a ball reaches it; the rest roll in and the retry screen opens.
class MainLoopShippedLevel : public ChainFixture {};

TEST_F(MainLoopShippedLevel, FirstLevelRollsInAndIsLostAtTheHole) {
    level = WLevel::LoadLevel(1);
    ASSERT_TRUE(level);
    Tansy::Data::GameData::CurrentLevel = level;
    levelToPlay = 1;
    auto json = engine::Resources::LoadJson("Game/PathsJSON/extractedpath" + std::to_string(level->pathIndex));
    ASSERT_TRUE(json);
    LevelElements elements;
    std::string error;
    ASSERT_TRUE(engine::FromJson(*json, elements, &error)) << error;
    ASSERT_FALSE(elements.paths.empty());

    std::vector<int> counts;
    for (auto& p : elements.paths) counts.push_back(static_cast<int>(Tansy::LevelInit::PathGeometry::SamplePath(p).size()));
    Build(counts);
    for (size_t i = 0; i < paths.size(); ++i)
        paths[i]->pathCordinatesArray = Tansy::LevelInit::PathGeometry::SamplePath(elements.paths[i]);
    Start();

    // The opening kinds of the tutorial level come first.
    const auto& opening = WGameSettings::predefinedFirstEnteringBalls.at(1)[0];
    for (int i = 0; i < 100 && main->ballsCreated < static_cast<int>(opening.size()); ++i) main->Tick();
    auto balls = paths[0]->chainOfAllBalls->GetAllBalls();
    ASSERT_GE(balls.size(), opening.size());
    for (size_t i = 0; i < opening.size(); ++i) EXPECT_EQ(balls[balls.size() - 1 - i]->type, opening[i]) << i;

    int ticks = 0;
    while (!WChain::ballsEntered && ticks < 2000) {
        hud.clock += 0.02f;
        main->Tick();
        ++ticks;
    }
    ASSERT_TRUE(WChain::ballsEntered);
    EXPECT_EQ(paths[0]->chainOfAllBalls->RearChain()->chainSpeed(), level->speedOfBallInPath);
    while (!WEndLevel::endGame && ticks < 200000) {
        hud.clock += 0.02f;
        main->Tick();
        ++ticks;
    }
    ASSERT_TRUE(WEndLevel::endGame);
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::LOOSE);
    paths[0]->OpenHole();
    EXPECT_GT(paths[0]->holeOpened, 0.9f);
    while (main->gameIsStarted && ticks < 400000) {
        main->Tick();
        ++ticks;
    }
    EXPECT_FALSE(main->gameIsStarted);
    EXPECT_EQ(results.retryPopups, 1);
}

}  // namespace
