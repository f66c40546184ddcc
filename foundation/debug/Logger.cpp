#include "foundation/debug/Logger.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "foundation/debug/WUtil.h"

namespace Tansy::Helpers {

std::string Logger::SaveLogFile(const std::string& text, const std::string& fileName, const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string name = fileName + "_" + std::to_string(local.tm_mday) + "_" + std::to_string(local.tm_mon + 1) + ".txt";
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::is_directory(path, ec)
                                           ? std::filesystem::path(path) / name
                                           : std::filesystem::path(engine::Paths::DataFile(name));
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        engine::Log::Error("Logger: cannot write \"{}\"", file.string());
        return {};
    }
    return file.string();
}

void Logger::CopyToClipboard(const std::string& text) { WUtil::CopyToClipboard(text); }

}  // namespace Tansy::Helpers
