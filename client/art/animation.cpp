/*
 * Turns an animation file into one surface per frame, and tells which of them to show at a given
 * time and where. The loaders run a FlicDecoder through the file once and store the frames
 * direction by direction; anim_frame_index counts on that order. Nothing is drawn here: frame_at
 * and anim_frame_rect give a caller the surface and its place.
 */
#include "client/art/animation.h"

#include <limits>
#include <utility>

#include "base/fatal.h"
#include "base/trace.h"
#include "data/art_layout.h"
#include "data/limits.h"
#include "data/quoted_text.h"
#include "platform/constants.h"
#include "platform/surfaces.h"

namespace Vor_Art {

using namespace FFI_SDL;
using namespace Vor_Base;

std::string show_animation(const Animation& animation) {
    return fmt::format("Animation {}", show_flic(animation.flic));
}

std::optional<Animation> load_flc_animation_within(std::string_view path, std::int64_t room) {
    trace("loading animation {}\n", Vor_Data::console_text(path));
    FlicDecoder decoder(path);
    Animation animation{.flic = decoder.peek_flic()};
    trace("{}\n", show_flic(animation.flic));
    if (kept_bytes(animation.flic) > room) return std::nullopt;

    animation.frames.reserve(static_cast<std::size_t>(animation.flic.total_direction) *
                             animation.flic.frames_per_direction);
    for (int direction = 0; direction < animation.flic.total_direction; ++direction) {
        // The decoder draws each frame on the same surface, so a frame has to be copied before the
        // next call changes it.
        for (int step = 0; step < animation.flic.frames_per_direction; ++step)
            animation.frames.push_back(copy_surface(decoder.flic_next_frame()));
        decoder.flic_next_frame(); // leads back to the direction's first frame
    }
    // Asked only now, because the decoder sets its flag while it goes through the frames.
    animation.damaged = decoder.damaged();
    return animation;
}

// The decoder has refused a file whose frames all together would pass its limit of pixels.
Animation load_flc_animation(std::string_view path) {
    std::optional<Animation> animation =
        load_flc_animation_within(path, std::numeric_limits<std::int64_t>::max());
    if (!animation) fatal("{}: the header claims an impossible size", Vor_Data::console_text(path));
    return std::move(*animation);
}

std::int64_t kept_bytes(const FLI_Animation& flic) {
    // The extra frame that the file has for each direction is not kept and not counted: 8
    // directions of 15 frames make 120, not 128.
    const std::int64_t frames = std::int64_t{flic.total_direction} * flic.frames_per_direction;
    return frames * (indexed_surface_bytes({flic.width, flic.height}) + std::int64_t{sizeof(Surface)});
}

Animation load_animation(std::string_view path) {
    Animation animation = load_flc_animation(path);
    for (Surface& frame : animation.frames) {
        if (!frame) continue;
        // The key must be set before the conversion, in which SDL turns keyed pixels into
        // transparent ones; afterwards the pixels are no longer palette indices.
        set_color_key(frame, sdl_srccolorkey, Vor_Config::transparent_index);
        frame = display_format_alpha(frame);
    }
    return animation;
}

std::uint32_t anim_frame_index(std::uint32_t delay, std::uint32_t frames_per_direction,
                               std::uint32_t direction, std::uint32_t time) {
    if (delay == 0 || frames_per_direction == 0) fatal("divide by zero");
    // With a delay of 100, 15 frames and direction 2, time 1730 is step 17, which wraps to 2 and
    // gives index 32.
    return direction * frames_per_direction + time / delay % frames_per_direction;
}

SurfaceRef frame_at(const Animation& animation, int direction, std::uint32_t time) {
    if (animation.frames.empty()) return nullptr;
    const FLI_Animation& flic = animation.flic;
    if (direction >= flic.total_direction) direction = 0;
    const bool still = flic.delay == 0;
    // A delay of 0 would be fatal in anim_frame_index. Delay 1 at time 0 gives the direction's
    // first frame instead.
    return animation.frames[anim_frame_index(still ? 1 : flic.delay, flic.frames_per_direction, direction,
                                             still ? 0 : time)];
}

Rect anim_frame_rect(const Animation& animation, Point centre) {
    const FLI_Animation& flic = animation.flic;
    // The stored frame is only a part of the full one, and the full one is what gets centred. A
    // full frame of 240x200 centred on (400, 300) starts at (280, 200); offsets of 90 and 70 put
    // the stored part at (370, 270).
    const Point full_frame = centre - Point{flic.original_width / 2, flic.original_height / 2};
    return rect_at(full_frame + Point{flic.left_offset, flic.top_offset}, {flic.width, flic.height});
}

} // namespace Vor_Art
