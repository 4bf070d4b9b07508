// The server's records, taken into the client's copy of the game.
//
// An index that its table does not have is ignored. That includes all that reaches a late joiner before
// the download has made the tables.
#pragma once

#include "base/tables.h"
#include "client/state/state.h"

namespace Vor_Client {

using Vor_Data_Client::ClientState;

// The tables keep their size: the download makes them, and an index only picks one of their entries.
template <auto table, class Record>
void set_table_entry(ClientState& state, int index, const Record& record) {
    if (Record* entry = Vor_Base::entry_at(state.*table, index)) *entry = record;
}

// A server may send texts and lists of any length; the client keeps what it can show.
void cut_to_shown(Vor_Data::Race& race);
void cut_to_shown(Vor_Data::Proto& proto);
void cut_to_shown(Vor_Data::Tech& tech);
void cut_to_shown(Vor_Data::Building& building);
void cut_to_shown(Vor_Data::Terrain& terrain);
void cut_to_shown(Vor_Data::City& city);

template <auto table, class Record>
void set_shown_entry(ClientState& state, int index, Record record) {
    cut_to_shown(record);
    set_table_entry<table>(state, index, record);
}

void replace_tile(ClientState& state, int index, const Vor_Data::Tile& tile);

// More of them than any game has is a fatal error.
void replace_unit(ClientState& state, const Vor_Data::Unit& unit);
void replace_city(ClientState& state, Vor_Data::City city);

void move_unit(ClientState& state, int id, int x, int y);
void remove_unit(ClientState& state, int id);

// Leaves the map's size as it is; only the download takes that over.
void set_game(ClientState& state, const Vor_Data::Game& game);

// A map that is empty, or that tile lines cannot number, is a fatal error.
int tile_count(const Vor_Data::Game& game);

} // namespace Vor_Client
