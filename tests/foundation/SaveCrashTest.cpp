// Saves against a process that dies: a child process saves records and reports every save that returned
// through a pipe; it dies at a chosen commit or is killed at a random moment, and the parent then reads
// the store as the next start would. Nothing reported may be missing, and no stored record may be one
// that the list of records does not name.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/NotificationSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TimeOfDaySave.h"
#include "foundation/save/SaveSystem.h"
#include "tests/support/EngineFixture.h"

namespace tansy::test {
namespace {

using engine::PlayerPrefs;
using Pellwick::Save::SaveSystem;
using Tansy::PlayerStatsData;
namespace fs = std::filesystem;

// Generous: a loaded machine may take long over a few hundred commits, but a child that hangs must not
// hang the suite.
constexpr int kPipeWaitMs = 120'000;

struct Child {
    pid_t pid = -1;
    int acks = -1;  // read end: one int per save that returned
};

// Forks a child that opens the store at path, reads it like a start and runs body, writing each value
// body reports to the pipe. The child never returns into the test.
Child Spawn(const std::string& path, const std::function<void(const std::function<void(int)>&)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (!PlayerPrefs::Open(path)) _exit(2);
        SaveSystem::Reset();
        SaveSystem::Init();
        body([&](int value) {
            if (write(fds[1], &value, sizeof value) != sizeof value) _exit(3);
        });
        _exit(0);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// The next reported value, or false once the child has closed the pipe (or after the deadline).
bool NextAck(const Child& child, int& value) {
    pollfd p{child.acks, POLLIN, 0};
    if (poll(&p, 1, kPipeWaitMs) <= 0) {
        ADD_FAILURE() << "the child reported nothing for " << kPipeWaitMs / 1000 << " s";
        return false;
    }
    return read(child.acks, &value, sizeof value) == sizeof value;
}

// Waits for the child to end; returns its exit code, or -signal when it was killed.
int Reap(Child& child) {
    close(child.acks);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tansy-save-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.sqlite").string();
    }
    void TearDown() override {
        SaveSystem::Reset();
        PlayerPrefs::Close();
        fs::remove_all(dir_);
    }

    // Reads the store as the next start would.
    void Restart() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(path_));
        ASSERT_TRUE(PlayerPrefs::LastMovedAside().empty()) << "the kill damaged the store";
        SaveSystem::Reset();
        SaveSystem::Init();
    }

    // Every record text in the store is named by "SaveKeys".
    void ExpectEveryStoredRecordListed() {
        std::string keys = "|" + PlayerPrefs::GetString(SaveSystem::KeysKey) + "|";
        for (auto& type : SaveSystem::Types()) {
            if (!PlayerPrefs::HasKey(type.key)) continue;
            EXPECT_NE(keys.find("|" + type.key + "|"), std::string::npos) << type.key << " is stored but unlisted";
        }
    }

    fs::path dir_;
    std::string path_;
};

// The child dies inside its k-th commit, for every k the run has: after a save of each kind (first saves
// of three record classes, later saves, a save that sets an unreadable text aside).
TEST_F(SaveCrashTest, DeathAtEveryCommitLosesNoSaveThatReturned) {
    // An unreadable text from an earlier run, listed, so one step also sets it aside.
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetString("Tansy.TaskTabletSave", "{unreadable");
    PlayerPrefs::SetString(SaveSystem::KeysKey, "Tansy.TaskTabletSave");
    PlayerPrefs::Close();

    const std::vector<std::function<void()>> steps = {
        [] {
            PlayerStatsData::Instance().SetUUID("p-1");
            PlayerStatsData::Instance().gold = 1;
            PlayerStatsData::Instance().Save(false);
        },
        [] {
            TimeOfDaySave::Instance().savedTimeOfDay = TimeOfDay::Night;
            TimeOfDaySave::Instance().Save(false);
        },
        [] {
            PlayerStatsData::Instance().gold = 2;
            PlayerStatsData::Instance().Save(false);
        },
        [] { Tansy::TaskTabletSave::Instance().Save(false); },
        [] {
            Tansy::NotificationSave::Instance().previousLivesMessage = 2;
            Tansy::NotificationSave::Instance().Save(false);
        },
        [] {
            PlayerStatsData::Instance().gold = 3;
            SaveSystem::SaveAll(false);
        },
    };

    bool ranThrough = false;
    for (int k = 1; !ranThrough && k < 100; ++k) {
        SCOPED_TRACE("death at commit " + std::to_string(k));
        // Each k starts from a copy of the same store.
        const std::string run = (dir_ / "run.sqlite").string();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(run + suffix);
        fs::copy_file(path_, run);
        Child child = Spawn(run, [&](const std::function<void(int)>& ack) {
            int commits = 0;
            PlayerPrefs::SetCommitHook([&] {
                if (++commits == k) _exit(9);  // inside the commit, before it lands
            });
            for (size_t i = 0; i < steps.size(); ++i) {
                steps[i]();
                ack(static_cast<int>(i));
            }
        });
        ASSERT_GT(child.pid, 0);
        int done = -1, value = 0;
        while (NextAck(child, value)) done = value;
        int code = Reap(child);
        ASSERT_TRUE(code == 9 || code == 0) << "child ended with " << code;
        ranThrough = code == 0;

        ASSERT_TRUE(PlayerPrefs::Open(run));
        ASSERT_TRUE(PlayerPrefs::LastMovedAside().empty());
        ExpectEveryStoredRecordListed();
        tansy::test::LogCapture log;
        SaveSystem::Reset();
        SaveSystem::Init();
        EXPECT_FALSE(log.Contains("not listed")) << "a text landed without the list that names it";
        auto& stats = PlayerStatsData::Instance();
        const int gold = done >= 5 ? 3 : done >= 2 ? 2 : done >= 0 ? 1 : 0;
        // A SaveAll cut short has landed the records before the kill: the player record is its first.
        if (done == 4) {
            EXPECT_TRUE(stats.GetGoldAmount() == 2 || stats.GetGoldAmount() == 3) << stats.GetGoldAmount();
        } else {
            EXPECT_EQ(stats.GetGoldAmount(), gold);
        }
        EXPECT_EQ(stats.GetUUID(), done >= 0 ? "p-1" : "");
        if (done >= 1) {
            EXPECT_EQ(TimeOfDaySave::Instance().savedTimeOfDay, TimeOfDay::Night);
        }
        if (done >= 3) {
            EXPECT_EQ(PlayerPrefs::GetString("Tansy.TaskTabletSave.unreadable"), "{unreadable");
        }
        // Until the unreadable text is set aside it stays where it was.
        if (!PlayerPrefs::HasKey("Tansy.TaskTabletSave.unreadable")) {
            EXPECT_EQ(PlayerPrefs::GetString("Tansy.TaskTabletSave"), "{unreadable");
        }
        if (done >= 4) {
            EXPECT_EQ(Tansy::NotificationSave::Instance().previousLivesMessage, 2);
        }
        SaveSystem::Reset();
        PlayerPrefs::Close();
    }
    EXPECT_TRUE(ranThrough) << "the run never got through its saves";
}

// A child saves without pause and is killed after a random number of reported saves, several times in a
// row on the same store (seeded, so a failure repeats). Every reported save is found after each kill.
TEST_F(SaveCrashTest, RandomKillsLoseNoSaveThatReturned) {
    std::mt19937 rng(2828);
    std::uniform_int_distribution<int> acksBeforeKill(1, 60);
    int lastReported = 0;
    const std::vector<std::function<Pellwick::Save::SaveDataBase&()>> others = {
        [] () -> Pellwick::Save::SaveDataBase& { return TimeOfDaySave::Instance(); },
        [] () -> Pellwick::Save::SaveDataBase& { return Tansy::NotificationSave::Instance(); },
        [] () -> Pellwick::Save::SaveDataBase& { return Tansy::TaskTabletSave::Instance(); },
    };
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int target = acksBeforeKill(rng);
        const int from = lastReported + 1;
        Child child = Spawn(path_, [&](const std::function<void(int)>& ack) {
            for (int value = from;; ++value) {
                PlayerStatsData::Instance().gold = value;
                PlayerStatsData::Instance().Save(false);
                // Now and then another record, first saved in some round, so first saves meet kills too.
                others[static_cast<size_t>(value) % others.size()]().Save(false);
                ack(value);
            }
        });
        ASSERT_GT(child.pid, 0);
        int value = 0, seen = 0;
        while (seen < target && NextAck(child, value)) {
            lastReported = value;
            ++seen;
        }
        kill(child.pid, SIGKILL);
        // Reports already in the pipe count as returned too.
        while (NextAck(child, value)) lastReported = value;
        ASSERT_EQ(Reap(child), -SIGKILL);
        ASSERT_GE(seen, target);

        Restart();
        ExpectEveryStoredRecordListed();
        const int gold = PlayerStatsData::Instance().GetGoldAmount();
        // The save in flight at the kill may or may not have landed; nothing reported may be missing.
        EXPECT_TRUE(gold == lastReported || gold == lastReported + 1) << gold << " after " << lastReported;
        lastReported = gold;
        SaveSystem::Reset();
        PlayerPrefs::Close();
    }
}

}  // namespace
}  // namespace tansy::test
