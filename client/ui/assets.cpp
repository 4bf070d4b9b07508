#include "client/ui/assets.h"

#include "base/fatal.h"
#include "base/installation.h"
#include "client/art/catalogue.h"
#include "client/render/images.h"
#include "client/render/text.h"
#include "platform/fonts.h"
#include "platform/surfaces.h"
#include "platform/system.h"

namespace Vor_Ui {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Render;

namespace {

constexpr int font_size = 14;

std::string existing_font_file(std::string_view file) {
    if (!is_installed_file(file)) fatal("cannot load the font {}: there is no such file", file);
    return installation_path(file);
}

} // namespace

void load_fonts(ClientState& state) {
    state.font = open_font(existing_font_file(font_file), font_size);
    if (!state.font) fatal("cannot load the font {}: {}", font_file, get_error());

    trace("loading {}\n", console_font_file);
    state.console_font = img_load(existing_font_file(console_font_file));
    if (!state.console_font) fatal("cannot load the font {}: {}", console_font_file, get_error());
    prepare_glyph_strip(state.console_font);
}

void load_art(ClientState& state) {
    for (const ArtFile& file : art_files) state.art_images[file.index] = load_image_keyed(file.path);
    state.art_images[sheet::fog.slot] = load_shadow_image(fog_file);
    for (int owner = 0; owner < palette_count; ++owner)
        state.palette_images[owner] = load_image(palette_file(owner));

    state.map_surface = copy_surface(state.screen);
    if (!state.map_surface) fatal("cannot make the map's surface: {}", get_error());
    state.cursor_animation = Vor_Art::load_animation(cursor_file);
    state.unit_art = Vor_Art::scan_all_units();
}

} // namespace Vor_Ui
