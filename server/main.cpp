/*
 * Passes the arguments and the configured port to server_main through run_program.
 */
#include "server/server_main.h"

int main(int argc, char** argv) {
    return Vor_Base::run_program(argc, argv, [](const Vor_Base::Arguments& arguments) {
        Vor_ServerMain::server_main(arguments, Vor_Config::server_port);
    });
}
