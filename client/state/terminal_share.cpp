/*
 * Charges server texts to one allowance before they are written, and drops those that do not fit.
 * pace_terminal is given the time and ends the seconds that are due; each end refills the
 * allowance and reports what was dropped.
 */
#include "client/state/terminal_share.h"

#include <algorithm>

namespace Vor_Data_Client {

namespace {

bool fits(ClientState& state, std::string_view written) {
    // A text without a line feed still counts as one line; one with two line feeds counts as two.
    return state.terminal.spend(std::ssize(written),
                                std::max<std::int64_t>(std::ranges::count(written, '\n'), 1));
}

} // namespace

void show_server_text(ClientState& state, std::string_view text) {
    // The charge is for the escaped form, but the raw text is passed on, because print_output does
    // the escaping itself.
    if (fits(state, terminal_text(text))) state.print_message(text);
}

void trace_server_text(ClientState& state, std::string_view text) {
    if (fits(state, text)) Vor_Base::trace("{}", text);
}

void end_terminal_second(ClientState& state) {
    const Vor_Data::LeftOut left_out = state.terminal.refill();
    // This notice is not charged, so it appears even when the allowance is spent.
    if (left_out.lines > 0)
        show_message(state, "the server had {} more lines for the terminal, {} bytes, which were left out\n",
                     left_out.lines, left_out.cost);
}

// A client held up for some seconds is paid for each of them, up to a full allowance.
void pace_terminal(ClientState& state, std::chrono::steady_clock::time_point now) {
    constexpr std::chrono::seconds second{1};
    // With the end at 10 s and the time at 13.5 s, the ends at 10, 11, 12 and 13 are paid and the
    // next is 14.
    while (now >= state.terminal_second_ends) {
        end_terminal_second(state);
        state.terminal_second_ends += second;
        // Once the allowance is full, more refills would add nothing, so the end jumps to a second
        // from now and the loop stops, however long the delay was.
        if (state.terminal.is_full())
            state.terminal_second_ends = std::max(state.terminal_second_ends, now + second);
    }
}

} // namespace Vor_Data_Client
