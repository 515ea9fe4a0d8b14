#pragma once

#include "Engine/Core/Standard.h"
#include "Engine/Core/TypeId.h"

// Names of the enumerators of any `enum class`, read from the compiler. Values from 0 to 47 have names.
namespace Velkor {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

namespace Detail {

template <auto Value>
constexpr std::string_view NameOfEnumerator() {
    const std::string_view text = ArgumentOf(__PRETTY_FUNCTION__);
    const bool isCast = text.back() >= '0' && text.back() <= '9' && text[text.find_last_not_of("0123456789")] == ')';
    return isCast ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class E, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> NamesOf(std::integer_sequence<int, Values...>) {
    return {NameOfEnumerator<static_cast<E>(Values)>()...};
}

} // namespace Detail

/// By value; empty where no enumerator has that value.
template <class E>
inline constexpr auto EnumNames = Detail::NamesOf<E>(std::make_integer_sequence<int, 48>());

/// The number as text for a value without a name.
template <class E>
std::string EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    const bool named = index < EnumNames<E>.size() && !EnumNames<E>[index].empty();
    return named ? std::string(EnumNames<E>[index]) : std::to_string(static_cast<int64_t>(value));
}

/// Ignores case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (size_t index = 0; index < EnumNames<E>.size(); ++index)
        if (!name.empty() && EqualsIgnoringCase(EnumNames<E>[index], name))
            return static_cast<E>(index);
    return std::nullopt;
}

} // namespace Velkor
