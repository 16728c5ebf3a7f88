// The hub's history on ten thousand rounds: the HISTORY control opens it newest first, scrolling
// binds the pool of rows to the rounds in view (far down the list as near its top), a costly
// choice carries its mark, a row opens its round's replay, and the back key closes the list;
// drawn over the hub, skipping what its board covers changes no pixel.
// Pictures for people to look at go to the screenshot folder.
#include "home/HistoryPanel.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "HubFixture.h"
#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "engine/ChangedAreas.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/Resources.h"
#include "engine/sdl/SceneRenderer.h"

namespace {

constexpr int kRounds = 10000;

home::HistoryRows FakeRounds(int* pagesRead) {
  return {[] { return kRounds; },
          [pagesRead](int offset, int limit) {
            ++*pagesRead;
            std::vector<home::HistoryRow> rows;
            for (int i = offset; i < std::min(kRounds, offset + limit); ++i) {
              std::int64_t id = kRounds - i;  // newest first
              rows.push_back({id, "03 Jan 20:" + std::to_string(10 + i % 50),
                              i % 3 == 0 ? "Crazy 4 Poker #2" : "Jacks or Better", i % 2 == 0 ? "Two Pair" : "Nothing",
                              "$25", i % 2 == 0 ? "$50" : "-", i % 7 == 0});
            }
            return rows;
          }};
}

class HistoryPanelFlow : public HubFixture {
 protected:
  HistoryPanelFlow() { driver = app::HeadlessDriver(PngWriter()); }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }
};

TEST_F(HistoryPanelFlow, OpensNewestFirstScrollsToTheOldestAndOpensAReplay) {
  OpenHub();
  auto& history = *engine::GameObject::Find("History")->GetComponent<home::HistoryPanel>();
  int pagesRead = 0;
  history.source = FakeRounds(&pagesRead);
  std::vector<std::int64_t> opened;
  history.openReplay = [&](std::int64_t id) { opened.push_back(id); };

  Do("tap history");
  ASSERT_TRUE(Shown("HistoryPanel"));
  EXPECT_EQ(history.RowCount(), kRounds);
  EXPECT_EQ(history.BoundId(0), kRounds);
  EXPECT_EQ(TextAt("HistoryPanel/Board/List/Content/Row0/Game"), "Crazy 4 Poker #2");
  EXPECT_TRUE(Shown("HistoryPanel/Board/List/Content/Row0/Mark"));
  EXPECT_FALSE(Shown("HistoryPanel/Board/List/Content/Row1/Mark"));
  EXPECT_EQ(pagesRead, 1);  // one page opens the list, not ten thousand rows
  Shoot("history-newest.png");

  // Half-way down, the rows are those of rounds 5000 on; at the end, the oldest is in view.
  Do("scroll HistoryPanel/Board/List " + std::to_string(5000 * home::HistoryPanel::kRowHeight));
  Do("wait 0.1");
  EXPECT_EQ(history.BoundId(0), kRounds - 5000);
  Do("scroll HistoryPanel/Board/List 100000000");
  Do("wait 0.1");
  bool oldestBound = false;
  for (int slot = 0; slot < 9; ++slot) oldestBound = oldestBound || history.BoundId(slot) == 1;
  EXPECT_TRUE(oldestBound);
  Shoot("history-oldest.png");

  Do("tap HistoryPanel/Board/List/Content/Row2");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], history.BoundId(2));

  Do("key back");
  EXPECT_FALSE(Shown("HistoryPanel"));
}

TEST_F(HistoryPanelFlow, NoRoundsSaysSo) {
  OpenHub();
  engine::GameObject::Find("History")->GetComponent<home::HistoryPanel>()->source = {
      [] { return 0; }, [](int, int) { return std::vector<home::HistoryRow>{}; }};
  Do("tap history");
  EXPECT_TRUE(Shown("HistoryPanel/Board/Empty"));
  EXPECT_FALSE(Shown("HistoryPanel/Board/List/Content/Row0"));
}

}  // namespace

// The hub under the modal shade under the history's board: skipping what the board covers
// leaves every pixel as drawing it all does.
TEST_F(HistoryPanelFlow, SkippingWhatTheBoardCoversDrawsTheSamePixels) {
  OpenHub();
  int pagesRead = 0;
  engine::GameObject::Find("History")->GetComponent<home::HistoryPanel>()->source = FakeRounds(&pagesRead);
  Do("tap history");
  Do("scroll HistoryPanel/Board/List 1000");
  Do("wait 0.1");
  struct Picture {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    engine::sdl::SceneRenderer scene{renderer, engine::sdl::Resources::Get().art, engine::sdl::Resources::Get().fonts,
                                     surface};
    ~Picture() {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  } skipping, whole;
  auto primitives = whole.scene.Primitives({1920, 1080});
  auto exposures = whole.scene.Exposures(primitives);
  EXPECT_GT(std::count_if(exposures.begin(), exposures.end(), [](const auto& e) { return e.hidden; }), 10)
      << "the board hides much of the hub";
  EXPECT_TRUE(std::any_of(exposures.begin(), exposures.end(), [](const auto& e) { return !e.parts.empty(); }))
      << "the hub's backdrop and the shade draw only around the board";
  whole.scene.SkipCovered(false);
  for (Picture* picture : {&skipping, &whole}) {
    picture->scene.Draw(primitives, {1920, 1080});
    SDL_RenderFlush(picture->renderer);
  }
  auto differingRows = [&] {
    int differing = 0;
    for (int y = 0; y < 1080; ++y)
      differing += std::memcmp(static_cast<const Uint8*>(skipping.surface->pixels) + y * skipping.surface->pitch,
                               static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch, 1920 * 4) != 0;
    return differing;
  };
  EXPECT_EQ(differingRows(), 0);
  // Scrolled on, redrawn by its changed areas as the software window does.
  Do("scroll HistoryPanel/Board/List 170");
  Do("wait 0.1");
  auto scrolled = whole.scene.Primitives({1920, 1080});
  auto areas = engine::ChangedAreas(primitives, scrolled);
  ASSERT_FALSE(areas.empty());
  skipping.scene.Draw(scrolled, {1920, 1080}, &areas);
  whole.scene.Draw(scrolled, {1920, 1080});
  SDL_RenderFlush(skipping.renderer);
  SDL_RenderFlush(whole.renderer);
  EXPECT_EQ(differingRows(), 0);
}
