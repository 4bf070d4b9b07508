/*
 * Runs the client through run_program, handing it the arguments and the configured server port.
 */
#include "client/ui/client_main.h"
#include "data/config.h"

int main(int argc, char** argv) {
    return Vor_Base::run_program(argc, argv, [](const Vor_Base::Arguments& arguments) {
        Vor_ClientMain::client_main(arguments, Vor_Config::server_port);
    });
}
