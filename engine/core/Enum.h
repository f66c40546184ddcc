#pragma once
// One name table per enumeration, for resource paths, analytics texts and enum-keyed JSON.
//
//   enum class LevelType { NONE = 0, DESTROY_ALL = 1 };
//   ENGINE_ENUM_NAMES(LevelType, NONE, DESTROY_ALL)   // in the enum's own namespace
//
// The table is found by argument-dependent look-up, so it works for enums in any namespace and for
// enums nested in classes (declare it after the class, in the class's namespace).

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...) ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__
#define ENGINE_FOR_EACH(macro, ctx, ...) __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define ENGINE_FOR_EACH_HELPER(macro, ctx, a1, ...) \
    macro(ctx, a1) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, ctx, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_HELPER

#define ENGINE_ENUM_ENTRY(E, member) {E::member, #member},

// Declares the name table of enum E (qualified name usable where the macro stands).
#define ENGINE_ENUM_NAMES(E, ...)                                                                 \
    [[maybe_unused]] inline const std::vector<std::pair<E, std::string_view>>& EngineEnumNames(E) { \
        static const std::vector<std::pair<E, std::string_view>> table{                           \
            ENGINE_FOR_EACH(ENGINE_ENUM_ENTRY, E, __VA_ARGS__)};                                  \
        return table;                                                                             \
    }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EngineEnumNames(e); };

template <NamedEnum E>
const std::vector<std::pair<E, std::string_view>>& EnumEntries() {
    return EngineEnumNames(E{});
}

// The member's name; a value with no name is written as its number.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (auto& [v, name] : EnumEntries<E>())
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view text) {
    for (auto& [v, name] : EnumEntries<E>())
        if (name == text) return v;
    return std::nullopt;
}

template <class E>
constexpr auto ToUnderlying(E e) {
    return static_cast<std::underlying_type_t<E>>(e);
}

}  // namespace engine
