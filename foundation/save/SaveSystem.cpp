/*
 * Keeps the save records in memory and moves them between PlayerPrefs, the web service and
 * presets. Init reads the key list and the text of each record into _saveData, and SaveLocal
 * writes a record back, together with the list when that has changed. Online replies and presets
 * both end in ExtractAndSave, which checks all incoming texts before it changes a live record.
 * These paths share the static lists of records, keys and unreadable keys, so Init has to run
 * before a merge, and Reset empties them for a fresh start.
 */
#include "foundation/save/SaveSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/networking/WebService.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveRecordTypes.h"

namespace Pellwick::Save {

using engine::PlayerPrefs;

namespace {

// The type finders return pointers into this vector. Adding a type can move its elements, so
// registration has to be over before such a pointer is kept.
std::vector<SaveRecordType>& TypeTable() {
    static std::vector<SaveRecordType> types;
    return types;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Empty parts and repeats are dropped and the first position counts: with S as the separator,
// "aSSbSa" gives a, b. The step past a separator is one character, so KeySeparator must stay that
// long.
std::vector<std::string> SplitKeys(const std::string& text) {
    std::vector<std::string> keys;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(SaveSystem::KeySeparator, start);
        if (end == std::string::npos) end = text.size();
        std::string key = text.substr(start, end - start);
        start = end + 1;
        if (!key.empty() && !Contains(keys, key)) keys.push_back(std::move(key));
    }
    return keys;
}

// SplitKeys gives the same list back as long as no key contains the separator.
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (auto& k : keys) {
        if (!out.empty()) out += SaveSystem::KeySeparator;
        out += k;
    }
    return out;
}

}  // namespace

void SaveDataBase::Save(bool saveOnline) { SaveSystem::Save(*this, saveOnline); }

void SaveDataBase::ExtractFrom(const SaveDataBase& other) {
    // The addresses are compared, so a record class has to return the same SaveRecordType object
    // each time.
    if (&other.RecordType() != &RecordType()) {
        engine::Log::Error("ExtractFrom: {} cannot take the fields of {}", RecordType().key, other.RecordType().key);
        return;
    }
    ReadContext ctx;
    // Goes by way of the local JSON form and reads it with the OnlineCopy flag, as the merge of an
    // online save does.
    ReadJson(other.ToLocalJson(), ctx, OnlineCopy);
}

void SaveSystem::EnsureTypes() {
    // Only an empty table is filled. If a type has been registered by other means before, the
    // game's own records are not added.
    if (TypeTable().empty()) RegisterGameRecordTypes();
}

void SaveSystem::RegisterType(const SaveRecordType& type) {
    // Uses TypeTable() and not Types(): Types() would call EnsureTypes, which finds the table
    // still empty, registers again and so recurses without end.
    auto& table = TypeTable();
    for (auto& t : table)
        if (t.key == type.key) return;
    table.push_back(type);
}

const std::vector<SaveRecordType>& SaveSystem::Types() {
    EnsureTypes();
    return TypeTable();
}

// The whole name has to match. The part after the last dot is what FindTypeByShortName compares in
// the names made by MergePreset.
const SaveRecordType* SaveSystem::FindTypeByName(const std::string& typeName) {
    for (auto& t : Types())
        if (t.typeName == typeName) return &t;
    return nullptr;
}

const SaveRecordType* SaveSystem::FindTypeByShortName(const std::string& shortName) {
    for (auto& t : Types())
        if (t.shortName == shortName) return &t;
    return nullptr;
}

void SaveSystem::Init() {
    // Runs once until Reset. A second load would clear _saveData and with it the changes not yet
    // saved.
    if (_saveInited) return;
    EnsureTypes();
    _saveData.clear();
    _keys.clear();
    _keysDirty.clear();
    _unreadableKeys.clear();
    _keysListStale = false;

    auto listed = PlayerPrefs::GetRaw(KeysKey);
    const bool odd = listed && !listed->isString;
    if (odd) {
        engine::Log::Warning("\"{}\" is not stored as a text; its {} bytes are read as the list of save records, "
                             "keeping the keys that have a value",
                             KeysKey, listed->bytes.size());
        // Makes the next successful SaveLocal write the list again, even if its record was listed
        // already.
        _keysListStale = true;
    }
    for (auto& key : SplitKeys(listed ? listed->bytes : std::string())) {
        // Bytes that were not stored as a text may split into pieces that are no keys at all, so
        // here a name counts only if something is stored under it.
        if (odd && !PlayerPrefs::HasKey(key)) continue;
        // Every listed key stays listed, read or not, so no later save drops it from "SaveKeys".
        _keys.push_back(key);
        LoadRecord(key);
    }
    // The record keys form a closed set, so a record the list does not name (a first save cut short, a
    // list that was lost or damaged) is still found and still the player's.
    for (auto& type : TypeTable()) {
        if (Contains(_keys, type.key) || !PlayerPrefs::HasKey(type.key)) continue;
        engine::Log::Warning("Save record \"{}\" is not listed in \"{}\"; it is read and listed again", type.key,
                             KeysKey);
        _keys.push_back(type.key);
        _keysListStale = true;
        LoadRecord(type.key);
    }
    _saveInited = true;
    // Moves on here and in Reset, the two places that empty _saveData.
    ++_generation;
}

// Ends in one of three ways. A missing text adds nothing, a text that cannot be read puts the key
// into _unreadableKeys, and a good one adds the record to _saveData. The store itself is not
// changed.
void SaveSystem::LoadRecord(const std::string& key) {
    auto raw = PlayerPrefs::GetRaw(key);
    if (!raw) {
        engine::Log::Warning("Save record \"{}\" is listed in {} but has no text; it starts from its defaults", key,
                             KeysKey);
        return;
    }
    if (!raw->isString) {
        engine::Log::Warning("Save record \"{}\" is not stored as a text; its {} bytes are read as its text", key,
                             raw->bytes.size());
    }
    std::string error;
    auto record = ReadRecord(key, raw->bytes, error);
    if (!record) {
        engine::Log::Error("FAILED TO LOAD SAVE {}: {}", key, error);
        _unreadableKeys.insert(key);
        return;
    }
    _saveData.push_back(std::move(record));
}

// Returns null with the reason in error at the first check that fails. The caller logs it together
// with the key.
std::shared_ptr<SaveDataBase> SaveSystem::ReadRecord(const std::string& key, const std::string& text,
                                                     std::string& error) {
    auto json = engine::ParseJson(text, &error);
    if (!json) return nullptr;
    if (!json->is_object()) {
        error = "the record text is not a JSON object";
        return nullptr;
    }
    auto t = json->find("$type");
    if (t == json->end() || !t->is_string()) {
        error = "the record text has no \"$type\"";
        return nullptr;
    }
    const SaveRecordType* type = FindTypeByName(t->get<std::string>());
    if (!type) {
        error = "no record class is named \"" + t->get<std::string>() + "\"";
        return nullptr;
    }
    // SaveLocal stores a record under the key of its class. A record accepted from another key
    // would move there on its next save and leave the old text behind.
    if (type->key != key) {
        error = "a " + type->key + " record is stored under the key of another record";
        return nullptr;
    }
    for (auto& r : _saveData) {
        if (&r->RecordType() == type) {
            error = "a second text for the same record class";
            return nullptr;
        }
    }
    auto record = type->create();
    ReadContext ctx;
    ctx.source = key;
    // A record read with errors is dropped whole, even if some of its fields were filled, and all
    // its errors are reported together.
    if (!record->ReadJson(*json, ctx)) {
        error = ctx.AllErrors();
        return nullptr;
    }
    return record;
}

void SaveSystem::AddDataToRAM(std::shared_ptr<SaveDataBase> ret) {
    // Taken before ret is moved from. The record lives on in _saveData, so the reference can still
    // be used below.
    const std::string& key = ret->RecordType().key;
    _saveData.push_back(std::move(ret));
    // The key counts as dirty until SaveLocal has stored the record.
    if (!Contains(_keysDirty, key)) _keysDirty.push_back(key);
}

// Returns true once the text is stored. The key list, the dirty list and the unreadable set change
// only after the commit, so a failed save leaves them as they were and can be tried again.
bool SaveSystem::SaveLocal(SaveDataBase& data) {
    const std::string& key = data.RecordType().key;
    SaveWriteDepth::Reset();
    Json json = data.ToLocalJson();
    // Both tests are needed. After a cut the text is shallow enough but lacks data, while the
    // measured depth also covers levels that were not built by WriteValue.
    if (SaveWriteDepth::WasCut() || engine::JsonNestingDepth(json) > kMaxSaveTextDepth) {
        engine::Log::Error("Save record {} not written: its text would nest deeper than the {} levels a start can "
                           "read back; the stored text is kept",
                           key, kMaxSaveTextDepth);
        return false;
    }
    // By default dump throws on a string that is not valid UTF-8; with replace the bad bytes
    // become replacement characters and the save goes on.
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);
    const bool firstSave = !Contains(_keys, key);
    const bool writeList = firstSave || _keysListStale;
    // A working copy, so that _keys does not name the new record if the batch fails.
    std::vector<std::string> keys = _keys;
    if (firstSave) keys.push_back(key);
    const bool setAside = _unreadableKeys.count(key) != 0;
    std::string aside;
    size_t asideBytes = 0;

    // The text, its copy aside and the list that names it land together or not at all, so no kill leaves
    // a record the next start cannot find or a text replaced before its copy was made.
    bool committed = PlayerPrefs::Batch([&] {
        // The stored text could not be read at the last load, and the new one would overwrite the
        // only copy of it.
        if (setAside) {
            if (auto old = PlayerPrefs::GetRaw(key)) {
                aside = key + UnreadableSuffix;
                // Looks for a free name so that an earlier copy is not overwritten: after key +
                // UnreadableSuffix come the same name with 2, then 3, and so on.
                for (int n = 2; PlayerPrefs::HasKey(aside); ++n) aside = key + UnreadableSuffix + std::to_string(n);
                PlayerPrefs::SetString(aside, old->bytes);
                auto copy = PlayerPrefs::GetRaw(aside);
                // The copy is read back and compared before the original is replaced. Returning
                // false leaves the batch before the new text is set.
                if (!copy || copy->bytes != old->bytes) {
                    engine::Log::Error("The unreadable text of save record {} could not be copied to \"{}\"", key, aside);
                    return false;
                }
                asideBytes = old->bytes.size();
            }
        }
        PlayerPrefs::SetString(key, text);
        if (writeList) PlayerPrefs::SetString(KeysKey, JoinKeys(keys));
        return true;
    });
    if (!committed) {
        engine::Log::Error("Save record {} not written; the stored text is kept", key);
        return false;
    }
    if (setAside) {
        // From now on the key holds a readable text, so later saves need no further copy.
        _unreadableKeys.erase(key);
        // Kept for recovery by hand; said only once the copy is known to hold every byte.
        if (!aside.empty())
            engine::Log::Warning("The unreadable text of save record {} ({} bytes) is kept under \"{}\"", key,
                                 asideBytes, aside);
    }
    if (firstSave) _keys.push_back(key);
    if (writeList) _keysListStale = false;
    if (auto dirty = std::find(_keysDirty.begin(), _keysDirty.end(), key); dirty != _keysDirty.end())
        _keysDirty.erase(dirty);
    return true;
}

void SaveSystem::Save(SaveDataBase& data, bool saveOnline) {
    SaveLocal(data);
    if (saveOnline) SaveOnline({&data});
}

void SaveSystem::SaveAll(bool saveOnline) {
    if (!_saveInited) Init();
    std::vector<SaveDataBase*> all;
    // A save can create records (the player id is read from the player record), so walk a snapshot.
    auto snapshot = _saveData;
    for (auto& r : snapshot) {
        SaveLocal(*r);
        // The raw pointers stay good until the end of the function because the snapshot holds a
        // share of each record.
        all.push_back(r.get());
    }
    if (saveOnline) SaveOnline(all);
}

SaveDataBase* SaveSystem::FindLive(const std::string& shortName) {
    for (auto& r : _saveData)
        if (r->RecordType().shortName == shortName) return r.get();
    return nullptr;
}

// Returns an empty string when there is no player id, which SaveOnline takes as a sign to send
// nothing.
std::string SaveSystem::GetSaveRequestJSON(const std::vector<SaveDataBase*>& data) {
    // Fetched before the loops over _saveData, since asking for the player record can add it to
    // that list.
    std::string uuid = GetData<Tansy::PlayerStatsData>().GetUUID();
    if (uuid.empty()) return {};
    _savesWithOnlineData.clear();
    for (auto& r : _saveData)
        if (r->RecordType().hasOnlineData) _savesWithOnlineData.insert(r->RecordType().shortName);
    std::vector<std::string> names;
    for (auto* d : data) {
        const std::string& name = d->RecordType().shortName;
        // Passes on records that have online data, each name once however often the caller lists
        // it.
        if (_savesWithOnlineData.count(name) && !Contains(names, name)) names.push_back(name);
    }
    Json listOfSaves = Json::object();
    for (auto& name : names) {
        // The copy is made from the live record of that name; the pointer passed in by the caller
        // supplies only the name.
        auto* live = FindLive(name);
        if (!live) continue;
        SaveWriteDepth::Reset();
        Json copy = live->ToOnlineCopy();
        if (SaveWriteDepth::WasCut() || engine::JsonNestingDepth(copy) > kMaxSaveTextDepth) {
            engine::Log::Error("Online copy of {} not sent: it would nest deeper than the {} levels a reader accepts",
                               name, kMaxSaveTextDepth);
            // Leaves out this one record; the others are still sent.
            continue;
        }
        listOfSaves[name] = copy.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    Json body = Json::object();
    body["UUID"] = uuid;
    // JSON texts are nested twice here: listOfSaves is itself a text, and each of its members is
    // the text of one record, as in {"PlayerStatsData": "{...}"} before escaping. A reader has to
    // parse at each level.
    body["listOfSaves"] = listOfSaves.dump(-1, ' ', false, Json::error_handler_t::replace);
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string SaveSystem::GetLoadRequestJSON(const std::string& UUID) {
    Json body = Json::object();
    body["UUID"] = UUID;
    return body.dump();
}

void SaveSystem::SaveOnline(const std::vector<SaveDataBase*>& data) {
    std::string body = GetSaveRequestJSON(data);
    // Without a player id the server cannot file the copy; it goes up once the player has been created.
    if (body.empty()) {
        Tansy::CustomDebug::Log("Online save skipped: no player id yet");
        return;
    }
    auto* service = Tansy::Networking::WebService::Instance();
    if (!service) {
        engine::Log::Warning("Online save skipped: no web service");
        return;
    }
    // The null in the place of the callback means that the reply is not looked at.
    service->Request(Tansy::Networking::WebService::HttpRequestType::POST, "/player/Save", body, nullptr, 20.f);
}

void SaveSystem::LoadOnlineSave(const std::string& UUID) {
    auto* service = Tansy::Networking::WebService::Instance();
    if (!service) {
        engine::Log::Warning("Online load skipped: no web service");
        return;
    }
    service->Request(Tansy::Networking::WebService::HttpRequestType::POST, "/player/Load", GetLoadRequestJSON(UUID),
                     [](bool success, const std::string& content) { OnLoadResponseRecieved(success, content); },
                     20.f);
}

bool SaveSystem::OnLoadResponseRecieved(bool success, const std::string& content) {
    if (!success) return false;
    std::string error;
    auto json = engine::ParseJson(content, &error);
    if (!json || !json->is_object()) {
        engine::Log::Error("Online save not merged: the reply is not a map of record texts{}",
                           error.empty() ? "" : ": " + error);
        return false;
    }
    std::vector<std::pair<std::string, std::string>> saves;
    for (auto it = json->begin(); it != json->end(); ++it) {
        // One entry that is not a text refuses the whole reply, before anything has been merged.
        if (!it.value().is_string()) {
            engine::Log::Error("Online save not merged: the entry \"{}\" is not a text", it.key());
            return false;
        }
        saves.emplace_back(it.key(), it.value().get<std::string>());
    }
    return ExtractAndSave(saves);
}

// Works in two passes. The first parses and checks every text and returns at the first fault with
// the live records untouched; the second merges and then saves.
bool SaveSystem::ExtractAndSave(const std::vector<std::pair<std::string, std::string>>& savesByName) {
    // Init empties _saveData, so it has to come before the merge; a later one would throw the
    // merged values away.
    if (!_saveInited) Init();
    // The JSON is kept beside the parsed record because a live record is read from it again, while
    // parsed itself is used when there is no live one.
    struct Checked {
        const SaveRecordType* type;
        Json json;
        std::shared_ptr<SaveDataBase> parsed;
    };
    std::vector<Checked> checked;
    for (auto& [name, text] : savesByName) {
        const SaveRecordType* type = FindTypeByShortName(name);
        if (!type) {
            engine::Log::Error("Save merge refused: no record class is named \"{}\"", name);
            return false;
        }
        std::string error;
        auto json = engine::ParseJson(text, &error);
        if (!json || !json->is_object()) {
            engine::Log::Error("Save merge refused: the text of {} does not parse{}", name,
                               error.empty() ? "" : ": " + error);
            return false;
        }
        auto t = json->find("$type");
        if (t == json->end() || !t->is_string() || t->get<std::string>() != type->typeName) {
            engine::Log::Error("Save merge refused: the text of {} is not a {} record", name, type->typeName);
            return false;
        }
        auto parsed = type->create();
        ReadContext ctx;
        ctx.source = name;
        if (!parsed->ReadJson(*json, ctx)) {
            engine::Log::Error("Save merge refused: {}", ctx.AllErrors());
            return false;
        }
        checked.push_back({type, std::move(*json), std::move(parsed)});
    }
    for (auto& c : checked) {
        if (auto* live = FindLive(c.type->shortName)) {
            ReadContext ctx;
            // The errors in ctx are not asked for: the same JSON has already been read without a
            // failure in the first pass.
            live->ReadJson(c.json, ctx, OnlineCopy);
        } else {
            // The checked record becomes the live one as it is. If the same name comes a second
            // time, FindLive finds this record and the later text is merged into it.
            AddDataToRAM(c.parsed);
        }
    }
    // Stored locally only, so a save that has just come from the server is not sent straight back.
    SaveAll(false);
    return true;
}

// Missing means that there is no list to read at this path; Refused means that a record in it was
// not accepted, and then none of them is merged.
SaveSystem::PresetResult SaveSystem::MergePreset(const std::string& resourcePath) {
    auto json = engine::Resources::LoadJson(resourcePath);
    if (!json || !json->is_array()) {
        engine::Log::Error("Save preset {} is missing or is not a list of save records", resourcePath);
        return PresetResult::Missing;
    }
    std::vector<std::pair<std::string, std::string>> saves;
    for (const auto& record : *json) {
        // For a record that is not an object the iterator is its own end, so the one test below
        // covers both cases.
        auto type = record.is_object() ? record.find("$type") : record.end();
        if (type == record.end() || !type->is_string()) {
            engine::Log::Error("Save preset {}: a record without \"$type\"", resourcePath);
            return PresetResult::Refused;
        }
        // "Namespace.PlayerStatsData, Module" -> "PlayerStatsData"
        std::string name = type->get<std::string>();
        // Without a comma find returns npos and the whole name is kept. Only the lookup name is
        // shortened; the dumped record keeps its full "$type", which ExtractAndSave compares with
        // typeName.
        name = name.substr(0, name.find(','));
        if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
        saves.emplace_back(std::move(name), record.dump());
    }
    if (!ExtractAndSave(saves)) {
        engine::Log::Error("Save preset {} was not merged", resourcePath);
        return PresetResult::Refused;
    }
    return PresetResult::Merged;
}

// Clears the state in memory without saving, so changes not yet written are lost. The stored texts
// and the registered types stay, and the next Init loads from the store again.
void SaveSystem::Reset() {
    _saveInited = false;
    _saveData.clear();
    _keys.clear();
    _keysDirty.clear();
    _savesWithOnlineData.clear();
    _unreadableKeys.clear();
    _keysListStale = false;
    ++_generation;
}

}  // namespace Pellwick::Save
