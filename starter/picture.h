// Pictures of 256 colours, as the installation's files hold them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/art_layout.h"
#include "starter/canvas.h"

namespace Vor_Starter {

using Palette = std::array<Vor_Base::Rgb, 256>;

constexpr std::uint8_t clear_index = Vor_Config::transparent_index;

struct Picture {
    Vor_Base::Size size;
    std::vector<std::uint8_t> pixels = std::vector(static_cast<std::size_t>(size.w) * size.h, clear_index);
    Palette palette{};

    std::uint8_t& at(Vor_Base::Point pixel) { return pixels[pixel.y * size.w + pixel.x]; }
};

// Chooses the palette, from `first_index` on. What is less than half opaque becomes clear.
Picture to_picture(const Canvas& canvas, int first_index = 0);

} // namespace Vor_Starter
