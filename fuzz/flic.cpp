// FLC files, decoded and drawn.
#include "client/art/animation.h"
#include "platform/surfaces.h"
#include "target.h"
#include "tests/support/bare_client.h"

void try_input(std::string_view input) {
    // Built on the first input and then kept, so a frame may be drawn over what earlier inputs
    // left on the same screen.
    static const Vor_Test::BareClient client;
    Vor_Test::write_file("input.flc", input);
    const Vor_Art::Animation animation = Vor_Art::load_animation("input.flc");
    blit_surface(frame_at(animation, 2, 12345), client.state.screen,
                 anim_frame_rect(animation, {512, 384}).corner());
}
