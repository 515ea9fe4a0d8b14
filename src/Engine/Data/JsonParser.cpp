/*
 * Parses JSON text into `Json` values through the SAX interface of nlohmann's library, without
 * building that library's own document. The parser reads through `Cursor`, which counts lines
 * straight into the `Builder`, whose callbacks keep the open containers on a stack and put each
 * finished value into its parent. A callback that returns false ends the parse, and `Json::Parse`
 * then throws with the line reached.
 */
#include "Engine/Data/Json.h"

#include <nlohmann/json.hpp>

namespace Velkor {
namespace {

/// Copying and freeing a value recurse, so depth is what could overflow the stack.
constexpr size_t DeepestNesting = 64;

/// Feeds the parser and counts the lines that it has passed.
struct Cursor {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    // A pointer, so that copies of the cursor share one count. Equality compares it too, so the
    // begin and end cursors must have the same one.
    int* line;

    reference operator*() const { return *at; }
    bool operator==(const Cursor&) const = default;
    Cursor& operator++() {
        *line += *at++ == '\n';
        return *this;
    }
};

class Builder final : public nlohmann::json::json_sax_t {
public:
    int line = 1;
    std::string error;
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The member goes in as null at the line of its name, and `Add` fills in the value that
        // follows. Repeated names stay separate members.
        _open.back().members.emplace_back(std::move(name), Json()).second.line = line;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& exception) override {
        const std::string_view message = exception.what();
        // Skips the library's bracketed exception id and keeps at most 200 characters of the rest.
        error = message.substr(message.find("] ") + 2, 200);
        return false;
    }

private:
    struct Level {
        bool isObject;
        Json::Object members;
        Json::Array items;
    };

    bool Add(Json value) {
        value.line = line;
        if (_open.empty()) {
            result = std::move(value);
        } else if (Level& level = _open.back(); level.isObject) {
            // A member keeps the line of its name, even if its value starts further down.
            value.line = level.members.back().second.line;
            level.members.back().second = std::move(value);
        } else {
            level.items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        _open.push_back({isObject});
        // 64 open levels pass, and the 65th stops the parse.
        if (_open.size() > DeepestNesting)
            error = "nested too deeply";
        return error.empty();
    }

    bool Close() {
        Level level = std::move(_open.back());
        // The level must be off the stack before `Add`, which then finds its parent on top, or an
        // empty stack when this was the root.
        _open.pop_back();
        return level.isObject ? Add(std::move(level.members)) : Add(std::move(level.items));
    }

    std::vector<Level> _open;
};

} // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    Builder builder;
    const Cursor begin{text.data(), &builder.line};
    const Cursor end{text.data() + text.size(), &builder.line};
    // The library is strict by default, so anything but white space after the root value is an
    // error too.
    if (!nlohmann::json::sax_parse(begin, end, &builder))
        throw DataError(fmt::format("{}:{}: {}", source, builder.line, builder.error));
    return std::move(builder.result);
}

} // namespace Velkor
