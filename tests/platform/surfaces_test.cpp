#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/pixels.h"
#include "platform/sdl_records.h"
#include "platform/surfaces.h"
#include "platform/system.h"
#include "platform/video.h"
#include "tests/support/heap.h"

namespace {

using namespace FFI_SDL;
using namespace testing;

class Surfaces : public Test {
protected:
    Surfaces() {
        std::ranges::copy(std::to_array<std::uint8_t>({3, 16, 254}), LockedPixels(picture).row(1).begin());
    }

    static std::vector<int> row(SurfaceRef surface, int y) {
        const LockedPixels pixels(surface);
        return {pixels.row(y).begin(), pixels.row(y).end()};
    }

    Library sdl = start_sdl(Display::none);
    Surface picture = create_indexed_surface({3, 2});
};

TEST_F(Surfaces, AShadowTakesItsOpacityFromTheRedOfTheFirstSixteenColours) {
    set_color(picture, 3, {64, 1, 2});
    set_color(picture, 16, {64, 1, 2});
    const Surface shadow = make_shadow_surface(picture);
    EXPECT_THAT(row(shadow, 1), ElementsAre(0, 0, 0, 191, 0, 0, 0, 0, 0, 0, 0, 0));

    EXPECT_FALSE(make_shadow_surface(shadow));
    replace_color(shadow, 191, 7);
    EXPECT_THAT(row(shadow, 1), Contains(191)) << "only an indexed picture has colours to replace";
}

// Of the shadow's pixels, only the one of colour 3 has some opacity.
TEST_F(Surfaces, AnAreaIsClearWhenNoneOfItsPixelsHasAlpha) {
    set_color(picture, 0, {255, 0, 0});
    set_color(picture, 3, {254, 0, 0});
    const Surface shadow = make_shadow_surface(picture);
    const std::pair<Vor_Base::Rect, bool> cases[] = {
        {{0, 0, 3, 1}, true},      {{0, 0, 1, 2}, false},   {{1, 1, 2, 1}, true},
        {{-9, -9, 10, 11}, false}, {{1, -9, 99, 10}, true}, {{0, 5, 3, 1}, true},
    };
    for (const auto& [area, clear] : cases)
        EXPECT_EQ(is_clear(shadow, area), clear) << area.x << "," << area.y;
    EXPECT_FALSE(is_clear(picture, {1, 1, 2, 1})) << "a picture without alpha covers what it is blitted on";
    set_alpha(shadow, 0, 0);
    EXPECT_FALSE(is_clear(shadow, {0, 0, 3, 1}))
        << "nor is the alpha of a shadow used when it is switched off";
}

TEST_F(Surfaces, ColoursAndRectanglesOutOfRangeTouchNothingElse) {
    replace_color(picture, 254, 255);
    replace_color(picture, 256 + 3, 9);
    fill_rect_xywh(picture, {0, 0, 65536, 2}, 9);
    fill_rect_xywh(picture, {-5, 0, 7, 1}, 8);
    EXPECT_THAT(row(picture, 0), ElementsAre(8, 8, 0));
    EXPECT_THAT(row(picture, 1), ElementsAre(3, 16, 255));
    EXPECT_EQ(set_color(picture, 256, {}), 0);
}

TEST_F(Surfaces, RecordsHaveTheirTextForms) {
    set_color(picture, 0, {255, 0, 128});
    const auto format = peek_pixel_format(peek_surface(picture).format);
    const auto palette = peek_palette(format.palette);
    EXPECT_THAT(show_surface(peek_surface(picture)),
                MatchesRegex("SDL_Surface 3x2 pixels=0x[0-9a-f]{8} flags=0x00000000"));
    EXPECT_EQ(show_pixel_format(format), "SDL_PixelFormat bpp=8 Bpp=1 colorkey=0x00000000 alpha=0xff");
    EXPECT_EQ(show_palette(palette), "SDL_Palette 256");
    EXPECT_EQ(show_color(peek_color(palette.colors)), "SDL_Color 255.0.128");
    EXPECT_THAT(show_video_info(get_video_info()),
                MatchesRegex("SDL_VideoInfo ([01]:){9}[0-9]+:0x[0-9a-f]{8}"));
}

// Each surface is made many times over, and drawn once on one of four bytes a pixel, for which SDL makes a
// table of the palette's colours. A frame of one pixel keeps some two thousand bytes, not one.
TEST_F(Surfaces, AreCountedAtWhatTheyKeepOnTheHeap) {
    constexpr int copies_made = 200;
    const Surface target(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000));
    for (const Vor_Base::Size size : {Vor_Base::Size{1, 1}, {1, 256}, {5, 3}, {300, 200}}) {
        const Surface source = create_indexed_surface(size);
        set_color(source, 1, {1, 2, 3}); // SDL copies no palette that is all black
        // The heap's usual growth for one more copy. Now and then the C library moves a freed block between
        // its lists, or hands over a few bytes more than asked, and the first copy changes the source's map.
        const auto each_kept = [&](const auto& make) {
            std::vector<Surface> copies(copies_made);
            std::vector<std::int64_t> grown;
            for (Surface& copy : copies) {
                const std::int64_t before = Vor_Test::heap_in_use();
                copy = make();
                blit_surface(copy, target, {});
                grown.push_back(Vor_Test::heap_in_use() - before);
            }
            std::ranges::nth_element(grown, grown.begin() + copies_made / 2);
            return std::pair{grown[copies_made / 2], surface_bytes(copies.front())};
        };
        const std::string shown = fmt::format("{}x{}", size.w, size.h);
        const auto expect_counted = [&](std::int64_t counted, std::int64_t kept) {
            if (Vor_Test::heap_counts_whole_blocks) {
                EXPECT_EQ(counted, kept) << shown;
                return;
            }
            // A sanitizer counts no block's own share, nor the pages of a large one.
            EXPECT_GE(counted, kept) << shown;
            EXPECT_LE(counted, kept + 512 + kept / 32) << shown;
        };

        const auto [indexed, indexed_counted] = each_kept([&] { return copy_surface(source); });
        EXPECT_EQ(indexed_counted, indexed_surface_bytes(size)) << shown;
        expect_counted(indexed_counted, indexed);

        const auto [direct, direct_counted] =
            each_kept([&] { return convert_surface(source, peek_surface(target).format, SDL_SWSURFACE); });
        expect_counted(direct_counted, direct);
    }
    EXPECT_EQ(surface_bytes(nullptr), 0);
}

} // namespace
