/*
 * Cuts finished lines off the front of a buffer, one for each call.
 */
#include "data/protocol.h"

namespace Vor_Data {

std::optional<std::string> take_line(std::string& buffer) {
    const std::size_t line_feed = buffer.find('\n');
    if (line_feed == std::string::npos) return std::nullopt;
    std::string line = buffer.substr(0, line_feed + 1);
    // "ab\ncd" yields "ab\n" and leaves "cd" for a later call.
    buffer.erase(0, line.size());
    return line;
}

} // namespace Vor_Data
