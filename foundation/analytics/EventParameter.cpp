#include "foundation/analytics/EventParameter.h"

#include <fmt/format.h>

namespace Tansy::Analytics {

// The general form of the number; the desktop build uses "." as its decimal separator.
EventParameter::EventParameter(std::string name, float value)
    : EventParameter(std::move(name), fmt::format("{}", value)) {}
EventParameter::EventParameter(std::string name, double value)
    : EventParameter(std::move(name), fmt::format("{}", value)) {}

}  // namespace Tansy::Analytics
