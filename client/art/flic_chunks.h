// The chunks that a FLIC frame is made of.
#pragma once

#include <string_view>

#include "platform/handles.h"

namespace Vor_Art {

// Applies a frame's chunks to an indexed picture. Nothing is read beyond the frame or written beyond the
// picture, and all the chunks together read no more than a few times the frame's bytes. False if a chunk
// was refused, with the rest of the frame.
bool decode_chunks(std::string_view frame, int count, FFI_SDL::SurfaceRef picture);

} // namespace Vor_Art
