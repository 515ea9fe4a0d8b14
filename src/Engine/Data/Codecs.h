#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/Fields.h"

// How the common types are read and written. Each also reads from a string, which is all that XML attributes hold.
namespace Velkor {
namespace Detail {

int64_t ReadSigned(const Json& json, const Reader& reader, int64_t least, int64_t most);
uint64_t ReadUnsigned(const Json& json, const Reader& reader, uint64_t most);
/// By name or by number.
int ReadEnum(const Json& json, const Reader& reader, std::span<const std::string_view> names);
/// An array's items, or a string's: between commas, or between spaces when it has no comma and `splitsAtSpaces`.
Json::Array SplitItems(const Json& json, const Reader& reader, bool splitsAtSpaces);
const Json::Object& ReadMembers(const Json& json, const Reader& reader);

template <class T>
struct PlainCodec {
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value);
};

} // namespace Detail

/// A vector is "1 2 3", [1, 2, 3] or {"x": 1, ...}, and one number stands for all. A rotation is Euler angles or
/// {"x", "y", "z", "w"}. A colour is "#rrggbb", "#rrggbbaa" or a name of the theme, and "ink/0.5" sets its alpha.
template <class T>
    requires(std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
             std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
             std::same_as<T, Quat> || std::same_as<T, Color>)
struct FieldCodec<T> : Detail::PlainCodec<T> {};

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct FieldCodec<T> {
    using Limits = std::numeric_limits<T>;

    static void Read(T& value, const Json& json, Reader& reader) {
        if constexpr (Limits::is_signed)
            value = static_cast<T>(Detail::ReadSigned(json, reader, Limits::min(), Limits::max()));
        else
            value = static_cast<T>(Detail::ReadUnsigned(json, reader, Limits::max()));
    }
    static Json Write(T value) { return std::conditional_t<Limits::is_signed, int64_t, uint64_t>(value); }
};

template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        value = static_cast<T>(Detail::ReadEnum(json, reader, EnumNames<T>));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <>
struct FieldCodec<Json> {
    static constexpr bool isNullable = true;
    static void Read(Json& value, const Json& json, Reader&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

/// What is read replaces what was there.
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Json& json, Reader& reader) {
        constexpr bool IsVector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;
        const Json::Array* given = json.If<Json::Array>();
        const Json::Array split = given ? Json::Array() : Detail::SplitItems(json, reader, !IsVector);
        items.clear();
        for (const Json& entry : given ? *given : split) {
            const Reader::Step step(reader, items.size(), entry.line);
            T item{};
            ReadValue(item, entry, reader);
            items.push_back(std::move(item));
        }
    }

    static Json Write(const std::vector<T>& items) {
        Json::Array array;
        for (const T& item : items)
            array.push_back(ToJson(item));
        return array;
    }
};

/// Any map with string, number or enum keys; an enum key is its name. What is read joins what was there.
template <class Map>
    requires(requires { typename Map::mapped_type; } && !Record<Map>)
struct FieldCodec<Map> {
    using Key = typename Map::key_type;

    static void Read(Map& map, const Json& json, Reader& reader) {
        for (const auto& [name, entry] : Detail::ReadMembers(json, reader)) {
            const Reader::Step step(reader, name, entry.line);
            Key key{};
            ReadValue(key, Json(name), reader);
            typename Map::mapped_type value{};
            ReadValue(value, entry, reader);
            map[key] = std::move(value);
        }
    }

    static Json Write(const Map& map) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>)
                members.emplace_back(EnumName(key), ToJson(value));
            else
                members.emplace_back(fmt::format("{}", key), ToJson(value));
        }
        return members;
    }
};

namespace Detail {

template <class Holder, class T>
struct NullableCodec {
    static constexpr bool isNullable = true;

    static void Read(Holder& holder, const Json& json, Reader& reader) {
        if (json.IsNull())
            return holder.reset();
        if constexpr (std::same_as<Holder, std::optional<T>>)
            ReadValue(holder ? *holder : *(holder = T{}), json, reader);
        else
            ReadValue(holder ? *holder : *(holder = std::make_shared<T>()), json, reader);
    }
    static Json Write(const Holder& holder) { return holder ? ToJson(*holder) : Json(); }
};

} // namespace Detail

template <class T>
struct FieldCodec<std::optional<T>> : Detail::NullableCodec<std::optional<T>, T> {};

template <class T>
struct FieldCodec<std::shared_ptr<T>> : Detail::NullableCodec<std::shared_ptr<T>, T> {};

/// A colour as content writes it. Throws a `DataError`.
Color ParseColor(std::string_view text);

} // namespace Velkor
