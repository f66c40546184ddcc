// The social login: exactly one callback per attempt, whatever the network does (refuses, cancels,
// fails the profile, never answers); the profile stored without its e-mail or picture in the record's
// text; logout; and the local identity stand-in speaking to the game's web service at start-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/PlatformDialog.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/SceneLoadGame.h"
#include "services/social/FacebookController.h"
#include "tests/services/ServicesFixture.h"

using Tansy::PlayerStatsData;

namespace {

// A network whose replies the test chooses; a reply left empty never comes.
class FakeNetwork : public engine::SocialNetwork {
public:
    // The values are an error text, a cancelled flag and a success flag, so the default is a login
    // that works. Tests replace it to refuse or cancel; an empty optional would leave the login
    // unanswered.
    std::optional<engine::SocialLoginResult> login = engine::SocialLoginResult{"", false, true};
    std::optional<engine::SocialGraphResult> profile;
    std::optional<engine::SocialGraphResult> picture;
    std::vector<std::string> queries;
    // Keeps the callback of a profile request that found no reply arranged. A test can call it
    // later to play a reply that comes late, even after the controller has given up. An unanswered
    // picture request is dropped instead, so it can't be answered afterwards.
    std::function<void(const engine::SocialGraphResult&)> heldProfile;
    int logouts = 0;

    bool IsInitialized() const override { return true; }
    // Reports readiness before Init returns, so no frame has to pass before the network can be
    // used. The second callback is never called.
    void Init(std::function<void()> done, std::function<void(bool)>) override { done(); }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const engine::SocialLoginResult&)> onResult) override {
        // The answer arrives inside the call itself, so the controller's handler runs before
        // LogInWithReadPermissions returns.
        if (login) onResult(*login);
    }
    // Stays true even after LogOut, which only counts its calls. What the tests learn about a
    // logout comes from that count and the stored profile, not from this flag.
    bool IsLoggedIn() const override { return true; }
    void LogOut() override { ++logouts; }
    void GraphRequest(const std::string& query, std::function<void(const engine::SocialGraphResult&)> onResult) override {
        queries.push_back(query);
        // rfind with position 0 can only match at the start, so this is a prefix test.
        // "/me/picture" picks the picture reply and every other query the profile reply. Taken by
        // reference, the optional isn't copied on each request.
        auto& reply = query.rfind("/me/picture", 0) == 0 ? picture : profile;
        if (reply)
            onResult(*reply);
        else if (query.rfind("/me?", 0) == 0)
            heldProfile = onResult;
    }
    void GetAppLink(std::function<void(const std::string&)> onResult) override { onResult("https://tansy.example/app"); }
    void FeedShare(const std::string&, const std::string&, const std::string&, const std::string&,
                   std::function<void(const engine::SocialShareResult&)>) override {}
    void AppRequest(const std::string&, const std::vector<std::string>&, const std::string&,
                    std::function<void(const engine::SocialShareResult&)>) override {}
};

engine::SocialGraphResult Reply(const std::string& raw) {
    engine::SocialGraphResult r;
    r.rawResult = raw;
    return r;
}
engine::SocialGraphResult Error(const std::string& error) {
    engine::SocialGraphResult r;
    r.error = error;
    return r;
}

class SocialLoginTest : public tansy::test::ServicesFixture {
protected:
    // Puts the fake in place before the persistent objects are built, so whatever looks up the
    // network during that build finds it. The raw pointer has to be taken before the move, which
    // hands ownership to SetCurrent and leaves the unique_ptr null.
    void Install(std::unique_ptr<FakeNetwork> network) {
        fake = network.get();
        engine::SocialNetwork::SetCurrent(std::move(network));
        BuildPersistentObjects();
        facebook = FacebookController::Instance();
        ASSERT_NE(facebook, nullptr);
    }
    // Counts rather than flags: a callback that fires twice shows up as 2 and fails the tests that
    // expect 1.
    struct Answers {
        int successes = 0, failures = 0;
    };
    // Both lambdas hold a shared_ptr copy, so the counters outlive this function and stay valid
    // for a callback that comes many frames later. Each call makes new counters, which keeps the
    // answers of two overlapping logins apart.
    std::shared_ptr<Answers> Login() {
        auto answers = std::make_shared<Answers>();
        facebook->Login([answers] { ++answers->successes; }, [answers] { ++answers->failures; });
        return answers;
    }
    // Reads the raw stored text, not the parsed record, so a test can see exactly what was written
    // and what was left out.
    static std::string SavedRecordText() { return engine::PlayerPrefs::GetString(PlayerStatsData::kSaveKey); }
    // Seven bytes to be compared with the stored file. The value above 127 also shows whether
    // bytes survive the trip unchanged.
    static std::vector<uint8_t> Png() { return {0x89, 'P', 'N', 'G', 1, 2, 3}; }

    // Not owned here. Install sets it, and it points to the network that SetCurrent took over.
    FakeNetwork* fake = nullptr;
    FacebookController* facebook = nullptr;
};

TEST_F(SocialLoginTest, EveryAttemptEndsInExactlyOneCallback) {
    struct Case {
        const char* why;
        std::function<void(FakeNetwork&)> arrange;
        bool succeeds;
        double waitSeconds;  // game time stepped after the login
    };
    // The rows cover each stage at which a login can end. Refusing and cancelling wait no game
    // time, as the fake answers them at once. The silent profile gets 25 seconds, enough for the
    // controller's time-out. A picture that fails with an error still counts as a success, because
    // the profile itself has come.
    const std::vector<Case> cases = {
        {"the network refuses", [](FakeNetwork& n) { n.login = engine::SocialLoginResult{"denied", false, false}; }, false, 0},
        {"the player cancels", [](FakeNetwork& n) { n.login = engine::SocialLoginResult{"", true, false}; }, false, 0},
        {"the profile request fails", [](FakeNetwork& n) { n.profile = Error("graph down"); }, false, 1},
        {"the profile reply holds no profile", [](FakeNetwork& n) { n.profile = Reply("<html>"); }, false, 1},
        {"the profile never comes", [](FakeNetwork&) {}, false, 25},
        {"the picture fails", [](FakeNetwork& n) {
             n.profile = Reply(R"({"id": "4711", "name": "Ana"})");
             n.picture = Error("no picture");
         }, true, 1},
        {"everything comes", [](FakeNetwork& n) {
             n.profile = Reply(R"({"id": "4711", "name": "Ana", "email": "ana@example.com"})");
             n.picture = engine::SocialGraphResult{"", "{}", Png()};
         }, true, 1},
    };
    // One network serves all the rows. It is installed once, and the raw pointer lets each row
    // change its replies in place.
    auto network = std::make_unique<FakeNetwork>();
    FakeNetwork* n = network.get();
    Install(std::move(network));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        *n = FakeNetwork();
        // The assignment above clears replies, queries and any held callback of the row before,
        // but keeps the object's address, so the installed network stays valid. The row's own
        // replies must therefore be set after it.
        c.arrange(*n);
        auto answers = Login();
        // The condition is never true, so the whole waiting time is stepped; the login's end must
        // not cut it short.
        StepSeconds([] { return false; }, c.waitSeconds);
        // When the profile never came, the login has already failed by now. The late reply must
        // neither add a success nor store its id: failures stay at 1, successes at 0 and the
        // stored id stays empty.
        if (n->heldProfile) n->heldProfile(Reply(R"({"id": "late"})"));  // a reply after the time-out
        // Gives a surplus callback a few frames to show itself before the counts are read.
        StepFrames(5);
        EXPECT_EQ(answers->successes, c.succeeds ? 1 : 0);
        EXPECT_EQ(answers->failures, c.succeeds ? 0 : 1);
        EXPECT_FALSE(facebook->LoginRunning());
        EXPECT_EQ(PlayerStatsData::Instance().GetFBProfileData().id, c.succeeds ? "4711" : "");
        // Empties the stored profile again; otherwise the id 4711 would carry over into the next
        // row and hide whether that row stored it itself.
        if (c.succeeds) facebook->Logout({});
    }
}

TEST_F(SocialLoginTest, TheStoredProfileKeepsItsEmailAndPictureOutOfTheRecordsText) {
    auto network = std::make_unique<FakeNetwork>();
    network->profile = Reply(R"({"id": "4711", "name": "Ana", "email": "ana@example.com"})");
    network->picture = engine::SocialGraphResult{"", "{}", Png()};
    Install(std::move(network));
    // Must be in place before the login starts, or the lines written during it would be missed.
    tansy::test::LogCapture log;
    auto answers = Login();
    ASSERT_TRUE(StepSeconds([&] { return answers->successes == 1; }, 2));
    // Comparing the whole list checks the order, profile before picture, and also that no further
    // request was made.
    EXPECT_EQ(fake->queries, (std::vector<std::string>{FacebookController::kProfileQuery, FacebookController::kPictureQuery}));
    const auto& profile = PlayerStatsData::Instance().GetFBProfileData();
    EXPECT_EQ(profile.GetName(), "Ana");
    EXPECT_EQ(profile.GetEmail(), "ana@example.com");
    const std::string picture = profile.GetProfilePicture();
    // The getter gives a file path, not the image. An empty one would make the read below
    // meaningless, so the test stops here.
    ASSERT_FALSE(picture.empty());
    std::ifstream in(picture, std::ios::binary);
    // Reads the file from start to end; the empty braces are the end iterator. Binary mode keeps
    // line-end translation from changing bytes on platforms that do it.
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), Png());
    EXPECT_EQ(facebook->appLink, "https://tansy.example/app");

    const std::string text = SavedRecordText();
    // Finding the id shows that the profile has really been written. Without this, the two
    // searches below would also pass on an empty record.
    EXPECT_NE(text.find("4711"), std::string::npos);
    EXPECT_EQ(text.find("ana@example.com"), std::string::npos) << "no e-mail in the save";
    EXPECT_EQ(text.find("profile_picture"), std::string::npos) << "the picture is a file of its own";
    for (const auto& line : log.lines) EXPECT_EQ(line.find("4711"), std::string::npos) << "ids stay out of logs: " << line;
    auto connected = AnalyticsEvents("ConnectToFacebook");
    // The analytics provider is told the id; only the log keeps it out.
    if (!connected.empty()) {
        EXPECT_EQ(connected.back()["fbid"], "4711");
    }

    Pellwick::Save::SaveSystem::Reset();  // a restart shows the player as logged in by the id
    // Asks for the instance again, as the reference taken earlier belongs to the time before the
    // reset. The path in picture is a copy and can still be compared.
    EXPECT_EQ(PlayerStatsData::Instance().GetFBProfileData().id, "4711");
    EXPECT_EQ(PlayerStatsData::Instance().GetFBProfileData().GetProfilePicture(), picture);
}

TEST_F(SocialLoginTest, LogoutEmptiesTheProfileAndALaterLoginStartsAfresh) {
    auto network = std::make_unique<FakeNetwork>();
    network->profile = Reply(R"({"id": "4711", "name": "Ana", "email": "ana@example.com"})");
    network->picture = engine::SocialGraphResult{"", "{}", Png()};
    Install(std::move(network));
    auto answers = Login();
    ASSERT_TRUE(StepSeconds([&] { return answers->successes == 1; }, 2));
    // Copied before the logout, since the profile no longer gives the path afterwards and the test
    // still has to look for the file.
    const std::string picture = PlayerStatsData::Instance().GetFBProfileData().GetProfilePicture();
    int loggedOut = 0;
    facebook->Logout([&] { ++loggedOut; });
    // Checked without stepping a frame: the logout answers before it returns.
    EXPECT_EQ(loggedOut, 1);
    EXPECT_EQ(fake->logouts, 1);
    // Dropping the loaded record makes the checks below read what was saved, so a profile emptied
    // only in memory would fail them.
    Pellwick::Save::SaveSystem::Reset();
    const auto& cleared = PlayerStatsData::Instance().GetFBProfileData();
    EXPECT_TRUE(cleared.id.empty() && cleared.name.empty() && cleared.email.empty() && cleared.friends.empty());
    EXPECT_FALSE(std::filesystem::exists(picture));

    fake->profile = Reply(R"({"id": "5000", "name": "Bo"})");  // no e-mail this time
    fake->picture.reset();
    // A default result is an answer without error or image bytes. Leaving the optional empty would
    // mean no answer at all, and the login would run into its time-out instead of succeeding.
    fake->picture = engine::SocialGraphResult{};
    answers = Login();
    ASSERT_TRUE(StepSeconds([&] { return answers->successes == 1; }, 2));
    EXPECT_EQ(PlayerStatsData::Instance().GetFBProfileData().id, "5000");
    // Ana's address must not survive into Bo's profile, whose reply has no e-mail field.
    EXPECT_EQ(PlayerStatsData::Instance().GetFBProfileData().GetEmail(), "");
    // The list still holds the first login's queries, so only its last entry speaks for this one.
    EXPECT_EQ(fake->queries.back(), FacebookController::kPictureQuery) << "the picture is asked for all the same";
}

TEST_F(SocialLoginTest, ASecondLoginWhileOneRunsIsRefusedAndTheFirstStillAnswers) {
    auto network = std::make_unique<FakeNetwork>();
    Install(std::move(network));
    // With no profile reply arranged, this login stays open and its callback is held, which is
    // what lets the second one overlap it.
    auto first = Login();
    auto second = Login();
    // The refusal comes at once, before any frame is stepped.
    EXPECT_EQ(second->failures, 1);
    ASSERT_TRUE(fake->heldProfile);
    fake->heldProfile(Reply(R"({"id": "4711", "name": "Ana"})"));
    StepFrames(3);
    EXPECT_EQ(first->failures + first->successes, 0) << "the picture has not come";
    // The picture request was dropped, so only the time-out can end this login. Unlike a picture
    // that fails with an error, one that never answers makes the whole login fail.
    StepSeconds([] { return false; }, 25);
    EXPECT_EQ(first->failures, 1);
}

// The desktop's local identity: a login dialog naming the player, the identity file made on first use,
// and the start-up then asking the game's web service about that id.
TEST_F(SocialLoginTest, TheLocalIdentityLogsInThroughItsDialogAndTheStartUpAsksTheWebService) {
    server = std::make_unique<testsupport::LocalHttpServer>();
    server->Server().Post("/Database.svc/player/CheckIfIDExists", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Envelope(true, ""), "application/json");
    });
    server->Server().Post("/Database.svc/player/UpdateFBID", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Envelope(true, ""), "application/json");
    });
    // Started once both handlers are registered, so no request can arrive before its route exists.
    StartServer();
    PlayerStatsData::Instance().SetUUID("player-1");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneLoadGame"));
    auto* startUp = engine::FindObjectOfType<Tansy::Scenes::SceneLoadGame>();
    ASSERT_NE(startUp, nullptr);
    Step();
    startUp->ConnectToFacebook();
    StepFrames(2);
    auto* dialog = engine::PlatformDialog::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->detail->text, "Player");
    // Game time stands still while the dialog is open, and the confirming tap below has to set it
    // running again.
    EXPECT_EQ(engine::Time::timeScale, 0.f) << "the network's screen covers the game";
    Tap(dialog->confirmButton.Get());
    // Waits for this request because the id check is expected to have been sent by then; its count
    // is read further down.
    ASSERT_TRUE(StepUntil([&] { return !Requests("/Database.svc/player/UpdateFBID").empty(); }));
    EXPECT_EQ(engine::Time::timeScale, 1.f);

    engine::LocalSocialIdentity::Identity identity;
    ASSERT_TRUE(engine::LocalSocialIdentity::LoadIdentity(identity));
    EXPECT_EQ(identity.id.rfind("local-", 0), 0u);
    EXPECT_EQ(PlayerStatsData::Instance().GetFBProfileData().id, identity.id);
    auto checks = Requests("/Database.svc/player/CheckIfIDExists");
    // Stops the test before the first element is read if the list is empty, and shows that the id
    // was asked about only once.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_NE(checks[0].body.find(identity.id), std::string::npos);
}

}  // namespace
