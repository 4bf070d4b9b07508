// Lookups that answer "not there" with a null pointer, for numbers that come from outside.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace Vor_Base {

template <class Table>
constexpr auto* entry_at(Table& table, int index) {
    return index >= 0 && index < std::ssize(table) ? std::addressof(table[index]) : nullptr;
}

template <class Table, class Entry>
constexpr const Entry& entry_or(const Table& table, int index, const Entry& fallback) {
    const Entry* entry = entry_at(table, index);
    return entry ? *entry : fallback;
}

template <class List, class Predicate>
constexpr auto* find_first(List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found != std::end(list) ? std::addressof(*found) : nullptr;
}

// The first element whose `key` (a member or a function) equals `value`.
template <class List, class Key, class Value>
constexpr auto* find_by(List& list, Key key, const Value& value) {
    return find_first(list, [&](const auto& element) { return std::invoke(key, element) == value; });
}

} // namespace Vor_Base
