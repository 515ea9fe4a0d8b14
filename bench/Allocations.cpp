#include "Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local size_t count = 0;
}

size_t Velkor::AllocationCount() {
    return count;
}

// The arrays' and the nothrow forms come here by way of these. The aligned forms do not, so they are counted too.
void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new(size_t size, std::align_val_t alignment) {
    ++count;
    const auto align = static_cast<size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (std::max<size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
