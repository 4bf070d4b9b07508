#include "client/render/picture_check.h"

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
// does not hold: every colour, if there is no mark.
int palette_colors(ByteReader& input) {
    while (input.bytes_left() > 0)
        if (input.read_byte() == palette_mark)
            return static_cast<int>(std::min<std::int64_t>(palette_size, input.bytes_left() / 3));
    return 0;
}

PictureLook look_at_pcx(ByteReader& input) {
    constexpr int header_size = 128;
    if (input.size() < header_size)
        return {fmt::format("it ends at {} bytes, within its header", input.size())};
    const PcxHeader header = read_pcx_header(input);
    if (std::string fault = size_fault(header.width, header.height); !fault.empty()) return {fault};
    if (header.bits_per_pixel <= 0 || header.planes <= 0 ||
        8 * header.bytes_per_line < header.width * header.bits_per_pixel)
        return {fmt::format("its lines of {} bytes cannot hold {} pixels of {} bits", header.bytes_per_line,
                            header.width, header.bits_per_pixel)};

    input.seek(header_size);
    if (!holds_all_lines(input, header)) return {"it ends within its pixels"};
    if (header.bits_per_pixel != 8 || header.planes != 1) return {};
    return {.palette_colors = palette_colors(input)};
}

std::int64_t read_big_endian(ByteReader& input) {
    std::int64_t value = 0;
    for (int byte = 0; byte < 4; ++byte) value = value << 8 | input.read_byte();
    return value;
}

// Each chunk is a length, a tag, that many bytes and a checksum. SDL_image does not notice the file's end.
PictureLook look_at_png(ByteReader& input) {
    constexpr int chunk_frame = 12;
    while (input.bytes_left() >= chunk_frame) {
        const std::int64_t start = input.input_position();
        const std::int64_t next_chunk = start + chunk_frame + read_big_endian(input);
        const std::string tag = input.read_chars(4);
        if (tag == "IEND") return {next_chunk <= input.size() ? "" : "it ends within its last chunk"};
        if (tag == "IHDR") {
            if (input.bytes_left() < 8) return {"it ends within its header"};
            const std::int64_t width = read_big_endian(input);
            if (std::string fault = size_fault(width, read_big_endian(input)); !fault.empty()) return {fault};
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
