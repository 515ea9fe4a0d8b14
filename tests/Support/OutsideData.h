#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// A save file or a remote key.
struct OutsideValue {
    std::string name;
    /// Reads it as the game's own type and writes that out again, with every member. Throws a `DataError`.
    Json (*reread)(const Json&);
    /// An ordinary value with something in its lists and maps.
    Json sample;
};

/// The twenty records, and last the file of the first versions.
std::vector<OutsideValue> SaveFiles();
/// Every key that has a reader. Needs a runtime, for the defaults.
std::vector<OutsideValue> RemoteKeys();

/// The lines of a file in tests/Samples.
std::string SampleScript(std::string_view name);

} // namespace Velkor
