#include "server/chat_share.h"

#include "base/trace.h"
#include "data/limits.h"
#include "data/protocol.h"

namespace Vor_Server {

using namespace Vor_Config;

namespace {

// Once for each unit of the line that goes out, begun.
std::int64_t cost_of(std::string_view line) {
    const std::size_t size = line.size() + Vor_Data::line_end.size();
    return static_cast<std::int64_t>((size + chat_line_unit - 1) / chat_line_unit);
}

} // namespace

bool may_tell_all(ServerState& state, int slot, std::string_view line) {
    return state.chat[slot].spend(cost_of(line));
}

void end_chat_second(ServerState& state) {
    state.chat.end_second([](int slot, const LeftOut& dropped) {
        Vor_Base::trace("player {} sent {} more lines for every player, which were dropped\n", slot,
                        dropped.lines);
    });
}

} // namespace Vor_Server
