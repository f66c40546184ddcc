#include "foundation/debug/CustomUtil.h"

#include <regex>

namespace Tansy {

bool CustomUtil::IsValidEmailAddress(const std::string& email) {
    static const std::regex pattern(
        R"(^[a-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@([a-z0-9]([a-z0-9-]*[a-z0-9])?\.)+[a-z0-9]([a-z0-9-]*[a-z0-9])?$)",
        std::regex::icase | std::regex::ECMAScript);
    return std::regex_match(email, pattern);
}

}  // namespace Tansy
