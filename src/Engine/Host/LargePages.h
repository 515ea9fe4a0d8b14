#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velkor {

/// Starts the program over, once and at once, with the C library asking the system for large pages as its heap
/// grows. A big crowd's objects lie all over the heap, and with small pages each walk through them waits on the
/// translation of its addresses as well as on the memory. The library reads this setting only from the environment as a
/// program starts, so this comes first in main. Returns where there is nothing to do, or it cannot be done. Once
/// started over, the settings go back to what they were, so that a program that this one starts gets them as given.
void RestartWithLargeHeapPages(char** argv);

/// After a start over, sets the C library's settings back to those given to the start before it. Returns whether this
/// start came from one.
bool PutBackGivenTunables();

/// The C library's settings (`GLIBC_TUNABLES`) with large pages for the heap added to the others, or none where the
/// large pages are settled already, one way or the other: by the start before this one, or by whoever started it.
std::optional<std::string> TunablesWithLargeHeapPages(std::string_view tunables);

} // namespace Velkor
