// The software renderer draws what the scene tree holds, where it says, in its looks, with the
// backend's resources; redrawing only what changed gives the same picture as drawing it whole.
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ChangedAreas.h"
#include "engine/Chart.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/RuntimeSprites.h"
#include "SdlFixture.h"
#include "engine/sdl/Resources.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlContext.h"

#include <fstream>

using engine::Color;
using engine::GameObject;
using engine::Image;

namespace {

// The same colour as the 0x20c040 given to the images below; the two must change together.
constexpr Rgb kGreen{0x20, 0xc0, 0x40};

// An image with an empty sprite id draws as a plain rectangle of its colour. Placed at (100, 100)
// the button reaches to (400, 220), so the tests sample its centre at (250, 160).
GameObject& GreenButton(GameObject& root, float x, float y) {
  auto& button = Place(root, "Button", x, y, 300, 120);
  button.AddComponent<Image>("", Color::Rgb(0x20c040));
  button.AddComponent<engine::Button>();
  return button;
}

}  // namespace

TEST_F(SdlTest, ScreenshotHasTheRequestedSizeAndShowsAButtonAndAText) {
  LoadScene([](GameObject& root) {
    GreenButton(root, 100, 100);
    auto& label = Place(root, "Label", 800, 500, 400, 100);
    label.AddComponent<engine::Text>("HELLO", 72, Color::White()).bold = true;
  });
  auto shot = Render();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1920);
  EXPECT_EQ(shot->height(), 1080);
  EXPECT_PRED2(Near, shot->At(250, 160), kGreen);
  EXPECT_PRED2(Near, shot->At(50, 50), kBackground);
  // The label's box holds 400 x 100 = 40,000 pixels, so the bound asks for ink on about 4% of
  // them, whatever the exact shape of the letters.
  EXPECT_GT(shot->CountDifferent(800, 500, 1200, 600, kBackground), 1500) << "the text leaves no ink";
  // This area lies below the button, which ends at y = 220, and left of the label, which starts at
  // x = 800, so not one pixel may differ.
  EXPECT_EQ(shot->CountDifferent(100, 700, 700, 1000, kBackground), 0);
}

TEST_F(SdlTest, ButtonLooksFollowPressedAndInteractable) {
  LoadScene([](GameObject& root) { GreenButton(root, 100, 100); });
  auto* button = GameObject::Find("Button")->GetComponent<engine::Button>();
  auto normal = Render()->At(250, 160);
  button->pressed = true;
  auto pressed = Render()->At(250, 160);
  // Released first, so that the next picture shows the disabled look by itself and not mixed with
  // the pressed one.
  button->pressed = false;
  button->interactable = false;
  auto disabled = Render()->At(250, 160);
  EXPECT_LT(pressed.g, normal.g - 30) << "pressed is darker";
  // Greying draws the channels together: the plain green has red 0x20 and green 0xc0, about 160
  // apart, so the disabled button must bring them closer than about 80.
  EXPECT_LT(std::abs(disabled.r - disabled.g), std::abs(normal.r - normal.g) / 2) << "disabled is greyed";
}

TEST_F(SdlTest, OutputLetterboxesTheCanvasAndScalesIt) {
  LoadScene([](GameObject& root) { GreenButton(root, 0, 0); });
  auto shot = Render(960, 960);  // half scale: the canvas is 960 x 540, centred
  ASSERT_TRUE(shot);
  EXPECT_PRED2(Near, shot->At(480, 100), (Rgb{0, 0, 0})) << "bar above the canvas";
  EXPECT_PRED2(Near, shot->At(480, 900), (Rgb{0, 0, 0})) << "bar below the canvas";
  // The 540 pixel high canvas leaves (960 - 540) / 2 = 210 above it. The button shrinks to 150 x
  // 60, so its centre is at (75, 210 + 30), while x = 200 on the next line is past its right edge.
  EXPECT_PRED2(Near, shot->At(75, 210 + 30), kGreen) << "button at half size";
  EXPECT_PRED2(Near, shot->At(200, 210 + 30), kBackground);
}

TEST_F(SdlTest, CanvasScalerMatchingWidthCropsATallCanvasInstead) {
  LoadScene([](GameObject& root) {
    root.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1;  // match height
    GreenButton(root, 0, 0);
  });
  auto shot = Render(960, 1080);  // height matched: scale 1, the canvas is cropped at the sides
  ASSERT_TRUE(shot);
  EXPECT_PRED2(Near, shot->At(480, 540), kBackground);
  // Without the scaler the canvas would be fitted to the width at half scale, leaving bars of
  // (1080 - 540) / 2 = 270 pixels, and this point would be black.
  EXPECT_PRED2(Near, shot->At(480, 5), kBackground) << "no bar at the top";
}

TEST_F(SdlTest, FillAmountsCropHorizontallyVerticallyAndRadially) {
  struct Case {
    engine::FillMethod method;
    float amount;
    int inX, inY, outX, outY;  // a point shown and one cut away, in the 400 x 400 picture at (100, 100)
  };
  // The picture spans 100 to 500 both ways. Half of it horizontally is x up to 300, so 150 shows
  // and 450 does not. A vertical fill grows from the bottom: a quarter is y from 400 to 500, so
  // 480 shows and 200 does not. The radial fill starts at the top and runs clockwise.
  const Case cases[] = {
      {engine::FillMethod::Horizontal, 0.5f, 150, 300, 450, 300},
      {engine::FillMethod::Vertical, 0.25f, 300, 480, 300, 200},
      {engine::FillMethod::Radial360, 0.25f, 400, 200, 200, 400},   // first quarter: top right
      {engine::FillMethod::Radial360, 0.75f, 150, 400, 150, 150},   // all but the top left
  };
  for (const Case& c : cases) {
    // Tells the cases apart in a failure message: the two radial rows share a method and differ by
    // their amounts, 25 against 75.
    SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.amount * 100);
    // Starts the case afresh, so that the picture of the case before cannot be what is drawn or
    // sampled.
    engine::Engine::Get().Reset();
    LoadScene([&](GameObject& root) {
      auto& picture = Place(root, "Picture", 100, 100, 400, 400);
      auto& image = picture.AddComponent<Image>("", Color::Rgb(0x20c040));
      image.fillMethod = c.method;
      image.fillAmount = c.amount;
    });
    auto shot = Render();
    EXPECT_PRED2(Near, shot->At(c.inX, c.inY), kGreen);
    EXPECT_PRED2(Near, shot->At(c.outX, c.outY), kBackground);
  }
}

TEST_F(SdlTest, RotationAndFlipSqueezeChangeTheDrawnShape) {
  LoadScene([](GameObject& root) {
    auto& bar = Place(root, "Bar", 960, 540, 600, 60);
    // The bar turns about its pivot, so with the pivot in the middle its centre stays at (960,
    // 540) through the changes below. Lying flat it covers 300 pixels to either side and 30 above
    // and below.
    bar.transform.pivot = {0.5f, 0.5f};
    bar.AddComponent<Image>("", Color::Rgb(0x20c040));
  });
  auto flat = Render();
  EXPECT_PRED2(Near, flat->At(960 + 250, 540), kGreen);
  GameObject::Find("Bar")->transform.rotationZ = 90;
  auto turned = Render();
  // A quarter turn swaps the extents: 250 from the centre is now inside the bar's length going
  // down, and far outside its 30 pixel half height going sideways.
  EXPECT_PRED2(Near, turned->At(960, 540 + 250), kGreen);
  EXPECT_PRED2(Near, turned->At(960 + 250, 540), kBackground);
  auto& bar = GameObject::Find("Bar")->transform;
  // The turn is undone first, so that the squeeze acts along the x axis, where the next points are
  // sampled.
  bar.rotationZ = 0;
  bar.rotationY = 60;  // cos 60 = half width
  auto squeezed = Render();
  // Half of 600 leaves 150 pixels to either side of the centre, so 130 is still on the bar and 170
  // is off it.
  EXPECT_PRED2(Near, squeezed->At(960 + 130, 540), kGreen);
  EXPECT_PRED2(Near, squeezed->At(960 + 170, 540), kBackground);
}

TEST_F(SdlTest, ScrollViewClipsItsContent) {
  LoadScene([](GameObject& root) {
    auto& view = Place(root, "View", 100, 100, 400, 200);
    view.AddComponent<engine::ScrollView>();
    // The content is 800 high in a view 200 high. Unclipped, the row would reach y = 900, so the
    // point sampled at y = 400 would be green.
    auto& content = Place(view, "Content", 0, 0, 400, 800);
    Place(content, "Row", 0, 0, 400, 800).AddComponent<Image>("", Color::Rgb(0x20c040));
  });
  auto shot = Render();
  EXPECT_PRED2(Near, shot->At(300, 200), kGreen);
  EXPECT_PRED2(Near, shot->At(300, 400), kBackground) << "content below the view is clipped";
}

TEST_F(SdlTest, TextAlignmentPlacesTheInk) {
  for (auto [alignment, inkLeft] : {std::pair{engine::TextAlign::Left, true}, std::pair{engine::TextAlign::Right, false}}) {
    // A structured binding could not be captured by a lambda before C++20; this plain copy can.
    const engine::TextAlign align = alignment;
    engine::Engine::Get().Reset();
    LoadScene([&](GameObject& root) {
      auto& label = Place(root, "Label", 100, 100, 1200, 100);
      auto& text = label.AddComponent<engine::Text>("WIDE TEXT", 60, Color::White());
      text.alignment = align;
    });
    auto shot = Render();
    // The label runs from x = 100 to 1300, and the counts take the 400 pixels at either end. The
    // text must stay under 800 pixels wide at this size, or its ink would reach the opposite end
    // as well.
    int left = shot->CountDifferent(100, 100, 500, 200, kBackground);
    int right = shot->CountDifferent(900, 100, 1300, 200, kBackground);
    EXPECT_EQ(left > 0, inkLeft);
    EXPECT_EQ(right > 0, !inkLeft);
  }
}

TEST_F(SdlTest, SpritesDrawAndUnknownIdsShowAPlaceholder) {
  LoadScene([](GameObject& root) {
    Place(root, "Card", 100, 100, 250, 350).AddComponent<Image>("card/AS");
    Place(root, "Unknown", 500, 100, 200, 200).AddComponent<Image>("no/such/sprite");
  });
  auto shot = Render();
  // Halfway across the card but just 40 pixels below its top edge, so the ace's large centre is
  // not what is measured. A white pixel adds up to 765.
  Rgb cardMiddle = shot->At(225, 140);
  EXPECT_GT(cardMiddle.r + cardMiddle.g + cardMiddle.b, 600) << "card faces are light";
  // The square has 40,000 pixels, so at least half of it must be filled: a bare outline or a small
  // mark would not pass.
  EXPECT_GT(shot->CountDifferent(500, 100, 700, 300, kBackground), 20000);
  Rgb tile = shot->At(520, 150);
  EXPECT_LT(std::abs(tile.r - tile.b) + std::abs(tile.g - tile.b), 40) << "the placeholder is neutral grey";
}

namespace {
// PNG bytes of a `w` x `h` picture of one colour, made with SDL_image as a download would be.
std::string SolidPng(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  // The process id keeps test processes running at the same time from writing over each other's
  // file.
  auto file = (std::filesystem::temp_directory_path() / ("pelmora_png_" + std::to_string(::getpid()) + ".png")).string();
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  // Opened as binary because PNG data holds arbitrary bytes, which a text mode may translate on
  // some platforms.
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  return bytes;
}
}  // namespace

TEST_F(SdlTest, DownloadedPicturesDrawFromTheirBytesAndBrokenOnesShowThePlaceholder) {
  std::string photo = engine::RuntimeSprites::Add("remote/", SolidPng(32, 32, 0xffd03020));
  // `Add` takes bytes that are no picture and still returns an id, so the failure has to be
  // handled when the sprite is drawn.
  std::string broken = engine::RuntimeSprites::Add("remote/", "<html>not a picture</html>");
  LoadScene([&](GameObject& root) {
    Place(root, "Photo", 100, 100, 200, 200).AddComponent<engine::Image>(photo);
    Place(root, "Broken", 500, 100, 200, 200).AddComponent<engine::Image>(broken);
  });
  auto shot = Render();
  ASSERT_TRUE(shot);
  EXPECT_PRED2(Near, shot->At(200, 200), (Rgb{0xd0, 0x30, 0x20}));
  EXPECT_GT(shot->CountDifferent(500, 100, 700, 300, kBackground), 1000) << "a broken picture still shows something";
  // The broken sprite must not fall back to the photo that was added just before it.
  EXPECT_FALSE(Near(shot->At(600, 200), (Rgb{0xd0, 0x30, 0x20})));
  // The added sprites are reached through static calls and not through this scene, so they are
  // cleared for the tests that follow.
  engine::RuntimeSprites::Clear();
}

// The backend's fonts and art belong to its own context and outlive an engine reset: a sprite
// painted before the reset is the same picture after it, and screenshots still draw.
TEST_F(SdlTest, BackendResourcesOutliveAnEngineReset) {
  engine::sdl::Resources& before = engine::sdl::SdlContext::Get().resources();
  EXPECT_EQ(&engine::sdl::Resources::Get(), &before);
  SDL_Surface* painted = before.art.Get(engine::sdl::ArtLibrary::CatalogIds().front()).surface;
  ASSERT_NE(painted, nullptr);
  engine::Engine::Get().Reset();
  EXPECT_EQ(&engine::sdl::Resources::Get(), &before);
  // The same surface pointer means that the art was kept and handed out again, not painted a
  // second time.
  EXPECT_EQ(engine::sdl::Resources::Get().art.Get(engine::sdl::ArtLibrary::CatalogIds().front()).surface, painted);
  LoadScene([](GameObject& root) { GreenButton(root, 100, 100); });
  // A third of the canvas size: the button is still there, about 100 x 40 pixels from (33, 33).
  auto shot = Render(640, 360);
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->CountDifferent(0, 0, 640, 360, kBackground), 0);
}

namespace {

// A window-sized picture drawn by the software renderer straight onto its surface, as the
// window's software output does.
struct Canvas {
  // Members are initialised in the order they are declared, and each of these needs the ones above
  // it: the renderer draws on the surface, and the scene takes both. Keep the order.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  engine::sdl::SceneRenderer scene{renderer, engine::sdl::Resources::Get().art, engine::sdl::Resources::Get().fonts, surface};
  ~Canvas() {
    // The renderer draws on the surface, so it has to go before the surface is freed.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // With `areas` null the whole picture is drawn; otherwise the pixels outside the areas keep what
  // an earlier call left there. SDL may queue drawing commands, so the flush is needed before the
  // surface's pixels are read directly.
  void Draw(const std::vector<engine::Primitive>& list, const std::vector<engine::PixelRect>* areas = nullptr) {
    scene.Draw(list, {1280, 720}, areas);
    SDL_RenderFlush(renderer);
  }
  // Pixels that differ from `other` by more than rounding.
  int Differences(const Canvas& other) const {
    int count = 0;
    for (int y = 0; y < surface->h; ++y) {
      // Rows are found by `pitch`, the bytes from one row to the next, which can be more than the
      // width times four. Both surfaces must have the same size, since the loops use this one's
      // bounds for both.
      auto* a = reinterpret_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      auto* b = reinterpret_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
      // Four bytes to a pixel. On a little-endian machine the first three are blue, green and red;
      // the fourth, alpha, is not compared.
      for (int x = 0; x < surface->w * 4; x += 4)
        if (std::abs(a[x] - b[x]) > 2 || std::abs(a[x + 1] - b[x + 1]) > 2 || std::abs(a[x + 2] - b[x + 2]) > 2) ++count;
    }
    return count;
  }
};

}  // namespace

TEST_F(SdlTest, RedrawingOnlyTheChangedAreasGivesTheWholePicture) {
  LoadScene([](GameObject& root) {
    Place(root, "Panel", 100, 100, 900, 600).AddComponent<Image>("panel");
    auto& card = Place(root, "Card", 300, 300, 160, 224);
    card.AddComponent<Image>("card/AS");
    card.transform.rotationZ = 8;
    Place(root, "Other", 900, 300, 160, 224).AddComponent<Image>("card/KH");
    auto& label = Place(root, "Label", 1100, 800, 600, 100);
    label.AddComponent<engine::Text>("$1,000", 64, Color::White()).outline = Color::Black();
    auto& view = Place(root, "View", 1200, 100, 500, 300);
    view.AddComponent<engine::ScrollView>();
    Place(view, "Row", 0, 200, 500, 200).AddComponent<Image>("", Color::Rgb(0xc04020));
    GreenButton(root, 100, 850);
  });
  // `partial` gets the old picture and then the changed areas on top, while `whole` draws the new
  // list once on an empty surface. A change that the areas miss stays behind in `partial` and
  // shows up as a difference.
  Canvas partial, whole;
  // The list has to be taken before the tree is changed, as it is the old state that
  // `ChangedAreas` compares with the new one.
  auto before = partial.scene.Primitives({1280, 720});
  partial.Draw(before);
  // A card dealt across the others, a count-up, a row scrolled, a button pressed, a card gone.
  GameObject::Find("Card")->transform.position = {700, 350};
  GameObject::Find("Label")->GetComponent<engine::Text>()->text = "$12,500";
  GameObject::Find("Row")->transform.position = {0, 120};
  GameObject::Find("Button")->GetComponent<engine::Button>()->pressed = true;
  GameObject::Find("Other")->SetActive(false);
  auto after = partial.scene.Primitives({1280, 720});
  auto areas = engine::ChangedAreas(before, after);
  ASSERT_FALSE(areas.empty());
  float covered = 0;
  // Areas that overlap are counted twice, so the sum is at least what is really redrawn. The limit
  // is half of the 921,600 pixels.
  for (const auto& area : areas) covered += area.w * area.h;
  EXPECT_LT(covered, 1280 * 720 / 2) << "only parts of the picture are redrawn";
  partial.Draw(after, &areas);
  whole.Draw(after);
  EXPECT_EQ(partial.Differences(whole), 0);
}

TEST_F(SdlTest, TrianglesFillTheirPointsInsideTheirClip) {
  LoadScene([](GameObject&) {});
  Canvas canvas;
  engine::Primitive band;  // a stroke 8 pixels wide along y = 100, then down x = 500
  band.kind = engine::Primitive::Kind::Triangles;
  // Three points make a triangle and two triangles a rectangle: first (100, 96) to (504, 104),
  // then (496, 96) to (504, 400). They share the 8 x 8 corner where the stroke turns, so no notch
  // is left there.
  band.points = {{100, 96}, {504, 96}, {504, 104}, {100, 96}, {504, 104}, {100, 104},
                 {496, 96}, {504, 96}, {504, 400}, {496, 96}, {504, 400}, {496, 400}};
  band.color = Color::Rgb(0xffff00);
  // Ends at y = 300, while the stroke runs down to 400: the point (500, 350) below lies inside the
  // triangles and is cut off by the clip alone.
  band.clip = engine::PixelRect{0, 0, 1280, 300};
  canvas.Draw({band});
  auto at = [&](int x, int y) {
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit
    // pixels. In ARGB8888 red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
    Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(canvas.surface->pixels) + y * canvas.surface->pitch)[x];
    return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
  };
  EXPECT_PRED2(Near, at(300, 100), (Rgb{0xff, 0xff, 0}));
  EXPECT_PRED2(Near, at(500, 200), (Rgb{0xff, 0xff, 0}));
  EXPECT_FALSE(Near(at(300, 110), (Rgb{0xff, 0xff, 0}))) << "eight pixels wide";
  EXPECT_FALSE(Near(at(500, 350), (Rgb{0xff, 0xff, 0}))) << "clipped";
}

TEST_F(SdlTest, AChartDrawsItsLinesAndLabels) {
  LoadScene([](GameObject& root) {
    auto& chart = Place(root, "Chart", 200, 200, 1200, 600).AddComponent<engine::Chart>();
    chart.series = {{"Won", Color::Rgb(0x22c55e), {0, 40, 10, 90}}, {"Expected", Color::Rgb(0xf5c542), {0, 20, 40, 60}}};
  });
  auto shot = Render();
  ASSERT_TRUE(shot);
  int green = 0, gold = 0;
  // Every second pixel both ways is enough to find the lines and makes 600 x 300 samples instead
  // of four times as many, so a count of 200 stands for roughly 800 pixels.
  for (int y = 200; y < 800; y += 2)
    for (int x = 200; x < 1400; x += 2) {
      green += Near(shot->At(x, y), {0x22, 0xc5, 0x5e});
      gold += Near(shot->At(x, y), {0xf5, 0xc5, 0x42});
    }
  EXPECT_GT(green, 200) << "the first series' line";
  EXPECT_GT(gold, 200) << "the second series' line";
  // The labels are looked for in the space left of the chart's box and in the lowest 100 pixels
  // inside it, and the two counts are added, so the test does not depend on how the ink is divided
  // between the axes.
  EXPECT_GT(shot->CountDifferent(0, 200, 200, 800, kBackground) + shot->CountDifferent(200, 700, 1400, 800, kBackground), 200)
      << "axis labels";
}
