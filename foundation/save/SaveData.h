#pragma once
// Base of every save record. A record class derives from SaveData<T>, declares its preferences key and
// its fields once:
//
//   class PlayerStatsData : public Pellwick::Save::SaveData<PlayerStatsData> {
//   public:
//       static constexpr const char* kSaveKey = "Tansy.PlayerStatsData";
//       template <class V> void Fields(V& v) { v("gold", gold, Pellwick::Save::OnlineCopy); ... }
//   };
//
// That declaration drives the local text, the online copy and the merge of a server copy.

#include <memory>
#include <string>

#include "foundation/save/SaveSystem.h"

namespace Pellwick::Save {

template <class T>
class SaveData : public SaveDataBase {
public:
    // The live record of class T, loaded or created on first use.
    static T& Instance();
    // Replaces the cached record (it is not added to the store).
    static void SetInstance(std::shared_ptr<T> record);

    static const SaveRecordType& Type();

    const SaveRecordType& RecordType() const override { return Type(); }
    Json ToLocalJson() const override {
        Json out = Json::object();
        out["$type"] = Type().typeName;
        SaveWriter w(out, SaveForm::Local);
        const_cast<T&>(static_cast<const T&>(*this)).Fields(w);
        return out;
    }
    Json ToOnlineCopy() const override {
        Json out = Json::object();
        out["$type"] = Type().typeName;
        SaveWriter w(out, SaveForm::Online, OnlineCopy);
        const_cast<T&>(static_cast<const T&>(*this)).Fields(w);
        return out;
    }
    bool ReadJson(const Json& in, ReadContext& ctx, unsigned requireFlags = 0) override {
        if (!in.is_object()) return detail::Mismatch(in, ctx, "a record object");
        size_t before = ctx.errors.size();
        SaveReader r(in, ctx, requireFlags);
        static_cast<T&>(*this).Fields(r);
        return ctx.errors.size() == before;
    }

private:
    static inline std::shared_ptr<T> _instance;
    static inline unsigned long long _instanceGeneration = 0;
};

template <class T>
const SaveRecordType& SaveData<T>::Type() {
    static const SaveRecordType type = [] {
        SaveRecordType t;
        t.key = T::kSaveKey;
        auto dot = t.key.rfind('.');
        t.shortName = dot == std::string::npos ? t.key : t.key.substr(dot + 1);
        t.typeName = t.key + ", " + kSaveModuleName;
        engine::FieldLister lister;
        T probe;
        probe.Fields(lister);
        for (auto& e : lister.entries) t.hasOnlineData = t.hasOnlineData || (e.flags & OnlineCopy) != 0;
        t.create = [] { return std::static_pointer_cast<SaveDataBase>(std::make_shared<T>()); };
        return t;
    }();
    return type;
}

template <class T>
T& SaveData<T>::Instance() {
    if (!_instance || _instanceGeneration != SaveSystem::Generation()) {
        _instance = SaveSystem::GetDataShared<T>();
        _instanceGeneration = SaveSystem::Generation();
    }
    return *_instance;
}

template <class T>
void SaveData<T>::SetInstance(std::shared_ptr<T> record) {
    _instance = std::move(record);
    _instanceGeneration = SaveSystem::Generation();
}

}  // namespace Pellwick::Save
