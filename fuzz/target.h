// What every fuzz target has in common. Each of them defines try_input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/sandbox.h"

void try_input(std::string_view input);

// A fatal error is a proper answer to bad input; anything else that is thrown is a finding.
// NOLINTNEXTLINE(misc-definitions-in-headers): each target is one source file
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Vor_Test::ScratchFolder folder;
    Vor_Test::error_of([=] { try_input({reinterpret_cast<const char*>(data), size}); });
    return 0;
}
