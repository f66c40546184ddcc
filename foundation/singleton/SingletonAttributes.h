#pragma once
// The marker attributes that steer MonoBehaviourSingleton<T>. A class carries one by deriving from it:
//
//   class Overlay : public MonoBehaviourSingleton<Overlay>, public AutocreateSingletonInstanceAttribute {};
//
// so a class also carries the attributes of its base classes.

#include <type_traits>

namespace Pellwick::Patterns::Singleton {

// Instance() makes an instance when the scene has none.
struct AutocreateSingletonInstanceAttribute {};
// The instance is kept across scene changes.
struct PersistentSingletonAttribute {};

}  // namespace Pellwick::Patterns::Singleton

namespace Pellwick::Extensions {

struct AttributeExtensions {
    // Whether the class carries an attribute of class Attribute, attributes of base classes included.
    template <class Attribute, class Class>
    static constexpr bool ContainsAttribute() {
        return std::is_base_of_v<Attribute, Class>;
    }
};

}  // namespace Pellwick::Extensions
