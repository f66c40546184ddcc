// The start-up's cloud sync against a fake web service: which requests go out, when the sync popup
// opens, and what each of its choices keeps.

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/PopupSync.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/SceneLoadGame.h"
#include "foundation/scenes/ServiceButton.h"
#include "foundation/scenes/ServiceLinks.h"
#include "tests/foundation/FoundationFixture.h"

using Pellwick::Save::SaveSystem;
using Tansy::PlayerStatsData;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupSync;
using Tansy::Popups::PopupType;
using Tansy::Scenes::SceneLoadGame;

namespace {

// The request handlers read these values when a request arrives, not when the handlers are
// registered. A test can therefore change an answer halfway through, as the social login tests do
// with checkIdContent.
struct ServerState {
    bool createOk = true;
    bool fetchOk = true;
    bool loadOk = true;
    bool deleteSavesOk = true;
    int serverLevels = 0;
    int serverCoins = 0;
    std::string checkIdContent;  // the reply to the social id look-up
};

// The social network's login as the start-up sees it: each attempt runs exactly one callback.
class FakeSocialLogin : public Tansy::Services::ISocialLogin {
public:
    bool succeed = true;
    std::string profileId = "fb-1";
    // Holds what the latest Login() call found, so it tells whether the start-up had switched
    // input off before it asked for the login.
    bool inputWasOff = false;
    void Login(std::function<void()> onSuccess, std::function<void()> onFail) override {
        // Stays false when no raycaster was assigned, so a test that checks it must set the
        // raycaster first.
        inputWasOff = raycaster && !raycaster->enabled();
        if (!succeed) {
            onFail();
            // Without this return a failed login would go on to store a profile and run the
            // success callback as well.
            return;
        }
        Tansy::FBProfile profile;
        profile.id = profileId;
        // The profile is stored before the callback runs, so that code reacting to the login
        // already finds the social id.
        PlayerStatsData::Instance().SetFBProfileData(profile);
        onSuccess();
    }
    void Logout(std::function<void()> onLogout) override {
        // Logging out is shown by an empty profile, which is again in place before the callback
        // runs.
        PlayerStatsData::Instance().SetFBProfileData(Tansy::FBProfile{});
        onLogout();
    }
    engine::Ref<engine::GraphicRaycaster> raycaster;
};

// Each test sets the server's answers in state, calls StartUp() and steps frames until the
// controller reports the end of the sync. It then checks the requests the server received, the
// local player record and the popup.
class StartUpSyncTest : public tansy::test::FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        UseTempResources();
        // A restart loads this scene by name, so the file must exist. It holds no objects, so no
        // second start-up controller comes with it and no second sync begins.
        WriteResource("Scenes/SceneLoadGame.json", R"({"objects": []})");
        WriteResource("Languages/EN/strings.xml", "<resources/>");
        // The popup animations are short, so waiting for a popup to open or close takes few
        // frames.
        WriteResource("Animations/Popups/PopupShow.json", R"({"length": 0.1, "tracks": []})");
        WriteResource("Animations/Popups/PopupHide.json", R"({"length": 0.1, "tracks": []})");
        // Only the two panels' number fields of the popup.
        WriteResource("Prefabs/Popups/PopupSync.json", R"({"name": "PopupSync",
            "components": [{"type": "PopupSync", "fields": {
                "onlineData": {"levelNumber": {"ref": "PopupSync/Root/OnlineLevel"},
                               "coinsNumber": {"ref": "PopupSync/Root/OnlineCoins"}},
                "localData": {"levelNumber": {"ref": "PopupSync/Root/LocalLevel"},
                              "coinsNumber": {"ref": "PopupSync/Root/LocalCoins"}}}}],
            "children": [{"name": "Root", "children": [
                {"name": "OnlineLevel", "components": [{"type": "Text"}]},
                {"name": "OnlineCoins", "components": [{"type": "Text"}]},
                {"name": "LocalLevel", "components": [{"type": "Text"}]},
                {"name": "LocalCoins", "components": [{"type": "Text"}]}]}]})");
        // Loads of the start-up scene are how the tests notice a restart. The handler uses this
        // fixture, so its connection must not outlive it.
        restarts = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene& s) {
            if (s.name == "SceneLoadGame") ++restartCount;
        });
    }
    void TearDown() override {
        // Disconnected before anything else, so clearing the world cannot call back into the
        // fixture.
        restarts.Disconnect();
        engine::World::Clear();
        Tansy::SceneController::ResetInstance();
        PopupController::ResetInstance();
        Tansy::HUDInputController::ResetInstance();
        // The fake login is a local variable of the test body and is already destroyed here, so
        // the pointer to it must not stay registered.
        Tansy::Services::ServiceLinks::SetSocialLogin(nullptr);
        FoundationFixture::TearDown();
    }

    // Builds the record with the game's own ToOnlineCopy(), so the fake server's text has the form
    // that the game itself writes. With serverLevels 7 and serverCoins 900 the start-up reads 7
    // completed levels and 900 gold.
    std::string ServerRecordText() const {
        PlayerStatsData server;
        server.completedLevelsCount = state.serverLevels;
        server.gold = state.serverCoins;
        return server.ToOnlineCopy().dump();
    }

    void Serve() {
        // Reuses a server that already exists and makes one only when there is none.
        auto& http = server ? server->Server() : (server = std::make_unique<testsupport::LocalHttpServer>())->Server();
        http.Get("/Database.svc/player/CreateNewPlayer", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(Envelope(state.createOk, state.createOk ? "new-id" : ""), "application/json");
        });
        http.Post("/Database.svc/player/GetSyncData", [this](const httplib::Request&, httplib::Response& res) {
            // The failure here is a body that is not JSON at all, which takes the client through
            // its parsing error rather than through a well-formed refusal.
            res.set_content(state.fetchOk ? Envelope(true, ServerRecordText()) : "<html>down</html>", "application/json");
        });
        http.Post("/Database.svc/player/Load", [this](const httplib::Request&, httplib::Response& res) {
            engine::Json saves = engine::Json::object();
            // The record goes in as a text, not as a nested object. A reader has to parse twice
            // after opening the envelope: first the saves, then the record inside them.
            saves["PlayerStatsData"] = ServerRecordText();
            res.set_content(Envelope(state.loadOk, state.loadOk ? saves.dump() : ""), "application/json");
        });
        http.Post("/Database.svc/player/CheckIfIDExists", [this](const httplib::Request&, httplib::Response& res) {
            // The look-up itself always succeeds. An id the server does not know is shown by empty
            // content, which is the default in state.
            res.set_content(Envelope(true, state.checkIdContent), "application/json");
        });
        http.Post("/Database.svc/player/DeleteSaves", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(Envelope(state.deleteSavesOk, ""), "application/json");
        });
        for (const char* op : {"DeleteUser", "Save", "UpdateFBID"})
            http.Post(std::string("/Database.svc/player/") + op, [](const httplib::Request&, httplib::Response& res) {
                // These operations always succeed and only their arrival matters, so the handler
                // needs nothing from the fixture.
                res.set_content(Envelope(true, ""), "application/json");
            });
        // Every route is registered before the server starts and before the client exists, so no
        // request can arrive ahead of its handler.
        StartServer();
        CreateWebService();
    }

    // The persistent managers, then the start-up controller in the start-up scene.
    void StartUp(const std::string& uuid, int localLevels, int localCoins = 10) {
        Serve();
        // The save system is set up before the fields below are written, so nothing it reads can
        // replace the values the test asks for.
        SaveSystem::Init();
        auto& local = PlayerStatsData::Instance();
        // An empty uuid stands for a player the server has not seen yet, which makes the start-up
        // ask for CreateNewPlayer first.
        local.SetUUID(uuid);
        local.completedLevelsCount = localLevels;
        local.gold = localCoins;
        BuildStartUpScene();
    }
    // The same with the player record as the store holds it: the start-up reads it itself.
    void StartUpFromTheStore() {
        Serve();
        BuildStartUpScene();
    }
    void BuildStartUpScene() {
        engine::World::ReplaceActiveScene("SceneLoadGame");
        // The managers are made before the controller, which needs them for the popup and for the
        // scene change.
        auto* scenes = engine::GameObject::Create("SceneController");
        scenes->AddComponent<Tansy::SceneController>();
        auto* popups = engine::GameObject::Create("PopupController");
        popups->AddComponent<PopupController>();
        auto* startUp = engine::GameObject::Create("StartUp");
        startUp->AddComponent<engine::Canvas>();
        // Kept in a field because its enabled state is how the tests see whether the start-up has
        // switched input off.
        raycaster = startUp->AddComponent<engine::GraphicRaycaster>();
        startUp->AddComponent<Tansy::HUDInputController>()->sceneHUD = startUp;
        // Added last, when the managers, the canvas and the raycaster it works with are all in
        // place.
        controller = startUp->AddComponent<SceneLoadGame>();
    }

    // True for one request or more. Where a repeat would matter, the tests count the entries of
    // Requests() instead.
    bool Requested(const std::string& op) { return !Requests("/Database.svc/player/" + op).empty(); }
    // Null when no sync popup is open, which the tests use both to wait for it and to check that
    // it stayed away.
    PopupSync* SyncPopup() { return PopupController::Instance()->GetPopup<PopupSync>(PopupType::PopupSync); }

    ServerState state;
    // Belongs to the scene built above. A restart replaces that scene, so the tests leave this
    // alone once a restart has been counted.
    engine::Ref<SceneLoadGame> controller;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Connection restarts;
    int restartCount = 0;
};

TEST_F(StartUpSyncTest, FailedCreateEndsTheSyncAndTheBarGoesOn) {
    state.createOk = false;
    StartUp("", 0);
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    // The bar reaches 100 although the sync failed, so a player is not held at the loading screen
    // by the service.
    EXPECT_EQ(controller->BarValue(), 100);
    EXPECT_TRUE(Requested("CreateNewPlayer"));
    // Without an id there is nothing to fetch or save under, so the failed creation must be the
    // last request of the three.
    EXPECT_FALSE(Requested("GetSyncData"));
    EXPECT_FALSE(Requested("Save"));
    EXPECT_TRUE(PlayerStatsData::Instance().GetUUID().empty());
}

// Local and server progress are both 0. Equal progress needs no choice, so the local copy is
// uploaded without opening the popup.
TEST_F(StartUpSyncTest, NewPlayerThenEqualProgressUploadsTheLocalCopy) {
    state.serverLevels = 0;
    StartUp("", 0);
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "new-id");
    auto fetch = Requests("/Database.svc/player/GetSyncData");
    ASSERT_EQ(fetch.size(), 1u);
    // The fetch has to carry the id that CreateNewPlayer returned a moment earlier, which proves
    // the order of the two requests.
    EXPECT_NE(fetch[0].body.find("new-id"), std::string::npos);
    EXPECT_TRUE(Requested("Save"));
    EXPECT_EQ(SyncPopup(), nullptr);
}

TEST_F(StartUpSyncTest, UnreadableServerCopyEndsWithoutUpload) {
    state.fetchOk = false;
    StartUp("local-id", 4);
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    // The server's progress is unknown here and might be ahead of the 4 local levels, so an upload
    // could overwrite it.
    EXPECT_FALSE(Requested("Save"));
    EXPECT_EQ(SyncPopup(), nullptr);
}

class StartUpChoiceTest : public StartUpSyncTest {
protected:
    // Server ahead: the start-up waits at 96 with the popup open.
    PopupSync* ReachChoice() {
        state.serverLevels = 7;
        state.serverCoins = 900;
        StartUp("local-id", 3);
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns one. The failure is only recorded here, and each caller must check the returned
        // popup for null.
        EXPECT_TRUE(StepUntil([&] { return SyncPopup() != nullptr; }));
        // The extra frames show that the bar really rests at 96 and was not just passing through
        // it.
        StepFrames(30);
        EXPECT_EQ(controller->BarValue(), 96);
        EXPECT_FALSE(controller->SyncFinished());
        PopupSync* popup = SyncPopup();
        if (popup) {
            // Both copies' completed levels and coins, as plain numbers.
            auto shown = [](const PopupSync::DataContainer& d) {
                // A dash marks a field that the prefab did not link, so a broken reference shows
                // up as "-/900" instead of crashing the test.
                return (d.levelNumber ? d.levelNumber->text : "-") + "/" +
                       (d.coinsNumber ? d.coinsNumber->text : "-");
            };
            EXPECT_EQ(shown(popup->onlineData), "7/900");
            // The 10 is the default of StartUp()'s localCoins, as ReachChoice() passes only the
            // levels.
            EXPECT_EQ(shown(popup->localData), "3/10");
        }
        return popup;
    }
};

TEST_F(StartUpChoiceTest, KeepLocalDeletesTheServerSavesAndRestarts) {
    PopupSync* popup = ReachChoice();
    ASSERT_NE(popup, nullptr);
    // The popup carries the id that the server's copy belongs to. It equals the local id here, so
    // deleting that user would delete the player who is being kept.
    EXPECT_EQ(popup->onlineUUID, "local-id");
    popup->ChooseToKeepLocal();
    popup->ChooseToKeepLocal();  // a second tap sends nothing more
    ASSERT_TRUE(StepUntil([&] { return restartCount == 1; }));
    EXPECT_EQ(Requests("/Database.svc/player/DeleteSaves").size(), 1u);
    EXPECT_FALSE(Requested("DeleteUser"));  // same id on both sides
    EXPECT_EQ(PlayerStatsData::Instance().GetCompletedLevelsCount(), 3);
    // The local progress replaces the server's; the upload may still be on its way after the restart.
    EXPECT_TRUE(StepUntil([&] { return Requested("Save"); }));
    EXPECT_TRUE(StepUntil([&] { return SyncPopup() == nullptr; }));
}

TEST_F(StartUpChoiceTest, KeepLocalWithAFailedDeleteUploadsNothingButStillRestartsAndCloses) {
    state.deleteSavesOk = false;
    PopupSync* popup = ReachChoice();
    ASSERT_NE(popup, nullptr);
    popup->ChooseToKeepLocal();
    ASSERT_TRUE(StepUntil([&] { return restartCount == 1; }));
    EXPECT_TRUE(StepUntil([&] { return SyncPopup() == nullptr; }));
    // The server still holds its old saves after the failed delete, so the local copy must not be
    // sent on top of them.
    EXPECT_FALSE(Requested("Save"));
}

TEST_F(StartUpChoiceTest, KeepServerMergesBeforeRestarting) {
    PopupSync* popup = ReachChoice();
    ASSERT_NE(popup, nullptr);
    popup->ChooseToLoadFromServer();
    // The checks below run as soon as the restart is counted and wait for nothing more, so the
    // merged values must already be in place by then.
    ASSERT_TRUE(StepUntil([&] { return restartCount == 1; }));
    EXPECT_TRUE(Requested("Load"));
    EXPECT_FALSE(Requested("DeleteUser"));
    // Up from 3 levels and 10 coins, the local values that ReachChoice() started with.
    EXPECT_EQ(PlayerStatsData::Instance().GetCompletedLevelsCount(), 7);
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 900);
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "local-id");
}

TEST_F(StartUpChoiceTest, KeepServerOfAnotherPlayerDeletesTheOldOneOnlyAfterTheMerge) {
    state.serverLevels = 12;
    StartUp("local-id", 20);  // local ahead: no popup from the sync itself
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    // This is a player record. Inside this test it hides the fixture's HTTP server of the same
    // name.
    auto server = std::make_shared<PlayerStatsData>();
    server->completedLevelsCount = 12;
    // Opened by hand with an id other than the local one, as happens when a social login finds
    // another player. The arguments are the server's record and its owner's id.
    PopupController::Instance()->ShowPopupOver(PopupType::PopupSync, {server, std::string("other-id")});
    PopupSync* popup = SyncPopup();
    ASSERT_NE(popup, nullptr);
    popup->ChooseToLoadFromServer();
    ASSERT_TRUE(StepUntil([&] { return restartCount == 1; }));
    auto deletes = Requests("/Database.svc/player/DeleteUser");
    // The request may still be on its way when the restart is counted, so it gets its own wait
    // before its contents are checked.
    ASSERT_TRUE(StepUntil([&] { return !Requests("/Database.svc/player/DeleteUser").empty(); }));
    deletes = Requests("/Database.svc/player/DeleteUser");
    ASSERT_EQ(deletes.size(), 1u);
    // The id to delete is the one the player had before the merge. By now the local record carries
    // "other-id", so taking the current id would delete the account just chosen.
    EXPECT_NE(deletes[0].body.find("local-id"), std::string::npos);
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "other-id");
    // Down from 20: the chosen copy replaces the local progress even when it is the lower of the
    // two.
    EXPECT_EQ(PlayerStatsData::Instance().GetCompletedLevelsCount(), 12);
}

TEST_F(StartUpChoiceTest, FailedServerLoadDeletesNothingAndKeepsTheLocalPlayer) {
    state.loadOk = false;
    StartUp("local-id", 20);
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    auto server = std::make_shared<PlayerStatsData>();
    PopupController::Instance()->ShowPopupOver(PopupType::PopupSync, {server, std::string("other-id")});
    SyncPopup()->ChooseToLoadFromServer();
    ASSERT_TRUE(StepUntil([&] { return restartCount == 1; }));
    // A wrong DeleteUser request could arrive a little after the restart, so a few frames pass
    // before its absence is checked.
    StepFrames(10);
    EXPECT_TRUE(Requested("Load"));
    EXPECT_FALSE(Requested("DeleteUser"));
    // The id must not change before the load has succeeded. Otherwise the local progress would end
    // up under another player's id.
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "local-id");
    EXPECT_EQ(PlayerStatsData::Instance().GetCompletedLevelsCount(), 20);
}

TEST_F(StartUpSyncTest, PlayStartsOneSceneChange) {
    state.createOk = false;
    StartUp("", 0);
    // Written before LoadMap() is called, as the scene change needs a file for its target.
    WriteResource("Scenes/SceneMap.json", R"({"objects": []})");
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    tansy::test::LogCapture log;
    controller->LoadMap();
    // The scene controller logs a message when it turns down a second change. The check at the end
    // finds no such message, so this call must have stopped inside the start-up controller.
    controller->LoadMap();
    EXPECT_TRUE(Tansy::SceneController::Instance()->IsChangingScene());
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name == "SceneMap"; }));
    EXPECT_FALSE(log.Contains("ignored while another scene change runs"));  // the second press never asked
}

TEST_F(StartUpSyncTest, SocialLoginLinksAnUnknownIdAndOffersAKnownOnesProgress) {
    state.createOk = false;
    StartUp("local-id", 5);
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    FakeSocialLogin login;
    login.raycaster = raycaster;
    Tansy::Services::ServiceLinks::SetSocialLogin(&login);

    // Unknown to the server: linked to this player, no popup, input back on.
    controller->ConnectToFacebook();
    EXPECT_TRUE(login.inputWasOff);
    ASSERT_TRUE(StepUntil([&] { return Requested("UpdateFBID"); }));
    StepFrames(5);
    EXPECT_EQ(SyncPopup(), nullptr);
    EXPECT_TRUE(raycaster->enabled());

    // Known: its owner's record is offered in the sync popup.
    PlayerStatsData other;
    other.completedLevelsCount = 30;
    engine::Json saves = engine::Json::object();
    saves["PlayerStatsData"] = other.ToOnlineCopy().dump();
    // The form of a known id: the owner's id beside the saves, whose record is again a text inside
    // the object.
    engine::Json content = {{"UUID", "owner-id"}, {"Saves", saves}};
    state.checkIdContent = content.dump();
    controller->ConnectToFacebook();
    ASSERT_TRUE(StepUntil([&] { return SyncPopup() != nullptr; }));
    EXPECT_EQ(SyncPopup()->onlineUUID, "owner-id");
    ASSERT_TRUE(StepUntil([&] { return raycaster->enabled(); }));

    // A failed login only switches input on again; an unreadable reply opens nothing.
    PopupController::Instance()->ForceCloseAllPopups();
    StepFrames(30);
    login.succeed = false;
    controller->ConnectToFacebook();
    // No frame is stepped here: the fake runs its failure callback inside Login(), so input is
    // back on when the call returns.
    EXPECT_TRUE(raycaster->enabled());
    login.succeed = true;
    state.checkIdContent = "{not json";
    controller->ConnectToFacebook();
    // The login itself succeeds at once, but the id look-up still waits for the server. Input
    // stays off until its reply has been handled, even when that reply cannot be read.
    EXPECT_FALSE(raycaster->enabled());
    ASSERT_TRUE(StepUntil([&] { return raycaster->enabled(); }));
    StepFrames(5);
    EXPECT_EQ(SyncPopup(), nullptr);
}

// The owner id of a known social id would become the local player's id through the sync popup, so an
// owner id that is not a plain short id offers nothing.
TEST_F(StartUpSyncTest, SocialLoginOffersNothingForAnOwnerIdThatIsNotAPlayerId) {
    state.createOk = false;
    StartUp("local-id", 5);
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    FakeSocialLogin login;
    login.raycaster = raycaster;
    Tansy::Services::ServiceLinks::SetSocialLogin(&login);
    PlayerStatsData other;
    other.completedLevelsCount = 30;
    engine::Json saves = {{"PlayerStatsData", other.ToOnlineCopy().dump()}};
    // Three ids that must be refused: one with a line break, one of 65 characters, and one with
    // control characters. The saves beside them are valid, so the id alone is the reason.
    for (const std::string& owner : std::vector<std::string>{"owner\nid", std::string(65, 'o'), "\x1b]0;x\x07"}) {
        state.checkIdContent = engine::Json{{"UUID", owner}, {"Saves", saves}}.dump();
        // A new capture in each round, so a message from one id cannot satisfy the check for the
        // next.
        tansy::test::LogCapture log;
        controller->ConnectToFacebook();
        ASSERT_TRUE(StepUntil([&] { return raycaster->enabled(); }));
        StepFrames(5);
        EXPECT_EQ(SyncPopup(), nullptr);
        EXPECT_TRUE(log.Contains("not a player id"));
    }
    // Still the local id after all three rounds, so none of the refused ids was taken over.
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "local-id");
}

TEST_F(StartUpSyncTest, TheRevealShowsTheMenuWithTheSocialButtonFollowingTheProfile) {
    state.createOk = false;
    StartUp("local-id", 5);
    auto* menu = engine::GameObject::Create("LoadedRoot", controller->transform());
    // Linked before any frame is stepped, so the controller has the menu and the button when the
    // sync ends and it reveals them.
    controller->loadedRoot = menu;
    auto* button = engine::GameObject::Create("FacebookButton", menu->transform())->AddComponent<ServiceButton>();
    controller->facebookButton = button;
    FakeSocialLogin login;
    Tansy::Services::ServiceLinks::SetSocialLogin(&login);

    // Hidden by the test itself, so that finding the menu active afterwards proves that the reveal
    // switched it on.
    menu->SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(button->state, ServiceButton::State::Login);

    controller->ConnectToFacebook();
    // The fake stores a profile with an id before its callback, so the button has to change within
    // the call, without a frame in between.
    EXPECT_EQ(button->state, ServiceButton::State::Logout);
    controller->LogoutFromFacebook();
    // The stored profile is empty again, which takes the button back to offering a login.
    EXPECT_EQ(button->state, ServiceButton::State::Login);
}

// Stores that an interrupted first save, a lost key list or another program left behind: the start-up
// still finds the player and signs in with the same player id instead of making a new player; only a
// text that is truly unreadable starts afresh, and then its bytes are kept whole.
struct OddStore {
    const char* name;
    const char* keys;       // the "SaveKeys" cell as SQL, or nullptr for none
    bool asBlob;            // the record's cell holds its text as a blob
    const char* otherCell;  // the record's cell as this SQL value instead of its text
};

// Runs the one test body below for each store in the list at the end, on top of the same fake
// server.
class StartUpOddStoreTest : public StartUpSyncTest, public ::testing::WithParamInterface<OddStore> {};

TEST_P(StartUpOddStoreTest, StartsWithThePlayerIdItHadBefore) {
    const OddStore& store = GetParam();
    PlayerStatsData before;
    // Differs from the "new-id" that the fake server hands out, so the id at the end tells whether
    // the old player was found or a new one was made.
    before.UUID = "kept-id";
    before.completedLevelsCount = 4;
    const std::string text = before.ToLocalJson().dump(2);
    if (store.otherCell) {
        // A value set here takes the place of the whole record, so asBlob has no effect for such a
        // store.
        PutPrefsCell("Tansy.PlayerStatsData", 0, store.otherCell);
    } else if (store.asBlob) {
        // The record's text becomes part of an SQL literal in single quotes, so a value in it that
        // held a single quote would end the literal early.
        PutPrefsCell("Tansy.PlayerStatsData", 0, "CAST('" + text + "' AS BLOB)");
    } else {
        engine::PlayerPrefs::SetString("Tansy.PlayerStatsData", text);
    }
    if (store.keys) PutPrefsCell("SaveKeys", 0, store.keys);

    StartUpFromTheStore();
    ASSERT_TRUE(StepUntil([&] { return controller->SyncFinished(); }));
    if (store.otherCell) {
        EXPECT_TRUE(Requested("CreateNewPlayer"));
        EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "new-id");
        // The odd value is kept under the record's key with ".unreadable" added, so the new
        // player's record cannot overwrite it.
        auto kept = engine::PlayerPrefs::GetRaw("Tansy.PlayerStatsData.unreadable");
        ASSERT_TRUE(kept.has_value());
        // The cell held a number, and what is kept is its text, digit for digit.
        EXPECT_EQ(kept->bytes, "4242");
        return;
    }
    // In the other stores the record can still be read, so an entry missing from the key list must
    // not make the start-up ask for a new player.
    EXPECT_FALSE(Requested("CreateNewPlayer"));
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "kept-id");
    EXPECT_EQ(PlayerStatsData::Instance().GetCompletedLevelsCount(), 4);
    auto fetch = Requests("/Database.svc/player/GetSyncData");
    ASSERT_EQ(fetch.size(), 1u);
    // Signing in is more than loading the record: the old id must also be the one that goes to the
    // server.
    EXPECT_NE(fetch[0].body.find("kept-id"), std::string::npos);
}

// The first three stores must give back "kept-id", and the fourth takes the branch for an
// unreadable record. The keys and cells are SQL, so quoted values are texts while the bare 4242 is
// a number. The names become part of the test names, so they must be unique and contain no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Stores, StartUpOddStoreTest,
    ::testing::Values(OddStore{"RecordNotInTheList", "'TimeOfDaySave'", false, nullptr},
                      OddStore{"NoKeyList", nullptr, false, nullptr},
                      OddStore{"RecordCellIsABlob", "'Tansy.PlayerStatsData'", true, nullptr},
                      OddStore{"RecordCellIsANumber", "'Tansy.PlayerStatsData'", false, "4242"}),
    [](const ::testing::TestParamInfo<OddStore>& info) { return std::string(info.param.name); });

}  // namespace
