#pragma once
// The deferred queue's items with their priorities; kept on the device only.

#include <memory>

#include "foundation/records/PriorityQueue.h"
#include "foundation/records/Queued.h"
#include "foundation/save/SaveData.h"

namespace Tansy::QueuerSystem {

class QueuerSave : public Pellwick::Save::SaveData<QueuerSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.QueuerSystem.QueuerSave";

    PriorityQueue<std::shared_ptr<Queued>> queuedActions;

    template <class V>
    void Fields(V& v) {
        v("queuedActions", queuedActions);
    }

    // An entry that cannot be read (a kind this build does not know, broken fields) is logged and left
    // out, so one bad item does not cost the player every other queued popup, tutorial and task.
    bool ReadJson(const engine::Json& in, engine::ReadContext& ctx, unsigned requireFlags = 0) override;
};

}  // namespace Tansy::QueuerSystem
