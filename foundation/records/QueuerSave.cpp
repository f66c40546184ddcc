/*
 * Rebuilds the deferred queue from its saved object in two stages. The outer shape is checked
 * first, and a mismatch there is reported to the caller's context and fails the read. Each entry
 * is then read on its own and put back through Insert, and a bad one does not change the result.
 */
#include "foundation/records/QueuerSave.h"

#include "engine/core/Log.h"

namespace Tansy::QueuerSystem {

bool QueuerSave::ReadJson(const engine::Json& in, engine::ReadContext& ctx, unsigned requireFlags) {
    if (!in.is_object()) return Pellwick::Save::detail::Mismatch(in, ctx, "a record object");
    auto queue = in.find("queuedActions");
    if (queue == in.end() || requireFlags != 0) return true;  // nothing of it travels online
    if (!queue->is_object()) return Pellwick::Save::detail::Mismatch(*queue, ctx, "a priority queue");
    auto buffer = queue->find("buffer");
    if (buffer == queue->end()) return true;
    const engine::Json* items = Pellwick::Save::detail::ListItems(*buffer);
    if (!items) return Pellwick::Save::detail::Mismatch(*buffer, ctx, "a list");

    // Cleared only once the list is known to be usable, so a malformed or absent queue leaves the
    // present items alone.
    queuedActions.Clear();
    for (size_t i = 0; i < items->size(); ++i) {
        // A fresh context per entry keeps its errors out of ctx, which the caller may inspect;
        // only the source is carried over for the log.
        engine::ReadContext entryCtx;
        entryCtx.source = ctx.source;
        entryCtx.Push("queuedActions.buffer[" + std::to_string(i) + "]");
        PriorityQueue<std::shared_ptr<Queued>>::QueueItem item;
        bool ok = Pellwick::Save::ReadValue((*items)[i], item, entryCtx) && entryCtx.Ok() && item.value;
        if (!ok) {
            engine::Log::Error("QueuerSave: left out an unreadable queue entry: {}",
                               entryCtx.Ok() ? "it holds no item" : entryCtx.AllErrors());
            continue;
        }
        // Entries are written in ascending order; one out of place goes where its priority says.
        queuedActions.Insert(std::move(item.value), item.priority);
    }
    return true;
}

}  // namespace Tansy::QueuerSystem
