#pragma once
// A developer helper the game does not call: writes a text to a dated file and copies a text to the
// clipboard.

#include <string>

namespace Tansy::Helpers {

class Logger {
public:
    // Writes text to "<fileName>_<day>_<month>.txt" (local date, no leading zeros) in the folder path,
    // or in the data directory when that folder does not exist. Returns the file written, empty on
    // failure (logged).
    static std::string SaveLogFile(const std::string& text, const std::string& fileName, const std::string& path);
    static void CopyToClipboard(const std::string& text);
};

}  // namespace Tansy::Helpers
