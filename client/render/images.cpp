#include "client/render/images.h"

#include "base/fatal.h"
#include "base/installation.h"
#include "base/trace.h"
#include "client/render/picture_check.h"
#include "data/art_layout.h"
#include "platform/constants.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;

Surface read_picture(std::string_view path) {
    return is_installed_file(path) && is_sound_picture(path) ? img_load(installation_path(path)) : nullptr;
}

Surface load_image(std::string_view path) {
    trace("loading image {}\n", path);
    Surface image = read_picture(path);
    if (!image) fatal("file not found !");
    return image;
}

Surface load_image_keyed(std::string_view path) {
    Surface image = load_image(path);
    if (!is_indexed(image)) return image;
    replace_color(image, transparent_index - 1, transparent_index);
    set_color_key(image, sdl_srccolorkey, transparent_index);
    return image;
}

// SDL blends four times as fast from the display's own order of channels.
Surface load_shadow_image(std::string_view path) {
    const Surface shadow = make_shadow_surface(load_image(path));
    return shadow ? display_format_alpha(shadow) : nullptr;
}

} // namespace Vor_Render
