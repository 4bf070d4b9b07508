// What the units look like.
#pragma once

#include "starter/canvas.h"

namespace Vor_Starter {

// It faces right.
struct Look {
    Figure body;
    Figure dress;
    Figure gear; // drawn round its grip, about which it sways
    Vec grip;
    double sway = 0.06; // in radians
    bool afloat = false;
};

namespace look {
extern const Look wagoner, paver, lookout, fletcher, outrider, skiff, watchman, bulwark, hurler;
}

// The idle motion comes round once as `phase` goes from 0 to 1.
void draw_unit(Canvas& canvas, const Look& look, Pose pose, double phase = 0);

} // namespace Vor_Starter
