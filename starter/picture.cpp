#include "starter/picture.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Vor_Starter {

using namespace Vor_Base;

namespace {

constexpr int last_index = clear_index - 2;
constexpr Rgb clear_color{255, 0, 255};

// One of a canvas's colours, and the palette entry that comes closest to it so far.
struct Tone {
    Rgb color;
    std::int64_t pixels = 0;
    int error = std::numeric_limits<int>::max();
    std::uint8_t index = clear_index;
};

constexpr std::uint32_t opacity_of(std::uint32_t pixel) {
    return pixel >> 24;
}

// An edge pixel gets its full colour back, or it would show as a dark fringe.
Rgb color_of(std::uint32_t pixel) {
    const auto part = [pixel](int shift) {
        return static_cast<std::uint8_t>((pixel >> shift & 255) * 255 / opacity_of(pixel));
    };
    return {part(16), part(8), part(0)};
}

int difference(Rgb a, Rgb b) {
    const auto square = [](int value) { return value * value; };
    return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b);
}

// Calls visit(pixel, start, length) for every run of equal pixels that shows.
void for_each_run(std::span<const std::uint32_t> pixels, auto visit) {
    for (std::size_t start = 0, end = 0; start < pixels.size(); start = end) {
        const std::uint32_t pixel = pixels[start];
        while (end < pixels.size() && pixels[end] == pixel) ++end;
        if (opacity_of(pixel) >= 128) visit(pixel, start, end - start);
    }
}

// Each entry goes to the tone that is worst off. Flat areas thus keep their exact colour in every sheet.
Palette choose_palette(std::span<Tone* const> tones, int first_index) {
    Palette palette{};
    palette[clear_index] = clear_color;
    for (int index = first_index; index <= last_index && !tones.empty(); ++index) {
        const auto loss = [](const Tone* tone) { return tone->pixels * tone->error; };
        palette[index] = std::ranges::max(tones, {}, loss)->color;
        for (Tone* tone : tones) {
            const int error = difference(tone->color, palette[index]);
            if (error < tone->error) *tone = {tone->color, tone->pixels, error, std::uint8_t(index)};
        }
    }
    return palette;
}

} // namespace

Picture to_picture(const Canvas& canvas, int first_index) {
    std::map<std::uint32_t, Tone> tone_of;
    std::vector<Tone*> tones;
    for_each_run(canvas.pixels(), [&](std::uint32_t pixel, std::size_t, std::size_t length) {
        const auto [entry, is_new] = tone_of.try_emplace(pixel, Tone{color_of(pixel)});
        if (is_new) tones.push_back(&entry->second);
        entry->second.pixels += length;
    });

    Picture picture{.size = canvas.size(), .palette = choose_palette(tones, first_index)};
    for_each_run(canvas.pixels(), [&](std::uint32_t pixel, std::size_t start, std::size_t length) {
        std::fill_n(&picture.pixels[start], length, tone_of[pixel].index);
    });
    return picture;
}

} // namespace Vor_Starter
