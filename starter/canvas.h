// The drawing vocabulary: figures made of flat shapes, posed on a canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "base/geometry.h"
#include "base/owned.h"
#include "starter/colors.h"

namespace Vor_Starter {

constexpr double full_turn = 2 * std::numbers::pi;

struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
};

// A path is a run of commands, each a letter and its numbers; further numbers repeat the command.
//   M x y          starts anew       Q cx cy x y             a curve with one control point
//   L x y          a straight line   C cx cy cx cy x y       a curve with two
//   O x y rx ry    an ellipse        R x y width height      a rectangle
struct Shape {
    Color color;
    std::string_view path;
    double pen = 0; // the width of its line; without one it is filled
};

// Back to front, with its foot at (0, 0).
using Figure = std::span<const Shape>;

struct Pose {
    Vec at;
    double size = 1;
    double stretch = 1; // of its height alone
    double turn = 0;    // clockwise, in radians
    Color livery;
    double outline = 0; // the width of a line of ink round the whole figure
};

class Canvas {
public:
    // Clear at first. Poses count from the origin, pixels from the top left corner.
    explicit Canvas(Vor_Base::Size size, Vor_Base::Point origin = {});

    // A canvas of pixels that were worked out one by one.
    Canvas(Vor_Base::Size size, std::vector<std::uint32_t> pixels);

    void draw(Figure figure, const Pose& pose = {});
    void draw(const Shape& shape, const Pose& pose = {}) { draw({&shape, 1}, pose); }
    void paste(const Canvas& other, Vor_Base::Point corner);

    Vor_Base::Size size() const { return size_; }

    // Row by row, as 0xAARRGGBB with the colour multiplied by the opacity.
    std::span<const std::uint32_t> pixels() const { return pixels_; }

private:
    void paint(std::string_view path, Color color, double pen);

    Vor_Base::Size size_;
    std::vector<std::uint32_t> pixels_;
    Vor_Base::Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Vor_Base::Owned<cairo_t, cairo_destroy> cairo_;
};

Vor_Base::Rgb to_rgb(Color color);
std::uint32_t to_pixel(Color opaque);

// Cells of one size, numbered row by row.
Canvas sheet_of(Vor_Base::Size cells, const std::function<Canvas(int number)>& draw_cell);

} // namespace Vor_Starter
