// The scene tree as drawing primitives, without a window: button looks, nine-slices and fills,
// text placement and best fit, clips inside scroll views, hidden checkmarks, the open dropdown
// list on top, charts, and the areas that differ between two frames.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Button.h"
#include "engine/ChangedAreas.h"
#include "engine/ChartGeometry.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScenePrimitives.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PixelRect;
using engine::Primitive;
using Kind = engine::Primitive::Kind;

// Pictures of known sizes ("panel" is a nine-slice) and text half as wide per letter as it is high.
class FakeMetrics : public engine::DrawMetrics {
 public:
  // Width, height and border. An empty id and "missing" both have no size, yet the picture test
  // expects a plain fill for the first and nothing for the second; other ids are 2:1 pictures
  // without a border.
  SpriteSize Sprite(const std::string& id) override {
    if (id == "panel") return {64, 64, 16};
    if (id.empty() || id == "missing") return {};
    return {200, 100, 0};
  }
  // Counts bytes, not letters, and ignores wrapping: "ABCD" at 20 pixels is 4 * 20 * 0.5 = 40 wide
  // and 20 high.
  engine::Vec2 TextSize(const engine::TextRun& run) override {
    float w = run.text.size() * run.pixelSize * 0.5f;
    return {w, static_cast<float>(run.pixelSize)};
  }
  // Uses the same rule as TextSize, so the prefix that covers a whole text is as wide as the text.
  float PrefixWidth(const std::string&, std::size_t bytes, int pixelSize, bool) override {
    return bytes * pixelSize * 0.5f;
  }
};

// With anchor and pivot both at zero, x and y are the offset of the object's top left corner from
// its parent's, y growing downwards, so expected rectangles can be read straight off the
// arguments.
GameObject& At(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  auto& o = parent.AddChild(name);
  o.transform.anchor = o.transform.pivot = {0, 0};
  o.transform.position = {x, y};
  o.transform.size = {w, h};
  return o;
}

GameObject& Canvas(engine::Scene& s) {
  auto& root = s.AddRoot("Canvas");
  root.transform.anchor = root.transform.pivot = {0, 0};
  root.transform.size = {1920, 1080};
  return root;
}

class ScenePrimitives : public EngineTest {
 protected:
  // The first argument is a 2 x 3 matrix, row by row, that only scales; a test at 0.5 gets output
  // pixels half the size of canvas units. The engine:: prefix is needed because the fixture has
  // the same name as the function.
  std::vector<Primitive> Build(float scale = 1) {
    return engine::ScenePrimitives({scale, 0, 0, 0, scale, 0}, metrics, 0);
  }
  FakeMetrics metrics;
};

// Each case differs from the normal one in its flags or sprites. A state's own sprite replaces the
// face and leaves tint and grey alone; without one, pressing darkens to 0.72 and disabling greys.
TEST_F(ScenePrimitives, AButtonShowsItsStateThroughSpriteTintAndGrey) {
  struct Case {
    const char* why;
    bool interactable, pressed;
    const char* pressedSprite;
    const char* disabledSprite;
    const char* sprite;
    bool grey;
    float tint;
  } cases[] = {
      {"normal", true, false, "", "", "face", false, 1},
      {"pressed without its own sprite darkens", true, true, "", "", "face", false, 0.72f},
      {"pressed with its own sprite", true, true, "face-down", "", "face-down", false, 1},
      {"disabled without its own sprite is greyed", false, false, "", "", "face", true, 1},
      {"disabled with its own sprite", false, false, "", "face-off", "face-off", false, 1},
  };
  for (const Case& c : cases) {
    // All cases share one fixture, so the engine is reset to keep the previous case's scene out of
    // the list.
    engine::Engine::Get().Reset();
    LoadBuilt("S", [&](engine::Scene& s) {
      auto& button = At(Canvas(s), "B", 100, 100, 200, 100);
      button.AddComponent<engine::Image>("face");
      auto& control = button.AddComponent<engine::Button>();
      control.interactable = c.interactable;
      control.pressed = c.pressed;
      control.pressedSprite = c.pressedSprite;
      control.disabledSprite = c.disabledSprite;
    });
    auto list = Build();
    ASSERT_EQ(list.size(), 1u) << c.why;
    EXPECT_EQ(list[0].kind, Kind::Picture) << c.why;
    EXPECT_EQ(list[0].sprite, c.sprite) << c.why;
    EXPECT_EQ(list[0].grey, c.grey) << c.why;
    EXPECT_FLOAT_EQ(list[0].color.r, c.tint) << c.why;
    // The rectangle is in the button's own coordinates and starts at zero; its place on the canvas
    // is in the transform, whose tx is 100.
    EXPECT_EQ(list[0].min, (engine::Vec2{0, 0})) << c.why;
    EXPECT_EQ(list[0].max, (engine::Vec2{200, 100})) << c.why;
    EXPECT_EQ(list[0].transform.tx, 100) << c.why;
  }
}

TEST_F(ScenePrimitives, PicturesSliceFillAndKeepTheirAspectAndMissingOnesDrawNothing) {
  LoadBuilt("S", [](engine::Scene& s) {
    auto& canvas = Canvas(s);
    At(canvas, "Panel", 0, 0, 300, 200).AddComponent<engine::Image>("panel");
    auto& bar = At(canvas, "Bar", 0, 300, 400, 50).AddComponent<engine::Image>("bar");
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    At(canvas, "Kept", 0, 400, 400, 400).AddComponent<engine::Image>("photo").preserveAspect = true;
    At(canvas, "Missing", 0, 900, 100, 100).AddComponent<engine::Image>("missing");
    At(canvas, "Plain", 500, 0, 100, 100).AddComponent<engine::Image>("", Color::Rgb(0xff0000)).cornerRadius = 12;
  });
  auto list = Build();
  // Nine slices of the panel, then the bar, the kept photo and the plain fill; the missing picture
  // adds nothing. This has to be an ASSERT because fixed indexes are read below.
  ASSERT_EQ(list.size(), 9u + 3u);
  // Nine pieces: the corners keep the 16-pixel border, the middle stretches.
  EXPECT_EQ(list[0].max, (engine::Vec2{16, 16}));
  EXPECT_EQ(list[0].source, (PixelRect{0, 0, 16, 16}));
  // The slices come row by row, so 0 is the top left, 4 the middle and 8 the bottom right. The
  // middle runs from the border to 300 - 16 = 284 and 200 - 16 = 184, and its source is 64 - 2 *
  // 16 = 32 a side.
  EXPECT_EQ(list[4].min, (engine::Vec2{16, 16}));
  EXPECT_EQ(list[4].max, (engine::Vec2{284, 184}));
  EXPECT_EQ(list[4].source, (PixelRect{16, 16, 32, 32}));
  EXPECT_EQ(list[8].max, (engine::Vec2{300, 200}));
  const Primitive& bar = list[9];
  // A partial fill cuts the target and the source alike, 400 to 100 and 200 to 50, so the picture
  // is cropped and not squeezed.
  EXPECT_EQ(bar.max.x, 100) << "a quarter of the bar";
  EXPECT_EQ(bar.source, (PixelRect{0, 0, 50, 100})) << "a quarter of the picture";
  const Primitive& kept = list[10];
  // 400 wide at 2:1 is 200 high; the other 200 are split into 100 above and 100 below.
  EXPECT_EQ(kept.min, (engine::Vec2{0, 100})) << "a 2:1 picture centred in a square";
  EXPECT_EQ(kept.max, (engine::Vec2{400, 300}));
  const Primitive& plain = list[11];
  EXPECT_EQ(plain.kind, Kind::Fill);
  EXPECT_EQ(plain.radius, 12);
  EXPECT_EQ(plain.color, Color::Rgb(0xff0000));
}

TEST_F(ScenePrimitives, TextIsPlacedByItsAlignmentShrunkToFitAndOutlinedBelow) {
  LoadBuilt("S", [](engine::Scene& s) {
    auto& canvas = Canvas(s);
    auto& left = At(canvas, "Left", 100, 100, 400, 100).AddComponent<engine::Text>("ABCD", 40);
    left.alignment = engine::TextAlign::BottomLeft;
    left.wrap = false;
    auto& fitted = At(canvas, "Fitted", 100, 300, 100, 100).AddComponent<engine::Text>("ABCDEFGHIJ", 40);
    fitted.bestFit = true;
    fitted.wrap = false;
    auto& ringed = At(canvas, "Ringed", 100, 500, 400, 100).AddComponent<engine::Text>("AB", 28);
    ringed.outline = Color::Black();
    ringed.wrap = false;
  });
  auto list = Build(0.5f);
  // One each for the first two texts and two for the ringed one.
  ASSERT_EQ(list.size(), 4u);
  const Primitive& left = list[0];
  EXPECT_EQ(left.run.pixelSize, 20) << "40 canvas pixels at half scale";
  EXPECT_EQ(left.run.align, engine::LineAlign::Left);
  // Sizes are measured in output pixels and placed in canvas units: 40 x 20 pixels at half scale
  // are 80 x 40 units, so in a box 100 high the text spans 60 to 100.
  EXPECT_EQ(left.min, (engine::Vec2{0, 60})) << "at the bottom left of its box";
  EXPECT_EQ(left.max, (engine::Vec2{80, 100}));
  const Primitive& fitted = list[1];
  // Ten letters at half their height take 5 * pixelSize, and the box is 100 * 0.5 = 50 pixels
  // wide. Together the two checks pin the size down: 10 passes, 11 would need 55, and 8 is too
  // small, as even 8 / 0.9 needs only about 44.
  EXPECT_LE(fitted.run.text.size() * fitted.run.pixelSize * 0.5f, 50) << "fits its 50-pixel box";
  EXPECT_GT(fitted.run.pixelSize / 0.9f * fitted.run.text.size() * 0.5f, 50) << "and is no smaller than it must be";
  // Later primitives cover earlier ones, so the ring has to precede the letters or it would paint
  // over them.
  EXPECT_EQ(list[2].run.outline, 1) << "the outline ring first";
  EXPECT_EQ(list[2].color, Color::Black());
  EXPECT_EQ(list[3].run.outline, 0);
  EXPECT_EQ(list[3].run.text, "AB");
}

TEST_F(ScenePrimitives, ScrollViewsClipTheirContentAndOffCheckmarksAreHidden) {
  LoadBuilt("S", [](engine::Scene& s) {
    auto& canvas = Canvas(s);
    auto& view = At(canvas, "View", 100, 100, 400, 300);
    view.AddComponent<engine::ScrollView>();
    At(view, "Row", 0, 250, 400, 100).AddComponent<engine::Image>("row");
    auto& toggle = At(canvas, "Switch", 600, 100, 100, 100);
    toggle.AddComponent<engine::Image>("box");
    toggle.AddComponent<engine::Toggle>();
    At(toggle, "Checkmark", 0, 0, 100, 100).AddComponent<engine::Image>("tick");
  });
  auto list = Build(0.5f);
  ASSERT_EQ(list.size(), 2u) << "the view draws nothing itself; the tick of a switch that is off is hidden";
  EXPECT_EQ(list[0].sprite, "row");
  ASSERT_TRUE(list[0].clip);
  EXPECT_EQ(*list[0].clip, (PixelRect{50, 50, 200, 150})) << "the view's rectangle in output pixels";
  // The row spans 350 to 450 on the canvas, 175 to 225 in output pixels. Bounds add a pixel on
  // each side, so it starts at 174, and the clip ends it at 50 + 150 = 200, leaving 26.
  EXPECT_EQ(engine::OutputBounds(list[0]), (PixelRect{50, 174, 200, 26})) << "the row inside the clip only";
  EXPECT_EQ(list[1].sprite, "box");
  EXPECT_FALSE(list[1].clip);
  // The tick is a child of the switch and so is drawn after the box, which makes it the last item
  // once it shows.
  GameObject::Find("Switch")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);
  EXPECT_EQ(Build().back().sprite, "tick");
}

TEST_F(ScenePrimitives, AnOpenDropdownListGoesOverEverythingUnclipped) {
  LoadBuilt("S", [](engine::Scene& s) {
    auto& canvas = Canvas(s);
    auto& view = At(canvas, "View", 0, 0, 800, 200);
    view.AddComponent<engine::ScrollView>();
    auto& dropdown = At(view, "Language", 0, 0, 400, 80).AddComponent<engine::Dropdown>();
    dropdown.options = {"English", "Deutsch", "Français"};
    dropdown.expanded = true;
    At(canvas, "Later", 0, 300, 100, 100).AddComponent<engine::Image>("later");
  });
  auto list = Build();
  std::vector<std::string> texts;
  std::size_t later = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == Kind::Text) texts.push_back(list[i].run.text);
    if (list[i].sprite == "later") later = i;
  }
  // The closed control's caption and arrow come first, in tree order; the three options follow as
  // the list, so "English" appears twice.
  EXPECT_EQ(texts, (std::vector<std::string>{"English", "\u25B2", "English", "Deutsch", "Français"}));
  const Primitive& last = list.back();
  EXPECT_EQ(last.run.text, "Français");
  EXPECT_FALSE(last.clip) << "the list leaves the scroll view";
  EXPECT_GT(list.size() - 1, later) << "the list is drawn after objects that come later in the tree";
}

TEST_F(ScenePrimitives, OnlyWhatMovedIsAChangedArea) {
  // The backdrop covers the whole canvas, so if it were wrongly taken as changed, the areas below
  // would be the full canvas.
  LoadBuilt("S", [](engine::Scene& s) {
    auto& canvas = Canvas(s);
    At(canvas, "Backdrop", 0, 0, 1920, 1080).AddComponent<engine::Image>("felt");
    At(canvas, "Card", 100, 100, 100, 150).AddComponent<engine::Image>("card");
    At(canvas, "Label", 1000, 900, 400, 60).AddComponent<engine::Text>("$100", 40);
  });
  auto still = Build();
  EXPECT_EQ(Build(), still) << "an unchanged tree draws the same list";
  EXPECT_TRUE(engine::ChangedAreas(still, Build()).empty());

  GameObject::Find("Card")->transform.position = {150, 100};
  auto moved = Build();
  // The card covered x 100 to 200 and now covers 150 to 250. The union is 100 to 250 both ways,
  // and a one-pixel margin makes it 99 to 251, which is 152.
  EXPECT_EQ(engine::ChangedAreas(still, moved), (std::vector<PixelRect>{{99, 99, 152, 152}}))
      << "where the card was and where it is, one area as they overlap";

  GameObject::Find("Label")->GetComponent<engine::Text>()->text = "$2,500";
  auto counted = Build();
  auto areas = engine::ChangedAreas(moved, counted);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_GT(areas[0].x, 1000) << "only the label";

  // Compared with moved, the card has gone back and the label still has its new text, so there are
  // two differences, too far apart to merge.
  GameObject::Find("Card")->transform.position = {100, 100};
  auto both = engine::ChangedAreas(moved, Build());
  EXPECT_EQ(both.size(), 2u) << "the card and the label apart";

  GameObject::Find("Card")->SetActive(false);
  auto gone = Build();
  // The comparison is with counted, where the label already reads "$2,500", so only the card
  // differs. The label moves up one index when the card goes and must not be reported for that.
  auto hidden = engine::ChangedAreas(counted, gone);
  ASSERT_EQ(hidden.size(), 1u) << "a list that lost an item";
  EXPECT_EQ(hidden[0], (PixelRect{149, 99, 102, 152})) << "the card's last place";
}

TEST_F(ScenePrimitives, AChartIsItsTrianglesByColourAndItsLabels) {
  LoadBuilt("S", [](engine::Scene& s) {
    auto& chart = At(Canvas(s), "Chart", 100, 100, 800, 400).AddComponent<engine::Chart>();
    chart.series = {{"Balance", Color::Rgb(0x22c55e), {100, 300, 200}}};
  });
  auto list = Build();
  // The layout is computed in the chart's own box, from zero to its size; the offset of 100
  // belongs to the primitives' transform.
  auto layout = engine::LayoutChart(*GameObject::Find("Chart")->GetComponent<engine::Chart>(), {{0, 0}, {800, 400}});
  std::size_t vertices = 0, texts = 0;
  bool seriesDrawn = false;
  for (const Primitive& p : list) {
    if (p.kind == Kind::Triangles) {
      EXPECT_EQ(p.points.size() % 3, 0u);
      vertices += p.points.size();
      seriesDrawn = seriesDrawn || p.color == Color::Rgb(0x22c55e);
      EXPECT_EQ(p.transform.tx, 100) << "drawn where the chart sits";
    }
    if (p.kind == Kind::Text) ++texts;
  }
  // Triangles are grouped by colour in the list, so the totals are compared and not the order.
  EXPECT_EQ(vertices, layout.triangles.size()) << "every triangle of the layout";
  EXPECT_TRUE(seriesDrawn);
  EXPECT_EQ(texts, layout.labels.size());
}

TEST(PrimitiveBounds, RotatedRectanglesAndTrianglesReachTheirCorners) {
  Primitive square;
  square.min = {-50, -50};
  square.max = {50, 50};
  float s = std::sqrt(0.5f);
  square.transform = {s, -s, 500, s, s, 500};  // 45 degrees about (500, 500)
  PixelRect bounds = engine::OutputBounds(square);
  // Half the diagonal is 50 * 1.414 = 70.7. The tolerance leaves room for rounding outwards to
  // whole pixels on top of the one-pixel margin.
  EXPECT_NEAR(bounds.x, 500 - 70.7f - 1, 1.01f);
  EXPECT_NEAR(bounds.w, 141.4f + 2, 2.01f);
  Primitive band;
  band.kind = Kind::Triangles;
  band.points = {{0, -5}, {100, -5}, {100, 5}, {0, -5}, {100, 5}, {0, 5}};
  // The two triangles form a 100 x 10 strip around y 0; the margin turns it into 102 x 12.
  EXPECT_EQ(engine::OutputBounds(band), (PixelRect{-1, -6, 102, 12}));
  band.clip = PixelRect{0, 0, 50, 50};
  // The clip cuts away everything below zero, so of y -6 to 6 only 0 to 6 is left.
  EXPECT_EQ(engine::OutputBounds(band), (PixelRect{0, 0, 50, 6}));
  band.clip = PixelRect{200, 200, 50, 50};
  EXPECT_EQ(engine::OutputBounds(band).w, 0) << "clipped away";
}

}  // namespace
