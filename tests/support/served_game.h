// A server on a port of its own, with a small world and a clock that is turned by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net.h"
#include "server/state.h"
#include "tests/support/peer.h"

namespace Vor_Test {

// The made-up unit types, beyond the founder (0) and the road builder (1).
constexpr int ship_proto = 2;
constexpr int bird_proto = 3;
constexpr int fighter_proto = 6;

// Grassland all over, where a step costs one point; a step into the hills costs three. Slot 0 starts at
// (2, 2) and slot 1 at (6, 2).
void make_small_world(Vor_Data_Server::ServerState& state, Vor_Base::Size size = {10, 10});

// In place of the units and cities, this many of each, owned by the slots in turn. A quarter of the cities
// finish a unit this turn, while there is room. The units stand on one tile and the cities on another, far
// from it, so that a frame of the client's draws one unit and no city.
void fill_world(Vor_Data_Server::ServerState& state, int units, int cities,
                std::string_view city_name = "Town");

// A client of a served game, in a slot of its own or, when it was refused, in none.
class Guest : public Peer {
public:
    Guest(Peer peer, Vor_Data_Server::ServerState& state, int slot)
        : Peer(std::move(peer)), state_(&state), slot_(slot) {}

    // All that the server has sent since the last call, however long it takes to arrive, with what still
    // waited in the backlog.
    Lines heard();

    // The server's end.
    const Vor_Net::Socket& seat() const;

private:
    Vor_Data_Server::ServerState* state_;
    int slot_;
};

class ServedGame {
    FFI_SDL::Library net_ = Vor_Net::start_net();

public:
    ServedGame();

    // Connects, and lets the server accept. A receive buffer is as for Peer::connect_to.
    Guest join(int receive_buffer = 0);

    // One tick. Gives what the server wrote to its console.
    std::string tick();

    // The same, once what each guest has sent, or its leaving, has arrived.
    std::string tick_for(std::initializer_list<const Guest*> guests);
    std::string tick_for(const Guest& guest) { return tick_for({&guest}); }

    // Sends a line and turns the tick that reads it.
    std::string order(const Guest& from, std::string_view line);

    Vor_Data_Server::ServerState state;
    std::uint16_t port = 0;

private:
    std::string tick_when_ready(const std::vector<const Vor_Net::Socket*>& sockets);
};

} // namespace Vor_Test
