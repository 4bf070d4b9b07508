// Small layout values: a rectangle on the screen, and what fills it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/ui/handlers.h"

namespace Vor_Widget {

struct Widget;

// Copies of a widget share its picture, which may be null.
using WidgetImg = std::shared_ptr<SDL_Surface>;
using WidgetText = std::string;
using WidgetArray = std::vector<Widget>;

struct Widget {
    Vor_Base::Rect widget_rect;
    std::variant<WidgetImg, WidgetText, WidgetArray> content;
};

// Asking a widget for content of another kind is a fatal error.
const WidgetImg& widget_img(const Widget& widget);
const WidgetText& widget_text(const Widget& widget);
const WidgetArray& widget_array(const Widget& widget);

// Children move with their parent.
Widget move_widget(Vor_Base::Point offset, Widget widget);

// A column that starts at `top`.
WidgetArray stack_widgets(int top, WidgetArray widgets);

// The smallest rectangle around `start` and all the widgets.
Vor_Base::Rect widget_extent(Vor_Base::Rect start, const WidgetArray& widgets);

// The rendered text, at the origin.
Widget text_widget(const FFI_SDL::Font& font, std::string_view text);

void draw_image_widget(FFI_SDL::SurfaceRef target, const Widget& widget);

Vor_Ui::Handler on_click_in(Vor_Base::Rect rect, std::function<Vor_Ui::Reply()> action);

} // namespace Vor_Widget
