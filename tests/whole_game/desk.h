// One player's place: a virtual display, the real client on it, a keyboard and a mouse.
#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "process.h"

namespace Vor_Test {

// Whatever is waited for in vain is a fatal error.
class Desk {
public:
    explicit Desk(const std::string& name);

    // Keys go by their X names, with blanks between them.
    void press(const std::string& keys) const;
    void type(const std::string& text) const;
    void point_at(Vor_Base::Point point) const;
    void click(Vor_Base::Point point, int button = 1) const;

    // Points at an entry of the panel that is opening there, waits for its highlight, and clicks.
    Vor_Base::Point choose(Vor_Base::Point panel, int entry) const;

    // Presses W until the status line names that unit.
    void select_unit(int id) const;

    Vor_Base::Rgb color_at(Vor_Base::Point point) const;
    void await_color(Vor_Base::Point point, Vor_Base::Rgb color, bool present = true) const;

    // Reads the console font off the screen, from a point to the right edge.
    std::string text_at(Vor_Base::Point point) const;
    std::string status_line() const;

    Process& client() { return *client_; }

private:
    void xdotool(const std::vector<std::string>& words) const;
    std::vector<Vor_Base::Rgb> pixel_row(int y) const;

    std::filesystem::path folder_;
    std::optional<Process> x_server_;
    std::string display_;
    std::optional<Process> client_;
};

} // namespace Vor_Test
