// Screenshots through the software renderer, and the contact sheet of the generated art.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Resources.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {
namespace {

// Draws into an ARGB surface in memory and writes it out as a PNG, with no window involved.
// RenderToPng runs the scene through SDL's software renderer, while WriteArtSheet paints directly
// on the surface and tiles the catalogue art in a labelled grid. Both take art and fonts from
// Resources::Get() and end in SavePng, so their result tells whether the PNG was written.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererFree>;

bool SavePng(SDL_Surface* surface, const std::string& file) {
  if (IMG_SavePNG(surface, file.c_str()) == 0) return true;
  Log::Error("could not write " + file + ": " + SDL_GetError());
  return false;
}

}  // namespace

bool RenderToPng(const std::string& file, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // The renderer draws into this surface without owning it, so the surface is declared first and
  // therefore destroyed last.
  SurfacePtr surface(NewArgbSurface(width, height));
  if (!surface) return false;
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    Log::Error(std::string("no software renderer: ") + SDL_GetError());
    return false;
  }
  {
    SceneRenderer scene(renderer.get(), Resources::Get().art, Resources::Get().fonts, surface.get());
    scene.Draw({static_cast<float>(width), static_cast<float>(height)});
    // SDL may batch draw calls, and presenting flushes them into the surface. It has to come
    // before SavePng reads the pixels.
    SDL_RenderPresent(renderer.get());
  }
  return SavePng(surface.get(), file);
}

bool WriteArtSheet(const std::string& file) {
  Resources& res = Resources::Get();
  std::vector<std::string> ids = ArtLibrary::CatalogIds();
  constexpr int kCell = 220, kColumns = 12, kLabel = 26;
  // Rounds up so that a partly filled last row gets its space: 24 ids give 2 rows, 25 give 3.
  int rows = (static_cast<int>(ids.size()) + kColumns - 1) / kColumns;
  SurfacePtr sheet(NewArgbSurface(kCell * kColumns, rows * (kCell + kLabel)));
  if (!sheet) return false;
  Painter paint(sheet.get(), &res.fonts);
  paint.Fill(Shape::RoundRect(0, 0, static_cast<float>(sheet->w), static_cast<float>(sheet->h), 0),
             VerticalGradient(0, Color::Rgb(0x1b2238), static_cast<float>(sheet->h), Color::Rgb(0x0d111c)));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    int x = col * kCell, y = row * (kCell + kLabel);
    paint.Fill(Shape::RoundRect(x + 4.f, y + 4.f, kCell - 8.f, kCell + kLabel - 8.f, 10), Solid({1, 1, 1, 0.05f}));
    SDL_Surface* art = res.art.Get(ids[i]).surface;
    if (art) {
      // The cap of 1 means small art is not enlarged, and 10 pixels stay free on each side. Art of
      // 400x100 gets a fit of 0.5 and lands as 200x50, at 10 from the left and 85 from the top of
      // its cell.
      float fit = std::min({1.f, (kCell - 20.f) / art->w, (kCell - 20.f) / art->h});
      SDL_Rect dst{x + (kCell - static_cast<int>(art->w * fit)) / 2, y + (kCell - static_cast<int>(art->h * fit)) / 2,
                   static_cast<int>(art->w * fit), static_cast<int>(art->h * fit)};
      SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
      SDL_BlitScaled(art, nullptr, sheet.get(), &dst);
    }
    // Runs for missing art too, so an id without a picture shows as an empty, labelled card.
    paint.FittedText(ids[i], x + kCell / 2.f, y + kCell + 4.f, 15, false, Color::Rgb(0xe5e7eb), kCell - 12.f);
  }
  return SavePng(sheet.get(), file);
}

}  // namespace engine::sdl
