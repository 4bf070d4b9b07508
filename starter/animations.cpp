#include "starter/animations.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <fmt/core.h>

namespace Vor_Starter {

using namespace Vor_Base;

namespace {

// The client puts the middle of a frame on the centre of the tile.
constexpr Size frame_size{96, 120};
constexpr Point foot{frame_size.w / 2, frame_size.h / 2 + 9};
constexpr int frames = 12;
constexpr int frame_ms = 100;

// Red, blue, yellow, violet, orange, teal, white and charcoal.
constexpr std::array owner_colors = {rgb(0xe0413a), rgb(0x3569e0), rgb(0xffd92e), rgb(0xa050d0),
                                     rgb(0xff8a1f), rgb(0x12b5a0), rgb(0xf4f1f6), rgb(0x4a4f60)};

// An owner's shades run from ink through its own colour, at the middle, to white.
constexpr int shade_count = Vor_Config::owner_color_count;
constexpr Color middle_grey = rgb(0x808080);

Color owner_shade(Color own, int shade) {
    const double lightness = 2.0 * shade / shade_count - 1;
    return lightness < 0 ? mix(own, color::ink, std::min(1.0, -1.5 * lightness))
                         : mix(own, color::snow, lightness);
}

void set_owner_shades(Palette& palette, Color own) {
    for (int shade = 0; shade < shade_count; ++shade) palette[shade] = to_rgb(owner_shade(own, shade));
}

// Like a piece in a board game, a unit stands on a disc of its owner's colour.
Canvas unit_film(const Look& look, Color livery) {
    constexpr auto disc = std::to_array<Shape>({
        {color::livery, "O0 1.5 21 8.5"},
        {color::shade, "O0 1.5 21 8.5"},
        {color::livery, "O0 -1 21 8"},
        {color::shade, "O1 -0.5 13 4.5"},
    });
    return sheet_of({1, frames}, [&](int frame) {
        const Pose pose{.livery = livery, .outline = 1.3};
        Canvas canvas(frame_size, foot);
        if (!look.afloat) canvas.draw(disc, pose);
        draw_unit(canvas, look, pose, double(frame) / frames);
        return canvas;
    });
}

// The owner's pixels are those that change with the livery. How light they are in grey gives their shade.
Picture film_with_owner_shades(const Look& look) {
    constexpr int clear_change = 40;
    const auto green = [](std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 255); };
    const Canvas grey = unit_film(look, middle_grey);
    const Canvas white = unit_film(look, rgb(0xffffff));

    Picture film = to_picture(grey, shade_count);
    set_owner_shades(film.palette, owner_colors.front());
    for (std::size_t at = 0; at < film.pixels.size(); ++at) {
        const int lightness = green(grey.pixels()[at]);
        if (film.pixels[at] != clear_index && green(white.pixels()[at]) - lightness > clear_change)
            film.pixels[at] = static_cast<std::uint8_t>(lightness * shade_count / 256);
    }
    return film;
}

Picture mirrored(Picture picture) {
    for (auto row = picture.pixels.begin(); row != picture.pixels.end(); row += picture.size.w)
        std::reverse(row, row + picture.size.w);
    return picture;
}

// A ring of dashes on the ground, which turns by one dash in the course of the frames.
Canvas cursor_frame(int frame) {
    constexpr int dashes = 8;
    constexpr Shape dash{color::cream, "M-8 -36 Q0 -38 8 -36", 6.5};

    Canvas canvas(frame_size, foot);
    for (int index = 0; index < dashes; ++index) {
        const double turn = full_turn * (index + double(frame) / frames) / dashes;
        canvas.draw(dash, {.stretch = 0.5, .turn = turn, .outline = 1.8});
    }
    return canvas;
}

} // namespace

// The directions run anticlockwise from south-west.
Animation unit_animation(const Look& look) {
    const Picture right = film_with_owner_shades(look);
    const Picture left = mirrored(right);
    return {{left, right, right, right, right, left, left, left}, frames, frame_ms};
}

Animation cursor_animation() {
    return {{to_picture(sheet_of({1, frames}, cursor_frame))}, frames, frame_ms};
}

std::string unit_ini(std::string_view flc_name) {
    return fmt::format("[Speed]\nNormal Speed={0}\nFast Speed={0}\n"
                       "[Animations]\nBLANK=\nDEFAULT={1}\n"
                       "[Timing]\nBLANK=0.0\nDEFAULT={2:.1f}\n",
                       frame_ms, flc_name, frames * frame_ms / 1000.0);
}

// There are only eight players; the later palettes are paler and paler copies of theirs.
Picture owner_palette(int owner) {
    const int count = std::ssize(owner_colors);
    const int round = owner / count;

    Picture swatch{.size = {shade_count, 1}};
    std::iota(swatch.pixels.begin(), swatch.pixels.end(), 0);
    set_owner_shades(swatch.palette, mix(owner_colors[owner % count], color::sand, 0.2 * round));
    return swatch;
}

} // namespace Vor_Starter
