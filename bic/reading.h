// What the section readers share while one file is read.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string_view>

#include "base/byte_reader.h"
#include "bic/game_file.h"

namespace Vor_Bic {

using PositionCallback = std::function<void(std::int64_t position)>;

struct Reading {
    Vor_Base::ByteReader& input;
    const PositionCallback& progress_report;
    GameFile file;
    std::set<std::string_view> sections_named;

    void report_progress() const { progress_report(input.input_position()); }
};

} // namespace Vor_Bic
