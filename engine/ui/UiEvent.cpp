#include "engine/ui/UiEvent.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct MethodEntry {
    std::type_index owner;
    std::function<Component*(Component*)> cast;
    UiMethods::Invoker invoke;
};
std::multimap<std::string, MethodEntry>& Methods() {
    static auto* m = new std::multimap<std::string, MethodEntry>;
    return *m;
}
}  // namespace

UiCallArg UiCallArg::FromJson(const Json& j) {
    UiCallArg a;
    if (j.is_boolean()) {
        a.kind = Kind::Bool;
        a.b = j.get<bool>();
    } else if (j.is_number_integer()) {
        a.kind = Kind::Int;
        a.i = j.get<long long>();
    } else if (j.is_number()) {
        a.kind = Kind::Float;
        a.f = j.get<double>();
    } else if (j.is_string()) {
        a.kind = Kind::String;
        a.s = j.get<std::string>();
    }
    return a;
}

void UiMethods::Add(const std::string& name, std::type_index owner, std::function<Component*(Component*)> cast,
                    Invoker invoke) {
    auto range = Methods().equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.owner == owner) return;
    Methods().emplace(name, MethodEntry{owner, std::move(cast), std::move(invoke)});
}

bool UiMethods::Has(GameObject* target, const std::string& method) {
    if (!target) return false;
    if (method == "SetActive") return true;
    auto range = Methods().equal_range(method);
    for (auto& c : target->Components())
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.cast(c.get())) return true;
    return false;
}

bool UiMethods::Invoke(GameObject* target, const std::string& method, const UiCallArg& arg) {
    if (!target) return false;
    auto range = Methods().equal_range(method);
    bool found = false;
    for (size_t i = 0; i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        if (c->IsDestroyPending()) continue;
        for (auto it = range.first; it != range.second; ++it) {
            if (!it->second.cast(c)) continue;
            found = true;
            if (it->second.invoke(*c, arg)) return true;
        }
    }
    if (!found && method == "SetActive") {
        if (arg.kind == UiCallArg::Kind::Bool || arg.kind == UiCallArg::Kind::Int) {
            target->SetActive(arg.kind == UiCallArg::Kind::Bool ? arg.b : arg.i != 0);
            return true;
        }
        found = true;
    }
    if (!found) Log::Error("UI event: \"{}\" has no method \"{}\"", target->name, method);
    else Log::Error("UI event: the argument does not fit \"{}\" on \"{}\"", method, target->name);
    return false;
}

}  // namespace engine
