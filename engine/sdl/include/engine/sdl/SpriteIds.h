// The sprite ids of the generated artwork. Game layouts put these strings into Image.sprite and
// Button sprites; the backend draws each from pixels it generates once and caches. Ids are
// slash-separated words; numbers are decimal, indices start at 0. An id not listed here draws
// as a neutral grey placeholder tile, so a typo shows on screen but never fails.
//
//   card/<rank><suit>            a face: rank A 2-9 T J Q K, suit S H D C ("card/AS", "card/TD")
//   card/back/<theme>            the back of a machine theme: Aqua, Dragon, Jungle, Normal
//   card/slot                    an empty card place (translucent outline)
//   card/highlight               a gold glow frame laid over a held or winning card
//   chip/<colour>[/<value>]      a casino chip: red, green, blue, black; the value is printed
//                                short ("chip/red/100", "chip/black/25000" shows 25K)
//   coin                         a gold coin (coin bursts)
//   felt/<n>                     table felt n = 0..5 (green, blue, red, purple, teal, brown)
//   table/<n>/open|locked        the lobby picture of table n = 0..37, open or behind a lock
//   table/spot                   a bet spot ring laid on the felt
//   mark/lock, mark/play         the lock and play badges of the lobby
//   avatar/<n>                   player pictures n = 0..4
//   star, star/empty             a filled and an empty rating star
//   wheel, wheel/pointer, wheel/hub   the spin wheel (12 slices), its pointer and centre cap
//   bg/home|lobby|table|splash   full-screen backgrounds (stretched to the canvas)
//   panel, panel/light, panel/header, toast, bar/track, bar/fill
//                                dialog and panel faces; they stretch by nine slices, so any
//                                size keeps its rounded corners and border
//   button/<colour>[/pressed]    a blank glossy button: green, red, blue, gold, grey, purple
//   icon/<name>                  a round icon: settings, sound, music, close, back, gift, trophy,
//                                chat, stats, shop, rules, bonus, video, info, plus, minus, coins,
//                                check
//   theme/<theme>                the theme shop's preview of a machine theme
//   machine/bg/<theme>           the machine screen background
//   machine/body/<theme>         the machine cabinet
//   machine/slot/<theme>         a money display (balance, bet and win fields)
//   machine/middle/<theme>       the pay-table panel
//   button/<theme>/right|left|back[/pressed]
//                                the machine's controls: right (Deal, Draw, Draw Blue, Max Bet),
//                                left (Rules, BetX, pay table) and the back arrow
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine::sdl::sprites {

inline constexpr std::array<const char*, 4> kThemes{"Aqua", "Dragon", "Jungle", "Normal"};
inline constexpr std::array<const char*, 4> kChipColours{"red", "green", "blue", "black"};
inline constexpr int kFeltCount = 6;
inline constexpr int kTableCount = 38;
inline constexpr int kAvatarCount = 5;

// `code` is rank then suit, as in "AS" or "TD".
inline std::string CardFace(std::string_view code) { return "card/" + std::string(code); }
inline std::string CardBack(std::string_view theme) { return "card/back/" + std::string(theme); }
inline std::string Chip(std::string_view colour, long long value) {
  return "chip/" + std::string(colour) + "/" + std::to_string(value);
}
inline std::string Felt(int index) { return "felt/" + std::to_string(index); }
inline std::string TablePicture(int index, bool open) {
  return "table/" + std::to_string(index) + (open ? "/open" : "/locked");
}
inline std::string Avatar(int index) { return "avatar/" + std::to_string(index); }
inline constexpr const char* kNoAvatar = "avatar/none";  // a player who has chosen no picture
inline std::string Icon(std::string_view name) { return "icon/" + std::string(name); }
// `style` is right, left or back.
inline std::string ThemeButton(std::string_view theme, std::string_view style, bool pressed = false) {
  return "button/" + std::string(theme) + "/" + std::string(style) + (pressed ? "/pressed" : "");
}
// `part` is bg, body, slot or middle.
inline std::string Machine(std::string_view part, std::string_view theme) {
  return "machine/" + std::string(part) + "/" + std::string(theme);
}

}  // namespace engine::sdl::sprites
