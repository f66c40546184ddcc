#pragma once
// How foundation code reaches localised texts before and without the localisation manager: the
// localisation manager installs its look-up here; until then a key reads as itself.

#include <functional>
#include <string>

namespace Tansy {

class LocalizedText {
public:
    static std::string Get(const std::string& key) { return Lookup() ? Lookup()(key) : key; }
    static void SetLookup(std::function<std::string(const std::string&)> lookup) { Lookup() = std::move(lookup); }

private:
    static std::function<std::string(const std::string&)>& Lookup() {
        static std::function<std::string(const std::string&)> lookup;
        return lookup;
    }
};

}  // namespace Tansy
