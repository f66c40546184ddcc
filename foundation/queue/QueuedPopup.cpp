/*
 * Lets a popup wait its turn as an item of the game's queue and survive in a save. CreateInstance
 * turns the open parameters into tagged values that can be written as JSON, and Params turns them
 * back when Execute hands the popup to PopupController. The item then ends through one of two
 * callbacks, Finish when the popup has closed or Release when it was dropped unshown.
 * WriteSaveFields and ReadSaveFields must agree on the layout of "param".
 */
#include "foundation/queue/QueuedPopup.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Template.h"
#include "foundation/popups/PopupController.h"

namespace Tansy::QueuerSystem {


namespace {
// These names go into local saves as "$type". ReadSaveFields compares against "Single", so that
// name has to stay the same in both places.
const char* KindTypeName(QueuedPopup::Param::Kind kind) {
    switch (kind) {
    case QueuedPopup::Param::Kind::Bool: return "Boolean";
    case QueuedPopup::Param::Kind::Int: return "Int32";
    case QueuedPopup::Param::Kind::Float: return "Single";
    case QueuedPopup::Param::Kind::String: return "String";
    }
    return "Int32";
}
}  // namespace

// The result holds exactly a bool, int, float or std::string. ParamAt matches exact types, so a
// popup that can be queued must read its parameters as one of these.
std::any QueuedPopup::Param::ToAny() const {
    switch (kind) {
    case Kind::Bool: return b;
    case Kind::Int: return i;
    case Kind::Float: return f;
    case Kind::String: return s;
    }
    return {};
}

// Types are narrowed on the way in: a double is kept as a float, and a C string is copied into a
// std::string, with a null pointer becoming empty text.
std::shared_ptr<QueuedPopup> QueuedPopup::CreateInstance(Popups::PopupType type, const Popups::PopupParams& param) {
    auto item = std::make_shared<QueuedPopup>();
    item->type = type;
    for (size_t n = 0; n < param.size(); ++n) {
        const std::any& a = param[n];
        Param p;
        if (auto* b = std::any_cast<bool>(&a)) p = {Param::Kind::Bool, *b, 0, 0, {}};
        else if (auto* i = std::any_cast<int>(&a)) p = {Param::Kind::Int, false, *i, 0, {}};
        else if (auto* f = std::any_cast<float>(&a)) p = {Param::Kind::Float, false, 0, *f, {}};
        else if (auto* d = std::any_cast<double>(&a)) p = {Param::Kind::Float, false, 0, static_cast<float>(*d), {}};
        else if (auto* s = std::any_cast<std::string>(&a)) p = {Param::Kind::String, false, 0, 0, *s};
        else if (auto* c = std::any_cast<const char*>(&a)) p = {Param::Kind::String, false, 0, 0, *c ? *c : ""};
        else {
            engine::Log::Error("QueuedPopup: parameter {} of {} cannot be kept in the queue and is left out", n,
                               engine::EnumToString(type));
            continue;
        }
        item->param.push_back(std::move(p));
    }
    return item;
}

Popups::PopupParams QueuedPopup::Params() const {
    Popups::PopupParams out;
    for (auto& p : param) out.push_back(p.ToAny());
    return out;
}

void QueuedPopup::Execute() {
    Queued::Execute();
    auto* popups = Popups::PopupController::Instance();
    const std::string path = std::string(Popups::PopupController::kTemplateFolder) + engine::EnumToString(type);
    // Checked up front because ShowPopupOver, finding no template, only logs an error and calls
    // neither callback, which would leave this item waiting.
    if (!popups || !engine::Templates::Load(path)) {
        // Such a popup can never show; holding the queue for it would stop every later item.
        engine::Log::Error("QueuedPopup: {} cannot be shown ({}); the queue goes on without it",
                           engine::EnumToString(type), popups ? "no template" : "no popup controller");
        Finish();
        return;
    }
    // The callbacks may run long after this call, when the item could be gone. A weak pointer
    // neither keeps it alive nor touches it once it is destroyed.
    std::weak_ptr<Queued> self = weak_from_this();
    popups->ShowPopupLater(
        type, Params(),
        [self] {
            if (auto item = self.lock()) item->Finish();
        },
        [self] {
            if (auto item = self.lock()) item->Release();
        });
}

void QueuedPopup::WriteSaveFields(engine::Json& out, Pellwick::Save::SaveForm form) {
    // Local saves tag each value with its type and other forms write it bare. The int 3 becomes
    // {"$type": "Int32", "value": 3} in the first case and plain 3 in the second.
    const bool typed = form == Pellwick::Save::SaveForm::Local;
    Pellwick::Save::SaveWriter w(out, form);
    Fields(w);
    engine::Json values = engine::Json::array();
    for (auto& p : param) {
        engine::Json v;
        switch (p.kind) {
        case Param::Kind::Bool: v = p.b; break;
        case Param::Kind::Int: v = p.i; break;
        case Param::Kind::Float: v = Pellwick::Save::detail::FloatJson(p.f); break;
        case Param::Kind::String: v = p.s; break;
        }
        if (typed) values.push_back(engine::Json{{"$type", KindTypeName(p.kind)}, {"value", std::move(v)}});
        else values.push_back(std::move(v));
    }
    if (typed) out["param"] = engine::Json{{"$type", "List<Object>"}, {"$values", std::move(values)}};
    else out["param"] = std::move(values);
}

void QueuedPopup::ReadSaveFields(const engine::Json& in, engine::ReadContext& ctx) {
    Pellwick::Save::SaveReader r(in, ctx);
    Fields(r);
    // The number is turned into a name and back; one that belongs to no member, such as 4, is
    // reported.
    if (!engine::EnumFromString<Popups::PopupType>(engine::EnumToString(type))) ctx.Error("unknown popup type " + std::to_string(static_cast<int>(type)));
    // Cleared first, so reading into an item that already has parameters replaces them. A missing
    // or null "param" then means none.
    param.clear();
    auto it = in.find("param");
    if (it == in.end() || it->is_null()) return;
    const engine::Json* items = Pellwick::Save::detail::ListItems(*it);
    if (!items) {
        ctx.Error("param: expected a list");
        return;
    }
    for (const engine::Json& entry : *items) {
        // Accepts both written layouts, the tagged object and the bare value.
        const engine::Json& v = entry.is_object() && entry.contains("value") ? entry["value"] : entry;
        Param p;
        // The kind is taken from the JSON value itself. An integer must fit 32 bits: 3000000000
        // exceeds 2147483647, matches no branch and ends in the error. A tagged "Single" with
        // value 2 is first read as the int 2 and then turned into the float 2.0, so that
        // ParamAt<float> finds it; a bare 2 stays an int.
        if (v.is_boolean()) p = {Param::Kind::Bool, v.get<bool>(), 0, 0, {}};
        else if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
            p = {Param::Kind::Int, false, static_cast<int>(v.get<long long>()), 0, {}};
        else if (v.is_number_float() && std::isfinite(v.get<double>()))
            p = {Param::Kind::Float, false, 0, static_cast<float>(v.get<double>()), {}};
        else if (v.is_string()) p = {Param::Kind::String, false, 0, 0, v.get<std::string>()};
        else {
            ctx.Error("param: a value that is not a bool, number or text");
            return;
        }
        // A whole number written for a float parameter comes back as a float.
        if (entry.is_object() && entry.value("$type", "") == "Single" && p.kind == Param::Kind::Int)
            p = {Param::Kind::Float, false, 0, static_cast<float>(p.i), {}};
        param.push_back(std::move(p));
    }
}

}  // namespace Tansy::QueuerSystem
