#pragma once
// A queued popup: when its turn comes it goes to the popup controller's pending list and the queue
// waits until that popup has closed.

#include <memory>
#include <string>
#include <vector>

#include "foundation/popups/Popup.h"
#include "foundation/records/Queued.h"

namespace Tansy::QueuerSystem {

class QueuedPopup : public Queued {
public:
    // One saved open parameter. The store keeps plain values only: a popup that takes an enumeration
    // is queued with its number.
    struct Param {
        enum class Kind { Bool, Int, Float, String };
        Kind kind = Kind::Int;
        bool b = false;
        int i = 0;
        float f = 0;
        std::string s;
        std::any ToAny() const;
    };

    Popups::PopupType type = Popups::PopupType::PopupTaskTablet;
    std::vector<Param> param;

    // Parameters of another type than bool, int, float or text cannot be saved: they are logged and
    // left out.
    static std::shared_ptr<QueuedPopup> CreateInstance(Popups::PopupType type, const Popups::PopupParams& param = {});

    void Execute() override;
    Popups::PopupParams Params() const;

    template <class V>
    void Fields(V& v) {
        v("type", type);
    }
    void WriteSaveFields(engine::Json& out, Pellwick::Save::SaveForm form) override;
    void ReadSaveFields(const engine::Json& in, engine::ReadContext& ctx) override;
};

}  // namespace Tansy::QueuerSystem
