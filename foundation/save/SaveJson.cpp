/*
 * Holds the readers' untemplated helpers: Mismatch records what was expected and found, and
 * ListItems returns the array of either list form, or null for anything else.
 */
#include "foundation/save/SaveJson.h"

namespace Pellwick::Save::detail {

bool Mismatch(const Json& in, ReadContext& ctx, const char* expected) {
    ctx.Error(std::string("expected ") + expected + ", found " + engine::detail::JsonTypeName(in));
    return false;
}

const Json* ListItems(const Json& in) {
    if (in.is_array()) return &in;
    if (in.is_object()) {
        auto it = in.find("$values");
        if (it != in.end() && it->is_array()) return &*it;
    }
    return nullptr;
}

}  // namespace Pellwick::Save::detail
