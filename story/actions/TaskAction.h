#pragma once
// Base of every scripted story step. An action starts with DoAction(), is stepped once per frame by its
// owner until IsFinished(), and can be skipped (brought at once to its end state) or cancelled (stopped
// without completing). Actions are read from the story files by their "ThisClassType" name through the
// closed registry that RegisterTaskActions() fills.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Tansy {

class StoryCatalog;

class TaskAction {
public:
    virtual ~TaskAction() = default;

    // The class name the story file gave (without its module suffix); set by the reader.
    std::string ThisClassType;
    bool _finished = false;

    void DoAction() {
        _finished = false;
        Initialize();
        DoSpecificAction();
    }
    virtual void Initialize() {}
    virtual void DoSpecificAction() {}
    virtual void UpdateAction() {}
    virtual void Skip() { _finished = true; }
    virtual void Cancel() {}

    bool IsFinished() const { return _finished; }

    // Reference checks of the loaded story: "" when everything the action names exists, else the reason.
    virtual std::string Validate(const StoryCatalog& /*catalog*/) const { return ""; }
    // The actions this one owns, for walking a tree (the story checker).
    virtual void ForEachChild(const std::function<void(std::shared_ptr<TaskAction>&)>& /*visit*/) {}

    template <class V>
    void Fields(V& v) {
        v("_finished", _finished);
    }

protected:
    // Expires when the action goes: a routine an action starts on a longer-lived object checks it after
    // each wait, since a cancelled task drops its tree while such routines may still run.
    std::weak_ptr<bool> AliveToken() const { return alive_; }

    // For the actions whose playing belongs to the story presentation, until it is built: logs once per
    // class that the step is passed over, and finishes, so no task waits on it.
    void FinishUnplayed();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Base of the small data records some actions hold in a field; read as plain objects of their type.
struct TaskActionData {
    virtual ~TaskActionData() = default;
};

// What a story file's unreadable action becomes: a null entry, a missing or unknown "ThisClassType".
// It finishes as soon as it starts and says why, so the task it belongs to goes on.
class SkippedAction : public TaskAction {
public:
    std::string reason;
    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog&) const override { return reason; }
    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
    }
};

using TaskActionPtr = std::shared_ptr<TaskAction>;

// The registered name for a "ThisClassType" text: the module suffix (", Assembly") and surrounding blanks
// dropped. Empty when nothing is left.
std::string TaskActionClassName(const std::string& thisClassType);

}  // namespace Tansy

// Every value declared as an action (a subtask's root, a list's elements, an action held by another) is
// read through the registry by "ThisClassType"; a name that is not registered is a read error that
// leaves a SkippedAction in its place.
template <>
struct engine::JsonCodec<Tansy::TaskActionPtr> {
    static void Write(Json& out, const Tansy::TaskActionPtr& value);
    static bool Read(const Json& in, Tansy::TaskActionPtr& value, ReadContext& ctx);
};
