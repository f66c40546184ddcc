#pragma once
// Base of the deferred queue's items (popups, tutorials, task starts). Item kinds register under this
// base by name (ENGINE_REGISTER_TYPE(Tansy::QueuerSystem::Queued, Kind, "Tansy.QueuerSystem.Kind")), and
// a saved queue can only bring back registered kinds.

#include "foundation/save/SaveJson.h"

namespace Tansy::QueuerSystem {

class Queued {
public:
    virtual ~Queued() = default;
    virtual void Execute() {
        finished = false;
        isExecuting = true;
    }
    virtual void Finish() {
        finished = true;
        isExecuting = false;
    }

    // Saved fields of the kind; finished and isExecuting are never saved.
    virtual void WriteSaveFields(engine::Json& out, Pellwick::Save::SaveForm form) = 0;
    virtual void ReadSaveFields(const engine::Json& in, engine::ReadContext& ctx) = 0;

    bool finished = false;
    bool isExecuting = false;
};

}  // namespace Tansy::QueuerSystem
