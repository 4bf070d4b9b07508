/*
 * Builds FLC animations from the inside out: chunks go into frames, and frames behind a file
 * header. numbered_flic uses all three steps to make a file whose every frame can be told by its
 * colour.
 */
#include "tests/support/flic_files.h"

#include <fmt/core.h>

#include "tests/support/bytes.h"

namespace Vor_Test {

// The size counts its own 6-byte header too: a body of 10 bytes gives 16.
std::string flic_chunk(int type, const std::string& body) {
    return join({u32(6 + body.size()), u16(type), body});
}

std::string flic_frame(const std::vector<std::string>& chunks) {
    std::string body = record(10, {{0, u16(chunks.size())}});
    for (const std::string& chunk : chunks) body += chunk;
    return flic_chunk(0xF1FA, body);
}

std::string flic_file(const FlicHeader& header, const std::string& frames) {
    const std::string standard =
        join({u16(0xAF12), u16(header.frames), u16(header.size.w), u16(header.size.h), u16(8)});
    const std::string extension =
        join({u16(header.directions), u16(header.frames_per_direction), u16(header.offset.x),
              u16(header.offset.y), u16(header.full_size.w), u16(header.full_size.h), u16(65535)});
    return record(128, {{4, standard}, {16, u32(header.speed)}, {96, extension}}) + frames;
}

std::string numbered_flic(const FlicHeader& header) {
    // One packet that skips no entries; in this chunk a count of 0 stands for all 256.
    std::string palette = u16(1) + u16(0);
    for (int index = 0; index < 256; ++index) palette += bytes({index, 100, 0});

    std::string frames;
    // Each direction has one frame more than its header says: 2 directions of 3 frames make 8.
    // Numbers have to stay below 255, the index of the transparent pixel.
    for (int number = 0; number < header.directions * (header.frames_per_direction + 1); ++number) {
        // One pixel short, to leave room for the transparent one added below: a frame of 3 by 2
        // has five numbered pixels.
        std::string pixels(header.size.w * header.size.h - 1, static_cast<char>(number));
        frames += flic_frame({flic_chunk(4, palette), flic_chunk(16, pixels += '\xFF')});
    }
    return flic_file(header, frames);
}

std::string unit_ini(int speed, const std::string& flc_name) {
    return fmt::format(
        "[Speed]\r\nNormal Speed={}\r\nFast Speed=1\r\n[Animations]\r\nBLANK=\r\nDEFAULT={}\r\n"
        "[Timing]\r\nBLANK=0.5\r\nDEFAULT=1\r\n",
        speed, flc_name);
}

} // namespace Vor_Test
