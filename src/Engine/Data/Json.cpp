/*
 * Builds, edits, compares and writes JSON values. The constructors bring each input to one of the
 * stored alternatives, and `ToText` passes the value to a `Writer`, which recurses through arrays
 * and objects and appends to a single string. Objects are vectors of pairs, so a lookup is a
 * linear scan and new members go to the end.
 */
#include "Engine/Data/Json.h"

#include <charconv>

namespace Velkor {
namespace {

std::string Shortest(auto number) {
    // Long enough for the longest 64-bit integer, which takes 20 characters, and for any shortest
    // float. `to_chars` writes no terminator, so the end that it returns bounds the string.
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
}

/// The double that is written as this float should be: 0.1f gives 0.1, and not 0.10000000149.
double Widen(float value) {
    const std::string text = Shortest(value);
    // Keeps the plain conversion should the text not parse.
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

struct Writer {
    std::string text;

    void Write(const Json& json) {
        if (const auto* flag = json.If<bool>())
            text += *flag ? "true" : "false";
        else if (const auto* whole = json.If<int64_t>())
            text += Shortest(*whole);
        else if (const auto* huge = json.If<uint64_t>())
            text += Shortest(*huge);
        else if (const auto* real = json.If<double>())
            WriteReal(*real);
        else if (const auto* string = json.If<std::string>())
            WriteString(*string);
        else if (const auto* array = json.If<Json::Array>())
            WriteList('[', *array, ']');
        else if (const auto* object = json.If<Json::Object>())
            WriteList('{', *object, '}');
        else
            text += "null";
    }

    void Write(const Json::Object::value_type& member) {
        WriteString(member.first);
        text += ':';
        Write(member.second);
    }

    void WriteList(char open, const auto& items, char close) {
        text += open;
        for (const auto& item : items) {
            // Comparing addresses finds the first item, which gets no comma. This needs contiguous
            // storage, which both `Array` and `Object` have; the item's type then picks the
            // `Write` overload.
            if (&item != items.data())
                text += ',';
            Write(item);
        }
        text += close;
    }

    void WriteReal(double value) {
        if (!std::isfinite(value))
            value = std::isnan(value) ? 0 : std::copysign(std::numeric_limits<float>::max(), value);
        const std::string digits = fmt::format("{}", value);
        text += digits;
        // Keeps a real number real when it is read back: 2.0 is formatted as "2" and becomes
        // "2.0", while "1e+30" already shows what it is.
        if (digits.find_first_of(".e") == std::string::npos)
            text += ".0";
    }

    void WriteString(std::string_view string) {
        constexpr std::string_view Special = "\"\\\n\r\t\b\f";
        text += '"';
        for (const char c : string) {
            // The position in `Special` picks the letter after the backslash: a newline is at 2,
            // where the other string has 'n'.
            if (const size_t index = Special.find(c); index != Special.npos)
                text += {'\\', "\"\\nrtbf"[index]};
            else if (static_cast<unsigned char>(c) < ' ')
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                text += c;
        }
        text += '"';
    }
};

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would become a bool, since that built-in conversion ranks
// above making a `string_view`.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(uint64_t value) {
    // Whatever fits is stored signed, so that 5 compares equal whether it came as `int64_t` or
    // `uint64_t`: equality also compares which alternative is held.
    if (std::in_range<int64_t>(value))
        _value = static_cast<int64_t>(value);
    else
        _value = value;
}

std::string Json::ToText() const {
    Writer writer;
    writer.Write(*this);
    return std::move(writer.text);
}

// The first member wins if a name occurs twice. The pointer leads into the object's vector, so
// adding a member can invalidate it.
const Json* Json::Find(std::string_view name) const {
    if (const auto* object = If<Object>())
        for (const auto& [key, member] : *object)
            if (key == name)
                return &member;
    return nullptr;
}

Json& Json::operator[](std::string_view name) {
    Object& object = If<Object>() ? std::get<Object>(_value) : _value.emplace<Object>();
    const auto found = std::ranges::find(object, name, &Object::value_type::first);
    // The reference holds only until another member is added to this object, which may move them
    // all.
    return found != object.end() ? found->second : object.emplace_back(name, Json()).second;
}

void Json::Append(Json item) {
    (If<Array>() ? std::get<Array>(_value) : _value.emplace<Array>()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // `line` does not count, but the order of members does, and the integer 1 differs from the
    // real 1.0.
    return _value == other._value;
}

} // namespace Velkor
