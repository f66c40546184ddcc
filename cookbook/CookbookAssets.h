#pragma once
// Reads a cookbook asset (a recipe or a collection) from the resources. Assets are written in the save
// record's plain form, since the same classes live in the save: a missing or broken file is logged and
// read as nothing.

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/save/SaveJson.h"

namespace Tansy::Cookbook {

template <class T>
std::optional<T> ReadCookbookAsset(const std::string& path, const char* what) {
    auto json = engine::Resources::LoadJson(path);
    if (!json) {
        engine::Log::Error("cookbook: the {} {} is missing or does not parse", what, path);
        return std::nullopt;
    }
    T value;
    engine::ReadContext ctx;
    ctx.source = path;
    if (!Pellwick::Save::ReadValue(*json, value, ctx)) {
        engine::Log::Error("cookbook: the {} {} is broken: {}", what, path, ctx.AllErrors());
        return std::nullopt;
    }
    return value;
}

}  // namespace Tansy::Cookbook
