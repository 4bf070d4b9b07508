#include "server/chat_share.h"

#include <algorithm>

#include "base/trace.h"
#include "data/limits.h"
#include "data/protocol.h"

namespace Vor_Server {

using namespace Vor_Config;
using namespace Vor_Data_Server;

namespace {

// Once for each unit of the line that goes out, begun.
std::int64_t cost_of(std::string_view line) {
    const std::size_t size = line.size() + Vor_Data::line_end.size();
    return static_cast<std::int64_t>((size + chat_line_unit - 1) / chat_line_unit);
}

} // namespace

bool may_tell_all(ServerState& state, int slot, std::string_view line) {
    ChatShare& chat = state.chat;
    if (chat.spent[slot] >= max_chat_lines) {
        ++chat.dropped[slot];
        return false;
    }
    chat.spent[slot] += cost_of(line);
    return true;
}

void end_chat_second(ServerState& state) {
    ChatShare& chat = state.chat;
    for (int slot = 0; slot < player_slots; ++slot) {
        if (chat.dropped[slot] > 0)
            Vor_Base::trace("player {} sent {} more lines for every player, which were dropped\n", slot,
                            chat.dropped[slot]);
        chat.spent[slot] = std::max<std::int64_t>(chat.spent[slot] - chat_lines_per_second, 0);
    }
    chat.dropped = {};
}

} // namespace Vor_Server
