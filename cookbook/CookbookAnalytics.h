#pragma once
// The cookbook's analytics events; enumeration values are sent as their member names.

#include <string>
#include <vector>

#include "foundation/analytics/AnalyticsController.h"

namespace Tansy::Cookbook {

inline void AddCookbookEvent(const std::string& name, std::vector<Analytics::EventParameter> parameters) {
    if (auto* analytics = Analytics::AnalyticsController::Instance()) analytics->AddEvent(name, std::move(parameters));
}

}  // namespace Tansy::Cookbook
