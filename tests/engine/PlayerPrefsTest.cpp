/*
 * Checks a key-value store kept in a single SQLite file: what it gives back, how it handles files
 * it cannot use, and what survives a killed process. The store is static, so tests share it and
 * each one opens it on a file in a temporary directory of its own. Many tests write, close, reopen
 * and then read, which shows that the values came from disk. Others prepare the file themselves,
 * as raw bytes or through a separate SQLite connection, while the store is closed.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorCounter.h"

namespace {

using engine::PlayerPrefs;
using tansy::test::ErrorCounter;
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer of the
    // test's own. Only the directory is made: the store file does not exist until something
    // creates it.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tansy-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.sqlite").string();
    }
    // The store is closed before its files are deleted. This also runs after a failed assertion,
    // so no test leaves the store open for the next one.
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir_);
    }
    // A failed assertion in here returns from this helper only; the calling test carries on with a
    // closed store.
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
    // The explicit length keeps the zero byte and what follows it; built from the bare literal,
    // the string would end after the first letter. The last byte is not valid UTF-8, so the value
    // must be kept as bytes.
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
    // The default differs from the stored value here, so a present but empty string can be told
    // from a missing key. The zero below is checked the same way.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b\xff", 4));
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "Gänseblümchen 雛菊 🌼");
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("zero", 5), 0);
    // Compared exactly: the same float has to come back, not one close to it.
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
    // Reads every key through all three getters. Only the getter of the type that was written may
    // return the value: the text "5" is not parsed into a number, nor is the integer 5 turned into
    // a float.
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
    // Deleting a key that does not exist has no effect on the others.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    // Up to here the deletion could have been visible in the open store alone; reopening shows
    // that it reached the file.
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
    // Each key is stored with its index as the value, so two keys that were merged would show. If
    // a key ended at its zero byte, "nul\0inside" (10) and "nul" (11) would be one entry and the
    // first would read 11.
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
    // A mere beginning of a stored key does not match it.
    EXPECT_FALSE(PlayerPrefs::HasKey("Tansy.PlayerStatsDat"));
    EXPECT_FALSE(PlayerPrefs::HasKey("it"));
    // Pattern characters delete only the key that is literally named so.
    PlayerPrefs::DeleteKey("%");
    // Pasted into a statement instead of being bound, this key would make the condition true for
    // every row. The checks after it show that the other entries are still there.
    PlayerPrefs::DeleteKey("' OR '1'='1");
    EXPECT_FALSE(PlayerPrefs::HasKey("%"));
    EXPECT_TRUE(PlayerPrefs::HasKey("_"));
    EXPECT_TRUE(PlayerPrefs::HasKey("ключ"));
    // The default is -1 because the first key's stored value is 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Tansy.PlayerStatsData", -1), 0);
}

TEST_F(PlayerPrefsTest, UnopenedStoreReadsDefaultsAndReportsDroppedWritesOnce) {
    ErrorCounter errors;
    // Relies on the other tests having closed the store, since its state outlives a fixture.
    ASSERT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    // Four calls were dropped, but only the first is reported, so a game without a store does not
    // fill its log.
    EXPECT_EQ(errors.count, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("b", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    // The dropped writes never reach a store opened later.
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

// A file that cannot be opened reads as an empty string, the same as an empty file. Tests that
// care about the difference check that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file through a connection of the test's own.
void RunSql(const std::string& path, const std::string& sql) {
    // sqlite3_open creates a file that is not there, which lets tests build a store from nothing.
    // The message stays null when the statement succeeds, and sqlite3_free accepts null.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename());
    // A directory is listed in no particular order, so the names are sorted to be comparable with
    // a fixed list.
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(PlayerPrefsTest, PlacesThatCannotHoldAStoreFailAndNothingIsMoved) {
    // One path has no parent directory, the other is itself a directory. Neither leaves anything
    // that could be moved aside.
    const std::vector<std::string> paths = {(dir_ / "no-such-dir" / "prefs.sqlite").string(), dir_.string()};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        ErrorCounter errors;
        EXPECT_FALSE(PlayerPrefs::Open(path));
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        EXPECT_GE(errors.count, 1);
        EXPECT_TRUE(PlayerPrefs::LastMovedAside().empty());
        EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
    }
    EXPECT_TRUE(FilesIn(dir_).empty());

    // A sound store that another process holds locked is busy, not damaged: it must stay where it is.
    RunSql(path_, "PRAGMA journal_mode=DELETE; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                  "type INTEGER NOT NULL, value); INSERT INTO prefs VALUES ('coins', 1, 40);");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
    // The open transaction keeps the file locked, and its change to 41 is never committed. After
    // the rollback the store must read 40 again.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 41",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(PlayerPrefs::Open(path_));
    EXPECT_TRUE(PlayerPrefs::LastMovedAside().empty());
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // Neither a moved copy nor a journal may be left beside the store.
    EXPECT_EQ(FilesIn(dir_), std::vector<fs::path>{"prefs.sqlite"});
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 40);
}

// Each kind of damage a store file can come back with: the file is kept whole under a dated name and the
// game gets a new, working store instead of running without one or silently starting afresh.
TEST_F(PlayerPrefsTest, DamagedStoresAreMovedAsideAndANewStoreStarts) {
    // A real store of several pages, its log folded into the main file.
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    // 40 values of 900 bytes make 36000 bytes, more than the eight pages of 4096 (32768) required
    // below, so the cuts fall inside real data.
    for (int i = 0; i < 40; ++i) PlayerPrefs::SetString("record" + std::to_string(i), std::string(900, 'a' + i % 26));
    PlayerPrefs::Close();
    const std::string good = ReadFile(path_);
    ASSERT_GT(good.size(), 8u * 4096);
    // With no log left beside it, the main file alone holds every record, and its bytes can serve
    // as the sound original for all the damaged variants.
    ASSERT_FALSE(fs::exists(path_ + "-wal"));

    std::string badHeader = good;
    // An SQLite file starts with a fixed text of 16 bytes. The replacement is equally long, so
    // everything behind it stays in place.
    badHeader.replace(0, 16, "not the format!!");
    std::string badPageSize = good;
    // Bytes 16 and 17 hold the page size, high byte first. 0x7f01 is 32513, which is not a power
    // of two and so not a valid size.
    badPageSize[16] = '\x7f';
    badPageSize[17] = '\x01';
    std::string garbage(8192, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(28);
    for (auto& c : garbage) c = static_cast<char>(rng());
    std::string zeroedSchema = good;
    // Leaves the 100 bytes of file header intact and clears the rest of the first page, where the
    // schema is. The file still looks like a database until its tables are read.
    std::fill(zeroedSchema.begin() + 100, zeroedSchema.begin() + 4096, '\0');

    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // The functions run later, in the loop, once the directory has been emptied. An empty file
    // counts as damage here although SQLite alone would accept it as a new database. The last two
    // are sound databases in which prefs does not have the expected shape.
    const std::vector<Case> cases = {
        {"empty file", [&] { WriteFile(path_, ""); }},
        {"cut inside the header", [&] { WriteFile(path_, good.substr(0, 60)); }},
        {"cut after the first page", [&] { WriteFile(path_, good.substr(0, 4096)); }},
        {"cut in half", [&] { WriteFile(path_, good.substr(0, good.size() / 2)); }},
        {"cut one page short", [&] { WriteFile(path_, good.substr(0, good.size() - 4096)); }},
        {"bad header", [&] { WriteFile(path_, badHeader); }},
        {"bad page size", [&] { WriteFile(path_, badPageSize); }},
        {"schema page zeroed", [&] { WriteFile(path_, zeroedSchema); }},
        {"text file", [&] { WriteFile(path_, "this is not a database, but it is long enough to have a header"); }},
        {"random bytes", [&] { WriteFile(path_, garbage); }},
        {"another layout", [&] { RunSql(path_, "CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a','b');"); }},
        {"prefs is a view", [&] { RunSql(path_, "CREATE TABLE t (x); CREATE VIEW prefs AS SELECT x FROM t;"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case in an empty directory, so a copy moved aside by the case before cannot
        // be mistaken for this one's.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make();
        // Read back from disk rather than taken from the strings above, because two of the cases
        // are written by SQLite itself.
        const std::string before = ReadFile(path_);

        tansy::test::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(path_));
        const std::string aside = PlayerPrefs::LastMovedAside();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(fs::path(aside).parent_path(), dir_);
        EXPECT_NE(fs::path(aside).filename().string().find("prefs.damaged-"), std::string::npos) << aside;
        EXPECT_EQ(ReadFile(aside), before) << "the damaged store is kept byte for byte";
        EXPECT_TRUE(log.Contains("damaged")) << "the move is logged plainly";
        EXPECT_TRUE(log.Contains(aside));

        // The new store is empty, takes writes and keeps them.
        EXPECT_FALSE(PlayerPrefs::HasKey("record0"));
        PlayerPrefs::SetInt("fresh", 1);
        Reopen();
        // The path describes the latest opening only: a store that opens normally clears it.
        EXPECT_TRUE(PlayerPrefs::LastMovedAside().empty());
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, DamagedStoreTakesItsJournalFilesAlongAndNeverOverwritesAnEarlierCopy) {
    WriteFile(path_, "garbage garbage garbage garbage garbage garbage garbage garbage garbage garbage");
    WriteFile(path_ + "-wal", "old log");
    WriteFile(path_ + "-shm", "old index");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    // The files beside the store move under the same new name with their endings kept, so SQLite
    // can still match the log to its database.
    const std::string first = PlayerPrefs::LastMovedAside();
    // The write-ahead log may hold the store's latest commits; the shared-memory index is rebuilt anyway.
    EXPECT_EQ(ReadFile(first + "-wal"), "old log");
    EXPECT_TRUE(fs::exists(first + "-shm"));
    // The new store may have a log of its own by now; it just must not be the old one.
    EXPECT_FALSE(fs::exists(path_ + "-wal") && ReadFile(path_ + "-wal") == "old log");
    PlayerPrefs::Close();

    // Damaged again within the same second: a second dated copy, the first left as it was.
    WriteFile(path_, "other garbage other garbage other garbage other garbage other garbage other");
    // Clears whatever the new store left, so the second round has only a damaged main file.
    // Removing a file that is not there is no error.
    fs::remove(path_ + "-wal");
    fs::remove(path_ + "-shm");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    const std::string second = PlayerPrefs::LastMovedAside();
    // The name is made from the time, so two copies within one second would collide unless the
    // second gets a different one.
    EXPECT_NE(second, first);
    EXPECT_EQ(ReadFile(second).substr(0, 5), "other");
    EXPECT_EQ(ReadFile(first).substr(0, 7), "garbage");
    EXPECT_EQ(ReadFile(first + "-wal"), "old log");
}

TEST_F(PlayerPrefsTest, RawReadsGiveTheBytesOfEveryKindOfCell) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetString("text", std::string("a\0b", 3));
    PlayerPrefs::SetInt("int", -7);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Close();
    // Adds cells that the setters do not write, straight into the key, type and value columns. In
    // 'tagged-int' the type column says integer while the value is text.
    RunSql(path_,
           "INSERT INTO prefs VALUES ('blob', 0, x'00ff7b22'), ('real', 0, 1.5), ('null', 0, NULL), "
           "('tagged-int', 1, '{\"x\":1}'), ('big', 0, 12345678901234);");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    struct Case {
        const char* key;
        std::string bytes;
        bool isString;
    } cases[] = {
        {"text", std::string("a\0b", 3), true},
        {"empty", "", true},
        {"int", "-7", false},
        {"blob", std::string("\0\xff{\"", 4), false},
        {"real", "1.5", false},
        {"null", "", false},
        {"tagged-int", R"({"x":1})", false},
        {"big", "12345678901234", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto raw = PlayerPrefs::GetRaw(c.key);
        // A null cell still counts as present and gives no bytes; only a missing key gives no
        // result at all, as the last check shows.
        ASSERT_TRUE(raw.has_value());
        EXPECT_EQ(raw->bytes, c.bytes);
        EXPECT_EQ(raw->isString, c.isString);
        // The typed getter still reads only what SetString wrote.
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "default"), c.isString ? c.bytes : "default");
    }
    EXPECT_FALSE(PlayerPrefs::GetRaw("missing").has_value());
}

TEST_F(PlayerPrefsTest, BatchLandsWithOneCommitOrNotAtAll) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    int commits = 0;
    PlayerPrefs::SetCommitHook([&] { ++commits; });
    PlayerPrefs::SetString("kept", "before");

    // The single write above committed on its own, so the count starts again for the batch.
    commits = 0;
    EXPECT_TRUE(PlayerPrefs::Batch([] {
        PlayerPrefs::SetString("a", "1");
        PlayerPrefs::SetInt("b", 2);
        // A nested batch joins the outer one; reads see the batch's own writes.
        EXPECT_TRUE(PlayerPrefs::Batch([] {
            PlayerPrefs::SetFloat("c", 3.f);
            // The inner batch succeeds only if it can read the value that the outer one has
            // written but not yet committed.
            return PlayerPrefs::GetString("a") == "1";
        }));
        return true;
    }));
    EXPECT_EQ(commits, 1);

    // Refused by the caller, by a nested batch, or cut off by an exception: nothing of it lands.
    const std::vector<std::function<bool()>> failing = {
        [] {
            PlayerPrefs::SetString("kept", "changed");
            PlayerPrefs::DeleteKey("a");
            return false;
        },
        [] {
            PlayerPrefs::SetString("kept", "changed");
            // The inner result is ignored and the outer function returns true. The whole batch
            // must fail all the same, since the inner one shares its transaction and cannot be
            // undone alone.
            PlayerPrefs::Batch([] {
                PlayerPrefs::DeleteKey("a");
                return false;
            });
            return true;
        },
        []() -> bool {
            PlayerPrefs::SetString("kept", "changed");
            throw std::runtime_error("writer gave up");
        },
    };
    for (size_t i = 0; i < failing.size(); ++i) {
        SCOPED_TRACE(i);
        commits = 0;
        bool committed = true;
        try {
            // An exception from the function passes through Batch to the caller, and must roll
            // back on its way. The third case ends in the handler below, the other two return
            // false.
            committed = PlayerPrefs::Batch(failing[i]);
        } catch (const std::runtime_error&) {
            committed = false;
        }
        EXPECT_FALSE(committed);
        EXPECT_EQ(commits, 0);
        EXPECT_EQ(PlayerPrefs::GetString("kept"), "before");
        EXPECT_EQ(PlayerPrefs::GetString("a"), "1");
    }
    // The store goes on taking single writes and batches afterwards.
    PlayerPrefs::SetString("after", "x");
    EXPECT_TRUE(PlayerPrefs::Batch([] {
        PlayerPrefs::SetString("after2", "y");
        return true;
    }));
    // The hook refers to a local variable of this test, so it is removed before that variable goes
    // out of scope.
    PlayerPrefs::SetCommitHook(nullptr);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "before");
    EXPECT_EQ(PlayerPrefs::GetString("a"), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("c"), 3.f);
    EXPECT_EQ(PlayerPrefs::GetString("after2"), "y");
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Without the create flag a missing file is an error, not a new and perfectly intact database.
    // The handle is closed even after a failed opening, as SQLite requires.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        // The text belongs to the statement, so it is copied into the result before this call.
        // Finalizing comes before closing because sqlite3_close refuses while a statement is still
        // alive.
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
    // The store is not open at this point: an SQLite connection must not be carried across a fork,
    // so the child opens its own.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        // _exit leaves at once, without running the exit handlers and test framework code that the
        // child inherited.
        if (!PlayerPrefs::Open(path_)) _exit(2);
        for (int i = 0;; ++i) {
            PlayerPrefs::SetInt("n" + std::to_string(i), i);
            // Only 50 of these names exist, so rows are rewritten with changing lengths while the
            // 'n' keys keep growing in number.
            PlayerPrefs::SetString("s" + std::to_string(i % 50),
                                   std::string(static_cast<size_t>(i % 700), 'x'));
            PlayerPrefs::SetFloat("last", static_cast<float>(i));
            // Sent only after all three writes have returned, so a number in the pipe vouches for
            // every write up to it.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    // The parent gives up its own writing end; otherwise the reading loop after the kill would
    // never see the end of the pipe and would wait forever.
    close(fds[1]);
    int reported = -1;
    int value = 0;
    while (reported < 300 && read(fds[0], &value, sizeof value) == sizeof value) reported = value;
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that nothing still writes to the file or holds its
    // locks when it is checked.
    waitpid(pid, &status, 0);
    // Acknowledgements still in the pipe count as reported too.
    while (read(fds[0], &value, sizeof value) == sizeof value) reported = value;
    close(fds[0]);
    // The child's own exits, with 2 or 3, mean that it failed before it was killed and are no test
    // of the store.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped on its own with " << status;
    ASSERT_GE(reported, 300);

    EXPECT_EQ(IntegrityCheck(path_), "ok");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    for (int i = 0; i <= reported; ++i) {
        ASSERT_EQ(PlayerPrefs::GetInt("n" + std::to_string(i), -1), i);
    }
    // The last 50 numbers cover each 's' key once. With 320 reported, i = 271 belongs to s21,
    // which number 321 may already have rewritten; its length is then 321 instead of 271.
    for (int i = std::max(0, reported - 49); i <= reported; ++i) {
        std::string key = "s" + std::to_string(i % 50);
        size_t length = PlayerPrefs::GetString(key).size();
        // The child may have gone one write further than it reported.
        EXPECT_TRUE(length == static_cast<size_t>(i % 700) || length == static_cast<size_t>((i + 50) % 700))
            << key;
    }
    // May be one higher than reported, if the child was killed between this write and its report.
    EXPECT_GE(PlayerPrefs::GetFloat("last", -1.f), static_cast<float>(reported));
    EXPECT_EQ(IntegrityCheck(path_), "ok");
}

}  // namespace
