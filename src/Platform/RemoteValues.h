#pragma once

#include "Engine/Data/Json.h"

namespace Velkor {

/// Remote configuration as the game keeps it: key to text.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// From one JSON object, in which a record may stand as itself or as a string. Throws a `DataError`.
/// A key that comes twice keeps its first value, and is put into `repeatedKey`.
RemoteValues ParseRemoteValues(std::string_view text, std::string_view source, std::string* repeatedKey = nullptr);
/// The same from a file that the player named. Throws a `FileError` too.
RemoteValues ReadRemoteValues(const std::string& path, std::string* repeatedKey = nullptr);

} // namespace Velkor
