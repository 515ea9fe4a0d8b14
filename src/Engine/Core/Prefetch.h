#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Velkor {

/// Asks for the cache line that holds `address` ahead of its use. A walk over objects scattered on the heap then waits
/// on several misses at once instead of one after another. It never faults, whatever the address.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// How many turns ahead a walk asks for what it will reach. An object is asked for twice as far ahead as what it
/// points to, so that the pointer has arrived by the time it is read.
inline constexpr size_t PrefetchDistance = 4;

/// Calls `visit(i)` for each `i` below `count`, after `near(i + PrefetchDistance)` and `far(i + 2 * PrefetchDistance)`
/// where those are below `count`: `far` asks for an element's own memory, `near` for what it points to.
template <class Far, class Near, class Visit>
void WalkAhead(size_t count, Far far, Near near, Visit visit) {
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * PrefetchDistance < count)
            far(i + 2 * PrefetchDistance);
        if (i + PrefetchDistance < count)
            near(i + PrefetchDistance);
        visit(i);
    }
}

/// A list of pointers to walk with a range `for`, which asks for each pointee's first cache line as many turns ahead
/// as an object is asked for in `WalkAhead`.
template <class T>
class Prefetched {
public:
    explicit Prefetched(std::span<T* const> items) : _items(items) {}

    class Iterator {
    public:
        Iterator(std::span<T* const> items, size_t index) : _items(items), _index(index) {}

        T* operator*() const { return _items[_index]; }
        Iterator& operator++() {
            if (++_index + 2 * PrefetchDistance < _items.size())
                Prefetch(_items[_index + 2 * PrefetchDistance]);
            return *this;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        std::span<T* const> _items;
        size_t _index;
    };

    Iterator begin() const {
        for (size_t i = 0; i < 2 * PrefetchDistance && i < _items.size(); ++i)
            Prefetch(_items[i]);
        return {_items, 0};
    }
    Iterator end() const { return {_items, _items.size()}; }

private:
    std::span<T* const> _items;
};

template <class T>
Prefetched(const std::vector<T*>&) -> Prefetched<T>;

} // namespace Velkor
