// Unpacks a stream that was compressed with the implode method.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/byte_reader.h"

namespace Vor_Unpack {

// Hands the plain bytes to `output` block by block. `position_callback` gets the number of packed bytes
// used, at each multiple of 1024 and once more at the end. A stream without an end code, or with an
// unknown dictionary size, is a fatal error; other damage only shows in the bytes.
void explode(Vor_Base::ByteReader& input, const std::function<void(std::string_view)>& output,
             const std::function<void(std::int64_t)>& position_callback);

// Whether a stream may begin with these bytes: a literal mode and a dictionary size that the format knows.
bool starts_imploded(std::string_view head);

} // namespace Vor_Unpack
