/*
 * Sends each message to the console, to an optional file and then to the registered sinks. One
 * function-local state, built on first use, holds the settings, and each access to it takes the
 * same mutex. Write is where output happens: ErrorOnce filters by key and then passes through it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel consoleLevel = LogLevel::Info;
    // Ordered by id, so sinks are called in the order they were added; ids count up from 1 and are
    // not reused after removal.
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
    std::set<std::string> onceKeys;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The level filters only the console: with the default Info, a Debug message still reaches
        // the file and the sinks.
        if (level >= s.consoleLevel) {
            std::fprintf(level >= LogLevel::Warning ? stderr : stdout, "[%s] %.*s\n", LevelName(level),
                         static_cast<int>(message.size()), message.data());
        }
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                         message.data());
            // Flushed after each line, so what was logged is handed to the system even if the
            // program dies soon after.
            std::fflush(s.file);
        }
        // Copied so that sinks run with the mutex released; a sink that logs or removes itself
        // would otherwise block on a lock its own thread holds.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::ErrorOnce(const std::string& key, std::string_view message) {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // insert reports false for a key already present. The lock ends with this block because
        // Write takes the same mutex.
        if (!s.onceKeys.insert(key).second) return;
    }
    Write(LogLevel::Error, message);
}

void Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // A failed open leaves file null, and Write then skips the file output.
    s.file = std::fopen(path.c_str(), "a");
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::ResetOnceKeys() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.onceKeys.clear();
}

}  // namespace engine
