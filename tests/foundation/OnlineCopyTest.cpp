// The online copy of save records against a fake web service: the payload, the merge and hostile replies.

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/networking/WebService.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/records/NotificationSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TimeOfDaySave.h"
#include "foundation/records/TutorialSave.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Pellwick::Save::SaveSystem;
using Tansy::PlayerStatsData;

// Lets the save system talk to a local HTTP server and checks both directions: what a save sends,
// and what a loaded reply does to the live records. Save requests are answered with success and
// judged by the recorded request body, while load requests are answered with whatever loadReply
// holds at that moment. Requests finish in the background, so a test steps frames until the effect
// shows.
class OnlineCopyTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        server = std::make_unique<testsupport::LocalHttpServer>();
        server->Server().Post("/Database.svc/player/Save", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Envelope(true, ""), "application/json");
        });
        server->Server().Post("/Database.svc/player/Load", [this](const httplib::Request&, httplib::Response& res) {
            // The handler runs on a thread of the server while the test sets loadReply on its own,
            // so both sides take the lock.
            std::lock_guard lock(replyMutex);
            res.set_content(loadReply, "application/json");
        });
        // The routes are in place before the server starts, and the server runs before the web
        // service that talks to it is created.
        StartServer();
        CreateWebService();
        SaveSystem::Init();
    }

    // The "listOfSaves" map of the n-th save request.
    engine::Json SentSaves(size_t n = 0) {
        auto saves = Requests("/Database.svc/player/Save");
        EXPECT_GT(saves.size(), n);
        // EXPECT_GT records a failure but lets the function run on, so this return keeps a missing
        // request from being indexed. An ASSERT cannot be used here, because it needs a function
        // that returns void.
        if (saves.size() <= n) return {};
        auto body = engine::ParseJson(saves[n].body);
        // "listOfSaves" is itself a text holding JSON, hence the second parse. Each record inside
        // it is a text again, which the caller parses.
        return *engine::ParseJson((*body)["listOfSaves"].get<std::string>());
    }

    std::mutex replyMutex;
    std::string loadReply;
};

TEST_F(OnlineCopyTest, PlayerRecordPayloadHasTypeFirstAndOnlineFieldsInOrder) {
    auto& stats = PlayerStatsData::Instance();
    stats.SetUUID("player-7");
    stats.gold = 250;
    // The 123 ms show which fields keep the fraction: UnixSeconds drops it, giving 1600000000,
    // while UnixMilliseconds and Utc keep it.
    stats.last5LivesTime = Tansy::UnixDateTime(1'600'000'000'123);
    stats.Save(true);
    // The request leaves in the background, so frames are stepped until the server has seen it.
    ASSERT_TRUE(StepUntil([&] { return !Requests("/Database.svc/player/Save").empty(); }));

    auto request = Requests("/Database.svc/player/Save").at(0);
    EXPECT_EQ(request.contentType, "application/json");
    auto body = *engine::ParseJson(request.body);
    std::vector<std::string> bodyKeys;
    for (auto it = body.begin(); it != body.end(); ++it) bodyKeys.push_back(it.key());
    EXPECT_EQ(bodyKeys, (std::vector<std::string>{"UUID", "listOfSaves"}));
    EXPECT_EQ(body["UUID"], "player-7");

    auto saves = SentSaves();
    ASSERT_EQ(saves.size(), 1u);
    auto copy = *engine::ParseJson(saves["PlayerStatsData"].get<std::string>());
    std::vector<std::string> keys;
    for (auto it = copy.begin(); it != copy.end(); ++it) keys.push_back(it.key());
    // The comparison covers the order as well as the names, so a new online field has to be added
    // here at its place in the payload.
    EXPECT_EQ(keys, (std::vector<std::string>{"$type", "gold", "stars", "lives", "completedLevelsCount", "lastSaveTime",
                                              "last5LivesTime", "dateOfLastVisit", "dayInRow"}));
    // The class name with its namespace, then TansyGame. A reply whose tag names another class is
    // refused, as GarbledOrHostileRepliesChangeNothing checks.
    EXPECT_EQ(copy["$type"], "Tansy.PlayerStatsData, TansyGame");
    EXPECT_EQ(copy["gold"], (engine::Json{{"value", 250}, {"safeInt", {{"value", 250}}}}));
    auto& t = copy["last5LivesTime"];
    EXPECT_EQ(t.begin().key(), "UnixMilliseconds");
    EXPECT_EQ(t["UnixMilliseconds"], 1'600'000'000'123);
    EXPECT_EQ(t["UnixSeconds"], 1'600'000'000);
    EXPECT_EQ(t["Utc"], "2020-09-13T12:26:40.123+00:00");
    // The local time depends on the time zone of the machine, so only its presence is checked.
    EXPECT_TRUE(t.contains("Local"));
}

TEST_F(OnlineCopyTest, SendsOnlyRecordsWithOnlineDataAndNothingWithoutAPlayerId) {
    Tansy::NotificationSave::Instance().Save(true);  // no player id yet: nothing may leave the device
    // Asking for an instance puts the record into the store, which is how SaveAll comes to send it
    // further down.
    TimeOfDaySave::Instance();
    Tansy::TaskTabletSave::Instance();
    // Frames are stepped so that a request sent by mistake would have had time to arrive.
    StepFrames(5);
    EXPECT_TRUE(Requests("/Database.svc/player/Save").empty());

    PlayerStatsData::Instance().SetUUID("p");
    Tansy::NotificationSave::Instance().Save(true);
    SaveSystem::SaveAll(true);
    ASSERT_TRUE(StepUntil([&] { return Requests("/Database.svc/player/Save").size() == 2; }));
    // Two requests in flight may arrive in either order.
    auto first = SentSaves(0), second = SentSaves(1);
    auto all = first.empty() ? second : first;
    // NotificationSave has no online data, yet saving it alone still sends a request, with an
    // empty map. That emptiness tells the two requests apart.
    EXPECT_EQ(first.empty() ? first : second, engine::Json::object());
    std::vector<std::string> names;
    for (auto it = all.begin(); it != all.end(); ++it) names.push_back(it.key());
    // Store order: the player record joined when the first send looked up the player id.
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerStatsData", "TimeOfDaySave", "TaskTabletSave"}));
}

TEST_F(OnlineCopyTest, MergeReplacesOnlineFieldsOfTheSameLiveObjectsAndAddsMissingRecords) {
    auto& stats = PlayerStatsData::Instance();
    stats.SetUUID("local-id");
    stats.profileData.id = "fb-1";
    // The id, the profile, the boosters and the level override are not online fields; they are set
    // here to show that the merge leaves them alone.
    stats.ownedBoosters[Tansy::GameLogic::Booster::Bomb] = 4;
    stats.CompletedLevelOverride = 9;

    // A separate record that plays the remote copy, so filling it does not touch the live
    // instance. Its name hides the fixture's HTTP server for the rest of this test.
    PlayerStatsData server;
    server.gold = 900;
    server.completedLevelsCount = 30;
    server.UUID = "must-not-arrive";
    Tansy::Tutorials::TutorialSave tutorials;
    tutorials.TutorialsWatched.Add(Tansy::Tutorials::TutorialName::Swap);
    CookbookUserSave cookbook;
    cookbook.unlockedRecipes = {Tansy::Cookbook::RecipeType::StrawberryCake};
    cookbook.newRecipeAvailable = true;  // not an online field: the added record keeps its default
    // Each record is dumped to a text of its own, as in a real payload. The cookbook is sent as
    // its full local JSON and not as an online copy, which is why newRecipeAvailable arrives as
    // true in the added record.
    engine::Json content = {{"PlayerStatsData", server.ToOnlineCopy().dump()},
                            {"TutorialSave", tutorials.ToOnlineCopy().dump()},
                            {"CookbookUserSave", cookbook.ToLocalJson().dump()}};
    {
        std::lock_guard lock(replyMutex);
        loadReply = Envelope(true, content.dump());
    }
    SaveSystem::LoadOnlineSave("other-id");
    ASSERT_TRUE(StepUntil([&] { return PlayerStatsData::Instance().GetGoldAmount() == 900; }));
    EXPECT_EQ(engine::ParseJson(Requests("/Database.svc/player/Load").at(0).body).value(),
              (engine::Json{{"UUID", "other-id"}}));

    // The merge writes into the existing object, so references taken before it, such as stats,
    // stay valid and see the new values.
    EXPECT_EQ(&PlayerStatsData::Instance(), &stats);
    EXPECT_EQ(stats.completedLevelsCount, 30);
    // The load was asked for "other-id", but the player's own id stays.
    EXPECT_EQ(stats.GetUUID(), "local-id");
    EXPECT_EQ(stats.profileData.id, "fb-1");
    EXPECT_EQ(stats.GetBoosterAmount(Tansy::GameLogic::Booster::Bomb), 4);
    EXPECT_EQ(stats.CompletedLevelOverride, 9);
    EXPECT_TRUE(Tansy::Tutorials::TutorialSave::Instance().GetIfTutorialWatched(Tansy::Tutorials::TutorialName::Swap));
    EXPECT_EQ(CookbookUserSave::Instance().unlockedRecipes.size(), 1u);
    EXPECT_TRUE(CookbookUserSave::Instance().newRecipeAvailable);  // read from the full text it was sent as
    // Merged records are written locally, and listed.
    auto keys = engine::PlayerPrefs::GetString("SaveKeys");
    EXPECT_NE(keys.find("Tansy.Tutorials.TutorialSave"), std::string::npos);
    EXPECT_NE(keys.find("CookbookUserSave"), std::string::npos);
}

// Replies that are garbled or hostile change no live record and write nothing.
TEST_F(OnlineCopyTest, GarbledOrHostileRepliesChangeNothing) {
    // A reply is taken whole or not at all. In two of the cases a good player record with 99999
    // gold stands beside a broken or unknown entry, and its gold must not arrive either. The
    // replies are handed straight to the response handler, without a request.
    auto& stats = PlayerStatsData::Instance();
    stats.gold = 5;
    PlayerStatsData rich;
    rich.gold = 99999;
    std::string good = rich.ToOnlineCopy().dump();
    auto retyped = rich.ToOnlineCopy();
    retyped["$type"] = "PlayerData, TansyGame";
    auto badField = rich.ToOnlineCopy();
    badField["stars"] = "lots";
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"not JSON", "<html>oops</html>"},
        {"not an object", "[1,2]"},
        {"a value that is not a text", engine::Json{{"PlayerStatsData", 5}}.dump()},
        {"an unknown record class", engine::Json{{"PlayerStatsData", good}, {"Evil", good}}.dump()},
        {"$type of another class", engine::Json{{"PlayerStatsData", retyped.dump()}}.dump()},
        {"a good entry before a broken one",
         engine::Json{{"PlayerStatsData", good}, {"TimeOfDaySave", "{\"$type\":"}}.dump()},
        {"a field of the wrong type", engine::Json{{"PlayerStatsData", badField.dump()}}.dump()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(SaveSystem::OnLoadResponseRecieved(true, c.content));
        EXPECT_EQ(stats.GetGoldAmount(), 5);
        // Nothing in this test saves the player record, so its key would exist only if the merge
        // had written it.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tansy.PlayerStatsData"));
    }
    // A failed request merges nothing either, whatever its content.
    EXPECT_FALSE(SaveSystem::OnLoadResponseRecieved(false, engine::Json{{"PlayerStatsData", good}}.dump()));
    EXPECT_EQ(stats.GetGoldAmount(), 5);
}

}  // namespace
}  // namespace tansy::test
