// How much a file or a peer may ask of us.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "data/config.h"

namespace Vor_Config {

// A tile line numbers its tile with four hexadecimal digits.
constexpr int max_tiles = 1 << 16;

// The client's sends block, but not for long.
constexpr std::chrono::milliseconds send_timeout{500};

// What the server takes from one client.
constexpr std::size_t max_client_line = 8 << 10;

// The longest line of a "tile ?" answer: the last tile of the largest map, with every field at its widest.
constexpr std::string_view longest_tile_line =
    "tile 65535 tile  file=255 river=255 resource=-2147483648 image=255 overlays=255 terrain=255 bonuses=255 "
    "extra=255 explored=0xffffffff fow=0xffffffff\r\n";

// What may wait for one client's socket: a "tile ?" answer on the largest map, beside the lines of a busy
// tick. The server never waits for a socket, so a client that lets more pile up is dropped.
constexpr std::size_t max_client_backlog = max_tiles * longest_tile_line.size() + (64 << 10);

// A client whose socket has taken nothing for ten seconds of ticks, with something waiting, is dropped.
constexpr int max_stalled_ticks = 10'000 / tick_ms;

// What the client takes from the server.
constexpr std::size_t max_server_line = 1 << 20;
constexpr std::size_t max_units = 1 << 16;
constexpr std::size_t max_cities = 1 << 14;
constexpr std::size_t max_shown_text = 1024; // characters in a line
constexpr std::size_t max_shown_lines = 256; // in a box or a panel
constexpr std::size_t max_unit_types_seen = 1024;

// What the client takes from the art files.
constexpr int max_ini_size = 1 << 20;
constexpr int max_picture_side = 4096;
constexpr int max_flic_side = 2048;
constexpr int max_flic_frames = 4096;
constexpr int max_flic_pixels = 32 << 20; // of all its frames together
constexpr int max_flic_chunks = 64;       // in one frame

} // namespace Vor_Config
