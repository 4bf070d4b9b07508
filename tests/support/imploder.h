// A simple compressor for the implode format: plain or coded literals, a 4096-byte dictionary, greedy
// matches.
#pragma once

#include <string>
#include <string_view>

namespace Vor_Test {

enum class Literals : char { plain = 0, coded = 1 }; // as the stream's first byte says

class ImplodedStream {
public:
    explicit ImplodedStream(Literals literals = Literals::plain) : literals_(literals) {}

    ImplodedStream& literal(char byte);
    ImplodedStream& match(int distance, int length);
    std::string finish();

private:
    void put_bits(unsigned bits, int count);
    void put_length(int length);

    Literals literals_;
    std::string bytes_{static_cast<char>(literals_), 6};
    int bits_used_ = 8;
};

std::string implode(std::string_view plain, Literals literals = Literals::plain);

} // namespace Vor_Test
