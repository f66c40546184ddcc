#pragma once
// The developers' switches, read from the resource "Debug/DebugSettings". The game never changes them.

namespace Tansy {

struct DebugSettings {
    bool isCustomDebugActive = false;
    bool isWebServiceDebugActive = false;
    bool isWebLoggingActive = false;
    bool isNotificationLoggingActive = false;
    bool isAdMobDebugActive = false;

    template <class V>
    void Fields(V& v) {
        v("isCustomDebugActive", isCustomDebugActive);
        v("isWebServiceDebugActive", isWebServiceDebugActive);
        v("isWebLoggingActive", isWebLoggingActive);
        v("isNotificationLoggingActive", isNotificationLoggingActive);
        v("isAdMobDebugActive", isAdMobDebugActive);
    }
};

}  // namespace Tansy
