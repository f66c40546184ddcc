/*
 * Turns story JSON into action objects and back, and supplies the ways a step can finish without
 * being played. Read trims the class name, finds its registry entry, creates the object and lets
 * the entry fill it; input that gives no usable class becomes a SkippedAction, so the caller still
 * gets an object it can run.
 */
#include "story/actions/TaskAction.h"

#include <set>

#include "engine/core/Log.h"

namespace Tansy {

void TaskAction::FinishUnplayed() {
    engine::Log::ErrorOnce("story unplayed " + ThisClassType,
                           "Story: " + ThisClassType + " is not played in this build; the step is passed over");
    _finished = true;
}

void SkippedAction::DoSpecificAction() {
    // The reason is part of the log key, so two different bad entries are each logged once.
    engine::Log::ErrorOnce("story skipped " + reason, "Story: an unreadable action is passed over: " + reason);
    _finished = true;
}

std::string TaskActionClassName(const std::string& thisClassType) {
    // Without a comma, find returns npos and the whole text is kept. "
    // Tansy.TaskActions.ActionDelay , Assembly" becomes "Tansy.TaskActions.ActionDelay".
    std::string name = thisClassType.substr(0, thisClassType.find(','));
    auto first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    auto last = name.find_last_not_of(" \t");
    return name.substr(first, last - first + 1);
}

}  // namespace Tansy

namespace engine {

using Tansy::SkippedAction;
using Tansy::TaskAction;

void JsonCodec<Tansy::TaskActionPtr>::Write(Json& out, const Tansy::TaskActionPtr& value) {
    auto& registry = TypeRegistry<TaskAction>::Instance();
    const auto* entry = value ? registry.FindFor(*value) : nullptr;
    // A null action or one of an unregistered class is written as JSON null, which Read turns into
    // a SkippedAction.
    if (!entry) {
        out = nullptr;
        return;
    }
    out = Json::object();
    out["ThisClassType"] = entry->name;
    entry->write(*value, out);
}

bool JsonCodec<Tansy::TaskActionPtr>::Read(const Json& in, Tansy::TaskActionPtr& value, ReadContext& ctx) {
    auto skipped = [&](const std::string& reason) {
        auto action = std::make_shared<SkippedAction>();
        action->reason = (ctx.source.empty() ? "" : ctx.source + ": ") + ctx.CurrentPath() + ": " + reason;
        value = action;
        ctx.Error(reason);
        return false;
    };
    if (in.is_null()) return skipped("a null action");
    if (!in.is_object()) return skipped(std::string("expected an action object, found ") + detail::JsonTypeName(in));
    auto type = in.find("ThisClassType");
    if (type == in.end() || !type->is_string()) return skipped("an action without \"ThisClassType\"");
    const std::string name = Tansy::TaskActionClassName(type->get<std::string>());
    const auto* entry = TypeRegistry<TaskAction>::Instance().Find(name);
    if (!entry) return skipped("unknown action class \"" + type->get<std::string>() + "\"");
    auto action = entry->create();
    action->ThisClassType = name;
    bool ok = entry->read(*action, in, ctx);
    // The action is kept even when reading its fields failed; only the returned false tells the
    // caller.
    value = std::move(action);
    return ok;
}

}  // namespace engine
