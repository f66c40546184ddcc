/*
 * Turns a typed value into text in the constructor, so that providers handle strings alone; the
 * overload chosen by the argument's type decides the format.
 */
#pragma once
// One analytics parameter: a name and a value as text ("True"/"False", plain decimal digits, or the
// number's general form).

#include <cstdint>
#include <string>

namespace Tansy::Analytics {

class EventParameter {
public:
    EventParameter(std::string name, std::string value)
        : parameterName(std::move(name)), parameterValue(std::move(value)) {}
    // Without this overload a literal such as "shop" would convert to bool rather than std::string
    // and be stored as "True". The pointer must not be null.
    EventParameter(std::string name, const char* value) : EventParameter(std::move(name), std::string(value)) {}
    EventParameter(std::string name, bool value) : EventParameter(std::move(name), std::string(value ? "True" : "False")) {}
    EventParameter(std::string name, int value) : EventParameter(std::move(name), std::to_string(value)) {}
    EventParameter(std::string name, int64_t value) : EventParameter(std::move(name), std::to_string(value)) {}
    // A separate float overload keeps 0.1f as "0.1"; widened to double it would print as
    // 0.10000000149011612.
    EventParameter(std::string name, float value);
    EventParameter(std::string name, double value);

    const std::string& GetParameterName() const { return parameterName; }
    const std::string& GetParameterValue() const { return parameterValue; }
    bool operator==(const EventParameter&) const = default;

    std::string parameterName;
    std::string parameterValue;
};

}  // namespace Tansy::Analytics
