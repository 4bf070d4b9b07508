// The lists of units and cities: one record for each id, the latest to be stored first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "base/arithmetic.h"

namespace Vor_Data {

// Storing, finding and removing by id cost the logarithm of the length, and a walk costs the length, however
// often the records were stored again.
template <class Record>
class RecordList {
    // Oldest first. A record that is stored again, or removed, leaves a hole where it was.
    struct Place {
        Record record;
        bool held = true;
    };
    using Stored = std::vector<Place>;

public:
    // Walks from the latest stored to the oldest, over the holes.
    class const_iterator {
    public:
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;
        using pointer = const Record*;
        using reference = const Record&;

        const_iterator() = default;
        const_iterator(const typename Stored::const_reverse_iterator& at,
                       const typename Stored::const_reverse_iterator& end)
            : at_(at), end_(end) {
            skip_holes();
        }

        const Record& operator*() const { return at_->record; }
        const Record* operator->() const { return &at_->record; }
        const_iterator& operator++() {
            ++at_;
            skip_holes();
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator walked = *this;
            ++*this;
            return walked;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

    private:
        void skip_holes() {
            while (at_ != end_ && !at_->held) ++at_;
        }

        typename Stored::const_reverse_iterator at_;
        typename Stored::const_reverse_iterator end_;
    };
    using iterator = const_iterator;
    using value_type = Record;

    RecordList() = default;

    // In the order of a walk: the first is taken as the latest stored.
    RecordList(std::initializer_list<Record> records) {
        for (auto record = records.end(); record != records.begin();) store_first(*--record);
    }

    const_iterator begin() const { return {stored_.rbegin(), stored_.rend()}; }
    const_iterator end() const { return {stored_.rend(), stored_.rend()}; }
    const Record& front() const { return *begin(); }
    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }

    const Record* find(int id) const {
        const auto place = places_.find(id);
        return place != places_.end() ? &stored_[place->second].record : nullptr;
    }

    // The record goes to the front, in place of any that has its id.
    void store_first(Record record) {
        const int id = record.id;
        const auto [place, added] = places_.try_emplace(id, stored_.size());
        if (!added) stored_[std::exchange(place->second, stored_.size())].held = false;
        stored_.push_back({std::move(record)});
        close_holes();
    }

    void remove(int id) {
        const auto place = places_.find(id);
        if (place == places_.end()) return;
        stored_[place->second].held = false;
        places_.erase(place);
        close_holes();
    }

    // Ids start at 1. That of the newest record is given out again once it is gone.
    int next_id() const { return places_.empty() ? 1 : Vor_Base::wrapping_add(places_.rbegin()->first, 1); }

    void clear() {
        stored_.clear();
        places_.clear();
    }

    // Changes each record where it stands, in the order of a walk. The id is what the list finds it by, so
    // it stays as it was.
    template <class Change>
    void change_each(const Change& change) {
        for (auto place = stored_.rbegin(); place != stored_.rend(); ++place) {
            if (!place->held) continue;
            const int id = place->record.id;
            change(place->record);
            place->record.id = id;
        }
    }

private:
    // Once the holes outnumber the records, so that a walk never passes more than one hole for each record.
    void close_holes() {
        if (stored_.size() <= 2 * places_.size() + 1) return;
        Stored kept;
        kept.reserve(places_.size());
        for (Place& place : stored_) {
            if (!place.held) continue;
            places_[place.record.id] = kept.size();
            kept.push_back(std::move(place));
        }
        stored_ = std::move(kept);
    }

    Stored stored_;
    std::map<int, std::size_t> places_; // each id's index in `stored_`
};

// For a short vector: the record goes to the front, in place of any that has its id.
template <class Record>
void store_first(std::vector<Record>& records, Record record) {
    std::erase_if(records, [&](const Record& other) { return other.id == record.id; });
    records.insert(records.begin(), std::move(record));
}

// The same rule for the ids as the lists'.
template <class Record>
int next_id(const std::vector<Record>& records) {
    if (records.empty()) return 1;
    return Vor_Base::wrapping_add(std::ranges::max_element(records, {}, &Record::id)->id, 1);
}

} // namespace Vor_Data
