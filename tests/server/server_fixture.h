// A served game with two players in its lobby.
#pragma once

#include <gmock/gmock.h>

#include "data/record_lines.h"
#include "server/world.h"
#include "tests/support/sandbox.h"
#include "tests/support/served_game.h"

namespace Vor_Test {

class TwoPlayers : public testing::Test, public ServedGame {
protected:
    // Both have joined by now, as members are made before this body runs; what they heard on
    // joining is dropped.
    TwoPlayers() { forget_lines(); }

    void forget_lines() {
        anna.heard();
        bert.heard();
    }

    int place(int owner, int proto, Vor_Base::Point position) {
        return Vor_Server::state_add_unit(state, owner, proto, position).id;
    }

    Vor_Data::Tile& tile_at(Vor_Base::Point position) {
        return state.tiles[Vor_Server::tile_index(state, position)];
    }

    // An order that must change nothing and send nothing.
    void expect_refused(std::string_view line) {
        // A copy, since the order may move or change the records. Cities, tiles and names are not
        // compared, and lines left unread from earlier orders make the checks below fail.
        const std::vector before(state.units.begin(), state.units.end());
        order(anna, line);
        EXPECT_EQ(Vor_Data::show_unit_list(std::vector(state.units.begin(), state.units.end())),
                  Vor_Data::show_unit_list(before))
            << line;
        EXPECT_THAT(anna.heard(), testing::IsEmpty()) << line;
        EXPECT_THAT(bert.heard(), testing::IsEmpty()) << line;
    }

    ScratchFolder folder;
    // Declared before bert and so joins first, which makes anna player 0 and bert player 1.
    Guest anna = join();
    Guest bert = join();
};

} // namespace Vor_Test
