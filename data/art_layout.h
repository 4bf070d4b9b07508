// How the installation's pictures are laid out: what the client cuts up and the starter content must draw.
#pragma once

#include <string>

#include "base/geometry.h"
#include "data/config.h"
#include "data/util.h"

namespace Vor_Config {

// The palette entry that is not drawn. In sheets, the one before it is not drawn either.
constexpr int transparent_index = 255;

// A unit's first palette entries are replaced by those of its owner's palette file.
constexpr int owner_color_count = 32;
constexpr int palette_count = 32;

inline std::string palette_file(int owner) {
    return std::string(R"(art\units\Palettes\ntp)")
        .append(Vor_Util::format_number("%02d", owner))
        .append(".pcx");
}

// The console font is a row of glyphs, one for each character code, drawn with palette entry 1 on entry 0.
constexpr Vor_Base::Size glyph_size{6, 13};
constexpr int glyph_ink_index = 1;

struct Sheet {
    int slot; // its index in art_files
    Vor_Base::Size cell;
    Vor_Base::Point anchor; // the pixel of a cell that lands on the position it is drawn for
};

namespace sheet {

constexpr Vor_Base::Size diamond{tile_width, tile_height};
constexpr Vor_Base::Point middle{tile_width / 2, tile_height / 2};

// A ground cell hangs from the centre of its tile, so its corners are the centres of four tiles.
constexpr Sheet ground(int slot) {
    return {slot, diamond, {middle.x, 0}};
}

constexpr Sheet mountains{9, {128, 88}, {64, 56}};
constexpr Sheet hills{10, {128, 72}, {64, 40}};
constexpr Sheet snowy_mountains{11, {128, 88}, {64, 56}};
constexpr Sheet bonuses{14, diamond, middle};
constexpr Sheet plains_forests{15, {128, 88}, {64, 44}};
constexpr Sheet grassland_forests{16, {128, 88}, {64, 44}};
constexpr Sheet tundra_forests{17, {128, 88}, {64, 44}};
constexpr Sheet delta_rivers{18, diamond, middle};
constexpr Sheet mountain_rivers{19, diamond, middle};
constexpr Sheet flood_plains{20, diamond, middle};
constexpr Sheet resources{21, {50, 50}, {25, 25}};
constexpr Sheet cities{23, {167, 95}, {83, 47}};
constexpr Sheet buttons{24, {21, 21}, {}};
constexpr Sheet fog = ground(25);
// A fog cell's column says what the player knows of its top and left corners, its row of the other two: 0 to
// 2 for each.
constexpr Vor_Base::Size fog_cells{9, 9};
constexpr Sheet roads{26, diamond, middle};

} // namespace sheet

} // namespace Vor_Config
