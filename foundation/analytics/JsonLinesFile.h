#pragma once
// Appends one JSON object per line to a file in the data directory: what the stand-in analytics
// providers received, for developers and tests to read.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Tansy::Analytics {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}
    void Append(const engine::Json& line);
    std::string Path() const;
    // Every line of the file, parsed (tests and tools).
    static std::vector<engine::Json> ReadAll(const std::string& path);

private:
    std::string fileName_;
    std::mutex mutex_;
};

}  // namespace Tansy::Analytics
