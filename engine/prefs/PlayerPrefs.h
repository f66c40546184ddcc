#pragma once
// The player's key-value store: strings, ints and floats in one SQLite file under the data directory.
//
// Every write is its own committed transaction, so nothing that was set is lost when the process dies;
// Batch groups writes that must land together (a record and the list that names it) into one commit.
// Values keep the type they were written with: reading a key with another type's getter gives the
// default, and GetRaw reads a value's bytes whatever it was stored as. Not thread-safe: call from the
// main thread only. Calls made before Open (or after Close) are harmless: reads return the default,
// writes are dropped with one logged error.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Opens (creating if needed) the store at filePath, closing any store already open. A file that is
    // there but is not a usable store (empty, truncated, not a database, another layout) is moved aside
    // under a dated name next to it, with its journal files, and a new store is started; that is logged
    // as an error. Returns false and logs why when no store can be opened at that path (a missing folder,
    // no permission, a store locked by another process): nothing is moved then.
    static bool Open(const std::string& filePath);
    static void Close();
    static bool IsOpen();
    // Where the last Open put a damaged store aside; empty when it found none.
    static const std::string& LastMovedAside();

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);

    // A stored value as bytes: text and blobs as they are, numbers in their decimal form, null as "".
    struct RawValue {
        std::string bytes;
        // True when SetString wrote it, so GetString reads the same bytes.
        bool isString = false;
    };
    static std::optional<RawValue> GetRaw(const std::string& key);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Runs writes as one transaction: every write made inside lands with one commit, or none does when
    // writes returns false, a write inside fails, or the commit fails. Returns whether it committed. A
    // Batch inside a Batch joins the outer one. Reads inside see the batch's own writes.
    static bool Batch(const std::function<bool()>& writes);

    // Called just before each transaction commits; crash tests stop the process there.
    static void SetCommitHook(std::function<void()> hook);

    // Kept for callers that mark a save point; every write is already committed when it returns.
    static void Save();
};

}  // namespace engine
