// Decodes FLI and FLC animations, one frame after the other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_reader.h"
#include "platform/handles.h"

namespace Vor_Art {

struct FLI_Animation {
    int flic_format = 0;
    int numframes = 0;
    int width = 0;
    int height = 0;
    int depth = 0;
    int delay = 0; // taken as milliseconds per frame

    // The installation's files keep these in the header's reserved area.
    int total_direction = 0;
    int frames_per_direction = 0; // the file has one more for each direction
    int left_offset = 0;          // of the stored frame, inside the full one
    int top_offset = 0;
    int original_width = 0; // of the full frame
    int original_height = 0;
    int animation_time = 0;

    const void* surface = nullptr; // the decoder's; only ever printed
};

std::string show_flic(const FLI_Animation& flic);

// Damaged frames are decoded as far as their bytes go, and clipped to the picture.
class FlicDecoder {
public:
    // A missing file, a short header or one that claims absurd sizes is a fatal error.
    explicit FlicDecoder(std::string_view path);

    const FLI_Animation& peek_flic() const { return header_; }

    // Draws the next frame over the last, and gives the picture. The first frame follows the last.
    FFI_SDL::SurfaceRef flic_next_frame();

    // Whether a frame so far was missing or cut short, or held a chunk that was refused.
    bool damaged() const { return damaged_; }

private:
    Vor_Base::ByteReader input_;
    FLI_Animation header_;
    FFI_SDL::Surface surface_;
    std::int64_t first_frame_pos_ = 0;
    std::int64_t frame_pos_ = 0;
    int frame_number_ = 1;
    bool damaged_ = false;
};

} // namespace Vor_Art
