#pragma once

#include <cstddef>

namespace Velkor {

/// How often this thread has called `new`. Libraries that go straight to `malloc` are not counted.
size_t AllocationCount();

} // namespace Velkor
