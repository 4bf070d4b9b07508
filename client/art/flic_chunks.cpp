#include "client/art/flic_chunks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/latin1.h"
#include "base/tables.h"
#include "data/limits.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"

namespace Vor_Art {

using namespace FFI_SDL;
using namespace Vor_Base;

namespace {

// Runs dry instead of failing: numbers then read as 0, and runs of bytes come out short. It also runs dry
// when the reads that it shares with the frame's other chunks are spent.
class ChunkData {
public:
    ChunkData(std::string_view bytes, std::int64_t& reads_left) : bytes_(bytes), reads_left_(&reads_left) {}

    bool empty() const { return bytes_.empty() || *reads_left_ <= 0; }

    std::string_view take(std::size_t count) {
        const auto allowed = static_cast<std::size_t>(std::max<std::int64_t>(*reads_left_, 0));
        const std::string_view taken = bytes_.substr(0, std::min(count, allowed));
        bytes_.remove_prefix(taken.size());
        *reads_left_ -= std::ssize(taken);
        return taken;
    }

    int byte() { return empty() ? 0 : char_code(take(1).front()); }
    int signed_byte() { return static_cast<std::int8_t>(byte()); }

    int word() {
        const int low = byte();
        return low | byte() << 8;
    }

    std::uint32_t double_word() {
        const int low = word();
        return low | word() << 16;
    }

private:
    std::string_view bytes_;
    std::int64_t* reads_left_;
};

// Writes along one row, and drops what falls beyond it.
class Pen {
public:
    explicit Pen(std::span<std::uint8_t> row) : rest_(row) {}

    bool at_end() const { return rest_.empty(); }
    void skip(std::size_t count) { rest_ = rest_.subspan(std::min(count, rest_.size())); }

    // The pixels, `times` over. A run of one pixel is a fill; a longer one copies what it has written again,
    // doubling, so that no run costs a step for each pixel.
    void write(std::string_view pixels, int times = 1) {
        if (times <= 0 || pixels.empty()) return;
        const std::size_t length = std::min(pixels.size() * static_cast<std::size_t>(times), rest_.size());
        const std::span<std::uint8_t> run = rest_.first(length);
        skip(length);
        if (pixels.size() == 1) {
            std::ranges::fill(run, static_cast<std::uint8_t>(pixels.front()));
            return;
        }
        std::size_t done = std::min(pixels.size(), length);
        std::ranges::copy(pixels.substr(0, done), run.begin());
        while (done < length) {
            const std::size_t more = std::min(done, length - done);
            std::copy_n(run.begin(), more, run.begin() + static_cast<std::ptrdiff_t>(done));
            done += more;
        }
    }

private:
    std::span<std::uint8_t> rest_;
};

template <int brightest>
void decode_colors(ChunkData data, SurfaceRef picture) {
    constexpr int palette_size = 256;
    const auto channel = [&data] { return static_cast<std::uint8_t>(data.byte() * 255 / brightest); };
    int index = 0;
    for (int packets = data.word(); packets > 0 && index < palette_size; --packets) {
        index += data.byte();
        const int count = data.byte();
        for (int left = count == 0 ? palette_size : count; left > 0 && !data.empty(); --left)
            set_color(picture, index++, {channel(), channel(), channel()});
    }
}

// Each packet skips some pixels, then copies groups of `group` pixels or repeats one such group.
void decode_delta_line(ChunkData& data, Pen pen, int packets, std::size_t group) {
    for (; packets > 0 && !data.empty(); --packets) {
        pen.skip(data.byte());
        const int count = data.signed_byte();
        if (count >= 0)
            pen.write(data.take(count * group));
        else
            pen.write(data.take(group), -count);
    }
}

void decode_delta_fli(ChunkData data, SurfaceRef picture) {
    const LockedPixels pixels(picture);
    const int first = data.word();
    const int end = std::min(first + data.word(), surface_size(picture).h);
    for (int y = first; y < end; ++y) {
        const int packets = data.byte();
        decode_delta_line(data, Pen(pixels.row(y)), packets, 1);
    }
}

// The top two bits of a word tell a packet count from a skip of lines, and from a line's last pixel.
void decode_delta_flc(ChunkData data, SurfaceRef picture) {
    const LockedPixels pixels(picture);
    int y = 0;
    for (int lines = data.word(); lines > 0 && y < surface_size(picture).h && !data.empty();) {
        const int word = data.word();
        switch (word >> 14) {
        case 0b00:
            decode_delta_line(data, Pen(pixels.row(y++)), word, 2);
            --lines;
            break;
        case 0b11: y += 0x10000 - word; break;
        default: pixels.row(y).back() = static_cast<std::uint8_t>(word);
        }
    }
}

void decode_black(ChunkData /*data*/, SurfaceRef picture) {
    sdl_fill_rect(picture, nullptr, 0);
}

void decode_byte_run(ChunkData data, SurfaceRef picture) {
    const LockedPixels pixels(picture);
    for (int y = 0; y < surface_size(picture).h; ++y) {
        data.take(1); // the number of packets, which wide pictures overflow
        for (Pen pen(pixels.row(y)); !pen.at_end() && !data.empty();) {
            const int count = data.signed_byte();
            if (count >= 0)
                pen.write(data.take(1), count);
            else
                pen.write(data.take(-count));
        }
    }
}

void decode_copy(ChunkData data, SurfaceRef picture) {
    const LockedPixels pixels(picture);
    const Size size = surface_size(picture);
    for (int y = 0; y < size.h; ++y) Pen(pixels.row(y)).write(data.take(size.w));
}

struct ChunkKind {
    int type;
    void (*decode)(ChunkData, SurfaceRef);
};

constexpr auto chunk_kinds = std::to_array<ChunkKind>({
    {4, decode_colors<255>},
    {7, decode_delta_flc},
    {11, decode_colors<63>},
    {12, decode_delta_fli},
    {13, decode_black},
    {15, decode_byte_run},
    {16, decode_copy},
});

} // namespace

// A chunk's size only says where the next one starts; writers are known to understate it, so a chunk may read
// on into the rest of the frame. A size that cannot hold the chunk's own header leaves the next one nowhere,
// and is what a header reads as once the frame's reads are spent.
bool decode_chunks(std::string_view frame, int count, SurfaceRef picture) {
    constexpr std::uint32_t chunk_header_size = 6;
    std::int64_t reads_left = Vor_Config::max_flic_reads_per_byte * std::ssize(frame);
    for (std::string_view rest = frame; count > 0 && !rest.empty(); --count) {
        ChunkData chunk(rest, reads_left);
        const std::uint32_t size = chunk.double_word();
        const int type = chunk.word();
        if (size < chunk_header_size) return false;
        rest.remove_prefix(std::min<std::size_t>(size, rest.size()));
        if (const ChunkKind* kind = find_by(chunk_kinds, &ChunkKind::type, type))
            kind->decode(chunk, picture);
    }
    return true;
}

} // namespace Vor_Art
