/*
 * Builds, moves, stacks and draws small trees of rectangles filled with a picture, a text or child
 * widgets. Layout functions take widgets by value and return the changed copy, so a caller must
 * keep the result. Pictures are rendered first at the origin and moved into place afterwards.
 */
#include "client/ui/widget.h"

#include <algorithm>

#include "base/fatal.h"
#include "client/render/text.h"
#include "platform/surfaces.h"

namespace Vor_Widget {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Ui;

namespace {

template <class Content>
const Content& content_of(const Widget& widget, std::string_view accessor) {
    const Content* content = std::get_if<Content>(&widget.content);
    if (!content) fatal("{}: the widget is of another kind", accessor);
    return *content;
}

} // namespace

const WidgetImg& widget_img(const Widget& widget) {
    return content_of<WidgetImg>(widget, "widget_img");
}

const WidgetText& widget_text(const Widget& widget) {
    return content_of<WidgetText>(widget, "widget_text");
}

const WidgetArray& widget_array(const Widget& widget) {
    return content_of<WidgetArray>(widget, "widget_array");
}

Widget move_widget(Point offset, Widget widget) {
    widget.widget_rect = rect_at(widget.widget_rect.corner() + offset, widget.widget_rect.size());
    if (auto* children = std::get_if<WidgetArray>(&widget.content)) {
        // Children hold screen positions of their own, not offsets from the parent, so the same
        // offset goes down the whole tree.
        for (Widget& child : *children) child = move_widget(offset, child);
    }
    return widget;
}

WidgetArray stack_widgets(int top, WidgetArray widgets) {
    for (Widget& widget : widgets) {
        // Only y changes. With top 10 and heights 20 and 30, the widgets land at y 10 and 30,
        // whatever their y was before.
        widget = move_widget({0, top - widget.widget_rect.y}, widget);
        top += widget.widget_rect.h;
    }
    return widgets;
}

Rect widget_extent(Rect start, const WidgetArray& widgets) {
    // An empty list gives `start` back unchanged.
    Rect extent = start;
    for (const Widget& widget : widgets) {
        const Rect& rect = widget.widget_rect;
        const Point near{std::min(extent.x, rect.x), std::min(extent.y, rect.y)};
        const Point far{std::max(extent.x + extent.w, rect.x + rect.w),
                        std::max(extent.y + extent.h, rect.y + rect.h)};
        extent = rect_at(near, {far.x - near.x, far.y - near.y});
    }
    return extent;
}

Widget text_widget(const Font& font, std::string_view text) {
    Surface image = Vor_Render::render_black_text(font, text);
    // Braces evaluate their parts from left to right, so the size is read before the image is
    // moved away.
    return {rect_at({}, surface_size(image)), WidgetImg(std::move(image))};
}

void draw_image_widget(SurfaceRef target, const Widget& widget) {
    blit_surface(widget_img(widget).get(), target, widget.widget_rect.corner());
}

Handler on_click_in(Rect rect, std::function<Reply()> action) {
    // The rectangle and the action are captured by value, so the handler does not depend on the
    // caller's variables.
    return on_click([rect, action = std::move(action)](const SDL_MouseButtonEvent& click) {
        return point_in_rect(click.position(), rect) ? action() : reply_not_mine;
    });
}

} // namespace Vor_Widget
