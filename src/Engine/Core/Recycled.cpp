/*
 * Keeps freed blocks in one linked list per size class and hands out the last one freed first.
 * Blocks too large for a class go to the global allocator, and listed ones are never given back to
 * it.
 */
#include "Engine/Core/Recycled.h"

#include <array>
#include <new>
#include <utility>

namespace Velkor {
namespace {

constexpr size_t Granule = 32;
#ifdef VELKOR_SANITIZED
constexpr size_t SizeClasses = 0; // Reuse would hide stale pointers from the sanitizer.
#else
constexpr size_t SizeClasses = 32;
#endif

struct FreeBlock {
    FreeBlock* next;
};

constinit std::array<FreeBlock*, SizeClasses> freeBlocks{};

} // namespace

void* Recycled::operator new(size_t size) {
    // Sizes 1 to 32 give class 0, and 33 gives class 1, whose blocks hold 64 bytes.
    const size_t sizeClass = (size - 1) / Granule;
    if (sizeClass >= freeBlocks.size())
        return ::operator new(size);
    FreeBlock*& first = freeBlocks[sizeClass];
    return first ? std::exchange(first, first->next) : ::operator new((sizeClass + 1) * Granule);
}

void Recycled::operator delete(void* memory, size_t size) {
    const size_t sizeClass = (size - 1) / Granule;
    if (sizeClass >= freeBlocks.size())
        ::operator delete(memory);
    else
        freeBlocks[sizeClass] = new (memory) FreeBlock{freeBlocks[sizeClass]};
}

} // namespace Velkor
