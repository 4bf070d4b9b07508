// The catalogue of the unit art that the installation has.
#pragma once

#include <vector>

#include "client/art/account.h"
#include "client/art/unit_ini.h"

namespace Vor_Art {

// What the catalogue's entries keep, against the limit of all the unit folders together.
Account unit_folders_account();

// One entry for each unit folder with an INI file of its own name, the last found first. An INI file that
// does not parse, that holds a value past its limit, or that takes the entries past theirs, is a fatal error
// that names it. The entries are charged to `kept`.
std::vector<ProtoAnim> scan_all_units(Account& kept);
std::vector<ProtoAnim> scan_all_units();

} // namespace Vor_Art
