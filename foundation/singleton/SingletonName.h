#pragma once
// The class name of a singleton without its namespace, for log texts.

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Pellwick::Patterns::Singleton::detail {

template <class T>
std::string ShortTypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Pellwick::Patterns::Singleton::detail
