#include "client/render/picture_check.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "base/byte_reader.h"
#include "data/limits.h"

namespace Vor_Render {

using namespace Vor_Base;

namespace {

constexpr int palette_size = 256;
constexpr int palette_mark = 0x0C;

std::string size_fault(std::int64_t width, std::int64_t height) {
    const auto possible = [](std::int64_t pixels) {
        return pixels > 0 && pixels <= Vor_Config::max_picture_side;
    };
    if (possible(width) && possible(height)) return "";
    return fmt::format("its header gives a size of {}x{} pixels, and the client takes 1 to {} a side", width,
                       height, Vor_Config::max_picture_side);
}

struct PcxHeader {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0;
    int planes = 0;
    int bytes_per_line = 0;
    bool encoded = false;
};

PcxHeader read_pcx_header(ByteReader& input) {
    const auto number = [&input](int offset) {
        input.seek(offset);
        return static_cast<std::int16_t>(input.read_u16());
    };
    const auto byte = [&input](int offset) {
        input.seek(offset);
        return static_cast<int>(input.read_byte());
    };
    return {.width = number(8) - number(4) + 1,
            .height = number(10) - number(6) + 1,
            .bits_per_pixel = byte(3),
            .planes = byte(65),
            .bytes_per_line = number(66),
            .encoded = byte(2) != 0};
}

// Walks the pixels as SDL_image reads them, and answers whether the file holds them all. Its runs go on from
// one line into the next, and a run of 0 fills the rest of the picture.
bool holds_all_lines(ByteReader& input, const PcxHeader& header) {
    std::int64_t left = std::int64_t{header.bytes_per_line} * header.planes * header.height;
    if (!header.encoded) {
        input.skip_bytes(left);
        return input.bytes_left() >= 0;
    }
    constexpr int run_mark = 0xC0;
    while (left > 0) {
        if (input.bytes_left() < 1) return false;
        const int code = input.read_byte();
        if ((code & run_mark) != run_mark) {
            --left;
            continue;
        }
        if (input.bytes_left() < 1) return false;
        input.skip_bytes(1);
        if ((code & ~run_mark) == 0) return true;
        left -= code & ~run_mark;
    }
    return true;
}

// SDL_image takes the palette after the first mark that follows the pixels, and keeps black for what the file
// does not hold: every colour, if there is no mark. None when the mark lies further than SDL_image is let
// look.
std::optional<int> palette_colors(ByteReader& input) {
    for (std::int64_t before = 0; input.bytes_left() > 0; ++before) {
        if (input.read_byte() == palette_mark)
            return static_cast<int>(std::min<std::int64_t>(palette_size, input.bytes_left() / 3));
        if (before == Vor_Config::max_palette_search && input.bytes_left() > 0) return std::nullopt;
    }
    return 0;
}

// One to four planes of a bit, or one or three of a byte. SDL_image refuses the others before their pixels,
// so the look does not walk them either.
bool is_read_by_sdl_image(const PcxHeader& header) {
    if (header.bits_per_pixel == 1) return header.planes >= 1 && header.planes <= 4;
    return header.bits_per_pixel == 8 && (header.planes == 1 || header.planes == 3);
}

// What is wrong with the header, weighed before any pixel is walked; empty for a sound one.
std::string pcx_header_fault(const PcxHeader& header) {
    if (std::string fault = size_fault(header.width, header.height); !fault.empty()) return fault;
    if (!is_read_by_sdl_image(header))
        return fmt::format(
            "its header gives {} bits a pixel in {} planes, and SDL_image reads 1 bit in 1 to 4 "
            "planes, or 8 in 1 or 3",
            header.bits_per_pixel, header.planes);
    if (8 * header.bytes_per_line < header.width * header.bits_per_pixel)
        return fmt::format("its lines of {} bytes cannot hold {} pixels of {} bits", header.bytes_per_line,
                           header.width, header.bits_per_pixel);
    const std::int64_t bytes = std::int64_t{header.bytes_per_line} * header.planes * header.height;
    if (bytes > Vor_Config::max_pcx_pixel_bytes)
        return fmt::format(
            "its header claims {} bytes of pixels, {} a line in each plane, past the limit of {}", bytes,
            header.bytes_per_line, Vor_Config::max_pcx_pixel_bytes);
    return "";
}

PictureLook look_at_pcx(ByteReader& input) {
    constexpr int header_size = 128;
    if (input.size() < header_size)
        return {fmt::format("it ends at {} bytes, within its header", input.size())};
    const PcxHeader header = read_pcx_header(input);
    if (std::string fault = pcx_header_fault(header); !fault.empty()) return {fault};

    input.seek(header_size);
    if (!holds_all_lines(input, header)) return {"it ends within its pixels"};
    if (header.bits_per_pixel != 8 || header.planes != 1) return {};
    const std::optional<int> colors = palette_colors(input);
    if (!colors)
        return {fmt::format(
            "no palette follows within {} bytes of its pixels, where SDL_image would look for one "
            "to the end of its {} bytes",
            Vor_Config::max_palette_search, input.size())};
    return {.palette_colors = colors};
}

std::int64_t read_big_endian(ByteReader& input) {
    std::int64_t value = 0;
    for (int byte = 0; byte < 4; ++byte) value = value << 8 | input.read_byte();
    return value;
}

// SDL_image stops at a chunk whose tag is not four letters, so the look does too: it would otherwise walk a
// hole as empty chunks of twelve bytes each.
bool is_chunk_tag(std::string_view tag) {
    return std::ranges::all_of(tag, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The bytes of its lines unpacked, a filter byte before each, as the header gives them.
std::int64_t png_line_bytes(ByteReader& input, std::int64_t width, std::int64_t height) {
    const int depth = input.read_byte();
    const int color_type = input.read_byte();
    constexpr std::array<int, 7> channels = {1, 0, 3, 1, 2, 0, 4}; // by colour type: grey, RGB, palette, ...
    const int bits = depth * (color_type < std::ssize(channels) ? channels.at(color_type) : 4);
    return height * ((width * bits + 7) / 8 + 1);
}

// Each chunk is a length, a tag, that many bytes and a checksum. SDL_image does not notice the file's end.
// libpng reads every chunk before the pixels through, and the pixels' to the end of the last that it starts
// on, so both are weighed before it gets to them.
PictureLook look_at_png(ByteReader& input) {
    constexpr int chunk_frame = 12;
    std::int64_t lead = 0;
    std::int64_t pixels = 0;
    std::int64_t pixel_limit = 0;
    while (input.bytes_left() >= chunk_frame) {
        const std::int64_t start = input.input_position();
        const std::int64_t next_chunk = start + chunk_frame + read_big_endian(input);
        const std::string tag = input.read_chars(4);
        if (!is_chunk_tag(tag))
            return {fmt::format("its chunk at byte {} has no tag of four letters", start)};
        if (tag == "IEND") return {next_chunk <= input.size() ? "" : "it ends within its last chunk"};
        if (tag == "IDAT") {
            pixels += next_chunk - start;
            if (pixels > pixel_limit)
                return {fmt::format("its pixels' chunks take {} bytes, past the limit of {} for its size",
                                    pixels, pixel_limit)};
        } else if (pixels == 0) {
            lead += next_chunk - start;
            if (lead > Vor_Config::max_png_lead_bytes)
                return {fmt::format("its chunks before its pixels take {} bytes, past the limit of {}", lead,
                                    Vor_Config::max_png_lead_bytes)};
        }
        if (tag == "IHDR") {
            if (input.bytes_left() < 10) return {"it ends within its header"};
            const std::int64_t width = read_big_endian(input);
            const std::int64_t height = read_big_endian(input);
            if (std::string fault = size_fault(width, height); !fault.empty()) return {fault};
            pixel_limit = 2 * png_line_bytes(input, width, height) + Vor_Config::max_png_pixel_slack;
        }
        input.seek(next_chunk);
    }
    return {"it ends before its last chunk"};
}

} // namespace

PictureLook look_at_picture(std::string_view path) {
    constexpr int pcx_mark = 0x0A;
    constexpr std::string_view png_mark = "\x89PNG\r\n\x1A\n";
    ByteReader input(path);
    if (input.size() > 0 && input.read_byte() == pcx_mark) return look_at_pcx(input);
    input.seek(0);
    if (input.size() >= std::ssize(png_mark) && input.read_chars(std::ssize(png_mark)) == png_mark)
        return look_at_png(input);
    return {"it begins as neither a PCX nor a PNG file"};
}

} // namespace Vor_Render
