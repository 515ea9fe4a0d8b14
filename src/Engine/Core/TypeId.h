#pragma once

#include <string_view>

namespace Velkor {

struct TypeInfo {
    std::string_view name;
};

/// Tells types apart, also ones that are only forward declared.
using TypeId = const TypeInfo*;

namespace Detail {

/// The template argument out of a function's signature, less the game's namespace.
constexpr std::string_view ArgumentOf(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    return signature.starts_with("Velkor::") ? signature.substr(8) : signature;
}

template <class T>
constexpr std::string_view NameOfType() {
    return ArgumentOf(__PRETTY_FUNCTION__);
}

template <class T>
inline constexpr TypeInfo typeInfo{NameOfType<T>()};

} // namespace Detail

template <class T>
inline constexpr TypeId TypeOf = &Detail::typeInfo<std::remove_cv_t<T>>;

} // namespace Velkor
