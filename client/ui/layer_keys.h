// The place of each screen element in the list of overlays and in the list of handlers.
#pragma once

namespace Vor_Ui {

// A higher key is drawn on top.
namespace overlay_key {
constexpr int title = 0;
constexpr int lobby = 5;
constexpr int button = 10;
constexpr int console = 10;
constexpr int message_box = 20;
constexpr int wait_box = 22;
constexpr int prompt = 30;
constexpr int panel = 40;
constexpr int countdown_bar = 60;
constexpr int status_line = 70;
} // namespace overlay_key

// A lower key is offered an event first.
namespace handler_key {
constexpr int tick = 0;
constexpr int quit = 1;
constexpr int expose = 2;
constexpr int lobby_start = 5;
constexpr int lobby_redraw = 6;
constexpr int button_motion = 10;
constexpr int button_click = 11;
constexpr int message_keys = 20;
constexpr int message_click = 21;
constexpr int wait_check = 22;
constexpr int prompt_keys = 30;
constexpr int prompt_tick = 31;
constexpr int panel_motion = 40;
constexpr int panel_keys = 41;
constexpr int panel_click = 42;
constexpr int wait_keys = 99; // after the boxes that take keys, as the game screen's keys are
constexpr int game_keys = 100;
constexpr int game_mouse = 101;
constexpr int network = 102;
} // namespace handler_key

} // namespace Vor_Ui
