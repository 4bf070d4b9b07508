/*
 * Runs a program's body and turns a standard exception that leaves it into a message on standard
 * error and exit status 1.
 */
#include "base/fatal.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace Vor_Base {

int run_program(int argc, const char* const* argv, const std::function<void(const Arguments&)>& body) {
    // With no argv[0], argv + 1 would lie past argv + argc.
    if (argc < 1) return 1;
    try {
        body(Arguments(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        const std::string_view text = error.what();
        const std::string name = std::filesystem::path(argv[0]).filename();
        std::fputs(fmt::format("{}: {}{}", name, text, text.ends_with('\n') ? "" : "\n").c_str(), stderr);
        return 1;
    }
}

} // namespace Vor_Base
