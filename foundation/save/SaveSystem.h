#pragma once
// The store of every save record: one JSON text per record in the preferences store, the list of keys
// under "SaveKeys", and the online copy of the marked fields on the web service.
//
// Records are read one by one at Init: a record whose text cannot be read is logged and starts from its
// defaults while the others load, and its key and old text stay in the preferences store (the text is
// copied aside before the first save of that record overwrites it). The record keys are a closed set:
// a known record that "SaveKeys" does not name is read too. A record's text and the list that names it
// are written in one transaction.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/save/SaveDataBase.h"

namespace Pellwick::Save {

class SaveSystem {
public:
    static constexpr const char* KeysKey = "SaveKeys";
    static constexpr char KeySeparator = '|';
    // Suffix of the key that keeps a record text that could not be read, once the record is saved anew.
    static constexpr const char* UnreadableSuffix = ".unreadable";

    // Reads every record once; later calls do nothing.
    static void Init();
    static bool IsInited() { return _saveInited; }

    // The live record of class T, created with its defaults when missing (not stored until saved).
    template <class T>
    static T& GetData() {
        return *GetDataShared<T>();
    }
    template <class T>
    static std::shared_ptr<T> GetDataShared() {
        if (!_saveInited) Init();
        for (auto& r : _saveData)
            if (auto t = std::dynamic_pointer_cast<T>(r)) return t;
        auto t = std::make_shared<T>();
        AddDataToRAM(t);
        return t;
    }

    static void Save(SaveDataBase& data, bool saveOnline);
    static void SaveAll(bool saveOnline);

    // Asks the web service for the server's copy of that player and merges it when it arrives.
    static void LoadOnlineSave(const std::string& UUID);
    // Handles the "/player/Load" reply: a JSON object of short class name to record text.
    static bool OnLoadResponseRecieved(bool success, const std::string& content);
    // Merges record texts by short class name into the live records and writes them all locally. The
    // whole map is checked first; if any entry names an unknown class, carries another "$type" or does
    // not read, nothing changes and false is returned.
    static bool ExtractAndSave(const std::vector<std::pair<std::string, std::string>>& savesByName);

    enum class PresetResult { Merged, Missing, Refused };
    // Merges a preset of records (a resource holding a JSON list of whole record texts, each with its
    // "$type", as the debug menu's day-end saves) through ExtractAndSave. A missing preset, one that is
    // not such a list, or one ExtractAndSave refuses is logged with its path and changes nothing.
    static PresetResult MergePreset(const std::string& resourcePath);

    // The "/player/Save" body for these records, or empty when there is no player id to send it for.
    static std::string GetSaveRequestJSON(const std::vector<SaveDataBase*>& data);
    static std::string GetLoadRequestJSON(const std::string& UUID);

    // The closed table of record classes. The game's records are registered on first use.
    static void RegisterType(const SaveRecordType& type);
    static const SaveRecordType* FindTypeByName(const std::string& typeName);
    static const SaveRecordType* FindTypeByShortName(const std::string& shortName);
    static const std::vector<SaveRecordType>& Types();

    static const std::vector<std::shared_ptr<SaveDataBase>>& Records() { return _saveData; }
    static const std::vector<std::string>& Keys() { return _keys; }
    // Changes whenever the store is re-read or reset, so cached Instance() records refresh.
    static unsigned long long Generation() { return _generation; }

    // Forgets every live record and the init flag (tests, and a fresh start of the store).
    static void Reset();

private:
    static void AddDataToRAM(std::shared_ptr<SaveDataBase> ret);
    // False when nothing was written (logged): a text too deeply nested, or a store that refused it.
    static bool SaveLocal(SaveDataBase& data);
    static void LoadRecord(const std::string& key);
    static void SaveOnline(const std::vector<SaveDataBase*>& data);
    static std::shared_ptr<SaveDataBase> ReadRecord(const std::string& key, const std::string& text,
                                                    std::string& error);
    static SaveDataBase* FindLive(const std::string& shortName);
    static void EnsureTypes();

    static inline bool _saveInited = false;
    static inline std::vector<std::shared_ptr<SaveDataBase>> _saveData;
    static inline std::vector<std::string> _keys;
    static inline std::vector<std::string> _keysDirty;
    static inline std::set<std::string> _savesWithOnlineData;
    static inline std::set<std::string> _unreadableKeys;
    // "SaveKeys" does not name every record of _keys (or is not a text); the next save rewrites it.
    static inline bool _keysListStale = false;
    static inline unsigned long long _generation = 1;
};

}  // namespace Pellwick::Save
