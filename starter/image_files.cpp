/*
 * Encodes palette pictures as PCX, PNG and FLC files, wholly in memory. Each encoder sets a header
 * with fixed offsets before the pixel rows; PCX and FLC share one run packer, while PNG stores its
 * rows uncompressed and adds the checksums that its readers demand. PCX and FLC numbers have their
 * low byte first, those of PNG their high byte.
 */
#include "starter/image_files.h"

#include <algorithm>

#include "starter/bytes.h"

namespace Vor_Starter {

using namespace Vor_Base;

namespace {

std::string_view row_of(const Picture& picture, int y) {
    return {reinterpret_cast<const char*>(&picture.pixels[y * picture.size.w]),
            static_cast<std::size_t>(picture.size.w)};
}

std::string palette_bytes(const Palette& palette) {
    std::string bytes;
    for (const Rgb color : palette) bytes += u8(color.r) + u8(color.g) + u8(color.b);
    return bytes;
}

// Pairs of a count and a pixel, which is all that PCX and FLC need for flat art.
std::string packed_runs(std::string_view row, std::size_t longest, int count_mark) {
    std::string bytes;
    while (!row.empty()) {
        const std::string_view ahead = row.substr(0, longest);
        // A run that fills the whole window finds no other pixel, and the minimum then takes the
        // window's size. With a limit of 127, 200 equal pixels become runs of 127 and 73.
        const std::size_t length = std::min(ahead.find_first_not_of(row.front()), ahead.size());
        // The mark must share no bit with a count: 0xC0 and at most 63 do not, so ten pixels give
        // 0xCA.
        bytes += {static_cast<char>(count_mark | length), row.front()};
        row.remove_prefix(length);
    }
    return bytes;
}

std::string big_endian(auto value) {
    const std::string bytes = u32(value);
    return {bytes.rbegin(), bytes.rend()};
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        // The polynomial is in its reflected form, so bits leave at the low end.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        // Reducing at every step keeps both sums below 65521, so each fits its 16 bits of the
        // result.
        low = (low + static_cast<std::uint8_t>(byte)) % modulus;
        high = (high + low) % modulus;
    }
    return high << 16 | low;
}

// A zlib stream of one uncompressed block, which holds less than 64 KiB.
std::string zlib_stream(const std::string& bytes) {
    // The third byte marks a stored block that is also the last. Its length follows twice, the
    // second time inverted, and the checksum covers the plain bytes alone.
    return "\x78\x01\x01" + u16(bytes.size()) + u16(~bytes.size()) + bytes + big_endian(adler32(bytes));
}

std::string png_chunk(const std::string& type, const std::string& body) {
    // The length counts only the body, but the checksum covers the type as well.
    return big_endian(body.size()) + type + body + big_endian(crc32(type + body));
}

namespace flc_type {
constexpr int file = 0xAF12;
constexpr int frame = 0xF1FA;
constexpr int palette = 4;
constexpr int runs = 15;
} // namespace flc_type

constexpr std::size_t flc_header_size = 128;

std::string flc_chunk(int type, std::string body) {
    // Chunks have even sizes, and the size includes the 6 bytes of its own header: a body of 5
    // bytes is padded to 6 and gives 12.
    body.resize(body.size() + body.size() % 2);
    return u32(6 + body.size()) + u16(type) + body;
}

std::string flc_frame(const Picture& film, int top, int height, bool with_palette) {
    std::string rows;
    for (int y = top; y < top + height; ++y) {
        const std::string runs = packed_runs(row_of(film, y), 127, 0);
        // Each row opens with the number of its pairs, two bytes apiece.
        rows += u8(runs.size() / 2) + runs;
    }
    // One packet, which skips no entry and sets all 256.
    const std::string palette =
        with_palette ? flc_chunk(flc_type::palette, u16(1) + u16(0) + palette_bytes(film.palette)) : "";
    return flc_chunk(flc_type::frame, record(10, {{0, u16(with_palette ? 2 : 1)}}) + palette +
                                          flc_chunk(flc_type::runs, rows));
}

} // namespace

std::string pcx_file(const Picture& picture) {
    const auto [width, height] = picture.size;
    std::string bytes = record(128, {
                                        {0, "\x0A\x05\x01\x08"}, // version 5, packed, 8 bits
                                        {8, u16(width - 1) + u16(height - 1)},
                                        {65, u8(1) + u16(width) + u16(1)}, // one plane, in colour
                                    });
    // Rows are packed one by one, so no run crosses from one into the next.
    for (int y = 0; y < height; ++y) bytes += packed_runs(row_of(picture, y), 63, 0xC0);
    return bytes + '\x0C' + palette_bytes(picture.palette);
}

std::string png_file(const Picture& picture) {
    const auto [width, height] = picture.size;
    // The last three bytes stay zero: deflate, the standard filters and no interlacing.
    const std::string header =
        record(13, {{0, big_endian(width) + big_endian(height)}, {8, "\x08\x03"}}); // 8 bits, with a palette
    std::string rows;
    // The filter byte counts toward the limit of the zlib block, which is thus on (width + 1) *
    // height.
    for (int y = 0; y < height; ++y) rows.append(1, '\0').append(row_of(picture, y)); // not filtered
    return "\x89PNG\r\n\x1A\n" + png_chunk("IHDR", header) +
           png_chunk("PLTE", palette_bytes(picture.palette)) + png_chunk("IDAT", zlib_stream(rows)) +
           png_chunk("IEND", "");
}

std::string flc_file(const Animation& animation) {
    const auto& [directions, frames, frame_ms] = animation;
    // A direction's frames are stacked in one picture, so its height must be a multiple of their
    // number, and there must be at least one direction.
    const Size frame{directions.front().size.w, directions.front().size.h / frames};

    // Every direction ends with its first frame again. The very last is the ring frame of the format, which
    // the header does not count.
    std::string body;
    // Eight directions of 10 frames give 88 frames here, of which the header counts 87. Each
    // direction sets its palette anew with its first frame.
    for (const Picture& film : directions)
        for (int step = 0; step <= frames; ++step)
            body += flc_frame(film, step % frames * frame.h, frame.h, step == 0);
    // The header needs the offset of the second frame. The arguments must match those of the first
    // frame in the body, since the size depends on its runs and palette.
    const std::size_t first_frame_size = flc_frame(directions.front(), 0, frame.h, true).size();

    const std::string size = u16(frame.w) + u16(frame.h);
    return record(flc_header_size,
                  {
                      {0, u32(flc_header_size + body.size()) + u16(flc_type::file)},
                      {6, u16(directions.size() * (frames + 1) - 1) + size},
                      {12, u16(8) + u16(3) + u32(frame_ms)}, // 8 bits, and properly finished
                      {80, u32(flc_header_size) + u32(flc_header_size + first_frame_size)},
                      {96, u16(directions.size()) + u16(frames)},
                      {104, size + u16(frames * frame_ms)},
                  }) +
           body;
}

} // namespace Vor_Starter
