/*
 * Checks its dependencies on a worker thread and, if they are available, reports itself ready from
 * that thread. A failed check just raises a flag, which ReportNotReady later turns into a single
 * error on its caller's thread. Properties and events are appended as JSON lines by the thread
 * that logs them.
 */
#include "foundation/analytics/FireBaseAnalytic.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Tansy::Analytics {

namespace {
std::function<bool()>& DependencyCheck() {
    static std::function<bool()> check;
    return check;
}
}  // namespace

void FireBaseAnalytic::SetDependencyCheck(std::function<bool()> check) { DependencyCheck() = std::move(check); }

FireBaseAnalytic::~FireBaseAnalytic() {
    // The worker uses this object, so it must end before the members are destroyed; destroying a
    // std::thread that is still joinable would also terminate the program.
    if (worker_.joinable()) worker_.join();
}

void FireBaseAnalytic::Init(AnalyticsController*) {
    name = kName;
    // The thread stays joinable even after the check has finished, so a second Init starts no
    // second worker.
    if (worker_.joinable()) return;
    // Copied here, so the worker does not read the static that SetDependencyCheck may replace.
    auto check = DependencyCheck();
    // The ready handler was set before Init and is not changed afterwards, so the worker may raise it.
    worker_ = std::thread([this, check = std::move(check)] {
        bool available = check ? check() : true;
        if (!available) {
            checkFailed_.store(true, std::memory_order_release);
            return;
        }
        file_.Append({{"provider", kName}, {"init", true}});
        MarkInitialized();
        OnSuccessInit();
    });
}

void FireBaseAnalytic::ReportNotReady() {
    if (failureReported_ || !checkFailed_.load(std::memory_order_acquire)) return;
    failureReported_ = true;
    engine::Log::Error("FireBaseAnalytic: could not resolve all dependencies; analytics stay off");
}

void FireBaseAnalytic::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    file_.Append({{"provider", kName}, {"userProperty", {{"name", propertyName}, {"value", propertyValue}}}});
}

void FireBaseAnalytic::AddEvent(const std::string& eventName, const EventParameters& eventParameters) {
    engine::Json line = {{"provider", kName}, {"event", eventName}};
    if (eventParameters) {
        // An array of pairs keeps order and repeats: level = 3 is added as ["level","3"].
        engine::Json params = engine::Json::array();
        for (auto& p : *eventParameters) params.push_back({p.GetParameterName(), p.GetParameterValue()});
        line["parameters"] = params;
    }
    file_.Append(line);
}

}  // namespace Tansy::Analytics
