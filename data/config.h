// The built-in settings. There is no configuration file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Vor_Config {

// Both sizes are halved for the anchors in the sheet table, so an odd one would put a tile's
// middle half a pixel off.
constexpr int tile_width = 128;
constexpr int tile_height = 64;
constexpr int screen_width = 1024;
constexpr int screen_height = 768;

// Limits counted in ticks hang on this: max_stalled_ticks becomes 100, and costly_lines_per_tick
// comes to 20,480 lines a second. A shorter tick raises that rate.
constexpr int tick_ms = 100;
constexpr int initial_countdown = 30000; // the length of a turn, in milliseconds

constexpr std::uint16_t server_port = 1977;
// The client's terminal allowance is reckoned from this: eight slots at 2 KiB a second make its 16
// KiB, so more slots need a larger terminal_bytes_per_second.
constexpr int player_slots = 8;

constexpr std::string_view welcome_banner = "Welcome to Strandholm !\n"
                                            "This project provides a free strategy game,\n"
                                            "ready to be played over the network.\n"
                                            "Have fun !\n";

// The installation's files, as they are written there.
constexpr std::string_view default_scenario_file = "Rome.bic";
constexpr std::string_view rules_file = "vud3ovi.bic";
constexpr std::string_view font_file = "LSANS.TTF";
constexpr std::string_view console_font_file = "ConsoleFont.png";
// Raw strings keep the backslashes as they are; in a plain literal the \t of this path would be a
// tab.
constexpr std::string_view title_file = R"(art\title.pcx)";
constexpr std::string_view fog_file = R"(art\Terrain\FogOfWar.pcx)";
constexpr std::string_view cursor_file = R"(art\Animations\Cursor\Cursor.flc)";
constexpr std::string_view unit_folder = R"(art\units)";
constexpr std::string_view second_unit_folder = R"(CIV3PTW\Art\Units)";

// The index is written out because the numbering has a gap, so it is not the entry's place in the
// array: index 26 stands at place 25. A Sheet's slot means this index, so look entries up by it.
struct ArtFile {
    int index;
    std::string_view path;
};

// Index 25 is left to the fog, which is loaded in a way of its own.
constexpr auto art_files = std::to_array<ArtFile>({
    {0, R"(art\Terrain\xtgc.pcx)"},
    {1, R"(art\Terrain\xpgc.pcx)"},
    {2, R"(art\Terrain\xdgc.pcx)"},
    {3, R"(art\Terrain\xdpc.pcx)"},
    {4, R"(art\Terrain\xdgp.pcx)"},
    {5, R"(art\Terrain\xggc.pcx)"},
    {6, R"(art\Terrain\wcso.pcx)"},
    {7, R"(art\Terrain\wsss.pcx)"},
    {8, R"(art\Terrain\wooo.pcx)"},
    {9, R"(art\Terrain\Mountains.pcx)"},
    {10, R"(art\Terrain\xhills.pcx)"},
    {11, R"(art\Terrain\Mountains-snow.pcx)"},
    {12, R"(art\Terrain\mountain forests.pcx)"},
    {13, R"(art\Terrain\mountain jungles.pcx)"},
    {14, R"(art\Terrain\tnt.pcx)"},
    {15, R"(art\Terrain\plains forests.pcx)"},
    {16, R"(art\Terrain\grassland forests.pcx)"},
    {17, R"(art\Terrain\tundra forests.pcx)"},
    {18, R"(art\Terrain\deltaRivers.pcx)"},
    {19, R"(art\Terrain\mtnRivers.pcx)"},
    {20, R"(art\Terrain\floodplains.pcx)"},
    {21, R"(art\resources.pcx)"},
    {22, R"(art\Terrain\StartLoc.pcx)"},
    {23, R"(art\Cities\rROMAN.PCX)"},
    {24, R"(art\buttonsFinal.pcx)"},
    {26, R"(art\Terrain\roads.pcx)"},
});

} // namespace Vor_Config
