/*
 * Loads the fonts, art sheets, palettes and cursor into the client's state, and hands failures to
 * fatal(). Pictures and cursor frames are charged to one account, state.pictures, so their limit
 * holds for the sum and not for one file. load_art copies state.screen, which must therefore exist
 * before it runs. leave_if_asked() stands between the loading steps, so that a request to leave
 * need not wait for all of them.
 */
#include "client/ui/assets.h"

#include "base/byte_reader.h"
#include "base/fatal.h"
#include "base/installation.h"
#include "client/art/catalogue.h"
#include "client/render/fog.h"
#include "client/render/font_check.h"
#include "client/render/images.h"
#include "client/render/text.h"
#include "data/limits.h"
#include "platform/events.h"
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

// SDL_ttf reads as far as the font's tables say, which a file that lies could have run through a hole.
std::filesystem::path checked_font_file(std::string_view written) {
    std::filesystem::path path = installation_path(written);
    // The size is checked before the path goes back to the caller, so SDL_ttf does not open a file
    // above the limit.
    const std::int64_t size = ByteReader(path, written).size();
    if (size > max_font_file_size)
        fatal("{}: the file of {} bytes passes the limit of {} bytes for the font", written, size,
              max_font_file_size);
    return path;
}

} // namespace

Surface counted_picture(ClientState& state, std::string_view path, Surface picture) {
    // The charge follows the loading because it is counted from the finished surface, not from the
    // file's size.
    if (!state.pictures.charge(surface_bytes(picture))) fatal("{}", state.pictures.refusal(path));
    return picture;
}

Vor_Art::Animation counted_animation(ClientState& state, std::string_view path,
                                     Vor_Art::Animation animation) {
    // The handles in the vector count as well as the frames' surfaces. All go into one charge, so
    // an animation is accepted or refused as a whole.
    std::int64_t bytes = std::ssize(animation.frames) * std::int64_t{sizeof(Surface)};
    for (const Surface& frame : animation.frames) bytes += surface_bytes(frame);
    if (!state.pictures.charge(bytes)) fatal("{}", state.pictures.refusal(path));
    return animation;
}

void load_fonts(ClientState& state) {
    leave_if_asked();
    // A missing file leaves the font empty, so the next check catches it together with a font that
    // failed to open. font_fault() comes after that check because it needs an open font.
    if (is_installed_file(font_file)) state.font = open_font(checked_font_file(font_file), font_size);
    if (!state.font) fatal("the font {} is missing or damaged", font_file);
    if (const std::string fault = font_fault(state.font); !fault.empty()) fatal("{}: {}", font_file, fault);

    leave_if_asked();
    state.console_font = counted_picture(state, console_font_file, load_image(console_font_file));
    // Done once here, so that draw_glyph_text can blit from the strip without setting colours
    // again.
    prepare_glyph_strip(state.console_font);
}

void load_art(ClientState& state) {
    for (const ArtFile& file : art_files) {
        leave_if_asked();
        // The index is the slot by which draw_cell finds a sheet's picture.
        state.art_images[file.index] = counted_picture(state, file.path, load_image_keyed(file.path));
    }
    leave_if_asked();
    state.art_images[sheet::fog.slot] = counted_picture(state, fog_file, load_shadow_image(fog_file));
    // This looks over the fog's sheet, so it has to follow the line that loads it.
    find_clear_fog(state);
    for (int owner = 0; owner < palette_count; ++owner) {
        leave_if_asked();
        const std::string path = palette_file(owner);
        // Stored by owner number, which is how the drawing of units looks a palette up.
        state.palette_images[owner] = counted_picture(state, path, load_palette_image(path));
    }

    // The copy gives the map a surface of its own that matches the screen, so units can be drawn
    // on the screen without spoiling the map's picture. It is not charged to the account.
    state.map_surface = copy_surface(state.screen);
    if (!state.map_surface) fatal("cannot make the map's surface: {}", get_error());
    leave_if_asked();
    state.cursor_animation = counted_animation(state, cursor_file, Vor_Art::load_animation(cursor_file));
    // Only the list of unit art is made here; a type's frames are loaded when it is first drawn.
    state.unit_art = Vor_Art::scan_all_units();
}

} // namespace Vor_Ui
