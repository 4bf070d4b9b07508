// Everything that the client knows and holds.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/trace.h"
#include "client/art/account.h"
#include "client/art/animation.h"
#include "client/art/lookup.h"
#include "client/art/unit_ini.h"
#include "client/state/name_images.h"
#include "data/allowance.h"
#include "data/art_layout.h"
#include "data/keyed_entry.h"
#include "data/limits.h"
#include "data/quoted_text.h"
#include "data/record_lists.h"
#include "data/records.h"
#include "platform/events.h"
#include "platform/socket_watcher.h"
#include "platform/tick_timer.h"

namespace Vor_Data_Client {

using DrawAction = std::function<void()>;
using OverlayEntry = Vor_Data::KeyedEntry<DrawAction>;

// What a handler makes of an event. The last two also end the loop that is running.
enum Reply : std::uint8_t { reply_not_mine, reply_handled, reply_leave, reply_quit };

using Handler = std::function<Reply(const FFI_SDL::SDL_Event&)>;
using HandlerEntry = Vor_Data::KeyedEntry<Handler>;

struct ConsoleState {
    Vor_Base::Rect area;
    int cursor_col = 0;
    int cursor_row = 0;
    FFI_SDL::SurfaceRef font_image;
    FFI_SDL::SurfaceRef target;
    std::vector<std::string> buffer; // one text for each row
};

enum class TurnState : std::uint8_t { before_game, playing, turn_ended };

constexpr int no_unit = -1;

// A message as standard output takes it, where a server's text may hold control characters; the line feed
// that ends it stays as it is.
inline std::string terminal_text(std::string_view text) {
    const std::string_view line = text.substr(0, text.size() - (text.ends_with('\n') ? 1 : 0));
    return Vor_Data::console_text(line).append(text.substr(line.size()));
}

inline void print_output(std::string_view text) {
    Vor_Base::trace("{}", terminal_text(text));
}

struct ClientState;

// Writes a text on standard output for the server's lines, if the terminal's allowance holds it: see
// terminal_share.h. The lookups of unit art trace through it, so the state stays where it is made.
void trace_server_text(ClientState& state, std::string_view text);

struct ClientState {
    // The game, as the server has told it.
    int map_width = 0;
    int map_height = 0;
    std::vector<Vor_Data::Tile> tiles;
    std::vector<Vor_Data::Proto> protos;
    std::vector<Vor_Data::Race> races;
    std::vector<Vor_Data::Terrain> terrains;
    std::vector<Vor_Data::Building> buildings;
    std::vector<Vor_Data::Tech> techs;
    Vor_Data::Game game;
    Vor_Data::RecordList<Vor_Data::Unit> units;
    Vor_Data::RecordList<Vor_Data::City> cities;
    std::array<Vor_Data::Player, Vor_Config::player_slots> players;
    int master_id = -1;
    int my_id = -1;
    int countdown = 0; // the milliseconds left in this turn
    TurnState turn_state = TurnState::before_game;
    bool request_done = false;

    // The installation's art.
    std::array<FFI_SDL::Surface, 256> art_images;
    std::array<FFI_SDL::Surface, Vor_Config::palette_count> palette_images;
    // The cells of the fog's sheet, row by row, that hide nothing: none until the sheet is looked over.
    std::array<bool, Vor_Config::sheet::fog_cells.w * Vor_Config::sheet::fog_cells.h> clear_fog_cells{};
    FFI_SDL::Font font;
    FFI_SDL::Surface console_font;
    FFI_SDL::Surface title_image;
    // All the pictures above and the cursor's frames, as they were loaded.
    Vor_Art::Account pictures{"the pictures together", Vor_Config::max_picture_bytes};
    std::vector<Vor_Art::ProtoAnim> unit_art;
    Vor_Art::UnitAnimations animations{
        .print = [this](std::string_view text) { trace_server_text(*this, text); }};
    Vor_Art::Animation cursor_animation;

    // The picture.
    FFI_SDL::SurfaceRef screen;
    FFI_SDL::Surface map_surface; // the last full frame, without units and overlays
    Vor_Base::Point view_origin;  // the map pixel at the centre of the screen
    bool redraw_pending = false;
    bool fog_toggle = false; // true while the fog is switched off
    int frame_time = 1;      // the milliseconds that the last lighter frame took
    NameImages city_names;   // of the cities that the last full frame drew
    std::vector<OverlayEntry> overlay_list;

    // The player's doings.
    int current_unit = 0;
    std::string user_name = "unknow";
    bool race_chosen = false;
    bool quit_requested = false;
    std::vector<HandlerEntry> handler_list;
    std::optional<ConsoleState> console;
    std::function<void(std::string_view)> print_message = print_output;
    // What the server's lines may still have the client write, and when its second ends.
    Vor_Data::Allowance terminal{{Vor_Config::terminal_bytes_per_second, Vor_Config::max_terminal_bytes,
                                  Vor_Data::Admission::if_all_fits}};
    std::chrono::steady_clock::time_point terminal_second_ends =
        std::chrono::steady_clock::now() + std::chrono::seconds{1};

    // The game screen's clock, which counts the ticks that it has handled.
    FFI_SDL::TickTimer tick_timer;
    std::uint32_t tick_clock = 0;
    std::uint32_t last_step = 0;

    // The connection. The watcher comes last, so it stops before what it watches is closed.
    std::string pending_input;
    Vor_Net::Socket socket;
    Vor_Net::PeerSilence peer_silence = Vor_Net::tcp_peer_silence;
    Vor_Net::SocketSet socket_set;
    Vor_Net::SocketWatcher watcher;

    Vor_Base::Size map_size() const { return {map_width, map_height}; }
};

// A message for the player, on standard output and in the console.
template <class... Values>
void show_message(const ClientState& state, fmt::format_string<Values...> format, Values&&... values) {
    state.print_message(fmt::format(format, std::forward<Values>(values)...));
}

} // namespace Vor_Data_Client
