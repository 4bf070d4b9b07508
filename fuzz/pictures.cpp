// PCX and PNG files, loaded and drawn in each of the ways that the client has.
#include "client/render/images.h"
#include "client/render/text.h"
#include "platform/surfaces.h"
#include "target.h"
#include "tests/support/bare_client.h"

using namespace Vor_Render;

void try_input(std::string_view input) {
    static const Vor_Test::BareClient client;
    Vor_Test::write_file("input.pcx", input);
    const FFI_SDL::Surface picture = load_image_keyed("input.pcx");
    blit_surface(picture, client.state.screen, {});
    prepare_glyph_strip(picture);
    draw_glyph_text(client.state.screen, {}, picture, "\x01 A\xFF");
    blit_surface(load_shadow_image("input.pcx"), client.state.screen, {});
}
