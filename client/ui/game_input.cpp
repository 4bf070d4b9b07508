/*
 * Translates key presses and mouse clicks on the game screen into actions. A key is looked up in
 * three constant tables, first by the character it types, then by its key symbol among the
 * commands, then among the directions, and the first match wins. A click is converted from screen
 * to map position and selects a unit or opens a panel for the tile.
 */
#include "client/ui/game_input.h"

#include <array>

#include "base/tables.h"
#include "client/net/selection.h"
#include "client/render/projection.h"
#include "client/state/queries.h"
#include "client/ui/game_menu.h"
#include "client/ui/orders.h"
#include "client/ui/tile_panel.h"
#include "data/grid.h"
#include "platform/video.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Client;
using namespace Vor_Data;

namespace {

void toggle_grab(ClientState& /*state*/) {
    // The inner call only asks for the present mode; the outer one sets the opposite.
    grab_input(grab_input(sdl_grab_query) == sdl_grab_on ? sdl_grab_off : sdl_grab_on);
}

// The code is a typed character in game_chars but a key symbol in game_keys, so an entry works
// only in the table for its kind.
struct Binding {
    int code;
    void (*action)(ClientState&);
};

// By the character that the key types, so that they follow the keyboard's layout.
constexpr auto game_chars = std::to_array<Binding>({
    {'w', select_next_unit},
    {'b', found_city},
    {'r', build_road_key},
    {' ', end_turn},
    {'\r', chat_key},
});

constexpr auto game_keys = std::to_array<Binding>({
    {sdlk_escape, quit_key},
    {sdlk_f1, show_help},
    {sdlk_f2, game_menu},
    {sdlk_f3, toggle_grab},
    {sdlk_kp_enter, chat_key},
});

// The arrows give four directions, the keypad all eight.
struct MoveKey {
    int sym;
    std::string_view direction;
};

// clang-format off
constexpr auto move_keys = std::to_array<MoveKey>({
    {sdlk_kp7, "nw"}, {sdlk_kp8, "n"},  {sdlk_kp9, "ne"},
    {sdlk_kp4, "w"},                    {sdlk_kp6, "e"},
    {sdlk_kp1, "sw"}, {sdlk_kp2, "s"},  {sdlk_kp3, "se"},

                      {sdlk_up, "n"},
    {sdlk_left, "w"}, {sdlk_down, "s"}, {sdlk_right, "e"},
});
// clang-format on

// Anybody's unit can be selected.
void select_unit_on(ClientState& state, Point tile) {
    const auto is_here = [&](const Unit& unit) {
        return same_tile(state.map_size(), position_of(unit), tile);
    };
    // Where several units share the tile, the first in the list is taken; an empty tile leaves the
    // selection as it was.
    if (const Unit* unit = find_first(state.units, is_here)) select_unit(state, *unit);
}

} // namespace

void on_game_key(ClientState& state, const FFI_SDL::SDL_keysym& key) {
    trace("{}\n", show_keysym(key));
    // Keys that type nothing carry the character 0, which no entry has, so they fall through to
    // the symbols. Keypad 7 with Num Lock types '7', matches no character either, and still moves
    // north-west.
    if (const Binding* typed = find_by(game_chars, &Binding::code, key.unicode)) return typed->action(state);
    if (const Binding* pressed = find_by(game_keys, &Binding::code, key.sym)) return pressed->action(state);
    if (const MoveKey* move = find_by(move_keys, &MoveKey::sym, key.sym)) send_move(state, move->direction);
}

void on_mouse_button(ClientState& state, const SDL_MouseButtonEvent& click) {
    // SDL 1.2 reports the wheel as buttons too, so those events end here with a trace.
    if (click.button != sdl_button_left && click.button != sdl_button_right)
        return trace("mouse button : {}\n", click.button);

    const Point tile = Vor_Render::screen_to_tile(state.view_origin, click.position());
    // A tile the player has not explored gives no reaction, so a click cannot tell him what is
    // there.
    if (!tile_explored(state, tile)) return;
    if (click.button == sdl_button_left)
        select_unit_on(state, tile);
    else
        tile_panel(state, tile, click.position());
}

} // namespace Vor_Ui
