/*
 * Turns the installation's picture files into surfaces. Each load goes through
 * read_picture_or_fault, which lets SDL_image open a file only after the look at it found no
 * fault. read_picture hands a failure back as an empty surface, while the loaders built on
 * load_picture end the program. The keyed, shadow and palette loaders then adapt or check what was
 * read.
 */
#include "client/render/images.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/fatal.h"
#include "base/installation.h"
#include "base/trace.h"
#include "client/render/picture_check.h"
#include "data/art_layout.h"
#include "platform/constants.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"
#include "platform/system.h"

namespace Vor_Render {

using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;

namespace {

// A picture's surface and what the look at its file found, or why there is no surface.
struct ReadPicture {
    // Empty exactly when fault holds a reason.
    Surface surface;
    std::string fault;
    std::optional<int> palette_colors;
};

ReadPicture read_picture_or_fault(std::string_view path) {
    std::error_code error;
    // Given an error code, status does not throw; a failed query ends in one of the two faults
    // below.
    const std::filesystem::file_status status = std::filesystem::status(installation_path(path), error);
    if (!std::filesystem::exists(status)) return {nullptr, "there is no such file"};
    // A pipe would block SDL_image, and a device feed it without end.
    if (!std::filesystem::is_regular_file(status)) return {nullptr, "it is not a regular file"};
    PictureLook look = look_at_picture(path);
    if (!look.fault.empty()) return {nullptr, std::move(look.fault)};
    Surface image = img_load(installation_path(path));
    if (!image) return {nullptr, "SDL_image cannot read it: " + get_error()};
    return {std::move(image), "", look.palette_colors};
}

ReadPicture load_picture(std::string_view path) {
    trace("loading image {}\n", path);
    ReadPicture picture = read_picture_or_fault(path);
    if (!picture.surface) {
        // The fatal text is the same for every fault, so the path and the reason are told first.
        warn("{}: {}", path, picture.fault);
        fatal("file not found !");
    }
    return picture;
}

} // namespace

Surface read_picture(std::string_view path) {
    return std::move(read_picture_or_fault(path).surface);
}

Surface load_image(std::string_view path) {
    return std::move(load_picture(path).surface);
}

Surface load_image_keyed(std::string_view path) {
    Surface image = load_image(path);
    if (!is_indexed(image)) return image;
    // An SDL surface has a single colour key, so the pixels of 254 are first turned into 255.
    replace_color(image, transparent_index - 1, transparent_index);
    set_color_key(image, sdl_srccolorkey, transparent_index);
    return image;
}

// SDL blends four times as fast from the display's own order of channels.
Surface load_shadow_image(std::string_view path) {
    // The display's format is known only once the video mode is set, so this must come after it.
    const Surface shadow = make_shadow_surface(load_image(path));
    return shadow ? display_format_alpha(shadow) : nullptr;
}

Surface load_palette_image(std::string_view path) {
    ReadPicture picture = load_picture(path);
    const std::optional<int> colors = picture.palette_colors;
    // No count means that the look found no 8-bit palette to measure, so nothing is checked.
    if (!colors || *colors == 256) return std::move(picture.surface);
    // A file that ends 300 bytes after its palette mark holds 100 colours: fatal if a unit takes
    // more than 100, otherwise only a warning.
    if (*colors < owner_color_count)
        fatal("{}: the file holds {} of its palette's 256 colours, and a unit takes the first {}", path,
              *colors, owner_color_count);
    warn("{}: the file holds {} of its palette's 256 colours, and the first {} that a unit takes", path,
         *colors, owner_color_count);
    return std::move(picture.surface);
}

} // namespace Vor_Render
