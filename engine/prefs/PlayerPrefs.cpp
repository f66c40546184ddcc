#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stored next to each value so that a getter of another type can tell the key is not its kind.
enum class ValueType : int { String = 0, Int = 1, Float = 2 };

struct Statement {
    sqlite3_stmt* stmt = nullptr;
};

// Resets a statement and drops its bindings when a call is done with it, whatever path it leaves by.
struct Use {
    sqlite3_stmt* stmt;
    explicit Use(Statement& s) : stmt(s.stmt) {}
    ~Use() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    std::string movedAside;
    Statement select, upsert, has, remove, removeAll;
    bool reportedClosed = false;
    int batchDepth = 0;
    bool batchFailed = false;
    std::function<void()> commitHook;

    ~Store() { CloseDb(); }

    void CloseDb() {
        for (Statement* s : {&select, &upsert, &has, &remove, &removeAll}) {
            sqlite3_finalize(s->stmt);
            s->stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        batchDepth = 0;
        batchFailed = false;
    }

    // Inside a batch a failed write spoils the whole batch, so that it is rolled back.
    void WriteFailed() {
        if (batchDepth > 0) batchFailed = true;
    }
};

Store& State() {
    static Store store;
    return store;
}

int OnCommit(void* user) {
    auto* s = static_cast<Store*>(user);
    if (s->commitHook) s->commitHook();
    return 0;
}

// Why an attempt to open failed: the file is no usable store (it may be moved aside), or the place
// itself cannot be used (a folder, no permission, a lock held elsewhere), which moving would not mend
// and could harm.
enum class Failure { None, Damaged, Unavailable };

Failure Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a table or column of another layout
            return Failure::Damaged;
        default:
            return Failure::Unavailable;
    }
}

struct Attempt {
    Failure failure = Failure::None;
    std::string reason;
};

Attempt Fail(sqlite3* db, int rc, const std::string& what) {
    return {Classify(rc), what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool ExecLogged(Store& s, const char* sql) {
    if (int rc = Exec(s.db, sql); rc != SQLITE_OK) {
        Log::Error("PlayerPrefs: '{}' failed on {}: {}", sql, s.path, sqlite3_errmsg(s.db));
        return false;
    }
    return true;
}

// The first column of the first row of a one-row statement, or an error code.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = text ? text : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int Prepare(sqlite3* db, const char* sql, Statement& out) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out.stmt, nullptr);
}

const char* const kSelectSql = "SELECT type, value FROM prefs WHERE key = ?1";
const char* const kUpsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// A truncated file often opens and only fails on the pages it lost; the store is small, so every page is
// looked at once per start.
Attempt QuickCheck(sqlite3* db) {
    std::string check;
    if (int rc = QueryText(db, "PRAGMA quick_check", check); rc != SQLITE_OK) return Fail(db, rc, "cannot check it");
    if (check != "ok") return {Failure::Damaged, "its pages do not check out: " + check};
    return {};
}

// Judges an existing file through a read-only connection before any writer opens it: a writer that
// closes deletes the write-ahead log, which for a damaged store may hold its latest commits. Only a
// verdict of damage counts here; anything else is left to the writer's own open.
Attempt Probe(const std::string& filePath) {
    std::error_code ec;
    if (!fs::exists(filePath, ec)) return {};
    if (fs::is_regular_file(filePath, ec) && fs::file_size(filePath, ec) == 0 && !ec) {
        // SQLite would take an empty file for a new store and the loss would go unnoticed.
        return {Failure::Damaged, "the file is empty"};
    }
    sqlite3* db = nullptr;
    Attempt verdict;
    int rc = sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        verdict = Fail(db, rc, "cannot open it");
    } else {
        sqlite3_busy_timeout(db, 1000);
        verdict = QuickCheck(db);
        std::string kind;
        if (verdict.failure == Failure::None) {
            rc = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", kind);
            if (rc != SQLITE_OK) verdict = Fail(db, rc, "cannot read its tables");
        }
        if (verdict.failure == Failure::None && !kind.empty()) {
            for (const char* sql : {kSelectSql, kUpsertSql}) {
                sqlite3_stmt* stmt = nullptr;
                rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
                sqlite3_finalize(stmt);
                if (rc != SQLITE_OK) {
                    verdict = Fail(db, rc, "its table has another layout");
                    break;
                }
            }
        }
    }
    sqlite3_close_v2(db);
    if (verdict.failure != Failure::Damaged) return {};
    return verdict;
}

Attempt TryOpen(Store& s, const std::string& filePath) {
    int rc = sqlite3_open_v2(filePath.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(s.db, rc, "cannot open it");
    // Another instance of the game may hold the lock for a moment; wait briefly rather than fail a write.
    sqlite3_busy_timeout(s.db, 1000);

    // WAL keeps readers and the writer apart and makes each commit a single append; a file system that
    // cannot do WAL still gets the rollback journal, which is as safe, only slower.
    std::string mode;
    if (rc = QueryText(s.db, "PRAGMA journal_mode=WAL", mode); rc != SQLITE_OK) {
        if (Classify(rc) == Failure::Damaged) return Fail(s.db, rc, "cannot read it");
        Log::Warning("PlayerPrefs: {} stays in its journal mode ({})", filePath, sqlite3_errmsg(s.db));
    } else if (mode != "wal") {
        Log::Warning("PlayerPrefs: {} stays in journal mode '{}'", filePath, mode);
    }
    // In WAL mode synchronous=NORMAL makes every commit an append the OS holds for us: a write that
    // returned survives the process being killed at any point, and the file never tears. Only an OS
    // crash or power cut can roll back the very last commits, which FULL would avoid at the price of a
    // disk sync on the main thread for every single write.
    if (rc = Exec(s.db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return Fail(s.db, rc, "cannot set it up");
    if (rc = Exec(s.db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                        "value)");
        rc != SQLITE_OK) {
        return Fail(s.db, rc, "cannot make its table");
    }
    if (Attempt check = QuickCheck(s.db); check.failure != Failure::None) return check;

    const std::pair<const char*, Statement*> statements[] = {
        {kSelectSql, &s.select},
        {kUpsertSql, &s.upsert},
        {"SELECT 1 FROM prefs WHERE key = ?1", &s.has},
        {"DELETE FROM prefs WHERE key = ?1", &s.remove},
        {"DELETE FROM prefs", &s.removeAll},
    };
    for (auto& [sql, statement] : statements) {
        if (rc = Prepare(s.db, sql, *statement); rc != SQLITE_OK) return Fail(s.db, rc, "its table has another layout");
    }
    sqlite3_commit_hook(s.db, &OnCommit, &s);
    return {};
}

std::string DateStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves a damaged store and its journal files to "<stem>.damaged-<date><ext>" beside it, so the player's
// data can still be recovered by hand. Returns the new path of the store, or empty after logging.
std::string MoveAside(const std::string& filePath) {
    const fs::path path(filePath);
    const std::string stem = (path.parent_path() / path.stem()).string() + ".damaged-" + DateStamp();
    const std::string ext = path.extension().string();
    const char* siblings[] = {"-wal", "-shm", "-journal"};
    std::string aside = stem + ext;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
        aside = stem + "-" + std::to_string(n) + ext;
    }
    // The journal files go first: a new store must never find the old one's write-ahead log beside it.
    for (const char* suffix : siblings) {
        if (!fs::exists(filePath + suffix, ec)) continue;
        fs::rename(filePath + suffix, aside + suffix, ec);
        if (ec) {
            Log::Error("PlayerPrefs: cannot move {}{} aside: {}", filePath, suffix, ec.message());
            return {};
        }
    }
    fs::rename(filePath, aside, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot move {} aside: {}", filePath, ec.message());
        return {};
    }
    return aside;
}

bool BindKey(sqlite3_stmt* stmt, const std::string& key) {
    return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// The open store, or null after logging (once per closed spell) that a write went nowhere.
Store* Writable(const char* what, const std::string& key) {
    Store& s = State();
    if (s.db) return &s;
    if (!s.reportedClosed) {
        s.reportedClosed = true;
        Log::Error("PlayerPrefs: {}('{}') called while no store is open; the write is dropped", what, key);
    }
    return nullptr;
}

void Finish(Store& s, sqlite3_stmt* stmt, const char* what, const std::string& key) {
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        Log::Error("PlayerPrefs: {}('{}') failed on {}: {}", what, key, s.path, sqlite3_errmsg(s.db));
        s.WriteFailed();
    }
}

void Write(const char* what, const std::string& key, ValueType type, auto bindValue) {
    Store* s = Writable(what, key);
    if (!s) return;
    Use use(s->upsert);
    if (!BindKey(use.stmt, key) || sqlite3_bind_int(use.stmt, 2, static_cast<int>(type)) != SQLITE_OK ||
        bindValue(use.stmt) != SQLITE_OK) {
        Log::Error("PlayerPrefs: {}('{}') could not bind its values: {}", what, key, sqlite3_errmsg(s->db));
        s->WriteFailed();
        return;
    }
    Finish(*s, use.stmt, what, key);
}

// Steps the select for key and hands the statement to read while its row is current; false when the key
// is absent or the read failed (logged).
template <class Read>
bool SelectRow(const std::string& key, Read read) {
    Store& s = State();
    if (!s.db) return false;
    Use use(s.select);
    if (!BindKey(use.stmt, key)) return false;
    int rc = sqlite3_step(use.stmt);
    if (rc == SQLITE_ROW) {
        read(use.stmt);
        return true;
    }
    if (rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: reading '{}' failed on {}: {}", key, s.path, sqlite3_errmsg(s.db));
    }
    return false;
}

// The value for key when the stored type is the wanted one.
template <class T, class Read>
T ReadValue(const std::string& key, ValueType wanted, int columnType, T defaultValue, Read read) {
    T out = defaultValue;
    SelectRow(key, [&](sqlite3_stmt* stmt) {
        if (sqlite3_column_int(stmt, 0) == static_cast<int>(wanted) && sqlite3_column_type(stmt, 1) == columnType) {
            out = read(stmt, defaultValue);
        }
    });
    return out;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& filePath) {
    Close();
    Store& s = State();
    s.path = filePath;
    s.movedAside.clear();
    Attempt attempt = Probe(filePath);
    if (attempt.failure == Failure::None) attempt = TryOpen(s, filePath);
    if (attempt.failure == Failure::Damaged) {
        s.CloseDb();
        std::string aside = MoveAside(filePath);
        if (aside.empty()) {
            Log::Error("PlayerPrefs: {} is damaged ({}) and stays where it is; nothing will be saved this run",
                       filePath, attempt.reason);
            return false;
        }
        Log::Error("PlayerPrefs: {} is damaged ({}); it was moved to {} and a new, empty store is started",
                   filePath, attempt.reason, aside);
        s.movedAside = aside;
        attempt = TryOpen(s, filePath);
    }
    if (attempt.failure != Failure::None) {
        Log::Error("PlayerPrefs: no store at {}: {}", filePath, attempt.reason);
        s.CloseDb();
        return false;
    }
    s.reportedClosed = false;
    return true;
}

void PlayerPrefs::Close() {
    Store& s = State();
    s.CloseDb();
    s.reportedClosed = false;
}

bool PlayerPrefs::IsOpen() {
    return State().db != nullptr;
}

const std::string& PlayerPrefs::LastMovedAside() {
    return State().movedAside;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write("SetString", key, ValueType::String, [&](sqlite3_stmt* stmt) {
        return sqlite3_bind_text(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return ReadValue<std::string>(
        key, ValueType::String, SQLITE_TEXT, defaultValue, [](sqlite3_stmt* stmt, const std::string&) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
        });
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write("SetInt", key, ValueType::Int,
          [&](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value); });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return ReadValue<int>(key, ValueType::Int, SQLITE_INTEGER, defaultValue, [](sqlite3_stmt* stmt, int def) {
        sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
        return v < INT_MIN || v > INT_MAX ? def : static_cast<int>(v);
    });
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Write("SetFloat", key, ValueType::Float,
          [&](sqlite3_stmt* stmt) { return sqlite3_bind_double(stmt, 3, static_cast<double>(value)); });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return ReadValue<float>(key, ValueType::Float, SQLITE_FLOAT, defaultValue, [](sqlite3_stmt* stmt, float) {
        return static_cast<float>(sqlite3_column_double(stmt, 1));
    });
}

std::optional<PlayerPrefs::RawValue> PlayerPrefs::GetRaw(const std::string& key) {
    std::optional<RawValue> out;
    SelectRow(key, [&](sqlite3_stmt* stmt) {
        RawValue v;
        const int storage = sqlite3_column_type(stmt, 1);
        v.isString = storage == SQLITE_TEXT && sqlite3_column_int(stmt, 0) == static_cast<int>(ValueType::String);
        // Blobs are taken as they are; text is asked for otherwise, which gives numbers their decimal form.
        const void* data = storage == SQLITE_BLOB ? sqlite3_column_blob(stmt, 1) : sqlite3_column_text(stmt, 1);
        const int size = sqlite3_column_bytes(stmt, 1);
        if (data && size > 0) v.bytes.assign(static_cast<const char*>(data), static_cast<size_t>(size));
        out = std::move(v);
    });
    return out;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& s = State();
    if (!s.db) return false;
    Use use(s.has);
    if (!BindKey(use.stmt, key)) return false;
    int rc = sqlite3_step(use.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: HasKey('{}') failed on {}: {}", key, s.path, sqlite3_errmsg(s.db));
    }
    return rc == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store* s = Writable("DeleteKey", key);
    if (!s) return;
    Use use(s->remove);
    if (!BindKey(use.stmt, key)) return;
    Finish(*s, use.stmt, "DeleteKey", key);
}

void PlayerPrefs::DeleteAll() {
    Store* s = Writable("DeleteAll", "");
    if (!s) return;
    Use use(s->removeAll);
    Finish(*s, use.stmt, "DeleteAll", "");
}

bool PlayerPrefs::Batch(const std::function<bool()>& writes) {
    Store* s = Writable("Batch", "");
    if (!s) return false;
    if (s->batchDepth > 0) {
        ++s->batchDepth;
        bool ok = false;
        try {
            ok = writes();
        } catch (...) {
            --s->batchDepth;
            s->batchFailed = true;
            throw;
        }
        --s->batchDepth;
        if (!ok) s->batchFailed = true;
        return ok && !s->batchFailed;
    }
    if (!ExecLogged(*s, "BEGIN IMMEDIATE")) return false;
    s->batchDepth = 1;
    s->batchFailed = false;
    // Whatever way the writes end, the transaction is closed before this returns.
    struct Finisher {
        Store& s;
        bool committed = false;
        ~Finisher() {
            s.batchDepth = 0;
            if (!committed && s.db && !sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
        }
    } finisher{*s};
    bool ok = writes() && !s->batchFailed;
    if (ok && ExecLogged(*s, "COMMIT")) {
        finisher.committed = true;
        return true;
    }
    Log::Error("PlayerPrefs: a batch of writes on {} was rolled back; none of it was stored", s->path);
    return false;
}

void PlayerPrefs::SetCommitHook(std::function<void()> hook) {
    State().commitHook = std::move(hook);
}

void PlayerPrefs::Save() {}

}  // namespace engine
