#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

/// Content, a save or a remote value is not what it should be. The message names the source and the place.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value. Members keep their order, and whole numbers all of their 64 bits.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// The line of the text on which it began, or 0.
    int line = 0;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(uint64_t value);
    /// Is written with the shortest text that reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws a `DataError` that names `source` for malformed or over-deep text.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// Without any white space. JSON has no NaN or infinity: they are written as 0 and as the largest float.
    std::string ToText() const;

    bool IsNull() const { return _value.index() == 0; }
    bool IsNumber() const { return If<int64_t>() || If<uint64_t>() || If<double>(); }

    /// Null unless it holds that: bool, int64_t, uint64_t (only above 2^63), double, std::string, Array or Object.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }

    /// The member of exactly that name, if this is an object that has one.
    const Json* Find(std::string_view name) const;
    /// Adds the member if it is missing, turning anything else into an object.
    Json& operator[](std::string_view name);
    /// Turns anything else into an array.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> _value;
};

} // namespace Velkor
