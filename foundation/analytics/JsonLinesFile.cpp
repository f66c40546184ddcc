/*
 * Writes and reads JSON-lines files, opening the file anew for each appended line, so that a line
 * can be read back once Append returns.
 */
#include "foundation/analytics/JsonLinesFile.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace Tansy::Analytics {

std::string JsonLinesFile::Path() const { return engine::Paths::DataFile(fileName_); }

void JsonLinesFile::Append(const engine::Json& line) {
    // Keeps lines from different threads whole when they share this object.
    std::lock_guard lock(mutex_);
    std::ofstream out(Path(), std::ios::app);
    if (!out) {
        engine::Log::ErrorOnce("analytics-file-" + fileName_, "Analytics: cannot write " + Path());
        return;
    }
    out << line.dump() << '\n';
}

std::vector<engine::Json> JsonLinesFile::ReadAll(const std::string& path) {
    std::vector<engine::Json> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        // Unparsable lines are skipped, and a missing file gives an empty result.
        if (auto j = engine::ParseJson(text)) lines.push_back(std::move(*j));
    }
    return lines;
}

}  // namespace Tansy::Analytics
