// An animation with all its frames decoded, so that drawing it costs one blit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "client/art/flic.h"

namespace Vor_Art {

struct Animation {
    FLI_Animation flic;
    std::vector<FFI_SDL::Surface> frames; // direction by direction; one that SDL could not copy is null
    bool damaged = false;                 // some frames were drawn only as far as the file's bytes went
};

std::string show_animation(const Animation& animation);

// The frames keep their palette, so they can take an owner's colours. A refused file is a fatal error.
Animation load_flc_animation(std::string_view path);

// The same, unless its frames would keep more than `room` bytes: then nothing is decoded.
std::optional<Animation> load_flc_animation_within(std::string_view path, std::int64_t room);

// What the frames of an animation keep, as the file's header tells, with their surfaces and palettes.
std::int64_t kept_bytes(const FLI_Animation& flic);

// The same, with the frames converted for the display.
Animation load_animation(std::string_view path);

// A delay or a frame count of 0 is a fatal error.
std::uint32_t anim_frame_index(std::uint32_t delay, std::uint32_t frames_per_direction,
                               std::uint32_t direction, std::uint32_t time);

// Makes do with any animation: it stands still if it has no speed, faces direction 0 if it lacks the one
// asked for, and shows no surface if it has no frames.
FFI_SDL::SurfaceRef frame_at(const Animation& animation, int direction, std::uint32_t time);

// Where a frame goes when the animation is centred on a point.
Vor_Base::Rect anim_frame_rect(const Animation& animation, Vor_Base::Point centre);

} // namespace Vor_Art
