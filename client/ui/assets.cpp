#include "client/ui/assets.h"

#include "base/fatal.h"
#include "base/installation.h"
#include "client/art/catalogue.h"
#include "client/render/fog.h"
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

} // namespace

void load_fonts(ClientState& state) {
    if (is_installed_file(font_file)) state.font = open_font(installation_path(font_file), font_size);
    if (!state.font) fatal("the font {} is missing or damaged", font_file);

    trace("loading {}\n", console_font_file);
    state.console_font = read_picture(console_font_file);
    if (!state.console_font) fatal("the font {} is missing or damaged", console_font_file);
    prepare_glyph_strip(state.console_font);
}

void load_art(ClientState& state) {
    for (const ArtFile& file : art_files) state.art_images[file.index] = load_image_keyed(file.path);
    state.art_images[sheet::fog.slot] = load_shadow_image(fog_file);
    find_clear_fog(state);
    for (int owner = 0; owner < palette_count; ++owner)
        state.palette_images[owner] = load_image(palette_file(owner));

    state.map_surface = copy_surface(state.screen);
    if (!state.map_surface) fatal("cannot make the map's surface: {}", get_error());
    state.cursor_animation = Vor_Art::load_animation(cursor_file);
    state.unit_art = Vor_Art::scan_all_units();
}

} // namespace Vor_Ui
