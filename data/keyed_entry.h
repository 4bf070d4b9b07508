// Lists kept in the order of a small key, where equal keys form a stack.
#pragma once

#include <algorithm>
#include <compare>
#include <utility>
#include <vector>

namespace Vor_Data {

// Compared by key alone.
template <class Item>
struct KeyedEntry {
    int entry_key = 0;
    Item entry_item;

    friend bool operator==(const KeyedEntry& a, const KeyedEntry& b) { return a.entry_key == b.entry_key; }
    friend std::weak_ordering operator<=>(const KeyedEntry& a, const KeyedEntry& b) {
        return a.entry_key <=> b.entry_key;
    }
};

// The new entry goes before those that have its key.
template <class Item>
void insert_entry(std::vector<KeyedEntry<Item>>& list, KeyedEntry<Item> entry) {
    const auto place = std::ranges::lower_bound(list, entry);
    list.insert(place, std::move(entry));
}

// Removes only the newest entry of the key.
template <class Item>
void remove_entry(std::vector<KeyedEntry<Item>>& list, int key) {
    const auto newest = std::ranges::find(list, key, &KeyedEntry<Item>::entry_key);
    if (newest != list.end()) list.erase(newest);
}

} // namespace Vor_Data
