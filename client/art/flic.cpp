/*
 * Opens a FLIC file, checks its header and then hands out its frames one at a time, all drawn on a
 * single surface that the decoder owns. A frame may change only parts of the picture left by the
 * one before, so frames have to be taken in order and none can be left out. Impossible headers are
 * fatal in the constructor, while faults in a frame only set a flag and decoding goes on. After
 * the last frame the position returns to the first.
 */
#include "client/art/flic.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/installation.h"
#include "client/art/flic_chunks.h"
#include "data/limits.h"
#include "platform/sdl_records.h"
#include "platform/surfaces.h"

namespace Vor_Art {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;

namespace {

constexpr int header_size = 128;
constexpr int extension_offset = 96;
constexpr int fli_magic = 0xAF11;
constexpr int default_delay = 20;

constexpr int frame_header_size = 16;
constexpr int prefix_chunk = 0xF100;

struct FrameHeader {
    std::int64_t size = 0;
    int type = 0;
    int chunks = 0;
};

ByteReader open_flic_file(std::string_view path) {
    if (!is_installed_file(path)) fatal("file not found !");
    return ByteReader(path);
}

FLI_Animation read_header(ByteReader& input) {
    // Asking for all 128 bytes at once keeps the reads and the seek below inside the file.
    input.require(header_size);
    input.skip_bytes(4);
    FLI_Animation header;
    // The pointers stand in the order of the file's words; another order here would mix up the
    // fields.
    for (int* word : {&header.flic_format, &header.numframes, &header.width, &header.height, &header.depth})
        *word = input.read_u16();
    input.skip_bytes(2);
    // An FLI file keeps its delay in 16 bits, the other format in 32. The seek below makes the
    // difference in length harmless.
    header.delay = header.flic_format == fli_magic ? input.read_u16() : input.read_u32();
    if (header.delay == 0) header.delay = default_delay;

    input.seek(extension_offset);
    for (int* word :
         {&header.total_direction, &header.frames_per_direction, &header.left_offset, &header.top_offset,
          &header.original_width, &header.original_height, &header.animation_time})
        *word = input.read_u16();
    return header;
}

// Every frame that the directions call for will be kept in memory.
std::int64_t frames_of_all_directions(const FLI_Animation& header) {
    // The 1 is the frame that closes each direction's loop: 8 directions of 15 frames give 128.
    return std::int64_t{header.total_direction} * (header.frames_per_direction + 1);
}

bool has_sane_sizes(const FLI_Animation& header) {
    const std::int64_t frames = frames_of_all_directions(header);
    // The product comes last, so it is formed only from sides and a count that have passed their
    // own limits. A file without directions counts 0 frames here, and only its sides are tested.
    return std::min(header.width, header.height) > 0 &&
           std::max(header.width, header.height) <= max_flic_side && frames <= max_flic_frames &&
           frames * header.width * header.height <= max_flic_pixels;
}

// Beyond the end of the file lie empty frames, which hold less than a frame's header.
FrameHeader read_frame_header(ByteReader& input, std::int64_t position) {
    input.seek(position);
    // The empty header has size 0, which flic_next_frame sees as -16 claimed bytes and marks as
    // damage.
    if (input.bytes_left() < frame_header_size) return {};
    // Braced initializers run from left to right, so the three reads follow the file's order. The
    // cast keeps a size with its top bit set from turning negative.
    const FrameHeader frame{.size = static_cast<std::uint32_t>(input.read_u32()),
                            .type = input.read_u16(),
                            .chunks = input.read_u16()};
    input.seek(position + frame_header_size);
    return frame;
}

} // namespace

std::string show_flic(const FLI_Animation& flic) {
    return fmt::format("FLI_Animation flic_format= {}\nnumframes= {}\nwidth= {}\nheight= {}\ndepth= {}\n"
                       "delay= {}\ntotal_direction= {}\nframes_per_direction= {}\nleft_offset= {}\n"
                       "top_offset= {}\noriginal_width= {}\noriginal_height= {}\nanimation_time= {}\n"
                       "surface= {}",
                       flic.flic_format, flic.numframes, flic.width, flic.height, flic.depth, flic.delay,
                       flic.total_direction, flic.frames_per_direction, flic.left_offset, flic.top_offset,
                       flic.original_width, flic.original_height, flic.animation_time,
                       show_pointer(flic.surface));
}

// The members are set up in the order of their declaration, so input_ is open before read_header
// uses it.
FlicDecoder::FlicDecoder(std::string_view path)
    : input_(open_flic_file(path)), header_(read_header(input_)), first_frame_pos_(header_size) {
    if (!has_sane_sizes(header_)) input_.fail("the header claims an impossible size");
    // The count that the directions call for, closing frames included, replaces the header's own.
    if (header_.total_direction != 0) header_.numframes = static_cast<int>(frames_of_all_directions(header_));

    surface_ = create_indexed_surface({header_.width, header_.height});
    if (!surface_) input_.fail("no memory for its picture");
    header_.surface = surface_.get();

    if (const FrameHeader first = read_frame_header(input_, header_size); first.type == prefix_chunk) {
        // A prefix of 500 bytes moves the first frame from position 128 to 628, so the return to
        // the start skips it too.
        first_frame_pos_ += first.size;
        --header_.numframes;
    }
    frame_pos_ = first_frame_pos_;
}

SurfaceRef FlicDecoder::flic_next_frame() {
    const FrameHeader frame = read_frame_header(input_, frame_pos_);
    const std::int64_t claimed = frame.size - frame_header_size;
    const std::int64_t most =
        std::int64_t{max_flic_bytes_per_pixel} * header_.width * header_.height + max_flic_frame_extra;
    if (claimed < 0 || claimed > std::min(input_.bytes_left(), most)) damaged_ = true;
    // The smallest of the three wins: with 5000 bytes claimed and 3000 left, 3000 are read and
    // decoded, and the frame counts as damaged. The bound from the picture's size keeps a false
    // claim from reading in a huge body.
    const std::string body = input_.read_chars(std::min({claimed, input_.bytes_left(), most}));
    if (!decode_chunks(body, std::min(frame.chunks, max_flic_chunks), surface_)) damaged_ = true;

    // Moves on by the claimed size and not by the bytes read, so a body that was cut at the limit
    // does not shift the next frame.
    frame_pos_ += frame.size;
    // The number starts at 1, so with 128 frames the 128th call makes it 129 and goes back to the
    // start.
    if (++frame_number_ > header_.numframes) {
        frame_number_ = 1;
        frame_pos_ = first_frame_pos_;
    }
    return surface_;
}

} // namespace Vor_Art
