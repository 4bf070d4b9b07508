// Made-up FLC files.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace Vor_Test {

struct FlicHeader {
    Vor_Base::Size size{3, 2};
    int frames = 0;
    int speed = 0;
    int directions = 0;
    int frames_per_direction = 0;
    Vor_Base::Point offset;
    Vor_Base::Size full_size;
};

std::string flic_chunk(int type, const std::string& body);
std::string flic_frame(const std::vector<std::string>& chunks);
std::string flic_file(const FlicHeader& header, const std::string& frames);

// Frame n of the file is all of palette entry n, whose colour is (n, 100, 0). Its last pixel is transparent.
std::string numbered_flic(const FlicHeader& header);

std::string unit_ini(int speed, const std::string& flc_name);

} // namespace Vor_Test
