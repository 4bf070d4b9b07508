// The frames of an animation at the largest size that the client takes, drawn in runs of one colour, against
// frames cleared to black, which cost only the writing of their pixels.
#include "client/art/flic.h"
#include "data/limits.h"
#include "ratio.h"
#include "tests/support/bytes.h"
#include "tests/support/flic_files.h"
#include "tests/support/sandbox.h"

namespace {

using namespace Vor_Bench;
using namespace Vor_Config;
using namespace Vor_Test;

constexpr int side = max_flic_side;
constexpr int frames = max_flic_pixels / (side * side);
constexpr int longest_run = 127;

// Each row is made of the longest runs that a byte of the chunk can count.
std::string frame_in_runs() {
    std::string row(1, '\0');
    for (int x = 0; x < side; x += longest_run) row += bytes({std::min(longest_run, side - x), x % 250 + 1});
    std::string rows;
    for (int y = 0; y < side; ++y) rows += row;
    return flic_frame({flic_chunk(15, rows)});
}

void write_animation(const char* name, const std::string& frame) {
    std::string body;
    for (int step = 0; step < frames; ++step) body += frame;
    write_file(name, flic_file({{side, side}, frames}, body));
}

void decode_all(const char* name) {
    Vor_Art::FlicDecoder decoder(name);
    for (int step = 0; step < frames; ++step) benchmark::DoNotOptimize(decoder.flic_next_frame());
}

void runs_of_one_colour(benchmark::State& run) {
    const ScratchFolder folder;
    write_animation("runs.flc", frame_in_runs());
    write_animation("black.flc", flic_frame({flic_chunk(13, "")}));
    compare(run, {[] { decode_all("runs.flc"); }, [] { decode_all("black.flc"); }, 3});
}
COMPARISON(runs_of_one_colour);

} // namespace
