#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {
namespace {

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
    Statement select, upsert, has, remove, removeAll;
    bool reportedClosed = false;

    ~Store() { CloseDb(); }

    void CloseDb() {
        for (Statement* s : {&select, &upsert, &has, &remove, &removeAll}) {
            sqlite3_finalize(s->stmt);
            s->stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
};

Store& State() {
    static Store store;
    return store;
}

bool Exec(sqlite3* db, const char* sql, const std::string& path) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        Log::Error("PlayerPrefs: '{}' failed on {}: {}", sql, path, message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        return false;
    }
    return true;
}

// WAL keeps readers and the writer apart and makes each commit a single append; a file system that
// cannot do WAL still gets the rollback journal, which is as safe, only slower.
void UseWal(sqlite3* db, const std::string& path) {
    sqlite3_stmt* stmt = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        mode = text ? text : "";
    }
    sqlite3_finalize(stmt);
    if (mode != "wal") {
        Log::Warning("PlayerPrefs: {} stays in journal mode '{}' ({})", path, mode, sqlite3_errmsg(db));
    }
}

bool Prepare(sqlite3* db, const char* sql, Statement& out, const std::string& path) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out.stmt, nullptr) != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot prepare a statement on {}: {}", path, sqlite3_errmsg(db));
        return false;
    }
    return true;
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
    }
}

void Write(const char* what, const std::string& key, ValueType type, auto bindValue) {
    Store* s = Writable(what, key);
    if (!s) return;
    Use use(s->upsert);
    if (!BindKey(use.stmt, key) || sqlite3_bind_int(use.stmt, 2, static_cast<int>(type)) != SQLITE_OK ||
        bindValue(use.stmt) != SQLITE_OK) {
        Log::Error("PlayerPrefs: {}('{}') could not bind its values: {}", what, key, sqlite3_errmsg(s->db));
        return;
    }
    Finish(*s, use.stmt, what, key);
}

// Steps the select for key and hands the value column to read when the stored type is the wanted one.
template <class T, class Read>
T ReadValue(const std::string& key, ValueType wanted, int columnType, T defaultValue, Read read) {
    Store& s = State();
    if (!s.db) return defaultValue;
    Use use(s.select);
    if (!BindKey(use.stmt, key)) return defaultValue;
    int rc = sqlite3_step(use.stmt);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_int(use.stmt, 0) != static_cast<int>(wanted) ||
            sqlite3_column_type(use.stmt, 1) != columnType) {
            return defaultValue;
        }
        return read(use.stmt, defaultValue);
    }
    if (rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: reading '{}' failed on {}: {}", key, s.path, sqlite3_errmsg(s.db));
    }
    return defaultValue;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& filePath) {
    Close();
    Store& s = State();
    s.path = filePath;
    int rc = sqlite3_open_v2(filePath.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot open {}: {}", filePath,
                   s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc));
        s.CloseDb();
        return false;
    }
    // Another instance of the game may hold the lock for a moment; wait briefly rather than fail a write.
    sqlite3_busy_timeout(s.db, 1000);
    UseWal(s.db, filePath);
    // In WAL mode synchronous=NORMAL makes every commit an append the OS holds for us: a write that
    // returned survives the process being killed at any point, and the file never tears. Only an OS
    // crash or power cut can roll back the very last commits, which FULL would avoid at the price of a
    // disk sync on the main thread for every single write.
    bool ok =
        Exec(s.db, "PRAGMA synchronous=NORMAL", filePath) &&
        Exec(s.db,
             "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
             filePath) &&
        Prepare(s.db, "SELECT type, value FROM prefs WHERE key = ?1", s.select, filePath) &&
        Prepare(s.db,
                "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                s.upsert, filePath) &&
        Prepare(s.db, "SELECT 1 FROM prefs WHERE key = ?1", s.has, filePath) &&
        Prepare(s.db, "DELETE FROM prefs WHERE key = ?1", s.remove, filePath) &&
        Prepare(s.db, "DELETE FROM prefs", s.removeAll, filePath);
    if (!ok) {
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

void PlayerPrefs::Save() {}

}  // namespace engine
