// Text rendering through SDL2_ttf and the texture cache.
#include "engine/sdl/TextCache.h"

#include <SDL_ttf.h>

#include "engine/sdl/Fonts.h"

namespace engine::sdl {
namespace {

// Turns text runs into textures and keeps them keyed by run, so that text shown again needs no new
// rendering. Get renders on a miss and stamps the entry with the current frame; EndFrame advances
// that count and, while more than 256 entries are held, drops those not fetched for 240 frames.
// With keepSurfaces_ set, an ARGB copy of the pixels is kept with the texture, where SourceOf
// finds it.
constexpr unsigned kKeepFrames = 240;
constexpr std::size_t kTrimAbove = 256;

int WrappedAlign(LineAlign align) {
  switch (align) {
    case LineAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts, bool keepSurfaces)
    : renderer_(renderer), fonts_(fonts), keepSurfaces_(keepSurfaces) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) Drop(entry);
}

void TextCache::Drop(const Entry& entry) {
  if (entry.surface) {
    // The map is keyed by the texture's address, so its entry must go along with the texture;
    // otherwise SourceOf could hand out a freed surface.
    sources_.erase(entry.value.texture);
    SDL_FreeSurface(entry.surface);
  }
  SDL_DestroyTexture(entry.value.texture);
}

SDL_Surface* TextCache::SourceOf(SDL_Texture* texture) const {
  auto it = sources_.find(texture);
  return it == sources_.end() ? nullptr : it->second;
}

SDL_Surface* TextCache::Render(const TextRun& key) {
  TTF_Font* font = fonts_.Get(key.pixelSize, key.bold, key.outline);
  if (!font || key.text.empty()) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  // A newline needs the wrapped call even without a width: a wrap length of 0 breaks at newlines
  // alone.
  bool lines = key.wrapWidth > 0 || key.text.find('\n') != std::string::npos;
  if (!lines) return TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
  TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
  return TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, static_cast<Uint32>(key.wrapWidth));
}

const TextTexture& TextCache::Get(const TextRun& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    if (SDL_Surface* surface = Render(key)) {
      entry.value = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
      if (entry.value.texture) {
        SDL_SetTextureBlendMode(entry.value.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.value.texture, SDL_ScaleModeLinear);
      }
      if (keepSurfaces_ && entry.value.texture) {
        entry.surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (entry.surface) sources_[entry.value.texture] = entry.surface;
      }
      SDL_FreeSurface(surface);
    }
    // Empty text and failed renders are stored too, so they are not tried again while the entry
    // lasts.
    it = entries_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.value;
}

// Measuring neither adds an entry nor refreshes lastUsed, so a run that is only measured does not
// keep its texture alive.
SDL_Point TextCache::Measure(const TextRun& key) {
  if (auto it = entries_.find(key); it != entries_.end()) return {it->second.value.width, it->second.value.height};
  TTF_Font* font = fonts_.Get(key.pixelSize, key.bold, key.outline);
  if (!font || key.text.empty()) return {0, 0};
  SDL_Point size{0, 0};
  if (key.wrapWidth <= 0 && key.text.find('\n') == std::string::npos) {
    TTF_SizeUTF8(font, key.text.c_str(), &size.x, &size.y);
    return size;
  }
  // Wrapped text: the height follows from the rendered block (TTF has no wrapped measure).
  if (SDL_Surface* surface = Render(key)) {
    size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
  }
  return size;
}

// The prefix length counts UTF-8 bytes, not characters, so it should end on a character boundary;
// a length past the end measures the whole text.
int TextCache::PrefixWidth(const std::string& text, std::size_t bytes, int pixelSize, bool bold) {
  TTF_Font* font = fonts_.Get(pixelSize, bold);
  if (!font || bytes == 0) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.substr(0, bytes).c_str(), &w, &h);
  return w;
}

void TextCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= kTrimAbove) return;
  std::erase_if(entries_, [&](auto& pair) {
    // A run last fetched in frame 10 can go in frame 250 at the earliest.
    if (frame_ - pair.second.lastUsed < kKeepFrames) return false;
    Drop(pair.second);
    return true;
  });
}

}  // namespace engine::sdl
