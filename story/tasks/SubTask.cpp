#include "story/tasks/SubTask.h"

#include "engine/core/Log.h"

namespace Tansy {

TaskActionPtr SubTask::FreshRootAction() const {
    if (rootActionSource.is_null() && !rootAction) return nullptr;
    if (rootActionSource.is_null()) return rootAction;
    engine::ReadContext ctx;
    ctx.source = source;
    ctx.Push("rootAction");
    TaskActionPtr fresh;
    engine::JsonCodec<TaskActionPtr>::Read(rootActionSource, fresh, ctx);
    // The errors were reported when the day was loaded; the copy keeps the same stand-ins.
    return fresh;
}

}  // namespace Tansy
