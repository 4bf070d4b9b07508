#include <ranges>
#include <string>
#include <vector>

#include "client/render/city_layer.h"
#include "client_fixture.h"
#include "data/limits.h"
#include "platform/fonts.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Render;
using namespace Vor_Test;

using Cities = std::vector<City>;

// The city's sheet is opaque grey on white ground, so that each city hides the lower part of the names
// drawn before it, and a name shows in black wherever it passes the sheet.
class CityPile : public ClientTest {
protected:
    CityPile() {
        state.art_images[23] = display_format(create_indexed_surface({167, 95}));
        fill_rect(state.art_images[23], rect_at({}, {167, 95}), color::grey);
    }

    // In the order of a walk: the first is the latest stored.
    std::string picture_of(const Cities& cities) {
        state.cities.clear();
        for (const City& city : std::views::reverse(cities)) state.cities.store_first(city);
        fill_rect(state.map_surface, rect_at({}, screen_size), color::white);
        draw_cities(state);
        return pixels();
    }

    // Each city drawn on its own, one after another in the list's order: the picture of the whole list before
    // piles were cut short.
    std::string one_by_one(const Cities& cities) {
        fill_rect(state.map_surface, rect_at({}, screen_size), color::white);
        for (const City& city : cities) {
            state.cities = {city};
            draw_cities(state);
        }
        return pixels();
    }

    std::string pixels() const {
        const LockedPixels locked(state.map_surface);
        std::string bytes;
        for (int y = 0; y < screen_size.h; ++y) bytes.append(locked.row(y).begin(), locked.row(y).end());
        return bytes;
    }
};

// Names of different widths on the tile at the centre, and one on its east neighbour.
City here(int id, std::size_t letters) {
    return {.id = id, .name = std::string(letters, static_cast<char>('A' + id % 26))};
}

City east(int id) {
    return {.id = id, .x = 2, .name = "Eastmoor"};
}

TEST_F(CityPile, AFewCitiesOnOneTileShowAsTheyDidOneAfterAnother) {
    const Cities cases[] = {
        {here(1, 3), here(2, 40)},
        {here(1, 3), here(2, 12), here(3, 40)},
        {here(1, 40), east(2), here(3, 3), here(4, 20)},
        {here(1, 3), here(2, 6), here(3, 12), here(4, 60)},
    };
    for (int row = 0; const Cities& cities : cases) {
        EXPECT_EQ(picture_of(cities), one_by_one(cities)) << "case " << row;
        EXPECT_NE(picture_of(cities), one_by_one({cities.front()})) << "case " << row++;
    }
}

// The two cities at the bottom have the longest names, whose ends would show beside the others.
TEST_F(CityPile, OfAHighPileOnlyTheTopFewShow) {
    static_assert(Vor_Config::max_drawn_pile == 4);
    const Cities pile = {here(1, 90), here(2, 80), east(3), here(4, 3), here(5, 6), here(6, 9), here(7, 12)};
    const Cities top = {east(3), here(4, 3), here(5, 6), here(6, 9), here(7, 12)};
    EXPECT_EQ(picture_of(pile), one_by_one(top));
    EXPECT_NE(picture_of(pile), one_by_one(pile));
    EXPECT_THAT(state.city_names.pictures(), SizeIs(5)) << "only the names that show are rendered";
}

TEST_F(CityPile, ANameIsRenderedAgainOnceItChangesAndKeptOnlyWhileItShows) {
    const std::string renamed = picture_of({{.id = 1, .name = "Gull"}});
    picture_of({{.id = 1, .name = "Aldhaven"}});
    state.cities.store_first({.id = 1, .name = "Gull"});
    fill_rect(state.map_surface, rect_at({}, screen_size), color::white);
    draw_cities(state);
    EXPECT_EQ(pixels(), renamed);
    EXPECT_THAT(state.city_names.pictures(), ElementsAre(Key("Gull")));

    state.cities.clear();
    draw_cities(state);
    EXPECT_THAT(state.city_names.pictures(), IsEmpty());
}

// Eight cities in view, on two tiles, all renamed at once: the old names' pictures go before the new ones are
// made. Two cities of one name share a picture.
TEST_F(CityPile, RenamedCitiesInViewHoldOneSetOfPicturesAtATime) {
    const auto named = [](char letter) {
        Cities cities;
        for (int id = 1; id <= 8; ++id)
            cities.push_back(
                {.id = id, .x = id > 4 ? 2 : 0, .name = fmt::format("{}{}", id, std::string(100, letter))});
        return cities;
    };
    const auto pixel_bytes = [&] {
        std::int64_t bytes = 0;
        for (const auto& [name, picture] : state.city_names.pictures())
            bytes += std::int64_t{4} * surface_size(picture).w * surface_size(picture).h;
        return bytes;
    };

    picture_of(named('W'));
    const std::int64_t first_set = state.city_names.bytes();
    EXPECT_GE(first_set, pixel_bytes());
    picture_of(named('M'));
    EXPECT_THAT(state.city_names.pictures(), SizeIs(8));
    EXPECT_GE(state.city_names.bytes(), pixel_bytes());
    EXPECT_LE(state.city_names.most_bytes(), std::max(first_set, state.city_names.bytes()));

    Cities twins = named('M');
    twins[7].name = twins[0].name;
    picture_of(twins);
    EXPECT_THAT(state.city_names.pictures(), SizeIs(7));
    picture_of({});
    EXPECT_EQ(state.city_names.bytes(), 0);
}

// A name of the longest that the server takes shows whole; of a longer one from elsewhere, the start that
// fits.
TEST_F(CityPile, ANameSeveralScreensWideKeepsThePictureOfTheStartThatFits) {
    const auto width = [&](std::size_t letters) {
        return FFI_SDL::text_extent(state.font, std::string(letters, 'W')).w;
    };
    std::size_t fitting = 0;
    while (width(fitting + 1) <= Vor_Config::max_text_width) ++fitting;
    ASSERT_GT(fitting, Vor_Config::max_name_length);
    for (const std::size_t letters : {std::size_t{20}, fitting, fitting + 1, Vor_Config::max_shown_text}) {
        const std::string name(letters, 'W');
        picture_of({{.id = 1, .name = name}});
        EXPECT_EQ(surface_size(state.city_names.pictures().at(name)).w, width(std::min(letters, fitting)))
            << letters;
    }
}

} // namespace
