// What a key press types.
#pragma once

#include <string>

#include "platform/sdl_records.h"

namespace Vor_Ui {

// The translated character, or else the key's name, or else the character 0.
std::u16string key_text(const FFI_SDL::SDL_keysym& key);

// That text's only character; 0 for a longer name.
char16_t key_character(const FFI_SDL::SDL_keysym& key);

} // namespace Vor_Ui
