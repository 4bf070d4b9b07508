/*
 * Turns a key press into text. The character that SDL translated comes first, and the table of
 * names is asked only when that character is 0. key_character shortens the result of key_text, so
 * the two agree on what a key types.
 */
#include "client/ui/key_text.h"

#include <array>
#include <string_view>

#include "base/tables.h"
#include "platform/constants.h"

namespace Vor_Ui {

using namespace FFI_SDL;

namespace {

struct KeyName {
    int sym;
    std::u16string_view text;
};

// clang-format off
constexpr auto key_names = std::to_array<KeyName>({
    {sdlk_escape, u"\x1B"},
    {sdlk_f1, u"F1"}, {sdlk_f2, u"F2"}, {sdlk_f3, u"F3"}, {sdlk_f4, u"F4"},
    {sdlk_kp0, u"0"}, {sdlk_kp1, u"1"}, {sdlk_kp2, u"2"}, {sdlk_kp3, u"3"}, {sdlk_kp4, u"4"},
    {sdlk_kp5, u"5"}, {sdlk_kp6, u"6"}, {sdlk_kp7, u"7"}, {sdlk_kp8, u"8"}, {sdlk_kp9, u"9"},
    {sdlk_kp_period, u"."}, {sdlk_kp_divide, u"/"}, {sdlk_kp_multiply, u"*"},
    {sdlk_kp_minus, u"-"}, {sdlk_kp_plus, u"+"}, {sdlk_kp_enter, u"\r"},
    {sdlk_up, u"up"}, {sdlk_down, u"down"}, {sdlk_right, u"right"}, {sdlk_left, u"left"},
});
// clang-format on

} // namespace

std::u16string key_text(const FFI_SDL::SDL_keysym& key) {
    // A key with neither a translation nor a name gives one character 0, so the text is never
    // empty.
    const KeyName* name = key.unicode == 0 ? Vor_Base::find_by(key_names, &KeyName::sym, key.sym) : nullptr;
    return name ? std::u16string(name->text) : std::u16string(1, key.unicode);
}

char16_t key_character(const FFI_SDL::SDL_keysym& key) {
    const std::u16string text = key_text(key);
    // F1 gives 0 here, while an untranslated keypad 5 gives '5'.
    return text.size() == 1 ? text.front() : u'\0';
}

} // namespace Vor_Ui
