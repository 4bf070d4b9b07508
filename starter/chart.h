// The island, drawn as text.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/grid.h"

namespace Vor_Starter {

// One sign for each tile; the digits are the start locations. These all lie in odd rows, because the arrow
// keys step two rows or none, and players who use nothing else must still be able to meet.
//
//              bare   forest   hills   mountains
//   tundra      -       A                  W          .  water
//   grassland   ,       T        n         M          *  grassland in flower
//   plains      _       Y        h         m          =  flood plain
//   desert      :
//
// No ground may touch one that is more than one line away from it in this table.
constexpr auto chart = std::to_array<std::string_view>({
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ",
    " . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ",
    " . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ",
    " . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
    ". . . . T . . . . . . . . . . . . . - . . . . . . . . . . . ",
    " . . . n * . . . . . . . . . . . . - , . . . . . . . . . . .",
    ". . . . , . . . . . , - - - . . . . - , . , . . . . . . . . ",
    " . . . . . . . . . T * - - - - - . - n 5 T , . . . . . . . .",
    ". . . . . . . . . . n - - - - - - - - , , , , . . . . . . . ",
    " . . . . . . . . . 4 , - - - - - - A = * , , . . . . . . . .",
    ". . . . . . . . . , , - A A A A - A T , * T . . . . . . . . ",
    " . . . . . . . . . * , A A A A W - A T , T T . . . . . . . .",
    ". . . . . . . . . . , - A A A W - - T T T T T T . . . . . . ",
    " . . . . . . . . . , , A A A W - - - , T T T , . . . . . . .",
    ". . . . . . . . T , , T , A W - - - , T T T , , . . . . . . ",
    " . . . . . . T , , , * * , A W - - , , T T , , , . . . . . .",
    ". . . . . . T T , , , , , n W W - , , , , , , , . , . . . . ",
    " . . . . . T n = , n n n T n A - , T , , , * , , * T . . . .",
    ". . . . . . n T = , , n n T n - , , n , , , , , , n . . . . ",
    " . . . . . 3 n = , T n M n , T , , M M , , , , , , 6 . . . .",
    ". . . . . , , n n T n M n , , , , n M M * , , , T , . . . . ",
    " . . . . , * n h h M M n * , , * n n M M , , , T T * . . . .",
    ". . . . , , = _ h m M M T T T , , n , M M T , , , , , . . . ",
    " . . . . , _ _ h h m n T T T T , , T n M n n T , = , . . . .",
    ". . . . , _ _ _ h h n T T T T , , T T n M M T * = , . . . . ",
    " . . . . _ _ _ _ _ _ , , T T * , T T T n M n , = * . . . . .",
    ". . . . _ _ _ _ _ _ n , , , , , T T T T n n , , , . . . . . ",
    " . . . . _ _ _ _ _ n , , , , , T T , T Y h _ * * T . . . . .",
    ". . . . _ _ _ _ _ _ , , * , , , T T , Y _ _ _ , T * . . . . ",
    " . . . . _ _ _ _ _ T , , T T T T T _ Y Y _ _ _ , , , . . . .",
    ". . . . . _ _ _ _ Y T T T T T T T _ _ Y _ _ h _ , , . . . . ",
    " . . . . . _ _ _ Y T n T T T T , . . _ _ _ h h _ , , . . . .",
    ". . . . . _ _ _ _ _ n n * , , , . . . _ _ h m h _ , , . . . ",
    " . . . . , Y _ _ _ n M n , , , , . . . : h m m h h * . . . .",
    ". . . . , T Y Y _ , n M , , , , . . . : : m m h h _ , . . . ",
    " . . . . T T , T T * M n , , * _ . . . : : m h _ Y _ . . . .",
    ". . . . , n , T T , n M n , * , Y . . : : : : _ h _ . . . . ",
    " . . . . 2 * T T T , n M n , , Y _ : : : : : : _ 7 . . . . .",
    ". . . . . * T , , , = n M n , , Y : : : : : : : _ . . . . . ",
    " . . . . . . . , , T T n n n , Y Y : : : : : : . . . . . . .",
    ". . . . . . . . * = , T , n , , Y : : : : : : . . . . . . . ",
    " . . . . . . . . , , , , , , , _ _ : : : : : . . . . . . . .",
    ". . . . . . . . , = T , , T * , _ _ : : : : . . . . . . . . ",
    " . . . . . . . , , T , * T , * _ _ Y _ : : : . . . . . . . .",
    ". . . . . . . * , , T , , T * , _ _ _ h : : . . . . . . . . ",
    " . . . . . . . , , , * T T T T , _ _ 8 _ . . . . . . . . . .",
    ". . . . . . . . T T T T T T T T , _ . . . . . . . . . . . . ",
    " . . . . . . . . . T , T T T T . , . . . . . . . . . . . . .",
    ". . . . . . . . . T T n * , T T . . , . . . . . . . . . . . ",
    " . . . T . . . . . T , 1 . , T . . , , . . . . . . . n . . .",
    ". . . . . . . . . . T , . , . . . . , . . . . . . . T . . . ",
    " . . . . . . . . . . . * . . . . . . . . . . . . . T . . . .",
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ",
    " . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ",
    " . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ",
    " . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
});

// Rivers run along the edges of the tiles, from corner to corner: from one blank of the chart to the next.
struct River {
    Vor_Base::Point spring;
    std::vector<Vor_Base::Point> course;
};

inline std::vector<River> rivers() {
    using namespace Vor_Data::step;
    return {
        {{19, 38}, {sw, se, se, sw, sw, sw, se, se, se, se, se, se, se}},
        {{18, 29}, {sw, sw, sw, sw, sw, se, sw, sw, sw, sw, sw}},
        {{19, 18}, {nw, sw, sw, sw, sw, sw, sw, nw, nw}},
        {{26, 17}, {nw, nw, nw, nw, nw, sw, nw, nw}},
        {{30, 15}, {se, ne, ne, ne, ne, ne, ne, ne, ne}},
        {{44, 31}, {ne, ne, ne, ne, ne, ne, ne, ne}},
        {{43, 38}, {se, se, ne, ne, ne, se, ne, se}},
        {{41, 36}, {sw, sw, sw, sw, sw, sw, se, se, sw, sw, sw, sw, se}},
    };
}

} // namespace Vor_Starter
