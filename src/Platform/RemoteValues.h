#pragma once

#include "Engine/Data/Json.h"

namespace Velkor {

/// Remote configuration as the game keeps it: key to text.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// From one JSON object, in which a record may stand as itself or as a string. Throws a `DataError`, also for a text
/// longer than `mostBytes`. A key that comes twice keeps its first value, and is put into `repeatedKey`.
RemoteValues ParseRemoteValues(std::string_view text, std::string_view source, size_t mostBytes = SIZE_MAX,
                               std::string* repeatedKey = nullptr);
/// The same from a file that the player named, which is not read when it is too long. Throws a `FileError` too.
RemoteValues ReadRemoteValues(const std::string& path, size_t mostBytes = SIZE_MAX, std::string* repeatedKey = nullptr);

} // namespace Velkor
