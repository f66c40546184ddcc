#pragma once
// The player's key-value store: strings, ints and floats in one SQLite file under the data directory.
//
// Every write is its own committed transaction, so nothing that was set is lost when the process dies.
// Values keep the type they were written with: reading a key with another type's getter gives the
// default. Not thread-safe: call from the main thread only. Calls made before Open (or after Close) are
// harmless: reads return the default, writes are dropped with one logged error.

#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Opens (creating if needed) the store at filePath, closing any store already open. Returns false and
    // logs why when the file cannot be opened or is not a usable database.
    static bool Open(const std::string& filePath);
    static void Close();
    static bool IsOpen();

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Kept for callers that mark a save point; every write is already committed when it returns.
    static void Save();
};

}  // namespace engine
