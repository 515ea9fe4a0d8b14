#pragma once

namespace Velkor {

/// Starts the program over, once and at once, with the C library asking the system for large pages as its heap
/// grows. A big crowd's objects lie all over the heap, and with small pages each walk through them waits on the
/// translation of its addresses as well as on the memory. The library reads this setting only from the environment as a
/// program starts, so this comes first in main. Returns where there is nothing to do, or it cannot be done.
void RestartWithLargeHeapPages(char** argv);

} // namespace Velkor
