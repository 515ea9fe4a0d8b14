#pragma once

#include <cstddef>

namespace Velkor {

/// A base for small things that come and go every frame: their memory is kept for the next one of that size.
struct Recycled {
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
};

} // namespace Velkor
