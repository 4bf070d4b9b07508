// Unit INI files, and the lookup that follows the file name in them.
#include "client/art/catalogue.h"
#include "client/art/lookup.h"
#include "target.h"

void try_input(std::string_view input) {
    Vor_Test::write_file("art/units/a/a.ini", input);
    Vor_Art::UnitAnimations animations;
    Vor_Art::lookup_animation(animations, Vor_Art::scan_all_units(), {{.name = "a"}}, 0);
}
