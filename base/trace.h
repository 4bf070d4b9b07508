// Text for standard output, and for standard error.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace Vor_Base {

// Flushes at once, so a piped log is never behind. A log that cannot be written does not stop the game.
template <class... Values>
void trace(fmt::format_string<Values...> format, Values&&... values) {
    const std::string text = fmt::format(format, std::forward<Values>(values)...);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// One line on standard error, which the player sees on the terminal even when standard output goes to a log:
// the cause of a failure that the program's own message names less well, or a fault that it lives with.
template <class... Values>
void warn(fmt::format_string<Values...> format, Values&&... values) {
    const std::string text = fmt::format(format, std::forward<Values>(values)...) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace Vor_Base
