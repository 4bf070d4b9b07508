#include "desk.h"

#include <array>
#include <fstream>
#include <map>
#include <thread>

#include <arpa/inet.h>

#include "base/fatal.h"
#include "client/render/boxes.h"
#include "client/render/text.h"
#include "starter/fonts.h"
#include "tests/support/peer.h"
#include "tests/support/sandbox.h"

namespace Vor_Test {

using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Render;

namespace {

std::string glyph_shape(const std::function<bool(Point)>& is_inked) {
    std::string shape;
    for (int y = 0; y < glyph_size.h; ++y)
        for (int x = 0; x < glyph_size.w; ++x) shape += is_inked({x, y}) ? '#' : '.';
    return shape;
}

std::map<std::string, char> glyphs_by_shape() {
    Vor_Starter::Picture strip = Vor_Starter::console_font();
    std::map<std::string, char> glyphs;
    for (char code = ' '; code <= '~'; ++code)
        glyphs[glyph_shape([&](Point at) { return strip.at(at + Point{code * glyph_size.w, 0}) != 0; })] =
            code;
    return glyphs;
}

} // namespace

Desk::Desk(const std::string& name) : folder_(std::filesystem::absolute(name)) {
    std::filesystem::create_directory(folder_);
    x_server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                                               "-noreset", "-nolisten", "tcp", "-fbdir", folder_},
                      folder_ / "x.log");

    // It prints the number of the free display that it took, among any warnings.
    const bool started = eventually([&] {
        for (const std::string& line : split_lines(x_server_->output()))
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                display_ = "DISPLAY=:" + line;
        return !display_.empty();
    });
    if (!started) fatal("Xvfb did not start: {}", x_server_->output());

    // SDL 2 would load an OpenGL driver, whose leaks have no name to overlook them by.
    client_.emplace(std::vector<std::string>{"env", display_, "SDL_VIDEODRIVER=x11",
                                             "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                                             CLIENT_PROGRAM, "-", "1"},
                    folder_ / "client.log");
}

// The X server now and then hangs up on a connection made just after another closed: xdotool then does
// nothing, and says that it cannot open the display.
void Desk::xdotool(const std::vector<std::string>& words) const {
    constexpr int tries = 20;
    std::vector<std::string> command = {"env", display_, "xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    for (int tried = 1;; ++tried) {
        Process tool(command, folder_ / "xdotool.log");
        if (tool.exit_status() == 0) return;
        if (tried == tries || tool.output().find("Can't open display") == std::string::npos)
            fatal("xdotool failed: {}", tool.output());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Keys are held as long as a finger would: SDL over SDL 2 can miss a release that comes with its press.
void Desk::press(const std::string& keys) const {
    xdotool(split_lines("key --delay 150 " + keys, " "));
}

void Desk::type(const std::string& text) const {
    xdotool({"type", "--delay", "100", text});
}

void Desk::point_at(Point point) const {
    xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
}

void Desk::click(Point point, int button) const {
    point_at(point);
    xdotool({"click", std::to_string(button)});
}

// The probe lies to the left of the pointer, which is part of the picture.
Point Desk::choose(Point panel, int entry) const {
    const Point entry_corner = panel + Point{5, 7 + line_pitch * entry};
    const Point pointer = entry_corner + Point{25, 8};
    await_color(panel, color::grey);
    point_at(pointer);
    await_color(entry_corner, color::highlight);
    click(pointer);
    await_color(entry_corner, color::highlight, false);
    return pointer;
}

void Desk::select_unit(int id) const {
    const auto selected = [&] {
        const std::string line = status_line();
        const std::size_t at = line.find("unit id=");
        return at == std::string::npos ? -1 : std::atoi(&line[at + 8]);
    };
    const bool found = eventually([&] {
        const int before = selected();
        if (before == id || before < 0) return before == id;
        press("w");
        eventually([&] { return selected() != before && selected() >= 0; });
        return false;
    });
    if (!found) fatal("cannot select unit {}: {}", id, status_line());
}

// Xvfb keeps its screen as an XWD file: a big-endian header, a colour table, and then the rows.
std::vector<Rgb> Desk::pixel_row(int y) const {
    std::ifstream file(folder_ / "Xvfb_screen0", std::ios::binary);
    std::array<std::uint32_t, 20> header{};
    file.read(reinterpret_cast<char*>(header.data()), sizeof header);
    const std::uint32_t first_row = ntohl(header[0]) + 12 * ntohl(header[19]);

    std::array<std::array<std::uint8_t, 4>, screen_width> pixels{};
    file.seekg(first_row + y * ntohl(header[12])).read(reinterpret_cast<char*>(pixels.data()), sizeof pixels);
    std::vector<Rgb> row;
    row.reserve(pixels.size());
    for (const auto& [blue, green, red, unused] : pixels) row.push_back({red, green, blue});
    return row;
}

Rgb Desk::color_at(Point point) const {
    return pixel_row(point.y).at(point.x);
}

void Desk::await_color(Point point, Rgb color, bool present) const {
    if (eventually([&] { return (color_at(point) == color) == present; })) return;
    fatal("({}, {}) is {} ({}, {}, {})", point.x, point.y, present ? "not" : "still", color.r, color.g,
          color.b);
}

std::string Desk::text_at(Point point) const {
    static const std::map<std::string, char> glyphs = glyphs_by_shape();
    std::array<std::vector<Rgb>, glyph_size.h> rows;
    for (int y = 0; y < glyph_size.h; ++y) rows[y] = pixel_row(point.y + y);

    std::string text;
    for (int left = point.x; left + glyph_size.w <= screen_width; left += glyph_size.w) {
        const auto glyph = glyphs.find(glyph_shape([&](Point at) {
            const Rgb pixel = rows[at.y][left + at.x];
            return pixel == color::white || pixel == color::red;
        }));
        text += glyph == glyphs.end() ? '?' : glyph->second;
    }
    return text;
}

// Its three texts keep to different grids.
std::string Desk::status_line() const {
    constexpr int y = 745;
    return text_at({10, y}).substr(0, 40) + text_at({494, y}).substr(0, 10) + text_at({600, y});
}

} // namespace Vor_Test
