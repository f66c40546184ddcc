#pragma once
// Base of the analytics providers. A provider becomes ready (initialized) once, possibly on a worker
// thread, so the flag is atomic and the ready handler is set before the provider starts.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/analytics/EventParameter.h"

namespace Tansy::Analytics {

class AnalyticsController;
using UserProperties = std::vector<std::pair<std::string, std::string>>;
using EventParameters = std::optional<std::vector<EventParameter>>;  // absent: an event without parameters

class Analytics {
public:
    using OnInitializedAction = std::function<void()>;
    virtual ~Analytics() = default;

    virtual void Init(AnalyticsController* owner) = 0;
    virtual void StartAnalytics() = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    virtual void SetUserProperty(const UserProperties& userProps) {
        for (auto& [n, v] : userProps) SetUserProperty(n, v);
    }
    virtual void AddEvent(const std::string& eventName, const EventParameters& eventParameters) = 0;

    bool IsInitialized() const { return initialized.load(std::memory_order_acquire); }
    Analytics& OnSuccessfullInitialization(OnInitializedAction handler) {
        onInitialized = std::move(handler);
        return *this;
    }
    const std::string& Name() const { return name; }
    // Called on the main thread while the provider is not ready, so a start-up failure seen on another
    // thread is reported from the main thread.
    virtual void ReportNotReady() {}

protected:
    void MarkInitialized() { initialized.store(true, std::memory_order_release); }
    void OnSuccessInit() {
        if (onInitialized) onInitialized();
    }

    std::string name;
    std::atomic<bool> initialized{false};
    OnInitializedAction onInitialized;
};

}  // namespace Tansy::Analytics
