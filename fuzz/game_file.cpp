// Rules files and saved games, and the server's start-up on top of them.
#include "server/scenario.h"
#include "target.h"

void try_input(std::string_view input) {
    const char* name = input.starts_with("CIV3") ? "input.sav" : "input.bic";
    Vor_Test::write_file(name, input);
    Vor_Server::ServerState state;
    Vor_Server::load_scenario(state, name);
}
