#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Counts the errors logged while it lives.
class ErrorCounter {
public:
    ErrorCounter() {
        id_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Error) ++count;
        });
    }
    ~ErrorCounter() { engine::Log::RemoveSink(id_); }
    int count = 0;

private:
    int id_;
};

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tansy-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.sqlite").string();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir_);
    }
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(path_));
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("binary", std::string("a\0b\xff", 4));
    PlayerPrefs::SetString("unicode", "Gänseblümchen 雛菊 🌼");
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("zero", 0);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("tiny", -1.5e-30f);
    PlayerPrefs::SetInt("overwritten", 1);
    PlayerPrefs::SetInt("overwritten", 2);
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b\xff", 4));
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "Gänseblümchen 雛菊 🌼");
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("zero", 5), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), -1.5e-30f);
    EXPECT_EQ(PlayerPrefs::GetInt("overwritten"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -3), -3);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(PlayerPrefsTest, ReadingWithAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetString("s", "5");
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 5.f);
    for (const char* key : {"s", "i", "f"}) {
        SCOPED_TRACE(key);
        std::string k = key;
        EXPECT_EQ(PlayerPrefs::GetString(k, "d"), k == "s" ? "5" : "d");
        EXPECT_EQ(PlayerPrefs::GetInt(k, -1), k == "i" ? 5 : -1);
        EXPECT_EQ(PlayerPrefs::GetFloat(k, -1.f), k == "f" ? 5.f : -1.f);
    }
    // Writing another type replaces the value and its type.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "2");
    PlayerPrefs::SetFloat("c", 3.f);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("after", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

TEST_F(PlayerPrefsTest, KeysAreTakenVerbatim) {
    const std::vector<std::string> keys = {
        "Tansy.PlayerStatsData",
        "it's",
        "say \"hi\"",
        "x'); DROP TABLE prefs; --",
        "' OR '1'='1",
        "%",
        "_",
        "ключ",
        "雛菊🌼",
        "",
        std::string("nul\0inside", 10),
        "nul",
    };
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(PlayerPrefs::HasKey(keys[i]));
        EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), static_cast<int>(i));
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("Tansy.PlayerStatsDat"));
    EXPECT_FALSE(PlayerPrefs::HasKey("it"));
    // Pattern characters delete only the key that is literally named so.
    PlayerPrefs::DeleteKey("%");
    PlayerPrefs::DeleteKey("' OR '1'='1");
    EXPECT_FALSE(PlayerPrefs::HasKey("%"));
    EXPECT_TRUE(PlayerPrefs::HasKey("_"));
    EXPECT_TRUE(PlayerPrefs::HasKey("ключ"));
    EXPECT_EQ(PlayerPrefs::GetInt("Tansy.PlayerStatsData", -1), 0);
}

TEST_F(PlayerPrefsTest, UnopenedStoreReadsDefaultsAndReportsDroppedWritesOnce) {
    ErrorCounter errors;
    ASSERT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    EXPECT_EQ(errors.count, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("b", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    // The dropped writes never reach a store opened later.
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, OpenFailsCleanlyOnUnusableFiles) {
    std::string garbage = (dir_ / "garbage.sqlite").string();
    std::ofstream(garbage) << "this is not a database, but it is long enough to have a header of sorts......";
    const std::vector<std::string> paths = {(dir_ / "no-such-dir" / "prefs.sqlite").string(), dir_.string(),
                                            garbage};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        ErrorCounter errors;
        EXPECT_FALSE(PlayerPrefs::Open(path));
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        EXPECT_GE(errors.count, 1);
        EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
    }
    std::ifstream in(garbage);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.rfind("this is not a database", 0), 0u) << "a file we cannot read must be left alone";
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// A child writes a burst and reports each write after it returns; it is killed mid-burst. Everything it
// reported must be readable afterwards, from an intact database.
TEST_F(PlayerPrefsTest, KilledWriterLosesNothingItWrote) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        if (!PlayerPrefs::Open(path_)) _exit(2);
        for (int i = 0;; ++i) {
            PlayerPrefs::SetInt("n" + std::to_string(i), i);
            PlayerPrefs::SetString("s" + std::to_string(i % 50),
                                   std::string(static_cast<size_t>(i % 700), 'x'));
            PlayerPrefs::SetFloat("last", static_cast<float>(i));
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    close(fds[1]);
    int reported = -1;
    int value = 0;
    while (reported < 300 && read(fds[0], &value, sizeof value) == sizeof value) reported = value;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Acknowledgements still in the pipe count as reported too.
    while (read(fds[0], &value, sizeof value) == sizeof value) reported = value;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped on its own with " << status;
    ASSERT_GE(reported, 300);

    EXPECT_EQ(IntegrityCheck(path_), "ok");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    for (int i = 0; i <= reported; ++i) {
        ASSERT_EQ(PlayerPrefs::GetInt("n" + std::to_string(i), -1), i);
    }
    for (int i = std::max(0, reported - 49); i <= reported; ++i) {
        std::string key = "s" + std::to_string(i % 50);
        size_t length = PlayerPrefs::GetString(key).size();
        // The child may have gone one write further than it reported.
        EXPECT_TRUE(length == static_cast<size_t>(i % 700) || length == static_cast<size_t>((i + 50) % 700))
            << key;
    }
    EXPECT_GE(PlayerPrefs::GetFloat("last", -1.f), static_cast<float>(reported));
    EXPECT_EQ(IntegrityCheck(path_), "ok");
}

}  // namespace
