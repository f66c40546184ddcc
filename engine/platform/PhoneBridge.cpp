#include "engine/platform/PhoneBridge.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
class DesktopPhoneBridge final : public PhoneBridge {
public:
    bool CallStatic(const std::string& className, const std::string& method) override {
        Log::Debug("PhoneBridge: no phone to call {}.{}", className, method);
        return false;
    }
    std::string TelephonyDeviceId() override { return {}; }
};

std::unique_ptr<PhoneBridge>& Slot() {
    static auto* bridge = new std::unique_ptr<PhoneBridge>(std::make_unique<DesktopPhoneBridge>());
    return *bridge;
}
}  // namespace

PhoneBridge& PhoneBridge::Current() { return *Slot(); }

void PhoneBridge::Install(std::unique_ptr<PhoneBridge> bridge) {
    // The slot is never left empty, which lets Current() dereference it unchecked.
    Slot() = bridge ? std::move(bridge) : std::make_unique<DesktopPhoneBridge>();
}

}  // namespace engine
