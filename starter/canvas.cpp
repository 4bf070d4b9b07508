/*
 * Turns path strings into cairo drawing on a pixel buffer that the canvas owns. A figure goes from
 * draw, which sets the pose, to paint, which lets add_path read the string through PathReader and
 * then strokes or fills the result. A malformed path is fatal. Finished canvases are joined by
 * paste, with which sheet_of lays out a grid of cells.
 */
#include "starter/canvas.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/fatal.h"

namespace Vor_Starter {

using namespace Vor_Base;

namespace {

class PathReader {
public:
    explicit PathReader(std::string_view path) : rest_(path) {}

    bool at_end() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.empty();
    }

    // Call at_end first: it drops the blanks and tells whether a character is left to look at.
    // Without a new letter the last one holds, so "Q-3.5 2.5 0 0 3.5 2.5 7 0" gives two curves.
    char command() {
        if (!std::isupper(rest_.front())) return command_;
        command_ = rest_.front();
        rest_.remove_prefix(1);
        return command_;
    }

    // The braces guarantee that x is read before y.
    Vec pair() { return {number(), number()}; }

private:
    double number() {
        if (at_end()) fatal("a path lacks its last number");
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fatal("a path lacks a number before \"{}\"", rest_);
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::string_view rest_;
    char command_ = 'M';
};

void add_curve(cairo_t* cairo, Vec first, Vec second, Vec end) {
    cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
}

// The cubic's control points lie two thirds of the way from each end to the single one: for (-7,
// 0), (-3.5, 2.5), (0, 0) they are about (-4.67, 1.67) and (-2.33, 1.67).
void add_bend(cairo_t* cairo, Vec control, Vec end) {
    Vec start;
    cairo_get_current_point(cairo, &start.x, &start.y);
    add_curve(cairo, (start + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
}

void add_ellipse(cairo_t* cairo, Vec centre, Vec radii) {
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    cairo_scale(cairo, radii.x, radii.y);
    // Otherwise cairo would draw a line from the current point to the arc.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, 0, 0, 1, 0, full_turn);
    // Drops the scale but keeps the path, so a later stroke has an even pen.
    cairo_restore(cairo);
}

void add_path(cairo_t* cairo, std::string_view path) {
    for (PathReader reader(path); !reader.at_end();) {
        const char command = reader.command();
        const Vec a = reader.pair();
        const Vec b = command == 'M' || command == 'L' ? a : reader.pair();
        switch (command) {
        case 'M': cairo_move_to(cairo, a.x, a.y); break;
        case 'L': cairo_line_to(cairo, a.x, a.y); break;
        case 'Q': add_bend(cairo, a, b); break;
        case 'C': add_curve(cairo, a, b, reader.pair()); break;
        case 'O': add_ellipse(cairo, a, b); break;
        case 'R': cairo_rectangle(cairo, a.x, a.y, b.x, b.y); break;
        default: fatal("unknown command in the path \"{}\"", path);
        }
    }
}

} // namespace

Canvas::Canvas(Size size, Point origin) : Canvas(size, std::vector<std::uint32_t>(size.w * size.h)) {
    cairo_translate(cairo_.get(), origin.x, origin.y);
}

// cairo draws straight into pixels_, so the vector must hold size.w * size.h entries and keep its
// buffer as long as the surface lives.
Canvas::Canvas(Size size, std::vector<std::uint32_t> pixels)
    : size_(size),
      pixels_(std::move(pixels)),
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                   CAIRO_FORMAT_ARGB32, size.w, size.h, 4 * size.w)),
      cairo_(cairo_create(surface_.get())) {
    cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::draw(Figure figure, const Pose& pose) {
    cairo_t* cairo = cairo_.get();
    cairo_save(cairo);
    cairo_translate(cairo, pose.at.x, pose.at.y);
    cairo_scale(cairo, pose.size, pose.size * pose.stretch);
    // cairo applies the last transformation first: a point is turned, then scaled, then moved.
    cairo_rotate(cairo, pose.turn);

    // All the ink goes down before any colour, so it shows only round the whole figure. A line
    // straddles its path, hence twice the outline: pen 3 with outline 1 gives 5.
    for (const Shape& shape : figure)
        if (pose.outline > 0) paint(shape.path, color::ink, shape.pen + 2 * pose.outline);
    for (const Shape& shape : figure)
        paint(shape.path, shape.color == color::livery ? pose.livery : shape.color, shape.pen);
    cairo_restore(cairo);
}

void Canvas::paint(std::string_view path, Color color, double pen) {
    cairo_t* cairo = cairo_.get();
    add_path(cairo, path);
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.opacity);
    cairo_set_line_width(cairo, pen);
    if (pen > 0)
        cairo_stroke(cairo);
    else
        cairo_fill(cairo);
}

void Canvas::paste(const Canvas& other, Point corner) {
    // A fresh context has no origin or pose, so the corner counts in plain pixels.
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface_.get()));
    cairo_set_source_surface(cairo.get(), other.surface_.get(), corner.x, corner.y);
    cairo_paint(cairo.get());
}

Rgb to_rgb(Color color) {
    const auto byte = [](double part) { return static_cast<std::uint8_t>(std::lround(part * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

std::uint32_t to_pixel(Color opaque) {
    const auto [r, g, b] = to_rgb(opaque);
    return 0xFF000000 | r << 16 | g << 8 | b;
}

Canvas sheet_of(Size cells, const std::function<Canvas(int)>& draw_cell) {
    // Cell 0 is drawn twice, here just for its size, so draw_cell must give the same result each
    // time.
    const Size cell = draw_cell(0).size();
    Canvas sheet({cells.w * cell.w, cells.h * cell.h});
    for (int number = 0; number < cells.w * cells.h; ++number)
        sheet.paste(draw_cell(number), {number % cells.w * cell.w, number / cells.w * cell.h});
    return sheet;
}

} // namespace Vor_Starter
