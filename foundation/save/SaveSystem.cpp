#include "foundation/save/SaveSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/networking/WebService.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveRecordTypes.h"

namespace Pellwick::Save {

using engine::PlayerPrefs;

namespace {

std::vector<SaveRecordType>& TypeTable() {
    static std::vector<SaveRecordType> types;
    return types;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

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
    if (&other.RecordType() != &RecordType()) {
        engine::Log::Error("ExtractFrom: {} cannot take the fields of {}", RecordType().key, other.RecordType().key);
        return;
    }
    ReadContext ctx;
    ReadJson(other.ToLocalJson(), ctx, OnlineCopy);
}

void SaveSystem::EnsureTypes() {
    if (TypeTable().empty()) RegisterGameRecordTypes();
}

void SaveSystem::RegisterType(const SaveRecordType& type) {
    auto& table = TypeTable();
    for (auto& t : table)
        if (t.key == type.key) return;
    table.push_back(type);
}

const std::vector<SaveRecordType>& SaveSystem::Types() {
    EnsureTypes();
    return TypeTable();
}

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
    if (_saveInited) return;
    EnsureTypes();
    _saveData.clear();
    _keys.clear();
    _keysDirty.clear();
    _unreadableKeys.clear();

    std::string keysText = PlayerPrefs::GetString(KeysKey, "");
    size_t start = 0;
    while (start <= keysText.size() && !keysText.empty()) {
        size_t end = keysText.find(KeySeparator, start);
        if (end == std::string::npos) end = keysText.size();
        std::string key = keysText.substr(start, end - start);
        start = end + 1;
        if (key.empty() || Contains(_keys, key)) continue;
        // Every listed key stays listed, read or not, so no later save drops it from "SaveKeys".
        _keys.push_back(key);
        if (!PlayerPrefs::HasKey(key)) {
            engine::Log::Warning("Save record \"{}\" is listed in {} but has no text; it starts from its defaults",
                                 key, KeysKey);
            continue;
        }
        std::string error;
        auto record = ReadRecord(key, PlayerPrefs::GetString(key, ""), error);
        if (!record) {
            engine::Log::Error("FAILED TO LOAD SAVE {}: {}", key, error);
            _unreadableKeys.insert(key);
            continue;
        }
        _saveData.push_back(std::move(record));
    }
    _saveInited = true;
    ++_generation;
}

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
    if (!record->ReadJson(*json, ctx)) {
        error = ctx.AllErrors();
        return nullptr;
    }
    return record;
}

void SaveSystem::AddDataToRAM(std::shared_ptr<SaveDataBase> ret) {
    const std::string& key = ret->RecordType().key;
    _saveData.push_back(std::move(ret));
    if (!Contains(_keysDirty, key)) _keysDirty.push_back(key);
}

void SaveSystem::SaveLocal(SaveDataBase& data) {
    const std::string& key = data.RecordType().key;
    if (_unreadableKeys.erase(key)) {
        // Keep what could not be read, so a player's progress can still be recovered by hand.
        std::string old = PlayerPrefs::GetString(key, "");
        std::string aside = key + UnreadableSuffix;
        for (int n = 2; PlayerPrefs::HasKey(aside); ++n) aside = key + UnreadableSuffix + std::to_string(n);
        PlayerPrefs::SetString(aside, old);
        engine::Log::Warning("The unreadable text of save record {} is kept under \"{}\"", key, aside);
    }
    PlayerPrefs::SetString(key, data.ToLocalJson().dump(2));
    auto dirty = std::find(_keysDirty.begin(), _keysDirty.end(), key);
    if (dirty != _keysDirty.end()) {
        _keysDirty.erase(dirty);
        if (!Contains(_keys, key)) {
            _keys.push_back(key);
            PlayerPrefs::SetString(KeysKey, JoinKeys(_keys));
        }
    }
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
        all.push_back(r.get());
    }
    if (saveOnline) SaveOnline(all);
}

SaveDataBase* SaveSystem::FindLive(const std::string& shortName) {
    for (auto& r : _saveData)
        if (r->RecordType().shortName == shortName) return r.get();
    return nullptr;
}

std::string SaveSystem::GetSaveRequestJSON(const std::vector<SaveDataBase*>& data) {
    std::string uuid = GetData<Tansy::PlayerStatsData>().GetUUID();
    if (uuid.empty()) return {};
    _savesWithOnlineData.clear();
    for (auto& r : _saveData)
        if (r->RecordType().hasOnlineData) _savesWithOnlineData.insert(r->RecordType().shortName);
    std::vector<std::string> names;
    for (auto* d : data) {
        const std::string& name = d->RecordType().shortName;
        if (_savesWithOnlineData.count(name) && !Contains(names, name)) names.push_back(name);
    }
    Json listOfSaves = Json::object();
    for (auto& name : names) {
        if (auto* live = FindLive(name)) listOfSaves[name] = live->ToOnlineCopy().dump();
    }
    Json body = Json::object();
    body["UUID"] = uuid;
    body["listOfSaves"] = listOfSaves.dump();
    return body.dump();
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
        if (!it.value().is_string()) {
            engine::Log::Error("Online save not merged: the entry \"{}\" is not a text", it.key());
            return false;
        }
        saves.emplace_back(it.key(), it.value().get<std::string>());
    }
    return ExtractAndSave(saves);
}

bool SaveSystem::ExtractAndSave(const std::vector<std::pair<std::string, std::string>>& savesByName) {
    if (!_saveInited) Init();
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
            live->ReadJson(c.json, ctx, OnlineCopy);
        } else {
            AddDataToRAM(c.parsed);
        }
    }
    SaveAll(false);
    return true;
}

void SaveSystem::Reset() {
    _saveInited = false;
    _saveData.clear();
    _keys.clear();
    _keysDirty.clear();
    _savesWithOnlineData.clear();
    _unreadableKeys.clear();
    ++_generation;
}

}  // namespace Pellwick::Save
