// How much a file or a peer may ask of us.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/config.h"

namespace Vor_Config {

// A tile line numbers its tile with four hexadecimal digits.
constexpr int max_tiles = 1 << 16;

// What the reader takes from a rules file or a saved game, as records of one section or names of one
// record. An empty record takes four bytes of the file, and far more once it is read: these keep a damaged
// file from asking for more memory than any real one needs.
constexpr int max_file_tiles = 4 * max_tiles; // a larger map is refused with its size, by the server
constexpr int max_file_units = 1 << 18;
constexpr int max_file_cities = 1 << 14;
constexpr int max_file_protos = 4096;
constexpr int max_file_races = 256;
constexpr int max_race_names = 1024; // city names, and hero names
constexpr int max_file_terrains = 1024;
constexpr int max_file_buildings = 1024; // also the entries of one city
constexpr int max_file_techs = 4096;
constexpr int max_file_slocs = 1024;
constexpr int max_value_records = 64; // in VER# or WMAP, which keep only the first

// What a plain game file may hold, and what a packed one may unpack to, on disk. A saved game of the largest
// map takes about 12 MB.
constexpr std::int64_t max_unpacked_size = std::int64_t{64} << 20;

// The client's sends block, but not for long.
constexpr std::chrono::milliseconds send_timeout{500};

// A connection whose peer has answered nothing, neither the probes of a quiet connection nor data, for two
// minutes is given up: the peer's machine, or the way to it, is gone. Both programs look at the peer's
// silence at least once a second, whatever they send meanwhile. The peer's own probes carry an old sequence
// number, which shows this side nothing, so this side probes once a second: a peer back from an outage
// answers within a second and a round trip.
constexpr std::chrono::seconds keepalive_idle{60};
constexpr std::chrono::seconds keepalive_interval{1};
constexpr int keepalive_probes = 60;
constexpr std::chrono::seconds silent_peer_limit = keepalive_idle + keepalive_probes * keepalive_interval;

// What the server takes from one client.
constexpr std::size_t max_client_line = 8 << 10;
// Of a player or a city, in characters: every player line and chat line repeats the name.
constexpr std::size_t max_name_length = 255;

// The lines of one slot that are no command and are reported on the console in a second; the others are
// only counted. Each report takes some 350 bytes, so a flood could otherwise fill the log, and hold up the
// server on a slow console.
constexpr int max_reported_lines = 4;

// What one slot's lines may have the server write on its console: 1 KiB a second, saved up to 6 KiB, some
// four fights. A report that does not fit is only counted, and each second sums up the rest in a line or
// three. Ten seconds of a flood from the client of one slot, even one that leaves and comes back again and
// again, add less than 24 KiB to the log.
constexpr std::int64_t console_bytes_per_second = 1 << 10;
constexpr std::int64_t max_console_bytes = 6 << 10;

// What every player is sent on one slot's word, chat, the changes of a name or a race, and what its orders
// send to all: 2 KiB a second, saved up to 6 KiB. A line of chat, a name or a race costs a KiB for each KiB,
// begun, that it takes, so that short ones go at two a second, saved up to six, and long lines flood no more
// than short ones; the lines of a road, a city, a move or a fight cost their bytes, so that moving a few
// units and founding a city take a small part of it. Beyond that they are dropped: in ten seconds one slot
// sends a player less than 48 KiB, and seven slots cannot crowd a player's link.
constexpr std::int64_t chat_line_unit = 1 << 10;
constexpr std::int64_t to_all_bytes_per_second = 2 * chat_line_unit;
constexpr std::int64_t max_to_all_bytes = 6 * chat_line_unit;

// The names under which the players of one slot may save in a run. Each save file is a copy of the whole
// game, so new names without end would fill the disk.
constexpr int max_saved_names = 16;

// The lines that the costly commands of all clients together, the data requests, "save" and "load", may send
// or write, and the entries of the folder that the last two look through: a share that each tick refills up
// to a cap. A start-up asks in turn for rules tables that the client keeps to 256 entries of a kind (under
// 900 lines in all) and for the units and cities, a few thousand in a busy game: the cap holds all of it, so
// a start-up waits only when others have spent the share. A flood gets the refill.
constexpr int costly_lines_per_tick = 2048;
constexpr int max_costly_lines = 8192;

// The longest line of a "tile ?" answer: the last tile of the largest map, with every field at its widest.
constexpr std::string_view longest_tile_line =
    "tile 65535 tile  file=255 river=255 resource=-2147483648 image=255 overlays=255 terrain=255 bonuses=255 "
    "extra=255 explored=0xffffffff fow=0xffffffff\r\n";

// A client whose machine has taken nothing for ten seconds of ticks, with something owed to it in the
// server's backlog or held back in the system's buffers by its closed window, is dropped. One whose machine
// answers nothing at all is out of reach, which the limit on silence is for, unless the backlog waits as
// well.
constexpr int max_stalled_ticks = 10'000 / tick_ms;

// On a stop, what the clients are owed goes out for at most this long, to all of them at once, before their
// goodbyes: a client that reads nothing holds up the stop no longer. The naps between the offers are short
// beside the time that a buffer of the system takes to drain.
constexpr std::chrono::milliseconds goodbye_limit{2000};
constexpr std::chrono::milliseconds goodbye_nap{5};
// What is read and thrown away of a leaving client's unread lines, so that closing its socket does not
// reset the connection, and lose what was on its way to it.
constexpr std::size_t max_discarded_input = 1 << 20;

// What the client takes from the server. A line's end, CR LF or a line feed alone, is not counted.
constexpr std::size_t max_server_line = 1 << 20;
// What the server's lines may have the client write on its terminal, and in its window's console: 16 KiB a
// second, saved up to 64 KiB. Chat and orders reach a client at 2 KiB a second from each of the eight slots,
// saved up to 6 KiB, and the client writes less of them than is sent, so all that a game's lines call for
// shows. A text that does not fit is only counted, and each second sums up the rest in a line: 20 seconds
// of a server that sends more add less than 400 KiB to the log.
constexpr std::int64_t terminal_bytes_per_second = 16 << 10;
constexpr std::int64_t max_terminal_bytes = 64 << 10;
constexpr std::size_t max_units = 1 << 16;
constexpr std::size_t max_cities = 1 << 14;
constexpr std::size_t max_shown_text = 1024; // characters in a line
// Of the picture of a line, in pixels; the characters beyond are left out. The longest name that the server
// takes, in the starter's font, is some 3,600 pixels wide: no name of a real game is cut.
constexpr int max_text_width = 4 * screen_width;
constexpr std::size_t max_shown_lines = 256; // in a box or a panel
constexpr std::size_t max_unit_types_seen = 1024;
// The cities drawn of a pile on one tile, the top ones: those below share their picture, and would show at
// most the ends of longer names.
constexpr int max_drawn_pile = 4;

// The widest lines of units and cities: every number at its widest and, in a city's name, every character
// escaped at its widest. No city of the server's has buildings.
constexpr std::string_view longest_unit_line =
    "unit unit id=-2147483648 owner=-2147483648 proto=-2147483648 x=-2147483648 y=-2147483648 "
    "moved=-2147483648 rank=-2147483648 hits=-2147483648\r\n";
constexpr std::string_view unnamed_city_line =
    "city city id=-2147483648 name=\"\" x=-2147483648 y=-2147483648 owner=-2147483648 shield=-2147483648 "
    "food=-2147483648 build_id=-2147483648 build_type=-2147483648 building=[]\r\n";
constexpr std::size_t longest_city_line =
    unnamed_city_line.size() + max_name_length * std::string_view("\\255").size();

// The longest answers to "tile ?", "unit ?" and "city ?".
constexpr std::size_t longest_tile_list = max_tiles * longest_tile_line.size();
constexpr std::size_t longest_unit_list = max_units * longest_unit_line.size();
constexpr std::size_t longest_city_list = max_cities * longest_city_line;

// The end of a turn at the limits, with its "start" line, and the longest answer to a request. A scenario
// whose rules or map would answer at more length, as the races of a file may, is refused at the start.
constexpr std::size_t longest_turn_end =
    longest_unit_list + longest_city_list + std::string_view("start -2147483648\r\n").size();
constexpr std::size_t longest_answer = std::max({longest_tile_list, longest_unit_list, longest_city_list}) +
                                       std::string_view("request_end\r\n").size();

// What waits for a client's socket is kept in blocks of this size.
constexpr std::size_t backlog_block_size = 64 << 10;

// What may wait for one client's socket, in the storage of its blocks: the most that a client who keeps the
// rules can be owed at once, a turn's end and the answer that it asked for in the same tick, beside the lines
// of a busy tick; and room for the blocks of that tick that are not full (the first, partly gone, and the
// last of the answer, of each table and of the tick) and for the few bytes that each block costs beside its
// own. The server never waits for a socket, so a client that lets more pile up is dropped.
constexpr std::size_t max_client_backlog =
    longest_turn_end + longest_answer + (64 << 10) + 8 * backlog_block_size;

// What the client takes from the art files. A unit's INI file takes one or two KiB, and is read whole.
constexpr int max_ini_size = 16 << 10;
// Of a value that the client keeps from a unit's INI file, the name of an animation: far longer than any.
constexpr int max_ini_value = 1 << 10;
// What the unit folders' entries keep together, their names and values included. One with short names takes
// 160 to 320 bytes, as the list grows by doubling: this leaves room for some 200,000 folders.
constexpr std::int64_t max_unit_folder_bytes = std::int64_t{64} << 20;
constexpr int max_picture_side = 4096;
// What the header of a PCX file may have SDL_image read for its pixels, which it takes byte by byte as the
// header says: its lines' bytes, times its planes and its lines. The largest picture that the client takes,
// in three planes of a byte, reads 48 MiB.
constexpr std::int64_t max_pcx_pixel_bytes = std::int64_t{3} * max_picture_side * max_picture_side;
// What SDL_image looks through for the palette behind a PCX file's pixels, byte by byte to the file's end if
// need be. A sound file has its palette right behind them.
constexpr int max_palette_search = 64 << 10;
// What the chunks of a PNG file before its pixels may take, their lengths, tags and checksums included, all
// of which libpng reads and checks through: a palette takes under 1 KiB, a colour profile a few.
constexpr std::int64_t max_png_lead_bytes = 1 << 20;
// What the chunks of its pixels may take beside twice the bytes of its lines, as its header gives them,
// unpacked: libpng reads to the end of the last that it starts on, and packing adds a few bytes in 64 KiB.
constexpr std::int64_t max_png_pixel_slack = 64 << 10;
// Of the TrueType font's file, which SDL_ttf may read as far as its tables say: ten times a large one.
constexpr std::int64_t max_font_file_size = std::int64_t{16} << 20;
// Of all the pictures together, the cursor's frames included, with what SDL keeps beside their pixels. The
// starter content takes some 25 million bytes: this leaves room for sheets several times as large.
constexpr std::int64_t max_picture_bytes = std::int64_t{256} << 20;
// Of the frames of all the unit animations together, at a byte a pixel and some 2,400 bytes a frame beside.
// The starter content's nine take some 12 million: this leaves room for the client's 256 types, each drawn
// almost as large as those.
constexpr std::int64_t max_animation_bytes = std::int64_t{256} << 20;
// Of a letter of the TrueType font, its ink in either direction and its step to the next letter, or of its
// lines: three times the starter's. The pictures of the names in view are kept, and their letters decide
// their size.
constexpr int max_letter_side = 48;
constexpr int max_flic_side = 2048;
constexpr int max_flic_frames = 4096;
constexpr int max_flic_pixels = 32 << 20; // of all its frames together
constexpr int max_flic_chunks = 64;       // in one frame
// What is read of one frame, in bytes: four for each pixel of the picture, twice what the costliest kind of
// chunk takes, beside a palette and the chunks' headers. A frame that claims more, which could otherwise have
// the client read gigabytes of a hole, is read that far and marked damaged.
constexpr int max_flic_bytes_per_pixel = 4;
constexpr int max_flic_frame_extra = 4 << 10;
// What the chunks of one frame may read together, in bytes of the frame: a chunk that reads on past its end
// reads the next one's bytes again, but no chunk can make all the others read the whole frame over.
constexpr int max_flic_reads_per_byte = 2;

} // namespace Vor_Config
