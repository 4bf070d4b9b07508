/*
 * Builds the text that sums up a game file: the version, the map size, the turn, then the lengths
 * of ten lists. It only reads the GameFile, and show_game_file puts the text of show_bic_version
 * under its first line.
 */
#include "bic/summary.h"

#include <fmt/core.h>

#include "data/quoted_text.h"

namespace Vor_Bic {

// The texts are the scenario's own, and reach the console.
std::string show_bic_version(const BicVersion& version) {
    return fmt::format("VER# {}.{} description = {} title = {}", version.major, version.minor,
                       Vor_Data::console_text(version.description), Vor_Data::console_text(version.title));
}

std::string show_game_file(const GameFile& file) {
    std::string text =
        fmt::format("SAV_file : \n{}\nWMAP {}x{}\nGAME turn {}", show_bic_version(file.version),
                    file.map_size.width, file.map_size.height, file.game.turn);
    // The line feed goes in front, so the text ends without one: four lines from the format and
    // ten from here.
    const auto count = [&text](std::string_view tag, const auto& list) {
        text += fmt::format("\n{} {}", tag, list.size());
    };
    count("TILE", file.tiles);
    count("PRTO", file.protos);
    count("RACE", file.races);
    count("UNIT", file.units);
    count("LEAD", file.leaders);
    count("CITY", file.cities);
    count("TERR", file.terrains);
    count("BLDG", file.buildings);
    count("TECH", file.techs);
    count("SLOC", file.slocs);
    return text;
}

} // namespace Vor_Bic
