// Writes a few well-formed inputs for each target to start from.
#include "base/fatal.h"
#include "data/record_lines.h"
#include "starter/image_files.h"
#include "tests/support/bytes.h"
#include "tests/support/flic_files.h"
#include "tests/support/game_files.h"
#include "tests/support/imploder.h"
#include "tests/support/sandbox.h"

namespace {

using namespace Vor_Data;
using namespace Vor_Test;

// In the server_commands target each tab passes the turn: the second client gets the lines from
// "move 6" to "build_road 5", and the first gets those before and after. The doubled backslash
// puts a real one into the file, followed by the digits 233.
constexpr std::string_view commands =
    "username \"a\\233\"\nuserrace 1\nstart !\nping\nsay hi\nturn\n"
    "move 3 \"e\"\n\tmove 6 \"w\"\nbuild_road 5\n\tbuild_city 1 \"Ham\"\n"
    "build_proto 1\"Ship\"\nsave \"one\"\nload \"one\"\nplayer ?\nunit ?\ncity ?\n"
    "tile ?\ntile_packed ?\nproto ?\nrace ?\nterrain ?\nbuilding ?\ntech ?\ngame ?\n";

std::string messages() {
    // The placeholders are filled strictly in order, so a new line with a record needs its
    // argument at the same place in the list. In the Scout, the final 1 is available_to, the flag
    // of race 0.
    return fmt::format("welcome \nuserid 0\nmaster 0\nplayer 0 {}\nproto 0 {}\nrace 0 {}\nbuilding 1 {}\n"
                       "terrain 0 {}\ntech 0 {}\nunit {}\nunit {}\ncity {}\ngame {}\n"
                       "t 0000 01aa0203015211000000000100000001\nstart 1\ncountdown 9\nmovement 2 1 1\n"
                       "combat 1 2\ndelete_unit 3\nsay hi\nneed_redraw\nrequest_end\npong\ntile \nbye \n",
                       show_player_line({0, "a"}), show_proto({"Scout", "PRTO_Scout", 1, 1, 1, 0, 0, 1}),
                       show_race({{"Ham"}}), show_building({"Mill"}), show_terrain({}), show_tech({}),
                       show_unit({1}), show_unit({2, 1}),
                       show_city({.id = 1, .name = "Ham", .building = {1}}), show_game({4, 4, {1}}));
}

std::string flic_with_every_chunk() {
    // The sign of a count means opposite things in two of these chunks. In chunk 15, 3 repeats the
    // byte 1 three times and -3 copies the bytes 1, 2, 3; in chunk 12, -2 repeats the byte 1
    // twice.
    const std::string frame = flic_frame({
        flic_chunk(11, u16(1) + bytes({0, 1, 63, 0, 0})),
        flic_chunk(13, ""),
        flic_chunk(15, bytes({1, 3, 1, 1, -3, 1, 2, 3})),
        flic_chunk(12, u16(0) + u16(1) + bytes({1, 0, -2, 1})),
        flic_chunk(7, u16(1) + u16(-1) + u16(0x8001) + u16(1) + bytes({0, 1, 1, 2})),
    });
    // The frame is appended twice to match frames_per_direction = 2, behind the 0xF100 chunk.
    return flic_file({.directions = 1, .frames_per_direction = 2},
                     flic_chunk(0xF100, record(10)) + frame + frame);
}

void write_seeds(const Vor_Base::Arguments& arguments) {
    const std::filesystem::path corpus = arguments.at(0);
    // Each side is stored less one because map_size_from adds it back: 39 and 29 ask for a map 40
    // wide and 30 high.
    write_file(corpus / "client_messages/all", u16(40 - 1) + u16(30 - 1) + messages());
    // The same messages on a map with two odd sides, 3 by 7.
    write_file(corpus / "client_messages/narrow", u16(3 - 1) + u16(7 - 1) + messages());
    write_file(corpus / "flic/chunks", flic_with_every_chunk());
    write_file(corpus / "flic/plain", numbered_flic({.directions = 3, .frames_per_direction = 1}));
    write_file(corpus / "game_file/rules", sample_rules());
    write_file(corpus / "game_file/packed", implode(sample_rules()));
    write_file(corpus / "game_file/saved", sample_saved_game(2, 2));
    write_file(corpus / "imploded/rules", implode(sample_rules()));
    write_file(corpus / "pictures/pcx", Vor_Starter::pcx_file({.size = {4, 2}}));
    write_file(corpus / "pictures/png", Vor_Starter::png_file({.size = {4, 2}}));
    write_file(corpus / "server_commands/all", commands);
    // The raw string keeps the backslashes of the path as they are.
    write_file(corpus / "unit_ini/plain", unit_ini(100, R"(..\a\a.ini)"));
}

} // namespace

int main(int argc, char** argv) {
    return Vor_Base::run_program(argc, argv, write_seeds);
}
