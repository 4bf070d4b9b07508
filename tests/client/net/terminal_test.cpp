// What the server's lines have the client write, on its terminal and in its window's console: all that a
// game's lines call for, and no more than the allowance for any others.
#include <chrono>
#include <thread>
#include <tuple>

#include "client/art/lookup.h"
#include "client/state/terminal_share.h"
#include "client/ui/console.h"
#include "client/ui/game_screen.h"
#include "client_fixture.h"
#include "data/limits.h"
#include "data/record_lines.h"

namespace {

using namespace testing;
using namespace Vor_Client;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Data_Client;
using namespace Vor_Test;

class Terminal : public ClientTest {
protected:
    void refill_fully() { state.terminal = fresh_terminal_; }

    // Hears the line that many times, one at a time, as the reads would bring them.
    void hear_times(std::string_view line, std::int64_t times) {
        for (std::int64_t time = 0; time < times; ++time) hear(line);
    }

private:
    Allowance fresh_terminal_ = state.terminal; // on the terms that every client starts with
};

std::string repeated(std::string_view text, std::int64_t times) {
    std::string all;
    for (std::int64_t time = 0; time < times; ++time) all += text;
    return all;
}

std::string left_out(std::int64_t lines, std::int64_t bytes) {
    return fmt::format("the server had {} more lines for the terminal, {} bytes, which were left out\n",
                       lines, bytes);
}

// The server lets each slot's chat reach every player at six lines at once and then two a second, of up to a
// KiB each: eight slots at that pace, with the player's own, show every line on the terminal, and the short
// ones whole in the window's console, whose rows are narrower.
TEST_F(Terminal, ChatOfEverySlotAtTheServersAllowanceShowsWhole) {
    constexpr int burst = 6;
    constexpr int per_second = 2;
    constexpr std::size_t widest_line = 1024; // "say", the name, the text and the line's end
    for (const bool widest : {false, true}) {
        refill_fully();
        Vor_Console::open_console(state);
        std::string shown;
        const auto say = [&](int slot, int line) {
            std::string text = fmt::format("player{} > hello from player {}, line {}", slot, slot, line);
            if (widest) text.resize(widest_line - std::string_view("say \r\n").size(), '!');
            hear(fmt::format("say {}\r\n", text));
            shown += text + '\n';
        };
        const std::string written = output_of([&] {
            for (int second = 0; second < 60; ++second) {
                for (int line = 0; line < (second == 0 ? burst : per_second); ++line)
                    for (int slot = 0; slot < player_slots; ++slot) say(slot, line);
                end_terminal_second(state);
            }
        });
        EXPECT_EQ(written, shown) << widest;
        if (widest) continue;

        // The console's last rows hold the last lines, and the cursor's row below them is empty.
        const std::vector<std::string>& rows = state.console->buffer;
        std::vector<std::string> last_lines;
        for (std::size_t end = shown.size() - 1; last_lines.size() < rows.size() - 1;) {
            const std::size_t begin = shown.rfind('\n', end - 1) + 1;
            last_lines.insert(last_lines.begin(), shown.substr(begin, end - begin));
            end = begin - 1;
        }
        EXPECT_EQ(std::vector(rows.begin(), rows.end() - 1), last_lines);
    }
}

// Past the allowance a text is only counted, whatever line it comes of, and each second says how much was
// left out: twenty seconds of a flood add less than 1 MiB.
TEST_F(Terminal, AFloodIsCutToTheAllowanceAndEachSecondSaysWhatWasLeftOut) {
    // The line, the message, and what the terminal is given of it, which is what it costs.
    const std::tuple<std::string, std::string, std::string_view> floods[] = {
        {"say " + std::string(994, 'x') + "\r\n", std::string(994, 'x') + "\n", {}},
        {"delete_unit 123456\r\n", "deleted unit 123456\n", {}},
        {"start 123456\r\n", "start turn 123456\n", {}},
        {"say \2332J\r\n", "\2332J\n", "\"\\155\\&2J\"\n"}, // a control character is written quoted
    };
    for (const auto& [line, shown, written] : floods) {
        refill_fully();
        messages.clear();
        const auto cost = std::ssize(written.empty() ? std::string_view(shown) : written);
        const std::int64_t sent = 2 * max_terminal_bytes / cost;
        const std::int64_t fit = max_terminal_bytes / cost;
        hear_times(line, sent);
        end_terminal_second(state);
        EXPECT_EQ(messages, repeated(shown, fit) + left_out(sent - fit, (sent - fit) * cost)) << shown;

        constexpr int seconds = 20;
        for (int second = 1; second < seconds; ++second) {
            hear_times(line, sent);
            end_terminal_second(state);
        }
        std::int64_t lines = 0;
        for (std::size_t at = 0; (at = messages.find(shown, at)) != std::string::npos; at += shown.size())
            ++lines;
        const std::int64_t most = max_terminal_bytes + (seconds - 1) * terminal_bytes_per_second;
        EXPECT_LE(lines * cost, most) << shown;
        EXPECT_GT(lines * cost, most - seconds * cost) << shown;
        EXPECT_THAT(messages, SizeIs(Lt(1 << 20)));
    }
}

// A line's cost is known before it is written, so one that costs more than may be saved up is only counted,
// by a client that has written nothing yet too.
TEST_F(Terminal, ALineThatCostsMoreThanTheWholeAllowanceIsOnlyCounted) {
    using namespace std::chrono_literals;
    const std::string text(max_server_line - std::string_view("say ").size(), 'x');
    Peer server = connect();
    Vor_Ui::install_network_handler(state);
    state.terminal_second_ends = std::chrono::steady_clock::now() + 1min;
    const std::jthread sending([&] { server.send("say " + text + "\r\nsay heard\r\n"); });
    ASSERT_TRUE(eventually(
        [&] {
            handle_events();
            return !messages.empty();
        },
        20s));
    EXPECT_EQ(messages, "heard\n") << messages.size();
    messages.clear();
    end_terminal_second(state);
    EXPECT_EQ(messages, left_out(1, std::ssize(text) + 1));
}

// What the other lines of the server have the client trace, at the start of the game or as a unit type comes
// into view, comes off the same allowance, and the count says exactly what shows once there is room.
TEST_F(Terminal, OnceTheAllowanceIsSpentEveryWayOutForTheServersLinesIsOnlyCounted) {
    const auto trace_all = [&] {
        hear("master 3\r\n");
        Vor_Art::lookup_animation(state.animations, state.unit_art, state.protos, 999);
        state.units = {{.id = 1, .proto = 999}}; // a type that the installation has no file for
        Vor_Ui::start_game_screen(state);
        state.tick_timer.reset();
        state.animations = {.print = state.animations.print}; // so that the types are looked up again
    };
    hear_times("say " + std::string(1023, 'x') + "\r\n", max_terminal_bytes / 1024);
    EXPECT_EQ(output_of(trace_all), "");
    messages.clear();
    end_terminal_second(state);
    const std::string count = messages;

    refill_fully();
    const std::string traced = output_of(trace_all);
    EXPECT_THAT(traced,
                AllOf(HasSubstr("master is player 3\n"), HasSubstr("no animation for unit type 999\n"),
                      HasSubstr(show_unit_list(std::vector(state.units.begin(), state.units.end())) + "\n")));
    EXPECT_EQ(count, left_out(std::ranges::count(traced, '\n'), std::ssize(traced)));
}

// The receiving ends a second once it is over, and pays for each second that it was held up; the
// disconnection says what was left out since.
TEST_F(Terminal, TheCountComesAsTheSecondEndsAndWhenTheConnectionEnds) {
    const std::string line = "say " + std::string(1023, 'x') + "\r\n";
    const Peer server = connect();
    state.terminal_second_ends = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    hear_times(line, max_terminal_bytes / 1024 + 1);
    messages.clear();
    receive_from_server(state);
    EXPECT_EQ(messages, "");

    const auto now = std::chrono::steady_clock::now();
    state.terminal_second_ends = now - std::chrono::milliseconds(2500);
    receive_from_server(state);
    EXPECT_EQ(messages, left_out(1, 1024));
    EXPECT_GT(state.terminal_second_ends, now);

    messages.clear();
    const std::int64_t paid = 3 * terminal_bytes_per_second / 1024;
    hear_times(line, paid + 1);
    EXPECT_EQ(messages, repeated(std::string(1023, 'x') + "\n", paid));
    messages.clear();
    disconnect_from_server(state);
    EXPECT_EQ(messages, left_out(1, 1024));
}

} // namespace
