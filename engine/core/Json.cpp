#include "engine/core/Json.h"

#include <fmt/format.h>

namespace engine {

void ReadContext::PushIndex(size_t index) {
    std::string segment = "[";
    segment += std::to_string(index);
    segment += ']';
    path_.push_back(std::move(segment));
}

namespace detail {
const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        default: return "an unreadable value";
    }
}
}  // namespace detail

namespace {
// The byte offset where the text's brackets first nest deeper than the limit, or npos. Brackets inside
// strings do not count; text that is not JSON at all is left to the parser to reject.
size_t FirstTooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > kMaxJsonDepth) return i;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return std::string::npos;
}
}  // namespace

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
    if (size_t at = FirstTooDeep(text); at != std::string::npos) {
        if (error) *error = fmt::format("nested deeper than {} levels at byte {}", kMaxJsonDepth, at);
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::out_of_range& e) {
        if (error) *error = std::string("number out of range: ") + e.what();
        return std::nullopt;
    } catch (const std::exception& e) {
        // Parse errors, numbers out of range (1e999) and anything else the library throws.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

int JsonNestingDepth(const Json& j) {
    int deepest = 0;
    std::vector<std::pair<const Json*, int>> stack{{&j, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace engine
