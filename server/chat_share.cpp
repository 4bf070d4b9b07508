/*
 * Charges a slot for the lines that all players get because of it: chat before it is sent, at a
 * rounded-up cost, and the lines of orders as they go out, at their exact size.
 */
#include "server/chat_share.h"

#include "base/trace.h"
#include "data/limits.h"
#include "data/protocol.h"
#include "server/connections.h"

namespace Vor_Server {

using namespace Vor_Config;

namespace {

std::int64_t bytes_of(std::string_view line) {
    return std::ssize(line) + std::ssize(Vor_Data::line_end);
}

// A whole unit for each unit of the line that goes out, begun.
std::int64_t chat_cost_of(std::string_view line) {
    // Rounds up to whole units: if the unit were 100, a line of 101 bytes would cost 200.
    return (bytes_of(line) + chat_line_unit - 1) / chat_line_unit * chat_line_unit;
}

} // namespace

bool may_tell_all(ServerState& state, int slot, std::string_view line) {
    return state.to_all[slot].spend(chat_cost_of(line));
}

bool may_order_for_all(ServerState& state, int slot) {
    // Spending 0 asks whether anything is left without taking from it.
    return state.to_all[slot].spend(0);
}

void tell_all(ServerState& state, int slot, std::string_view line) {
    state.to_all[slot].charge(bytes_of(line));
    broadcast(state, line);
}

void end_chat_second(ServerState& state) {
    state.to_all.end_second([](int slot, const LeftOut& dropped) {
        Vor_Base::trace("player {} sent {} more lines for every player, which were dropped\n", slot,
                        dropped.lines);
    });
}

} // namespace Vor_Server
