// Occlusion over primitive lists, without a window: what counts as certainly opaque (fills, and
// pictures where the backend knows their opaque pixels), which earlier primitives a later cover
// hides, and the parts that still show of a big one it mostly covers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Occlusion.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::Primitive;
using Kind = engine::Primitive::Kind;

Primitive Fill(float x, float y, float w, float h, Color color = Color::Rgb(0x204060)) {
  Primitive p;
  p.min = {x, y};
  p.max = {x + w, y + h};
  p.color = color;
  return p;
}

std::vector<bool> Hidden(const std::vector<Primitive>& list) {
  std::vector<bool> hidden;
  for (const auto& exposure : engine::Exposures(list)) hidden.push_back(exposure.hidden);
  return hidden;
}

TEST(Occlusion, OnlyPlainOpaqueFillsOnStraightTransformsCountAsOpaque) {
  struct Case {
    const char* what;
    Primitive primitive;
    PixelRect area;
  };
  Primitive rounded = Fill(100, 100, 200, 100);
  rounded.radius = 20;
  Primitive clipped = Fill(100, 100, 200, 100);
  clipped.clip = PixelRect{150.5f, 0, 100.7f, 1000};
  Primitive turned = Fill(100, 100, 200, 100);
  turned.transform = {0.9f, -0.1f, 0, 0.1f, 0.9f, 0};
  Primitive scaled = Fill(10, 10, 20, 10);
  scaled.transform = {2, 0, 5, 0, 2, 5};
  Primitive picture = Fill(100, 100, 200, 100);
  picture.kind = Kind::Picture;
  Primitive text = Fill(100, 100, 200, 100);
  text.kind = Kind::Text;
  Primitive middle = Fill(0, 0, 200, 200);  // a sprite's middle stretched twice over
  middle.kind = Kind::Picture;
  middle.sprite = "panel";
  middle.source = {0, 0, 100, 100};
  const Case cases[] = {
      {"a plain fill, a pixel clear of its edges", Fill(100.5f, 100, 200, 100), {102, 101, 197, 98}},
      {"a rounded fill, inside its corners", rounded, {121, 121, 158, 58}},
      {"a clipped fill, within the clip's whole pixels", clipped, {150, 101, 100, 98}},
      {"a scaled fill, in output pixels", scaled, {26, 26, 38, 18}},
      {"a translucent fill", Fill(100, 100, 200, 100, Color::Rgb(0, 0.5f)), {}},
      {"a turned fill", turned, {}},
      {"a picture the backend knows nothing of", picture, {}},
      {"a text", text, {}},
      {"a fill thinner than its margins", Fill(100, 100, 200, 2), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::OpaqueArea(c.primitive), c.area) << c.what;
  // Known opaque sprite pixels count, a sprite pixel clear of their edge, as filtering blends them.
  auto panelMiddle = [](const std::string& sprite) { return sprite == "panel" ? PixelRect{20, 20, 60, 60} : PixelRect{}; };
  EXPECT_EQ(engine::OpaqueArea(middle, panelMiddle), (PixelRect{43, 43, 114, 114}));
  middle.color = Color::Rgb(0xffffff, 0.9f);
  EXPECT_EQ(engine::OpaqueArea(middle, panelMiddle), PixelRect{}) << "a translucent tint";
  middle.color = Color::White();
  middle.sprite = "card";
  EXPECT_EQ(engine::OpaqueArea(middle, panelMiddle), PixelRect{}) << "a sprite without known opaque pixels";
}

TEST(Occlusion, ALaterCoverHidesWhatItHoldsWhollyAndCutsABigBiteOutOfWhatItMostlyHolds) {
  std::vector<Primitive> list = {
      Fill(0, 0, 1280, 720),                                  // the hub's backdrop, under the board
      Fill(0, 0, 1280, 720, Color::Rgb(0, 0.6f)),  // the modal shade, under the board
      Fill(300, 100, 200, 50),                                // a hub button under the board
      Fill(50, 300, 200, 50),                                 // partly out from under it
      Fill(100, 50, 1000, 600),                               // the board
      Fill(200, 200, 100, 30),                                // a row on the board, drawn after it
      Fill(0, 0, 1280, 720),                                  // the cover does not hide what follows it
  };
  list[6].clip = PixelRect{0, 0, 10, 10};
  std::vector<bool> expected = {false, false, true, false, false, false, false};
  EXPECT_EQ(Hidden(list), expected);
  // The backdrop and the shade show only around the board.
  std::vector<PixelRect> around = {{-1, -1, 1282, 52}, {-1, 649, 1282, 72}, {-1, 51, 102, 598}, {1099, 51, 182, 598}};
  auto exposures = engine::Exposures(list);
  EXPECT_EQ(exposures[0].parts, around);
  EXPECT_EQ(exposures[1].parts, around);
  EXPECT_TRUE(exposures[3].parts.empty()) << "small and mostly showing: drawn whole";
  list[4].color = Color::Rgb(0, 0.99f);  // a board not quite opaque hides nothing
  EXPECT_EQ(Hidden(list), std::vector<bool>(list.size(), false));
  EXPECT_TRUE(engine::Exposures(list)[0].parts.empty());
}

TEST(Occlusion, ACoverCutByItsClipHidesOnlyWhatIsInsideTheClip) {
  std::vector<Primitive> list = {Fill(200, 200, 50, 50), Fill(600, 200, 50, 50), Fill(0, 0, 1000, 1000)};
  list[2].clip = PixelRect{100, 100, 300, 300};
  EXPECT_EQ(Hidden(list), (std::vector<bool>{true, false, false}));
}

}  // namespace
