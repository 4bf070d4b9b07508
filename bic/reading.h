// What the section readers share while one file is read.
#pragma once

#include <cstdint>
#include <functional>

#include "base/byte_reader.h"
#include "bic/game_file.h"

namespace Vor_Bic {

using PositionCallback = std::function<void(std::int64_t position)>;

struct Reading {
    Vor_Base::ByteReader& input;
    const PositionCallback& progress_report;
    GameFile file;

    void report_progress() const { progress_report(input.input_position()); }
};

} // namespace Vor_Bic
