#pragma once
// The engine log: console and a log file in the data directory. Game code logs through CustomDebug,
// which sits on top of this.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Logs the message only the first time this key is seen (missing resources and the like).
    static void ErrorOnce(const std::string& key, std::string_view message);

    // Opens (appends to) the log file; until then only the console is written.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    static void SetConsoleLevel(LogLevel level);
    // Extra sinks, used by tests to capture what was logged. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void ResetOnceKeys();
};

}  // namespace engine
