// Lines from two clients, which take turns at every tab, and then the end of a turn.
#include "server/commands.h"
#include "server/turn.h"
#include "target.h"
#include "tests/support/served_game.h"

using namespace Vor_Test;

void try_input(std::string_view input) {
    // The game and its two clients outlive a single input, so the world, units, cities and started
    // flag are set anew below.
    static ServedGame game;
    static std::array<Peer, 2> peers = {game.join(), game.join()};
    const ScratchFolder for_save_files;
    auto& state = game.state;
    make_small_world(state);
    state.units.clear();
    state.cities.clear();
    state.started = false;

    for (int slot = 0; slot < 2; ++slot) {
        // An earlier input may have left a slot free; its client then joins again.
        if (is_free_slot(state.players[slot])) peers[slot] = game.join();
        // An unfinished line from the last input would otherwise run into this one.
        state.players[slot].line_buffer.clear();
    }
    for (int slot = 0; const std::string& text : split_lines(input, "\t")) {
        if (!is_free_slot(state.players[slot])) state.players[slot].line_buffer += text;
        Vor_Server::process_lines(state, slot);
        for (Peer& peer : peers) peer.lines();
        // The turn passes on even when the slot is free.
        slot = 1 - slot;
    }
    Vor_Server::end_of_turn(state);
    game.tick();
}
