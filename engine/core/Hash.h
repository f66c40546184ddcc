#pragma once
// Digests of byte strings, as lowercase hexadecimal (two digits a byte).

#include <string>
#include <string_view>

namespace engine {

class Hash {
public:
    static std::string Md5Hex(std::string_view bytes);
    static std::string HmacSha256Hex(std::string_view key, std::string_view bytes);
};

}  // namespace engine
