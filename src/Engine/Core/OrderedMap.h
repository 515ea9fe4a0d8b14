/*
 * Keeps the entries in a linked list, in the order they were added, and a sorted index from each
 * key to its place in that list. Additions go through try_emplace, and additions and removals
 * update both, so the two hold the same keys. List nodes do not move, which keeps the stored
 * iterators valid.
 */
#pragma once

#include "Engine/Core/Standard.h"

#include <list>

namespace Velkor {

/// A map that is walked in the order its keys were added. An element stays at its address until it is erased.
/// The members are spelled as the standard containers spell them, so that the same code works on both.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // When a key is repeated, its first entry wins.
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    // Adds the entries one by one, because a copied index would point into the other map's list.
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    // The default is enough here: moving a list keeps iterators to its elements valid, so the
    // index that moves along still fits.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is complete before this map changes, so assigning a map to itself works and a copy
    // that throws leaves the old entries.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const auto& key) const { return _index.contains(key); }

    // The index holds list iterators, so a missing key must be turned into the list's end, not the
    // index's.
    iterator find(const auto& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    // The cast is only for sharing the lookup, which changes nothing.
    const_iterator find(const auto& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// Null when the key is missing.
    Value* TryGet(const auto& key) {
        const iterator found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* TryGet(const auto& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }

    // Throws std::out_of_range when the key is missing.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    // A missing key is added at the end with a default value.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Leaves a value that is already there.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... arguments) {
        if (const iterator found = find(key); found != end())
            return {found, false};
        // Builds key and value inside the node, so the value need not be copied or moved.
        const iterator added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                                std::forward_as_tuple(std::forward<Args>(arguments)...));
        _index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }

    /// A key that is already there keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (Value* present = TryGet(key))
            *present = std::move(value);
        else
            try_emplace(key, std::move(value));
    }

    iterator erase(const_iterator position) {
        // The index goes first, because the key it is given lives in the entry that the next line
        // destroys.
        _index.erase(position->first);
        return _entries.erase(position);
    }
    std::size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end())
            return 0;
        erase(const_iterator(found));
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: the same entries added in another order make an unequal map. The index follows
    // from the entries and needs no comparing.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    void AddAll(const auto& entries) {
        for (const auto& [key, value] : entries)
            try_emplace(key, value);
    }

    std::list<value_type> _entries;
    // std::less<> lets lookups take any type that compares with Key, without building a Key first.
    std::map<Key, iterator, std::less<>> _index;
};

} // namespace Velkor
