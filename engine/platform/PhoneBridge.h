#pragma once
// The phone's own side: static calls into its Java classes (the frame-rate plug-in) and the telephony
// service's device identifier. A desktop has neither; its stand-in logs each call, reports that it could
// not be made and knows no telephony identifier. A real backend (or a test) installs its own.

#include <memory>
#include <string>

namespace engine {

class PhoneBridge {
public:
    virtual ~PhoneBridge() = default;
    // Calls a static method without arguments of a Java class; false when the call could not be made.
    virtual bool CallStatic(const std::string& className, const std::string& method) = 0;
    // The telephony service's device identifier; empty when there is none or it cannot be read.
    virtual std::string TelephonyDeviceId() = 0;

    static PhoneBridge& Current();
    // Replaces the bridge; nullptr puts the desktop stand-in back.
    static void Install(std::unique_ptr<PhoneBridge> bridge);
};

}  // namespace engine
