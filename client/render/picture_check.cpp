#include "client/render/picture_check.h"

#include <cstdint>

#include "base/byte_reader.h"
#include "data/limits.h"

namespace Vor_Render {

using namespace Vor_Base;

namespace {

bool is_possible_side(std::int64_t pixels) {
    return pixels > 0 && pixels <= Vor_Config::max_picture_side;
}

bool is_sound_pcx(ByteReader& input) {
    constexpr int header_size = 128;
    constexpr int mark = 0x0A;
    input.seek(0);
    if (input.size() < header_size || input.read_byte() != mark) return false;

    const auto number = [&input](int offset) {
        input.seek(offset);
        return static_cast<std::int16_t>(input.read_u16());
    };
    const int width = number(8) - number(4) + 1;
    const int height = number(10) - number(6) + 1;
    const int bits_per_pixel = number(3) & 0xFF;
    const int bits_per_line = 8 * number(66);
    return is_possible_side(width) && is_possible_side(height) && bits_per_pixel > 0 &&
           bits_per_line >= width * bits_per_pixel;
}

std::int64_t read_big_endian(ByteReader& input) {
    std::int64_t value = 0;
    for (int byte = 0; byte < 4; ++byte) value = value << 8 | input.read_byte();
    return value;
}

bool has_possible_size(ByteReader& png_header) {
    if (png_header.bytes_left() < 8) return false;
    const std::int64_t width = read_big_endian(png_header);
    return is_possible_side(width) && is_possible_side(read_big_endian(png_header));
}

// Each chunk is a length, a tag, that many bytes and a checksum. SDL_image does not notice the file's end.
bool is_sound_png(ByteReader& input) {
    constexpr std::string_view mark = "\x89PNG\r\n\x1A\n";
    constexpr int chunk_frame = 12;
    input.seek(0);
    if (input.size() < std::ssize(mark) || input.read_chars(std::ssize(mark)) != mark) return false;

    while (input.bytes_left() >= chunk_frame) {
        const std::int64_t start = input.input_position();
        const std::int64_t next_chunk = start + chunk_frame + read_big_endian(input);
        const std::string tag = input.read_chars(4);
        if (tag == "IEND") return next_chunk <= input.size();
        if (tag == "IHDR" && !has_possible_size(input)) return false;
        input.seek(next_chunk);
    }
    return false;
}

} // namespace

bool is_sound_picture(std::string_view path) {
    ByteReader input(path);
    return is_sound_pcx(input) || is_sound_png(input);
}

} // namespace Vor_Render
