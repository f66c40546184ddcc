#pragma once
// The class name of a singleton without its namespace, for log texts, and with it, for object names.

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Pellwick::Patterns::Singleton::detail {

template <class T>
std::string QualifiedTypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    return name;
}

template <class T>
std::string ShortTypeName() {
    std::string name = QualifiedTypeName<T>();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The namespace and the class name joined by dots ("Tansy.Tutorials.TutorialManager").
template <class T>
std::string FullTypeName() {
    std::string name = QualifiedTypeName<T>();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace Pellwick::Patterns::Singleton::detail
