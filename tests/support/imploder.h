// A simple compressor for the implode format: plain literals, a 4096-byte dictionary, greedy matches.
#pragma once

#include <string>
#include <string_view>

namespace Vor_Test {

class ImplodedStream {
public:
    ImplodedStream& literal(char byte);
    ImplodedStream& match(int distance, int length);
    std::string finish();

private:
    void put_bits(unsigned bits, int count);
    void put_length(int length);

    std::string bytes_{0, 6};
    int bits_used_ = 8;
};

std::string implode(std::string_view plain);

} // namespace Vor_Test
