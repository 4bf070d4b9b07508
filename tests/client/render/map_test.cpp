/*
 * Draws single layers of the map, then a whole frame, and tells from the painted pixels which part
 * of a sheet landed where; after that it feeds made-up picture files to the image loaders. The
 * layer tests share one helper that resets the game, stores tiles, lends a sheet coded with
 * coordinates to one slot, draws, and reads the blit back. Sheets, tiles and cities live in the
 * fixture's state, so that order matters. The image tests build files from a small good one or
 * from a bare header, and compare the pixels, the two output streams and the error raised.
 */
#include <cstring>

#include <sys/stat.h>

#include "client/art/animation.h"
#include "client/render/city_layer.h"
#include "client/render/fog.h"
#include "client/render/frame.h"
#include "client/render/images.h"
#include "client/render/picture_check.h"
#include "client/render/text.h"
#include "client/render/tile_layer.h"
#include "client/state/queries.h"
#include "client_fixture.h"
#include "data/limits.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"
#include "starter/image_files.h"
#include "tests/support/bytes.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Render;
using namespace Vor_Test;
using Vor_Config::max_palette_search;
using Vor_Config::max_pcx_pixel_bytes;

using Tiles = std::vector<std::pair<Point, Tile>>;

// Which rectangle of a sheet went where, counted from the centre of the screen.
struct Blit {
    // The size is that of the area painted on the screen, so clipping by the screen's edge would
    // show as a smaller rectangle. A Blit of zeros stands for nothing painted.
    Rect from;
    Point to;

    friend bool operator==(Blit, Blit) = default;
    friend std::ostream& operator<<(std::ostream& out, Blit blit) {
        return out << blit.from << " to " << blit.to;
    }
};

// Position (0, 0) is at the centre of the screen, so its upper and left neighbours lie across the map's
// edges.
class MapLayers : public ClientTest {
protected:
    // Each pixel of this sheet holds its own coordinates.
    MapLayers() {
        // The lock lasts only until the constructor ends, since SDL does not blit from a surface
        // that is still locked.
        const LockedPixels pixels(probe_);
        for (std::uint32_t y = 0; y < 1024; ++y) {
            for (std::uint32_t x = 0; x < 2048; ++x) {
                // The column takes bits 0 to 10 and the row bits 11 to 20, which is just enough
                // for 2048 by 1024. Bit 23 keeps the pixel at (0, 0) from being zero, which is the
                // colour of the cleared map surface.
                const std::uint32_t pixel = 1 << 23 | y << 11 | x;
                std::memcpy(&pixels.row(static_cast<int>(y))[sizeof pixel * x], &pixel, sizeof pixel);
            }
        }
    }

    // With that sheet in one slot, and all others empty.
    Blit blit_from(int slot, const Tiles& tiles, const std::function<void()>& draw) {
        // The reset comes before the tiles are stored, so that a case does not inherit those of
        // the case before it.
        reset_game();
        for (const auto& [position, tile] : tiles) set_tile(state, position, tile);
        sdl_fill_rect(state.map_surface, nullptr, 0);
        // The probe is lent by a swap and taken back after the drawing, so one sheet serves all
        // calls and the slot gets back what it held.
        std::swap(state.art_images[slot], probe_);
        draw();
        std::swap(state.art_images[slot], probe_);

        // One corner pixel and the extent of the paint describe the blit. This holds for a draw
        // that takes a single rectangle from the sheet; two blits would merge into one area.
        const Rect area = painted_area(state.map_surface);
        if (area == Rect{}) return {};
        // Pixel (1024, 448) shows the unpacking: the low 11 bits give 1024. Shifted by 11 the
        // value is 4096 + 448, as bit 23 has become bit 12, and the mask 1023 removes that and
        // leaves 448.
        const auto first = static_cast<int>(pixel_at(state.map_surface, area.corner()));
        return {{first & 2047, first >> 11 & 1023, area.w, area.h}, area.corner() - screen_centre};
    }

    // Each case is the tiles to store, the slot that holds the probe, and the blit expected when
    // the tile at (0, 0) is drawn. As the other slots are empty, a sprite taken from a wrong sheet
    // shows as an empty blit.
    void expect_tile_blits(std::initializer_list<std::tuple<Tiles, int, Blit>> cases) {
        for (int row = 0; const auto& [tiles, slot, blit] : cases)
            EXPECT_EQ(blit_from(slot, tiles, [&] { draw_tile(state, {0, 0}); }), blit) << "case " << row++;
    }

private:
    // Its size must stay within the bits that the constructor gives to a column and a row. The
    // conversion to the display's format gives it the four-byte pixels that are written there.
    Surface probe_ = display_format(create_indexed_surface({2048, 1024}));
};

// The position that the layer tests draw; its centre is the centre of the screen, and a step of
// (1, 1) moves 64 pixels right and 32 down.
constexpr Point here{0, 0};

// Cells follow from neighbours. A road adds 1, 2, 4 and so on clockwise from the north-east to the
// north at 128: north and south give 136, which is column 8, row 8 of 16 columns. Hills and peaks
// add 1, 2, 4, 8 for north-west, north-east, south-west, south-east: 2 + 8 = 10 is column 2, row 2
// of 4. A river on the shared edge drops that neighbour. Ground image 71 is column 8, row 7 of 9.
TEST_F(MapLayers, GroundSpritesAndRoadsComeFromTheirCells) {
    // The high half of the terrain byte tells hill from peak. They count as each other's
    // neighbours, but come from slots 10 and 9, with cells 72 and 88 pixels high that both end 32
    // pixels below the tile's centre.
    const Tile hill{.terrain = 0x52};
    const Tile peak{.terrain = 0x62};
    const Tile road{.overlays = 1};
    expect_tile_blits({
        {{{{0, 2}, {.file = 3, .image = 71}}}, 3, {{1024, 448, 128, 64}, {-64, 0}}},
        {{{here, {.terrain = 0x72}}}, 16, {{128, 528, 128, 88}, {-64, -44}}},
        {{{here, {.terrain = 0x73}}}, 17, {{128, 528, 128, 88}, {-64, -44}}},
        {{{here, {.terrain = 0x75}}}, 15, {{128, 528, 128, 88}, {-64, -44}}},
        {{{here, {.terrain = 0x22, .bonuses = 1}}}, 14, {{0, 192, 128, 64}, {-64, -32}}},
        {{{here, {.terrain = 0x22, .bonuses = 2}}}, 14, {}},
        {{{here, hill}, {{1, -1}, peak}, {{1, 1}, hill}}, 10, {{256, 144, 128, 72}, {-64, -40}}},
        {{{here, {.river = 2, .terrain = 0x52}}, {{1, -1}, peak}}, 10, {{0, 0, 128, 72}, {-64, -40}}},
        {{{here, peak}, {{-1, -1}, hill}, {{-1, 1}, hill}}, 9, {{128, 88, 128, 88}, {-64, -56}}},
        {{{here, {.terrain = 0x62, .bonuses = 0x11}}}, 11, {{0, 0, 128, 88}, {-64, -56}}},
        {{{here, {.resource = 8}}}, 21, {{100, 50, 50, 50}, {-25, -25}}},
        {{{here, {.resource = 255}}}, 21, {}},
        {{{here, road}, {{0, -2}, road}, {{0, 2}, road}}, 26, {{1024, 512, 128, 64}, {-64, -32}}},
        {{{here, road}, {{1, -1}, road}, {{2, 0}, road}, {{-2, 0}, road}},
         26,
         {{384, 128, 128, 64}, {-64, -32}}},
        {{{here, road}, {{1, 1}, road}, {{-1, 1}, road}, {{-1, -1}, road}},
         26,
         {{512, 320, 128, 64}, {-64, -32}}},
        {{{here, road}, {{2, 0}, road}, {{-1, -1}, road}}, 26, {{256, 256, 128, 64}, {-64, -32}}},
        {{{{0, 2}, road}}, 26, {}},
    });
}

// A river picture is centred on the tile's lower corner, where four tiles meet, and either tile
// beside an edge may carry its bit. The edges add up to a cell of 4 columns: 1 and 2 for this
// tile's south-west and south-east edges, 4 for the west tile's south-east, 8 for the east tile's
// south-west. In the fifth case the west tile's 2 gives 1 and the south tile's 130 gives 4 + 8,
// and 13 is column 1, row 3.
TEST_F(MapLayers, RiversShowFromEitherBankAndTheirSurroundingsChooseTheSheet) {
    constexpr Point east{1, 1};
    constexpr Point south{0, 2};
    constexpr Point west{-1, 1};
    // The offset does not vary: 64 pixels left of the centre and level with it.
    const auto cell = [](int column, int row) { return Blit{{128 * column, 64 * row, 128, 64}, {-64, 0}}; };
    const Tile flood{.river = 8, .terrain = 0x42};
    // The first six cases fix the cell on the plain sheet and when nothing shows; the last four
    // keep column 2, row 0 and vary the terrain around it, which moves the picture between slots
    // 18, 19 and 20.
    expect_tile_blits({
        {{{here, {.terrain = 0x42}}}, 20, {}},
        {{{here, {.river = 8}}}, 19, cell(2, 0)},
        {{{here, {.river = 32}}, {east, {.river = 32}}}, 19, cell(1, 2)},
        {{{east, {.river = 128}}, {west, {.river = 8}}}, 19, cell(2, 1)},
        {{{west, {.river = 2}}, {south, {.river = 130, .explored = 1}}}, 19, cell(1, 3)},
        {{{here, {.river = 8}}, {south, {.explored = 2}}}, 19, {}},
        {{{here, flood}, {west, {.river = 8}}}, 20, cell(2, 0)},
        {{{here, flood}}, 18, cell(2, 0)},
        {{{here, {.river = 8}}, {east, {.terrain = 0xA0}}}, 18, cell(2, 0)},
        {{{here, flood}, {west, {.terrain = 0x50}}}, 19, cell(2, 0)},
    });
}

TEST_F(MapLayers, TheFogsCellIsWhatThePlayerKnowsOfItsCorners) {
    // The sheet has 9 columns, and column 7, row 3 is cell 34. That is 1 + 2 * 3 + 0 * 9 + 1 * 27,
    // a digit from 0 to 2 for each corner: the west tile, with both of its low bits set, counts 2,
    // the east tile, with neither, 0, and the other two 1 each.
    const Tiles corners = {{here, {.explored = 1, .fow = 2}},
                           {{-1, 1}, {.explored = 1, .fow = 1}},
                           {{1, 1}, {.explored = 2}},
                           {{0, 2}, {.fow = 1}}};
    const auto draw = [&] { draw_fog(state, here); };
    EXPECT_EQ(blit_from(25, corners, draw), (Blit{{7 * 128, 3 * 64, 128, 64}, {-64, 0}}));
    // With the toggle set, the same corners draw no fog at all.
    state.fog_toggle = true;
    EXPECT_EQ(blit_from(25, corners, draw), Blit{});
}

// A sheet that hides nothing but for one pixel, which darkens the cell of the corners above.
TEST_F(MapLayers, OnlyTheFogsCellsThatHideSomethingAreDrawn) {
    // The sheet has 81 cells, one for each of the three states of four corners. It is white
    // throughout but for one grey pixel, so exactly one cell may be marked as not clear.
    constexpr int clear = 15;
    Vor_Starter::Picture fog{.size = {9 * 128, 9 * 64},
                             .pixels = std::vector<std::uint8_t>(9 * 128 * 9 * 64, clear)};
    fog.palette[clear] = color::white;
    fog.palette[clear - 1] = {128, 128, 128};
    fog.at({7 * 128 + 64, 3 * 64 + 1}) = clear - 1;
    write_file("fog.pcx", pcx_file(fog));
    state.art_images[25] = load_shadow_image("fog.pcx");
    // The marks are taken from the sheet in slot 25, so this must follow the loading of the sheet
    // and come before any drawing that relies on them.
    find_clear_fog(state);
    EXPECT_EQ(std::ranges::count(state.clear_fog_cells, false), 1);

    const Tiles corners = {{here, {.explored = 1, .fow = 2}},
                           {{-1, 1}, {.explored = 1, .fow = 1}},
                           {{1, 1}, {.explored = 2}},
                           {{0, 2}, {.fow = 1}}};
    // The corners pick the cell with the grey pixel, which darkens one pixel of the white ground.
    // With no tiles set, another cell is picked and the ground stays untouched.
    for (const auto& [tiles, painted] : {std::pair{corners, Size{1, 1}}, {Tiles{}, Size{}}}) {
        reset_game();
        for (const auto& [position, tile] : tiles) set_tile(state, position, tile);
        fill_rect(state.map_surface, rect_at({}, screen_size), color::white);
        draw_fog(state, here);
        EXPECT_EQ(painted_area(state.map_surface, color::white).size(), painted);
    }
}

TEST_F(MapLayers, ACityShowsOnExploredGroundAtItsNearestCopyWithItsNameBelow) {
    const auto draw = [&] {
        // The city is placed inside the callback because blit_from resets the game before it calls
        // it.
        state.cities = {{.x = 39, .y = -61}};
        draw_cities(state);
    };
    // The city at (39, -61) shows on tile (-1, -1), 40 columns and 60 rows away. That tile's
    // centre is 64 left and 32 above the screen's; 83 and 47 are half the sheet's 167 by 95,
    // rounded down. Storing an empty tile there hides the city, as the ground is then unexplored.
    EXPECT_EQ(blit_from(23, {}, draw), (Blit{{0, 0, 167, 95}, {-64 - 83, -32 - 47}}));
    EXPECT_EQ(blit_from(23, {{{-1, -1}, {}}}, draw), Blit{});

    fill_rect(state.map_surface, rect_at({}, screen_size), color::white);
    // Slot 23 is empty again here, so the name is all that gets painted and its extent can be
    // measured. It is centred on the tile's lower corner, 32 pixels below the centre; the
    // tolerance allows for rounding and the blank margins of the letters.
    state.cities = {{.name = "HIH"}};
    draw_cities(state);
    const Rect label = painted_area(state.map_surface, color::white);
    EXPECT_NEAR(label.x + label.w / 2.0, 512, 1.5);
    EXPECT_NEAR(label.y + label.h / 2.0, 384 + 32, 1.5);
}

// A whole frame, with a sheet of one colour in each layer: the ground, half-dark fog, a city and the cursor
// of the selected unit.
TEST_F(MapLayers, AFullFrameLaysTheFogOverTheGroundAndTheCityAndCursorOverTheFog) {
    const auto plain_sheet = [](Size size, Rgb colour) {
        Surface sheet = display_format(create_indexed_surface(size));
        fill_rect(sheet, rect_at({}, size), colour);
        return sheet;
    };
    state.art_images[0] = plain_sheet({128, 64}, color::teal);
    state.art_images[23] = plain_sheet({167, 95}, color::white);
    Vor_Starter::Picture fog{.size = {640, 320}, .pixels = std::vector<std::uint8_t>(640 * 320, 0)};
    // The sheet is red, yet the check below wants no red in the fogged ground: the palette serves
    // as a measure of darkness, not as a colour to lay on.
    fog.palette[0] = {128, 0, 0};
    write_file("fog.pcx", pcx_file(fog));
    state.art_images[25] = load_shadow_image("fog.pcx");
    write_file("cursor.flc", numbered_flic({{120, 2}, 0, 100, 1, 2, {}, {120, 2}}));
    state.cursor_animation = Vor_Art::load_animation("cursor.flc");
    state.cities = {{.id = 7}};
    state.units = {{.id = 1}};
    // City and unit both stand on tile (0, 0) by default, so city and cursor overlap at the
    // centre. The unit is selected by its id, not by its place in the list.
    state.current_unit = 1;

    redraw_frame(state);
    const Rgb fogged = screen_color({100, 100});
    EXPECT_EQ(fogged.r, 0);
    EXPECT_THAT(int{fogged.g}, AllOf(Gt(0), Lt(128))) << "the ground shows through the fog";
    // Pure white shows that the fog did not darken the city, which must therefore be drawn after
    // it. 20 pixels above the centre is inside the city's sheet and clear of the cursor, which is
    // 2 pixels high.
    EXPECT_EQ(screen_color(screen_centre - Point{0, 20}), color::white) << "the city";
    EXPECT_EQ(screen_color(screen_centre), (Rgb{0, 100, 0})) << "the cursor";
    // A cursor 120 pixels wide reaches from -60 to 59 about the centre, so this is its last
    // column, where the city must show through.
    EXPECT_EQ(screen_color(screen_centre + Point{59, 0}), color::white) << "the cursor's transparent pixel";
}

// A tile is a diamond reaching 64 pixels sideways and 32 up and down, but the edges picked are not
// the exact lines: (571, 389) lies at 59/64 + 5/32, just over 1, and still belongs to (0, 0),
// while its mirror (571, 379) goes to (1, -1). A plain formula for the diamond would change such
// points.
TEST(Projection, APointPicksItsTileAndTheViewHolds243) {
    const std::pair<Point, Point> cases[] = {
        {{543, 399}, {0, 0}},  {{576, 384}, {2, 0}},  {{572, 394}, {1, 1}},
        {{580, 374}, {1, -1}}, {{512, 416}, {1, 1}},  {{544, 368}, {0, 0}},
        {{571, 389}, {0, 0}},  {{571, 379}, {1, -1}}, {{0, 0}, {-8, -12}},
    };
    for (const auto& [pixel, tile] : cases) EXPECT_EQ(screen_to_tile({}, pixel), tile) << pixel;

    // Scrolled to (640, 320), the view takes rows -4 to 22, which is 27 rows, and 243 is 27 times
    // 9. The first and last positions pin the order as well as the range.
    const std::vector<Point> visible = visible_positions({640, 320});
    ASSERT_THAT(visible, SizeIs(243));
    EXPECT_EQ(visible.front(), (Point{2, -4}));
    EXPECT_EQ(visible.back(), (Point{18, 22}));
}

using Images = ClientTest;

// Indices 254 and 255 are transparent in a keyed picture, so those pixels leave the screen as it
// was, though all palette entries hold the same red. The file is written as Art/A.PCX and asked
// for as art\a.pcx, so the lookup must also bridge the case and the backslash.
TEST_F(Images, OnlyAPictureWithAPaletteIsKeyedOrBecomesAShadow) {
    Vor_Starter::Picture picture{.size = {4, 1}, .pixels = {253, 254, 255, 1}};
    picture.palette.fill({200, 0, 0});
    write_file("Art/A.PCX", pcx_file(picture));
    blit_surface(load_image_keyed(R"(art\a.pcx)"), state.screen, {});
    EXPECT_THAT((std::vector{pixel_at(state.screen, {0, 0}), pixel_at(state.screen, {1, 0}),
                             pixel_at(state.screen, {2, 0})}),
                ElementsAre(200 << 16, 0, 0));

    // Two pixels in three planes of two bytes: each 0xC2 is a run of two, which fills one plane of
    // the line. The values 254 and 255 are amounts of green and blue here, not indices, and must
    // come through as colours.
    const std::string three_planes = record(128, {{0, "\x0A\x05\x01\x08"}, {8, u16(1)}, {65, bytes({3, 2})}});
    write_file("true.pcx", three_planes + bytes({0xC2, 0, 0xC2, 254, 0xC2, 255}));
    blit_surface(load_image_keyed("true.pcx"), state.map_surface, {});
    EXPECT_EQ(color_at(state.map_surface, {0, 0}), (Rgb{0, 254, 255}));
    EXPECT_FALSE(load_shadow_image("true.pcx"));
}

// Each refusal keeps the message that the client has always given, after a line that says why.
TEST_F(Images, APictureThatCannotBeReadAsItIsIsRefusedWithItsNameAndWhy) {
    const Vor_Starter::Picture picture{.size = {4, 1}};
    const std::string pcx = pcx_file(picture);
    const std::string png = png_file(picture);
    // A chunk that takes `bytes` in all, after the palette or after the pixels' chunk, which libpng would
    // read and check through. The picture's one line unpacked is 5 bytes, its filter's among them.
    const std::size_t pixels_start = png.find("IDAT") - 4;
    const std::size_t pixels_end = png.size() - 12;
    const auto lead = static_cast<std::int64_t>(pixels_start) - 8; // the header and the palette
    const auto chunk = [](std::string_view tag, std::int64_t bytes) {
        // A chunk is 12 bytes longer than its data: length, tag and checksum. The zeros appended
        // below stand for both the data and the checksum.
        const auto length = static_cast<std::uint32_t>(bytes - 12);
        std::string text = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        return text.append(tag).append(length + 4, '\0');
    };
    const auto with_lead = [&](std::int64_t bytes) {
        return std::string(png).insert(pixels_start, chunk("teSt", bytes - lead));
    };
    // The limit is twice the 5 unpacked bytes plus a fixed slack, so it grows with the picture's
    // size.
    const std::int64_t pixel_limit = 2 * 5 + Vor_Config::max_png_pixel_slack;
    const auto pixels = static_cast<std::int64_t>(pixels_end - pixels_start);
    const auto with_pixels = [&](std::int64_t bytes) {
        return std::string(png).insert(pixels_end, chunk("IDAT", bytes - pixels));
    };
    const auto reads_only = [](std::string_view given) {
        return fmt::format("its header gives {}, and SDL_image reads 1 bit in 1 to 4 planes, or 8 in 1 or 3",
                           given);
    };
    // PCX corners are inclusive and signed: a right edge of -41 with a left edge of 0 gives a
    // width of -40, and a left edge of -256 with a right edge of 3 gives 260. The claimed bytes
    // are planes by bytes a line by height: 4 * 32767 * 4096 = 536854528. In the PNG with a huge
    // chunk, 2147483647 + 12 for that chunk and 25 for the header make 2147483684, a sum that
    // needs more than 32 signed bits.
    const std::pair<std::string, std::string> cases[] = {
        {pcx.substr(0, 127), "it ends at 127 bytes, within its header"},
        {std::string(128, '\0') + pcx.substr(128), "it begins as neither a PCX nor a PNG file"},
        {"", "it begins as neither a PCX nor a PNG file"},
        {pcx.substr(0, 129), "it ends within its pixels"},
        {std::string(pcx).replace(8, 4, u16(-41) + u16(-23)),
         "its header gives a size of -40x-22 pixels, and the client takes 1 to 4096 a side"},
        {std::string(pcx).replace(8, 2, u16(-1)),
         "its header gives a size of 0x1 pixels, and the client takes 1 to 4096 a side"},
        {std::string(pcx).replace(6, 2, u16(9)),
         "its header gives a size of 4x-8 pixels, and the client takes 1 to 4096 a side"},
        {std::string(pcx).replace(8, 2, u16(4096)),
         "its header gives a size of 4097x1 pixels, and the client takes 1 to 4096 a side"},
        {std::string(pcx).replace(10, 2, u16(4096)),
         "its header gives a size of 4x4097 pixels, and the client takes 1 to 4096 a side"},
        {std::string(pcx).replace(8, 4, u16(16000) + u16(32000)),
         "its header gives a size of 16001x32001 pixels, and the client takes 1 to 4096 a side"},
        {std::string(pcx).replace(66, 2, u16(-2)), "its lines of -2 bytes cannot hold 4 pixels of 8 bits"},
        {std::string(pcx).replace(4, 2, u16(-256)), "its lines of 4 bytes cannot hold 260 pixels of 8 bits"},
        {std::string(pcx).replace(65, 1, "\x02"), reads_only("8 bits a pixel in 2 planes")},
        {std::string(pcx).replace(3, 1, "\x04"), reads_only("4 bits a pixel in 1 planes")},
        {std::string(pcx).replace(3, 1, "\x01").replace(65, 1, "\x05"),
         reads_only("1 bits a pixel in 5 planes")},
        {std::string(pcx).replace(65, 3, "\xFF" + u16(32767)).replace(10, 2, u16(4095)),
         reads_only("8 bits a pixel in 255 planes")},
        {std::string(pcx).replace(3, 1, "\x01").replace(65, 3, "\x04" + u16(32767)).replace(10, 2, u16(4095)),
         "its header claims 536854528 bytes of pixels, 32767 a line in each plane, past the limit of "
         "50331648"},
        {std::string(pcx).insert(pcx.size() - 769, std::string(max_palette_search + 1, '\0')),
         fmt::format(
             "no palette follows within 65536 bytes of its pixels, where SDL_image would look for one to "
             "the end of its {} bytes",
             pcx.size() + max_palette_search + 1)},
        {std::string(png).replace(14, 1, 1, '\0'), "its chunk at byte 8 has no tag of four letters"},
        {Vor_Starter::png_file({.size = {2, 5000}}),
         "its header gives a size of 2x5000 pixels, and the client takes 1 to 4096 a side"},
        {Vor_Starter::png_file({.size = {4097, 1}}),
         "its header gives a size of 4097x1 pixels, and the client takes 1 to 4096 a side"},
        {std::string(png).replace(33, 8, "\x7F\xFF\xFF\xFFjunk"),
         "its chunks before its pixels take 2147483684 bytes, past the limit of 1048576"},
        {png.substr(0, png.size() - 1), "it ends before its last chunk"},
        {std::string(png).replace(png.size() - 12, 4, u32(1 << 24)), "it ends within its last chunk"},
        {png.substr(0, 20), "it ends within its header"},
        {with_lead(Vor_Config::max_png_lead_bytes + 1),
         fmt::format("its chunks before its pixels take {} bytes, past the limit of {}",
                     Vor_Config::max_png_lead_bytes + 1, Vor_Config::max_png_lead_bytes)},
        {with_pixels(pixel_limit + 1),
         fmt::format("its pixels' chunks take {} bytes, past the limit of {} for its size", pixel_limit + 1,
                     pixel_limit)},
    };
    for (const auto& [file, fault] : cases) {
        write_file("art/a.pcx", file);
        EXPECT_FALSE(read_picture("art/a.pcx")) << fault;
        std::string error;
        // The reason goes to standard error, while the raised error has one fixed text. The inner
        // capture takes the loader's standard output, so that it does not mix with the test's own.
        EXPECT_EQ(
            errors_of([&] { output_of([&] { error = error_of([] { load_image(R"(art\a.pcx)"); }); }); }),
            R"(art\a.pcx: )" + fault + "\n");
        EXPECT_EQ(error, "file not found !");
    }

    // The counterparts of the refusals above, with sizes of exactly 4096 and a palette that starts
    // exactly at the end of the search range. A limit tightened by one would fail here.
    for (const std::string& file :
         {Vor_Starter::pcx_file({.size = {4096, 1}}), Vor_Starter::pcx_file({.size = {2, 4096}}),
          Vor_Starter::png_file({.size = {1, 4096}}),
          std::string(pcx).insert(pcx.size() - 769, std::string(max_palette_search, '\0'))}) {
        write_file("art/a.pcx", file);
        EXPECT_TRUE(read_picture("art/a.pcx")) << "at the limit";
    }
    // These two go through the look at the file alone, not the decoder, because the inserted
    // chunks carry zeros where a checksum belongs.
    for (const std::string& file : {with_lead(Vor_Config::max_png_lead_bytes), with_pixels(pixel_limit)}) {
        write_file("art/a.pcx", file);
        EXPECT_EQ(look_at_picture("art/a.pcx").fault, "") << "at the limit";
    }
    EXPECT_EQ(errors_of([] {
                  EXPECT_EQ(output_of([] {
                                EXPECT_EQ(error_of([] { load_image(R"(art\b.pcx)"); }), "file not found !");
                            }),
                            "loading image art\\b.pcx\n");
              }),
              "art\\b.pcx: there is no such file\n");
}

// A pipe would block SDL_image, and a device would feed it without end: neither is opened.
TEST_F(Images, WhatIsNoRegularFileIsRefusedAsSuchWithoutBeingRead) {
    // Nothing ever writes to the pipe, so if a loader opened it for reading, this test would hang
    // instead of failing.
    std::filesystem::create_directories("art/folder.pcx");
    mkfifo("art/pipe.pcx", 0600);
    std::filesystem::create_symlink("/dev/zero", "art/zero.pcx");
    for (const std::string name : {"folder", "pipe", "zero"}) {
        const std::string path = fmt::format(R"(art\{}.pcx)", name);
        EXPECT_EQ(errors_of([&] {
                      output_of([&] { EXPECT_EQ(error_of([&] { load_image(path); }), "file not found !"); });
                  }),
                  path + ": it is not a regular file\n");
    }
}

// SDL_image reads as many bytes of pixels as the header says, whatever the picture's size. The limit is what
// the largest picture in three planes of a byte reads; one plane of as many bytes reaches it too, in a hole.
TEST_F(Images, TheBytesOfPixelsThatAHeaderClaimsAreWeighedBeforeTheyAreRead) {
    ASSERT_EQ(std::int64_t{3} * 4096 * 4096, max_pcx_pixel_bytes);
    // Over 4096 lines, 12288 bytes a line make exactly 50331648, and one byte more a line makes
    // 50335744.
    const std::pair<int, std::string> cases[] = {
        {3 * 4096, ""},
        {3 * 4096 + 1,
         "art\\a.pcx: its header claims 50335744 bytes of pixels, 12289 a line in each plane, past "
         "the limit of 50331648\n"},
    };
    for (const auto& [bytes_per_line, told] : cases) {
        // The third byte of the header is 0, for pixels stored without runs, so the file must
        // really be as long as its header claims. The lines may be longer than the 4096 pixels
        // they hold.
        write_file("art/a.pcx", record(128, {{0, bytes({0x0A, 5, 0, 8})},
                                             {8, u16(4095) + u16(4095)},
                                             {65, "\x01" + u16(bytes_per_line)}}));
        // Growing the file by a resize fills it with zeros that take no room on most file systems,
        // and spares the test from building the bytes in memory.
        std::filesystem::resize_file("art/a.pcx", 128 + std::int64_t{bytes_per_line} * 4096);
        Surface image;
        EXPECT_EQ(
            errors_of([&] { output_of([&] { error_of([&] { image = load_image(R"(art\a.pcx)"); }); }); }),
            told);
        EXPECT_EQ(image != nullptr, told.empty()) << bytes_per_line;
    }
}

// The look at the file must take what SDL_image takes, which reads the pixels as one run of bytes.
TEST_F(Images, RunsThatCrossALineOrFillThePictureAreTakenAsSDLImageReadsThem) {
    // Two by two pixels in one plane of two bytes a line, so a run of more than two must cross
    // into the second line.
    const std::string header =
        record(128, {{0, "\x0A\x05\x01\x08"}, {8, u16(1) + u16(1)}, {65, bytes({1, 2})}});
    const std::string palette = '\x0C' + std::string(768, '\x40');
    // 0xC4 is a run of four, which fills both lines at once. 0xC0 is a run of length zero, yet it
    // is expected to fill the whole picture with the 9 that follows. In the last case a single 5
    // comes before a run of three. The two files without a palette must load too.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {header + "\xC4\x07" + palette, {7, 7, 7, 7}},
        {header + "\xC4\x07", {7, 7, 7, 7}},
        {header + "\xC0\x09", {9, 9, 9, 9}},
        {header + "\x05\xC3\x06" + palette, {5, 6, 6, 6}},
    };
    for (const auto& [file, pixels] : cases) {
        write_file("a.pcx", file);
        const Surface image = load_image("a.pcx");
        ASSERT_TRUE(image);
        const LockedPixels locked(image);
        EXPECT_THAT(
            (std::vector<int>{locked.row(0)[0], locked.row(0)[1], locked.row(1)[0], locked.row(1)[1]}),
            ElementsAreArray(pixels));
    }
}

// A unit takes the first 32 colours of its owner's palette. The file's end may cut off the rest, with a word,
// but not those.
TEST_F(Images, APaletteCutShortIsToldOfAndRefusedOnceItLacksAUnitsColours) {
    const std::string file = Vor_Starter::pcx_file({.size = {32, 1}});
    const std::string name = R"(art\units\Palettes\ntp05.pcx)";
    // Bytes cut from the end, and what standard error and the error say.
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, "", "no error"},
        {500, name + ": the file holds 89 of its palette's 256 colours, and the first 32 that a unit takes\n",
         "no error"},
        {672, name + ": the file holds 32 of its palette's 256 colours, and the first 32 that a unit takes\n",
         "no error"},
        {673, "", name + ": the file holds 31 of its palette's 256 colours, and a unit takes the first 32"},
        {769, "", name + ": the file holds 0 of its palette's 256 colours, and a unit takes the first 32"},
    };
    for (const auto& [cut, told, error] : cases) {
        write_file("art/units/Palettes/ntp05.pcx", file.substr(0, file.size() - cut));
        std::string fatal_text;
        // A short palette that still suffices is told of on standard error and loading goes on.
        // Once it is refused, standard error stays empty, and the raised error itself carries the
        // name and the reason, unlike the fixed text of load_image.
        EXPECT_EQ(errors_of([&] {
                      output_of(
                          [&] { fatal_text = error_of([&] { std::ignore = load_palette_image(name); }); });
                  }),
                  told)
            << cut;
        EXPECT_EQ(fatal_text, error) << cut;
    }
}

} // namespace
