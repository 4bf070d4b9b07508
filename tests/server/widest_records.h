// Units and cities whose lines are as long as any can be, to fill a game to the limits that the client takes.
#pragma once

#include <climits>

#include "data/limits.h"
#include "server/state.h"

namespace Vor_Test {

inline Vor_Data::Unit widest_unit(int id) {
    return {.id = id,
            .owner = INT_MIN,
            .proto = INT_MIN,
            .x = INT_MIN,
            .y = INT_MIN,
            .moved = INT_MIN,
            .rank = INT_MIN,
            .hits = INT_MIN};
}

// Every character of the name takes four in its line.
inline Vor_Data::City widest_city(int id) {
    return {.id = id,
            .x = INT_MIN,
            .y = INT_MIN,
            .name = std::string(Vor_Config::max_name_length, '\xff'),
            .owner = INT_MIN,
            .shield = INT_MIN,
            .food = INT_MIN,
            .build_id = INT_MIN,
            .build_type = INT_MIN};
}

// Their ids are as wide as their other numbers.
inline void fill_to_the_limits(Vor_Data_Server::ServerState& state) {
    state.units.clear();
    state.cities.clear();
    for (int count = 0; count < static_cast<int>(Vor_Config::max_units); ++count)
        state.units.store_first(widest_unit(INT_MIN + count));
    for (int count = 0; count < static_cast<int>(Vor_Config::max_cities); ++count)
        state.cities.store_first(widest_city(INT_MIN + count));
}

} // namespace Vor_Test
