#include "client/render/text.h"
#include "client_fixture.h"
#include "data/art_layout.h"
#include "data/limits.h"
#include "platform/fonts.h"

namespace {

using namespace Vor_Base;
using namespace Vor_Render;
using namespace Vor_Test;
using Vor_Config::max_shown_text;

using Text = ClientTest;

// In narrow letters, where the count of characters binds before the width: 1,024 i take 3,072 pixels.
TEST_F(Text, ALineShowsItsFirstCharactersUpToTheLimitAndNoMore) {
    const auto width_of = [&](std::size_t letters) {
        return text_size(state.font, std::string(letters, 'i')).w;
    };
    EXPECT_EQ(width_of(max_shown_text), FFI_SDL::text_extent(state.font, std::string(max_shown_text, 'i')).w);
    EXPECT_EQ(width_of(max_shown_text + 1), width_of(max_shown_text));
    EXPECT_GT(width_of(max_shown_text), width_of(max_shown_text - 1));

    // The console's line ends at the screen's right edge, so that its last two cells show.
    const std::string line(max_shown_text + 1, '#');
    const int width = Vor_Config::glyph_size.w;
    draw_glyph_text(state.screen, {screen_size.w - width * static_cast<int>(line.size()), 0},
                    state.console_font, line);
    const auto inked = [&](int cell) {
        for (Point at{screen_size.w - width * cell, 0}; at.y < Vor_Config::glyph_size.h; ++at.y)
            for (at.x = screen_size.w - width * cell; at.x < screen_size.w - width * (cell - 1); ++at.x)
                if (pixel_at(state.screen, at) != 0) return true;
        return false;
    };
    EXPECT_TRUE(inked(2)) << "the last character shown";
    EXPECT_FALSE(inked(1)) << "the first one left out";
}

} // namespace
