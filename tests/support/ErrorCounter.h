/*
 * A log sink adds to a public count on Error-level lines until the destructor removes it.
 */
#pragma once
// Counts the errors logged while it lives.

#include <string_view>

#include "engine/core/Log.h"

namespace tansy::test {

class ErrorCounter {
public:
    ErrorCounter() {
        id_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Error) ++count;
        });
    }
    ~ErrorCounter() { engine::Log::RemoveSink(id_); }
    // The sink captures this, and a copy would remove the same id again.
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;
    int count = 0;

private:
    int id_;
};

}  // namespace tansy::test
