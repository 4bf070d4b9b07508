// Imploded streams.
#include "bic/explode.h"
#include "target.h"

void try_input(std::string_view input) {
    Vor_Test::write_file("input", input);
    Vor_Base::ByteReader packed("input");
    // Both callbacks ignore what they get; only the decoding itself is exercised.
    Vor_Unpack::explode(packed, [](std::string_view) {}, [](std::int64_t) {});
}
