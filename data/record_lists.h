// The lists of units and cities: one record for each id, the latest to be stored first.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/arithmetic.h"
#include "base/tables.h"

namespace Vor_Data {

template <class Record>
const Record* find_by_id(const std::vector<Record>& records, int id) {
    return Vor_Base::find_by(records, &Record::id, id);
}

template <class Record>
void remove_by_id(std::vector<Record>& records, int id) {
    std::erase_if(records, [id](const Record& record) { return record.id == id; });
}

template <class Record>
void store_first(std::vector<Record>& records, Record record) {
    remove_by_id(records, record.id);
    records.insert(records.begin(), std::move(record));
}

// Ids start at 1. That of the newest record is given out again once it is gone.
template <class Record>
int next_id(const std::vector<Record>& records) {
    if (records.empty()) return 1;
    return Vor_Base::wrapping_add(std::ranges::max_element(records, {}, &Record::id)->id, 1);
}

} // namespace Vor_Data
