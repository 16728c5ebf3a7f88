// Sprite lookup and caching, the catalogue of ids, and helpers shared by the art makers.
#include "engine/sdl/ArtLibrary.h"

#include <SDL_image.h>

#include <cstdio>

#include "ArtMakers.h"
#include "engine/Log.h"
#include "engine/RuntimeSprites.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SpriteIds.h"

namespace engine::sdl {
namespace art {

// Turns sprite ids into pictures and keeps them. Get answers from its cache when it can; otherwise
// it splits the id into words, offers them to the art makers in turn, then tries picture bytes
// received at run time, and finally settles for a shared placeholder. The result is cached under
// the id, placeholder included, and the library frees the surfaces when it is destroyed. The art
// namespace holds helpers for the makers, among them PaletteOf, which gives its last palette for
// any name but Aqua, Dragon and Jungle.
ThemePalette PaletteOf(const std::string& theme) {
  if (theme == "Aqua") return {Color::Rgb(0x7ff3ff), Color::Rgb(0x12a7c4), Color::Rgb(0x053a4e), Color::Rgb(0xb8fff6)};
  if (theme == "Dragon") return {Color::Rgb(0xff6a5c), Color::Rgb(0xb3122a), Color::Rgb(0x2a0508), Color::Rgb(0xffc93c)};
  if (theme == "Jungle") return {Color::Rgb(0x9be15d), Color::Rgb(0x2f9e44), Color::Rgb(0x0b2e13), Color::Rgb(0xf7d154)};
  return {Color::Rgb(0x8fa2ff), Color::Rgb(0x3b4cc0), Color::Rgb(0x101436), Color::Rgb(0xf5c542)};
}

// The comparison is exact, letter case included. PaletteOf accepts any name, so a caller that must
// refuse unknown themes has to ask here.
bool IsTheme(const std::string& name) {
  for (const char* theme : sprites::kThemes)
    if (name == theme) return true;
  return false;
}

// The painter draws on `surface`, and members are initialised in the order they are declared, so
// `surface` must be declared before `paint`.
Canvas::Canvas(int width, int height, Fonts& fonts) : surface(NewArgbSurface(width, height)), paint(surface, &fonts) {}

long long ParseNumber(const std::string& word) {
  // Fifteen digits stay far below the limit of long long, so the loop can't overflow. Signs are
  // refused, which leaves -1 free to mean "not a number"; leading zeros pass, so "007" gives 7.
  if (word.empty() || word.size() > 15) return -1;
  long long value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Cuts off rather than rounds: 2590 becomes 25 tenths of a thousand and prints as "2.5K". Units
// are tried from the largest down, and values below 1000 are printed in full.
std::string ShortAmount(long long value) {
  struct Unit {
    long long size;
    const char* suffix;
  };
  for (Unit unit : {Unit{1'000'000'000, "B"}, Unit{1'000'000, "M"}, Unit{1'000, "K"}}) {
    if (value < unit.size) continue;
    long long tenths = value * 10 / unit.size;
    char buffer[32];
    // The decimal is dropped when it is zero or when the amount has three or more digits before
    // it: 25000 gives "25K", and 123456 gives 1234 tenths and so "123K".
    if (tenths % 10 == 0 || tenths >= 1000) std::snprintf(buffer, sizeof buffer, "%lld%s", tenths / 10, unit.suffix);
    else std::snprintf(buffer, sizeof buffer, "%lld.%lld%s", tenths / 10, tenths % 10, unit.suffix);
    return buffer;
  }
  return std::to_string(value);
}

void GlossyButton(Painter& p, float x, float y, float w, float h, float radius, Color base, bool pressed, bool rim) {
  float sink = pressed ? 3 : 0;
  // The shadow is laid down before `y` moves, and a pressed button has none, so it seems to lie
  // flat. Everything after this uses the lowered `y`.
  if (!pressed) p.Shadow(Shape::RoundRect(x, y, w, h, radius), 0, 5, 8, 0.45f);
  y += sink;
  Color top = Shade(base, pressed ? 1.1f : 1.35f), bottom = Shade(base, pressed ? 0.45f : 0.6f);
  float inset = 0;
  if (rim) {
    p.Fill(Shape::RoundRect(x, y, w, h, radius), Gold(y, y + h));
    // The rim is 6% of the height but at least 3 pixels: a height of 82 gives 4.92, and anything
    // under 50 gets 3. Without a rim the body fills the whole rectangle.
    inset = std::max(3.f, h * 0.06f);
  }
  auto body = Shape::RoundRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius - inset);
  p.Fill(body, VerticalGradient(y, top, y + h, bottom));
  // The gloss: a soft light band over the upper half.
  float gx = x + inset + h * 0.12f, gy = y + inset + h * 0.06f;
  p.Fill(Shape::RoundRect(gx, gy, w - 2 * (inset + h * 0.12f), h * 0.38f, radius * 0.7f),
         VerticalGradient(gy, {1, 1, 1, pressed ? 0.18f : 0.42f}, gy + h * 0.38f, {1, 1, 1, 0.02f}));
  p.Fill(body.Outline(1.5f), Solid({0, 0, 0, 0.25f}));
}

Sprite MakePlaceholder(Fonts& fonts) {
  Canvas c(128, 128, fonts);
  auto tile = Shape::RoundRect(4, 4, 120, 120, 14);
  c.paint.Fill(tile, VerticalGradient(4, Color::Rgb(0x6b7280), 124, Color::Rgb(0x3f4650)));
  // Seven faint stripes, 36 pixels apart and 14 wide, lean at 45 degrees. The outer ones start or
  // end beyond the tile, so they are clipped to it.
  for (int i = -3; i < 4; ++i) {
    float o = i * 36.f;
    c.paint.Fill(Shape::Polygon({{o, 124}, {o + 14, 124}, {o + 134, 4}, {o + 120, 4}}).Within(tile),
                 Solid({1, 1, 1, 0.06f}));
  }
  c.paint.Fill(tile.Outline(3), Solid(Color::Rgb(0xc9ced6)));
  c.paint.Text("?", 64, 64, 56, true, Color::Rgb(0xe5e7eb));
  // The last value marks the sprite as the placeholder; the library's destructor relies on it to
  // tell shared surfaces from owned ones.
  return {c.surface, 0, true};
}

}  // namespace art

namespace {

art::Words Split(std::string_view id) {
  art::Words words;
  std::size_t start = 0;
  // The `<=` keeps empty words: "star/" gives "star" and "", and an empty id gives one empty word.
  // Makers therefore see the stray slash and can refuse the id.
  while (start <= id.size()) {
    std::size_t slash = id.find('/', start);
    if (slash == std::string_view::npos) slash = id.size();
    words.emplace_back(id.substr(start, slash - start));
    start = slash + 1;
  }
  return words;
}

Sprite Make(const art::Words& words, Fonts& fonts) {
  using Maker = Sprite (*)(const art::Words&, Fonts&);
  // The first maker to return a surface wins, so this order decides if two of them accept the same
  // id.
  for (Maker maker : {&art::MakeCard, &art::MakeTableArt, &art::MakeHubArt, &art::MakeMachineArt, &art::MakeIcon})
    if (Sprite sprite = maker(words, fonts); sprite.surface) return sprite;
  return {};
}

// A picture that arrived at run time (a downloaded photo), decoded from its PNG or JPEG bytes
// into the library's pixel format; nullptr when the id has no bytes or they do not decode.
SDL_Surface* DecodeRuntimePicture(std::string_view id) {
  const std::string* bytes = engine::RuntimeSprites::Bytes(id);
  if (!bytes || bytes->empty()) return nullptr;
  // The final 1 makes SDL_image close the stream even when decoding fails. The stream reads
  // straight from `bytes` without a copy, so they must stay in place until this call returns.
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!decoded) {
    engine::Log::Warn("picture '" + std::string(id) + "' does not decode: " + IMG_GetError());
    return nullptr;
  }
  // The conversion makes a new surface, so the decoded one is freed here in either case. If it
  // fails, the null result leads Get to the placeholder.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return converted;
}

}  // namespace

ArtLibrary::ArtLibrary(Fonts& fonts) : fonts_(fonts) {}

ArtLibrary::~ArtLibrary() {
  // Entries marked as placeholder all point to the same surface. Skipping them here and freeing it
  // once below avoids freeing it twice; if it was never made, the call gets null and does nothing.
  for (auto& [id, sprite] : cache_)
    if (!sprite.placeholder) SDL_FreeSurface(sprite.surface);
  SDL_FreeSurface(placeholder_.surface);
}

const Sprite& ArtLibrary::Get(std::string_view id) {
  if (auto it = cache_.find(id); it != cache_.end()) return it->second;
  Sprite sprite = Make(Split(id), fonts_);
  // Downloaded bytes are consulted after the makers, so they can't replace an id that the makers
  // draw.
  if (!sprite.surface) sprite.surface = DecodeRuntimePicture(id);
  if (!sprite.surface) {
    // Unknown ids all share one placeholder picture.
    if (!placeholder_.surface) placeholder_ = art::MakePlaceholder(fonts_);
    sprite = placeholder_;
  }
  return cache_.emplace(std::string(id), sprite).first->second;
}

// Builds the list of ids without drawing anything. Ids of pictures received at run time aren't in
// it.
std::vector<std::string> ArtLibrary::CatalogIds() {
  std::vector<std::string> ids;
  for (const char* suit : {"S", "H", "D", "C"})
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"})
      ids.push_back(sprites::CardFace(std::string(rank) + suit));
  for (const char* theme : sprites::kThemes) ids.push_back(sprites::CardBack(theme));
  ids.insert(ids.end(), {"card/slot", "card/highlight"});
  const long long values[] = {100, 500, 2500, 10000};
  // Colours and values pair up by index: red 100, green 500, blue 2500, black 10000. A change to
  // the order of kChipColours changes the pairs.
  for (int i = 0; i < 4; ++i) ids.push_back(sprites::Chip(sprites::kChipColours[i], values[i]));
  for (const char* colour : sprites::kChipColours) ids.push_back("chip/" + std::string(colour));
  ids.push_back("coin");
  for (int i = 0; i < sprites::kFeltCount; ++i) ids.push_back(sprites::Felt(i));
  for (int i = 0; i < sprites::kTableCount; ++i) {
    ids.push_back(sprites::TablePicture(i, true));
    ids.push_back(sprites::TablePicture(i, false));
  }
  ids.insert(ids.end(), {"table/spot", "mark/lock", "mark/play"});
  for (int i = 0; i < sprites::kAvatarCount; ++i) ids.push_back(sprites::Avatar(i));
  ids.push_back(sprites::kNoAvatar);
  ids.insert(ids.end(), {"star", "star/empty", "wheel", "wheel/pointer", "wheel/hub", "bg/home", "bg/lobby",
                         "bg/table", "bg/splash", "panel", "panel/light", "panel/header", "toast", "bar/track",
                         "bar/fill"});
  // These names repeat the ones ButtonColour accepts, so a new colour has to be added in both
  // places.
  for (const char* colour : {"green", "red", "blue", "gold", "grey", "purple", "bronze"}) {
    ids.push_back("button/" + std::string(colour));
    ids.push_back("button/" + std::string(colour) + "/pressed");
  }
  for (const char* icon : {"settings", "sound", "music", "close", "back", "gift", "trophy", "chat", "stats", "shop",
                           "rules", "bonus", "video", "info", "plus", "minus", "coins", "check"})
    ids.push_back(sprites::Icon(icon));
  // Each theme adds 11 ids: its preview, four machine parts, and three buttons in two states.
  for (const char* theme : sprites::kThemes) {
    ids.push_back("theme/" + std::string(theme));
    for (const char* part : {"bg", "body", "slot", "middle"}) ids.push_back(sprites::Machine(part, theme));
    for (const char* style : {"right", "left", "back"}) {
      ids.push_back(sprites::ThemeButton(theme, style));
      ids.push_back(sprites::ThemeButton(theme, style, true));
    }
  }
  return ids;
}

}  // namespace engine::sdl
