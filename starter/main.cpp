/*
 * Writes the starter content into the one folder named on the command line; a leading dash or
 * another number of arguments is fatal.
 */
#include "base/fatal.h"
#include "starter/installation.h"

int main(int argc, char** argv) {
    return Vor_Base::run_program(argc, argv, [](const Vor_Base::Arguments& arguments) {
        if (arguments.size() != 1 || arguments[0].starts_with('-'))
            Vor_Base::fatal("give one argument: the folder to write the starter content into");
        Vor_Starter::write_installation(arguments[0]);
    });
}
