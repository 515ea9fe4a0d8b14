/*
 * Turns JSON values into numbers, texts, vectors, rotations, colours and enum values. The
 * FieldCodec templates of the header call into Detail, where PlainCodec hands its type to the
 * matching Read overload in the unnamed namespace. Those overloads build on one another: a
 * colour's alpha is read as a float, a float as a double, and a double through AsNumber. A
 * mismatch goes to Reader::Fail, which throws, so the code after such a call can rely on the
 * check.
 */
#include "Engine/Data/Codecs.h"

#include "Engine/Core/Strings.h"
#include "Engine/Data/Resources.h"

#include <charconv>

namespace Velkor {
namespace {

// Succeeds only when the number takes up the whole text: "12px" gives nothing, as does a value too
// large for T. from_chars skips no leading spaces, so AsNumber trims first.
template <class T>
std::optional<T> ParseWhole(std::string_view text, auto... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string Excerpt(const Json& json) {
    return json.ToText().substr(0, 60);
}

/// The number that a string spells, or the value as it is.
Json AsNumber(const Json& json, const Reader& reader) {
    if (json.IsNumber())
        return json;
    if (const auto* string = json.If<std::string>()) {
        const std::string_view text = Trim(*string);
        // Whole numbers are tried before double, which would round many of those above 2^53.
        // "18446744073709551615" is too large for int64_t and lands in uint64_t; "1e3" stops both
        // integer attempts at the e and becomes the double 1000.
        if (const auto whole = ParseWhole<int64_t>(text))
            return *whole;
        if (const auto huge = ParseWhole<uint64_t>(text))
            return *huge;
        // from_chars also accepts "inf" and "nan", which isfinite turns away.
        if (const auto real = ParseWhole<double>(text); real && std::isfinite(*real))
            return *real;
    }
    reader.Fail(fmt::format("expected a number, not {}", Excerpt(json)));
}

template <class T>
T ReadWhole(const Json& json, const Reader& reader, T least, T most) {
    const Json number = AsNumber(json, reader);
    // Both bounds are inclusive. The cmp functions compare by value across signedness; with plain
    // operators, -1 against an unsigned bound would turn into a huge number.
    const auto fits = [&](auto value) {
        return std::cmp_greater_equal(value, least) && std::cmp_less_equal(value, most);
    };
    if (const auto* whole = number.If<int64_t>(); whole && fits(*whole))
        return static_cast<T>(*whole);
    if (const auto* huge = number.If<uint64_t>(); huge && fits(*huge))
        return static_cast<T>(*huge);
    // A double such as 3.0 counts as whole, while 2.5 does not. The bound of 2^63 keeps the cast
    // to int64_t defined, and the second call gets an int64_t, so it goes no deeper.
    if (const auto* real = number.If<double>(); real && std::abs(*real) < 0x1p63 && *real == std::floor(*real))
        return ReadWhole(Json(static_cast<int64_t>(*real)), reader, least, most);
    reader.Fail(fmt::format("expected a whole number from {} to {}, not {}", least, most, Excerpt(json)));
}

void Read(double& value, const Json& json, Reader& reader) {
    const Json number = AsNumber(json, reader);
    if (const auto* real = number.If<double>())
        value = *real;
    else if (const auto* whole = number.If<int64_t>())
        value = static_cast<double>(*whole);
    else
        value = static_cast<double>(*number.If<uint64_t>());
}

void Read(float& value, const Json& json, Reader& reader) {
    double wide = 0;
    Read(wide, json, reader);
    // The shortest text of the largest float is a little above it.
    constexpr double Largest = std::numeric_limits<float>::max();
    // "3.4028235e38" parses to a double slightly above Largest. The tolerance lets it pass and the
    // clamp brings it back, since casting a double beyond the float range is undefined.
    if (std::abs(wide) > Largest * (1 + 1e-7))
        reader.Fail(fmt::format("{} is out of range", wide));
    value = static_cast<float>(std::clamp(wide, -Largest, Largest));
}

void Read(bool& value, const Json& json, Reader& reader) {
    const auto* text = json.If<std::string>();
    if (const auto* flag = json.If<bool>())
        value = *flag;
    else if (const auto* whole = json.If<int64_t>())
        value = *whole != 0;
    else if (text && (EqualsIgnoringCase(*text, "true") || EqualsIgnoringCase(*text, "false")))
        value = EqualsIgnoringCase(*text, "true");
    else
        reader.Fail(fmt::format("expected true or false, not {}", Excerpt(json)));
}

void Read(std::string& value, const Json& json, Reader& reader) {
    if (json.If<Json::Array>() || json.If<Json::Object>())
        reader.Fail(fmt::format("expected a text, not {}", Excerpt(json)));
    value = json.If<std::string>() ? *json.If<std::string>() : json.ToText();
}

template <int Size>
FieldList AxesOf(auto& vector) {
    FieldList fields;
    fields.AddAll("x,y", vector.x, vector.y);
    if constexpr (Size > 2)
        fields.Add("z", vector.z);
    if constexpr (Size > 3)
        fields.Add("w", vector.w);
    return fields;
}

template <int Size>
void Read(glm::vec<Size, float>& value, const Json& json, Reader& reader) {
    if (json.If<Json::Object>())
        return AxesOf<Size>(value).Read(json, reader);
    const Json::Array items = Detail::SplitItems(json, reader, true);
    const int count = static_cast<int>(items.size());
    // Two numbers for three leave z as it is, which is what flat things want.
    if (count != 1 && count != Size && !(count == 2 && Size == 3))
        reader.Fail(fmt::format("expected {} numbers, not {}", Size, Excerpt(json)));
    // One number fills each axis, as axis % 1 is 0: "2" gives (2, 2, 2). The check above has
    // turned away an empty list, which would divide by zero here.
    for (int axis = 0; axis < (count == 1 ? Size : count); ++axis)
        Read(value[axis], items[axis % count], reader);
}

void Read(Quat& value, const Json& json, Reader& reader) {
    // PlainCodec::Write saves a rotation as an object of its four raw components, which is read
    // back here without passing through Euler.
    if (json.If<Json::Object>())
        return AxesOf<4>(value).Read(json, reader);
    Vec3 degrees;
    Read(degrees, json, reader);
    value = Euler(degrees);
}

FieldList ChannelsOf(Color& color) {
    FieldList fields;
    fields.AddAll("r,g,b,a", color.r, color.g, color.b, color.a);
    return fields;
}

std::optional<Color> ParseHex(std::string_view digits) {
    const auto bits = ParseWhole<uint32_t>(digits, 16);
    if (!bits || (digits.size() != 6 && digits.size() != 8))
        return std::nullopt;
    // Six digits gain an opaque alpha: ff8000 becomes ff8000ff, so red is 1, green 128 / 255 and
    // blue 0.
    const uint32_t rgba = digits.size() == 6 ? *bits << 8 | 0xff : *bits;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> FindColor(std::string_view name) {
    if (name.starts_with('#'))
        return ParseHex(name.substr(1));
    if (name == "white" || name == "black" || name == "clear")
        return name == "black" ? Color{0, 0, 0, 1} : Color().WithAlpha(name == "clear" ? 0 : 1);
    const Asset<Json> theme = Asset<Json>::Find("Theme");
    const Json* colors = theme ? theme->Find("colors") : nullptr;
    const Json* named = colors ? colors->Find(name) : nullptr;
    const auto* hex = named ? named->If<std::string>() : nullptr;
    // A theme entry must itself be a hex colour; it cannot name another entry.
    return hex && hex->starts_with('#') ? ParseHex(std::string_view(*hex).substr(1)) : std::nullopt;
}

void Read(Color& value, const Json& json, Reader& reader) {
    const auto* text = json.If<std::string>();
    if (!text)
        return ChannelsOf(value).Read(json, reader);
    // For "ink/0.5" the name is "ink" and the alpha text "0.5", which replaces the alpha that the
    // colour came with. Without a slash, substr takes the whole text.
    const size_t slash = text->find('/');
    const std::optional<Color> color = FindColor(std::string_view(*text).substr(0, slash));
    if (!color)
        reader.Fail(fmt::format("unknown colour \"{}\"", *text));
    value = *color;
    if (slash != std::string::npos)
        Read(value.a, Json(text->substr(slash + 1)), reader);
}

} // namespace

namespace Detail {

template <class T>
void PlainCodec<T>::Read(T& value, const Json& json, Reader& reader) {
    // Unqualified, Read would find this member, which hides the overloads above.
    Velkor::Read(value, json, reader);
}

template <class T>
Json PlainCodec<T>::Write(const T& value) {
    // FieldList takes the addresses of members that are not const, so it works on a copy, which
    // lives until the JSON is made.
    T copy = value;
    if constexpr (std::is_constructible_v<Json, T>)
        return copy;
    else if constexpr (std::same_as<T, Color>)
        return ChannelsOf(copy).Write();
    else
        return AxesOf<T::length()>(copy).Write();
}

// The bodies above are visible only here, so a type added to the PlainCodec list in the header
// needs a line here too.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;

int64_t ReadSigned(const Json& json, const Reader& reader, int64_t least, int64_t most) {
    return ReadWhole(json, reader, least, most);
}

uint64_t ReadUnsigned(const Json& json, const Reader& reader, uint64_t most) {
    return ReadWhole(json, reader, uint64_t{0}, most);
}

int ReadEnum(const Json& json, const Reader& reader, std::span<const std::string_view> names) {
    const auto* text = json.If<std::string>();
    if (!text || ParseWhole<int>(*text))
        return ReadWhole(json, reader, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());

    // Hyphens are dropped, so "top-left" matches TopLeft.
    std::string plain = *text;
    std::erase(plain, '-');
    std::string known;
    for (const std::string_view& name : names) {
        if (name.empty())
            continue;
        // The result is the name's place in `names`, so the empty names skipped above still count.
        // The loop must take each name by reference for this subtraction to work.
        if (EqualsIgnoringCase(name, plain))
            return static_cast<int>(&name - names.data());
        known.append(" ").append(name);
    }
    reader.Fail(fmt::format("{} is none of{}", Excerpt(json), known));
}

Json::Array SplitItems(const Json& json, const Reader& reader, bool splitsAtSpaces) {
    if (const auto* array = json.If<Json::Array>())
        return *array;
    // A save or a remote value must have a real array; only content may spell one.
    const auto* text = json.If<std::string>();
    if (reader.strictness == Strictness::Lenient || (!text && !json.IsNumber()))
        reader.Fail(fmt::format("expected a list, not {}", Excerpt(json)));
    if (!text)
        return {json};
    // Lists of vectors pass false, so "1 2 3, 4 5 6" is cut into two vectors and a lone "1 2 3"
    // stays one item.
    const bool atCommas = !splitsAtSpaces || text->find(',') != std::string::npos;
    const std::vector<std::string_view> pieces = atCommas ? Split(*text, ",") : Split(*text);
    return {pieces.begin(), pieces.end()};
}

const Json::Object& ReadMembers(const Json& json, const Reader& reader) {
    if (!json.If<Json::Object>())
        reader.Fail(fmt::format("expected an object, not {}", Excerpt(json)));
    return *json.If<Json::Object>();
}

} // namespace Detail

Color ParseColor(std::string_view text) {
    Color color;
    ReadJson(color, text, "colour");
    return color;
}

} // namespace Velkor
