/*
 * Checks the starter's drawn art pixel by pixel: the ground of its island and the films of its
 * units. Mosaic joins the cells as neighbours meet on the map, and the ground test follows the
 * lower border of each tile with it. The unit test needs no map and reads one direction's film for
 * each unit type.
 */
#include <algorithm>
#include <cstdlib>
#include <span>

#include <gmock/gmock.h>

#include "data/config.h"
#include "data/grid.h"
#include "starter/animations.h"
#include "starter/ground.h"
#include "starter/island.h"
#include "starter/rules.h"

namespace {

using namespace testing;
using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Data;
using namespace Vor_Starter;

// The ground of the island as the client lays it: each tile's cell ends at that tile's centre.
class Mosaic {
public:
    Mosaic() {
        for (int sheet = 0; sheet < ground_sheet_count; ++sheet)
            sheets_.push_back(to_picture(ground_sheet(sheet)));
    }

    const Island island = make_island();

    // The colours that the cell of a tile and those of its two lower neighbours put on one of its pixels.
    std::vector<Rgb> colors_at(Point position, Point pixel) {
        std::vector<Rgb> colors;
        // A pixel can also fall into the cells half a tile lower to the left and right. Clear
        // pixels add nothing, so one colour means that the cells meet, none a gap and two an
        // overlap.
        for (const Point way : {step::none, step::sw, step::se}) {
            const Point inside = pixel - Point{way.x * tile_width / 2, way.y * tile_height / 2};
            if (!point_in_rect(inside, {0, 0, tile_width, tile_height})) continue;

            const Tile& tile = island.tiles[wrap_tile_index(island.size, position + way)];
            Picture& sheet = sheets_.at(tile.file);
            // Cells lie nine to a row in a sheet: image 20 is in column 2 of row 2.
            const int index =
                sheet.at(inside + Point{tile.image % 9 * tile_width, tile.image / 9 * tile_height});
            if (index != clear_index) colors.push_back(sheet.palette[index]);
        }
        return colors;
    }

private:
    std::vector<Picture> sheets_;
};

// Seven in each channel makes 21, a contrast; a sum of 20 is none yet.
bool is_contrast(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 20;
}

TEST(StarterArt, GroundCellsMeetWithoutAGapAnOverlapOrASeam) {
    Mosaic mosaic;
    for (int index = 0; index < std::ssize(mosaic.island.tiles); ++index) {
        const Point position = tile_position(mosaic.island.size, index);
        int contrasts = 0;
        for (int x = 1; x < tile_width - 1; ++x) {
            // The tile's border rises by one row for every two columns away from the middle: a
            // difference of 7 gives (7 + 1) / 4 = 2 rows above the bottom one. Where the quotient
            // is 0, the row below would lie outside the cell.
            const int last_row = tile_height - 1 - (std::abs(2 * x + 1 - tile_width) + 1) / 4;
            if (last_row == tile_height - 1) continue;
            const auto above = mosaic.colors_at(position, {x, last_row});
            const auto below = mosaic.colors_at(position, {x, last_row + 1});
            ASSERT_TRUE(above.size() == 1 && below.size() == 1) << "tile " << index << ", column " << x;
            contrasts += is_contrast(above[0], below[0]);
        }
        // Only where a shoreline crosses do the two sides differ.
        ASSERT_LE(contrasts, 24) << "tile " << index;
    }
}

TEST(StarterArt, EveryUnitFitsItsFrameMovesAndShowsItsOwner) {
    for (const UnitType& type : unit_types()) {
        SCOPED_TRACE(type.name);
        Animation animation = unit_animation(type.look);
        Picture& film = animation.directions.at(2);
        const int height = film.size.h / animation.frames;

        for (int y = 0; y < film.size.h; ++y) {
            // A frame's top row is read whole, the other rows only at their first and last pixel.
            const int stride = y % height == 0 ? 1 : film.size.w - 1;
            for (int x = 0; x < film.size.w; x += stride) ASSERT_EQ(film.at({x, y}), clear_index);
        }
        // Compared with frame 3, so a film needs at least four frames.
        const auto first = std::span(film.pixels).first(film.size.w * height);
        EXPECT_FALSE(
            std::ranges::equal(first, std::span(film.pixels).subspan(3 * first.size(), first.size())));
        EXPECT_GT(std::ranges::count_if(first, [](int index) { return index < 32; }), 400);
    }
}

} // namespace
