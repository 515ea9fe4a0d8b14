/*
 * Turns JSON text, given directly or read from a file, into a flat map of keys to text. Both ways
 * end in `ParseRemoteValues`, so they share the same limit on length and the same treatment of
 * repeated keys.
 */
#include "Platform/RemoteValues.h"

#include "Engine/Data/FileSystem.h"

#include <filesystem>

namespace Velkor {

namespace {

void CheckLength(uintmax_t bytes, std::string_view source, size_t mostBytes) {
    if (bytes > mostBytes)
        throw DataError(fmt::format("{}: longer than {} bytes", source, mostBytes));
}

} // namespace

RemoteValues ParseRemoteValues(std::string_view text, std::string_view source, size_t mostBytes,
                               std::string* repeatedKey) {
    CheckLength(text.size(), source, mostBytes);
    const Json json = Json::Parse(text, source);
    const Json::Object* members = json.If<Json::Object>();
    if (!members)
        throw DataError(fmt::format("{}: expected an object of keys and values", source));

    RemoteValues values;
    for (const auto& [key, value] : *members) {
        const std::string* string = value.If<std::string>();
        // Strings go in without their quotes, anything else as JSON text. `emplace` keeps the
        // first value: "a" given as "1" and then 2 stays "1". After several repeats `repeatedKey`
        // holds the last one found; without any it is left untouched.
        if (!values.emplace(key, string ? *string : value.ToText()).second && repeatedKey)
            *repeatedKey = key;
    }
    return values;
}

RemoteValues ReadRemoteValues(const std::string& path, size_t mostBytes, std::string* repeatedKey) {
    std::error_code error;
    // Refuses a long file before loading it. A failure to get the size is passed over here,
    // because the read below reports a missing file and the parser measures the text again.
    if (const uintmax_t bytes = std::filesystem::file_size(path, error); !error)
        CheckLength(bytes, path, mostBytes);
    const std::optional<std::string> text = FileSystem().Read(path);
    if (!text)
        throw FileError(fmt::format("There is no file {}", path));
    return ParseRemoteValues(*text, path, mostBytes, repeatedKey);
}

} // namespace Velkor
