// Writes the scenarios that the server's memory is measured on, into the folder named: largest.bic, the
// sample rules on the largest map, and widest.bic, the same map with races whose answer to "race ?" is as
// long as the server takes, each with the most names and every name at its widest but the last one's.
// Every field of every tile is at its widest too.
#include <climits>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "data/limits.h"
#include "tests/support/bytes.h"
#include "tests/support/game_files.h"

namespace {

using namespace Vor_Test;

constexpr int width = 512;
constexpr int height = 256;
// The answer to "race ?" of 83 races at their widest passes the limit by a part of one race.
constexpr int races = 83;
constexpr std::size_t widest_races_answer = 19'559'368;

// A rules file's sections may come again, and the last of each counts: these replace its map of one tile.
std::string largest_map() {
    const std::string widest_tile = record(
        13, {{0, bytes({255})}, {2, u32(INT_MIN)}, {6, bytes({255, 255})}, {10, bytes({255, 255, 255})}});
    return section("WMAP", {record(32, {{8, u32(height)}, {28, u32(width)}})}) +
           section("TILE", std::vector(Vor_Config::max_tiles, widest_tile));
}

// A file of that name that is there already stays, whoever wrote it.
void write(const std::filesystem::path& path, const std::string& bytes) {
    if (std::filesystem::exists(std::filesystem::symlink_status(path)))
        Vor_Base::fatal("{} is there already, and stays", path.native());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file.flush()) Vor_Base::fatal("cannot write {}", path.native());
}

} // namespace

int main(int argc, char** argv) {
    return Vor_Base::run_program(argc, argv, [](const Vor_Base::Arguments& arguments) {
        if (arguments.size() != 1) Vor_Base::fatal("usage: strandholm-scenarios FOLDER");
        const std::filesystem::path folder = arguments.front();
        write(folder / "largest.bic", sample_rules() + largest_map());
        write(folder / "widest.bic",
              widest_rules(races, widest_races_answer - Vor_Config::longest_answer) + largest_map());
    });
}
