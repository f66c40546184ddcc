#pragma once
// The non-generic side of save records: what the store knows of a record class, and the base that the
// store holds every record by.

#include <memory>
#include <string>

#include "foundation/save/SaveJson.h"

namespace Pellwick::Save {

class SaveDataBase;

// What the store knows of one record class.
struct SaveRecordType {
    std::string key;        // full class name: the preferences key ("Tansy.PlayerStatsData")
    std::string shortName;  // class name without namespace: the name in the online copy
    std::string typeName;   // "$type" of the record's texts: key, ", " and the module name
    bool hasOnlineData = false;
    std::shared_ptr<SaveDataBase> (*create)() = nullptr;
};

// The module name that follows the class name in a record's "$type".
inline constexpr const char* kSaveModuleName = "TansyGame";

// The non-generic base of every record (C++ cannot give a class and a class template one name).
class SaveDataBase {
public:
    virtual ~SaveDataBase() = default;
    // Writes the record; with saveOnline its online-copy fields also go to the web service.
    virtual void Save(bool saveOnline);
    // Copies the online-copy fields of other (a record of the same class) into this one.
    void ExtractFrom(const SaveDataBase& other);

    virtual const SaveRecordType& RecordType() const = 0;
    // The local text's object, "$type" first.
    virtual Json ToLocalJson() const = 0;
    // The online copy: "$type", then the online-copy fields in declaration order, without type names.
    virtual Json ToOnlineCopy() const = 0;
    // Reads members of a record object; with OnlineCopy only those fields. False on any error.
    virtual bool ReadJson(const Json& in, ReadContext& ctx, unsigned requireFlags = 0) = 0;
};

}  // namespace Pellwick::Save
