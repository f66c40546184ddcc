#include "chain/WLevel.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::string WLevel::ResourcePath(int levelIndex) { return levelsJSONpath + std::to_string(levelIndex); }

std::shared_ptr<WLevel> WLevel::ParseLevel(const std::string& text, const std::string& source) {
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json) {
        engine::Log::Error("level file {} does not parse: {}", source, error);
        return nullptr;
    }
    if (!json->is_object()) {
        engine::Log::Error("level file {} is not a JSON object", source);
        return nullptr;
    }
    auto level = std::make_shared<WLevel>();
    engine::ReadContext ctx;
    ctx.source = source;
    engine::FromJson(*json, *level, ctx);
    // A bad value spoils only its own key, which keeps its default; the rest of the level still plays.
    for (const auto& e : ctx.errors) engine::Log::Error("level file value ignored: {}", e);
    return level;
}

std::shared_ptr<WLevel> WLevel::LoadLevel(int levelIndex, const std::string& pathOverride) {
    if (pathOverride.empty()) {
        std::string path = ResourcePath(levelIndex);
        auto text = engine::Resources::LoadText(path);
        if (!text) {
            engine::Log::Error("level file {} is missing or unreadable", path);
            return nullptr;
        }
        return ParseLevel(*text, path);
    }
    std::string file = pathOverride + std::to_string(levelIndex) + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("level file {} cannot be read", file);
        return nullptr;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        engine::Log::Error("level file {} cannot be read", file);
        return nullptr;
    }
    return ParseLevel(buffer.str(), file);
}
