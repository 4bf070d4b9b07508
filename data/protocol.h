// How the connection's bytes are cut into lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vor_Data {

constexpr std::string_view line_end = "\r\n";

// The most that either side reads from a socket at once.
constexpr int read_size = 512;

// Takes the first line out of the buffer, with its line feed; nothing while that line is unfinished.
std::optional<std::string> take_line(std::string& buffer);

} // namespace Vor_Data
