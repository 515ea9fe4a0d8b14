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

/// Asks for every cache line of the `bytes` from `start`, wherever the lines begin.
inline void Prefetch(const void* start, size_t bytes) {
    constexpr size_t Line = 64;
    if (bytes == 0)
        return;
    const auto* first = static_cast<const std::byte*>(start);
    for (size_t offset = 0; offset < bytes; offset += Line)
        Prefetch(first + offset);
    // The last line, which the steps above miss when the object begins late in its first.
    Prefetch(first + bytes - 1);
}

/// Asks for every line of the object, as far as its type `T` reaches.
template <class T>
void PrefetchWhole(const T& object) {
    Prefetch(&object, sizeof(T));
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

/// A list of pointers to walk with a range `for`, which calls `ask(item)` for each one as many turns ahead as an
/// object is asked for in `WalkAhead`.
template <class T, class Ask>
class Prefetched {
public:
    Prefetched(std::span<T* const> items, Ask ask) : _items(items), _ask(ask) {}

    class Iterator {
    public:
        Iterator(const Prefetched& walk, size_t index) : _walk(&walk), _index(index) {}

        T* operator*() const { return _walk->_items[_index]; }
        /// Keeps the next `2 * PrefetchDistance` items asked for, this one included.
        Iterator& operator++() {
            if (const size_t last = ++_index + 2 * PrefetchDistance - 1; last < _walk->_items.size())
                _walk->_ask(_walk->_items[last]);
            return *this;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const Prefetched* _walk;
        size_t _index;
    };

    Iterator begin() const {
        for (size_t i = 0; i < 2 * PrefetchDistance && i < _items.size(); ++i)
            _ask(_items[i]);
        return {*this, 0};
    }
    Iterator end() const { return {*this, _items.size()}; }

private:
    std::span<T* const> _items;
    Ask _ask;
};

template <class T, class Ask>
Prefetched(const std::vector<T*>&, Ask) -> Prefetched<T, Ask>;

} // namespace Velkor
