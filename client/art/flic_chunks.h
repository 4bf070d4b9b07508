// The chunks that a FLIC frame is made of.
#pragma once

#include <string_view>

#include "platform/handles.h"

namespace Vor_Art {

// Applies a frame's chunks to an indexed picture. Nothing is read beyond the frame or written beyond the
// picture.
void decode_chunks(std::string_view frame, int count, FFI_SDL::SurfaceRef picture);

} // namespace Vor_Art
