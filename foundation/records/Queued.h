#pragma once
// Base of the deferred queue's items (popups, tutorials, task starts). Each item kind registers under
// this base by name from its subsystem's registration list
// (TypeRegistry<Queued>::Instance().Register<Kind>("Tansy.QueuerSystem.Kind")), and a saved queue can
// only bring back registered kinds.

#include <memory>

#include "foundation/save/SaveJson.h"

namespace Tansy::QueuerSystem {

// Items are always held by shared_ptr (the queue and its save), so a callback that outlives the queue's
// hold on an item reaches it through weak_from_this().
class Queued : public std::enable_shared_from_this<Queued> {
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
    // The item gave up without doing its work (its popup was thrown away unshown): it stays queued and
    // runs again the next time the queue runs, and the queue stops waiting for it.
    virtual void Release() {
        finished = false;
        isExecuting = false;
    }
    bool Released() const { return !finished && !isExecuting; }
    // Kept when the map is left and the queue is cleared: the item belongs to the player, not to the
    // visit of the map it was queued on (a tutorial queued just before a level starts).
    virtual bool KeptWhenMapLeft() const { return false; }

    // Saved fields of the kind; finished and isExecuting are never saved.
    virtual void WriteSaveFields(engine::Json& out, Pellwick::Save::SaveForm form) = 0;
    virtual void ReadSaveFields(const engine::Json& in, engine::ReadContext& ctx) = 0;

    bool finished = false;
    bool isExecuting = false;
};

// Writes and reads a kind's saved fields through its Fields declaration.
template <class Derived>
class QueuedKind : public Queued {
public:
    void WriteSaveFields(engine::Json& out, Pellwick::Save::SaveForm form) override {
        Pellwick::Save::SaveWriter w(out, form);
        static_cast<Derived&>(*this).Fields(w);
    }
    void ReadSaveFields(const engine::Json& in, engine::ReadContext& ctx) override {
        Pellwick::Save::SaveReader r(in, ctx);
        static_cast<Derived&>(*this).Fields(r);
    }
};

}  // namespace Tansy::QueuerSystem
