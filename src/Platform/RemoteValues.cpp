#include "Platform/RemoteValues.h"

#include "Engine/Data/FileSystem.h"

namespace Velkor {

RemoteValues ParseRemoteValues(std::string_view text, std::string_view source, std::string* repeatedKey) {
    const Json json = Json::Parse(text, source);
    const Json::Object* members = json.If<Json::Object>();
    if (!members)
        throw DataError(fmt::format("{}: expected an object of keys and values", source));

    RemoteValues values;
    for (const auto& [key, value] : *members) {
        const std::string* string = value.If<std::string>();
        if (!values.emplace(key, string ? *string : value.ToText()).second && repeatedKey)
            *repeatedKey = key;
    }
    return values;
}

RemoteValues ReadRemoteValues(const std::string& path, std::string* repeatedKey) {
    const std::optional<std::string> text = FileSystem().Read(path);
    if (!text)
        throw FileError(fmt::format("There is no file {}", path));
    return ParseRemoteValues(*text, path, repeatedKey);
}

} // namespace Velkor
