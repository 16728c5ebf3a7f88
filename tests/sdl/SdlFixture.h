// A clean engine per test, scenes built from a lambda, and screenshots read back as pixels.
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/sdl/Backend.h"

struct Rgb {
  int r, g, b;
};

class Shot {
 public:
  // Takes ownership of the surface: it is converted into a private copy and then freed, so the
  // caller must not use it again. The fixed ARGB8888 format lets At() decode pixels one way,
  // whatever format the PNG loaded as.
  explicit Shot(SDL_Surface* surface) : surface_(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
    SDL_FreeSurface(surface);
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  // A copy would free the same surface twice.
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb At(int x, int y) const {
    // The pitch is the row length in bytes and may include padding, so rows are stepped in bytes
    // before the cast. Nothing checks the range: x must be below width() and y below height().
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    Uint32 p = row[x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
  }
  // How many pixels of the box differ clearly from `background`.
  int CountDifferent(int x0, int y0, int x1, int y1, Rgb background) const {
    // The box excludes x1 and y1. The three channel differences are added, so 20 in each makes
    // exactly 60 and is not counted.
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Rgb p = At(x, y);
        if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 60) ++count;
      }
    return count;
  }

 private:
  SDL_Surface* surface_;
};

inline bool Near(Rgb a, Rgb b) {
  const int tolerance = 12;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// GoogleTest finds this by argument lookup and prints colours readably in failed checks.
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

class SdlTest : public ::testing::Test {
 protected:
  // The engine is one object for the whole process, so it is reset on both sides of a test and no
  // scene leaks into the next.
  void SetUp() override { engine::Engine::Get().Reset(); }
  void TearDown() override { engine::Engine::Get().Reset(); }

  // Registers and loads a scene whose root "Root" covers the canvas with a plain dark fill.
  static engine::GameObject& LoadScene(const std::function<void(engine::GameObject& root)>& build) {
    // Grows over the whole process, so every call registers a fresh scene name, even twice within
    // one test.
    static int counter = 0;
    std::string name = "Test" + std::to_string(++counter);
    auto& scenes = engine::Engine::Get().scenes();
    scenes.Register(name, [build](engine::Scene& scene) {
      auto& root = scene.AddRoot("Root");
      root.transform.size = {1920, 1080};
      root.AddComponent<engine::Image>("", engine::Color::Rgb(0x102030));
      build(root);
    });
    scenes.LoadScene(name);
    engine::Engine::Get().Frame(1.0 / 60);
    return *engine::GameObject::Find("Root");
  }

  static std::unique_ptr<Shot> Render(int width = 1920, int height = 1080) {
    // The process id keeps test processes running side by side from overwriting each other's
    // picture. Returns null when rendering or loading fails, so tests check before reading pixels.
    auto file = (std::filesystem::temp_directory_path() /
                 ("pelmora_sdl_" + std::to_string(::getpid()) + ".png")).string();
    if (!engine::sdl::RenderToPng(file, width, height)) return nullptr;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    std::filesystem::remove(file);
    return loaded ? std::make_unique<Shot>(loaded) : nullptr;
  }

  // The same colour as the root's fill 0x102030 in LoadScene. The two must change together.
  static constexpr Rgb kBackground{0x10, 0x20, 0x30};
};

// A child placed by its top-left corner on the canvas.
inline engine::GameObject& Place(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  auto& o = parent.AddChild(name);
  o.transform.anchor = {0, 0};
  o.transform.pivot = {0, 0};
  o.transform.position = {x, y};
  o.transform.size = {w, h};
  return o;
}
