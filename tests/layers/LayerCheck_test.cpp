// The layer check on a tiny planted tree: each row plants one include (or link) and names the
// message the check must give for it, or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LayerCheck.h"

namespace {
namespace fs = std::filesystem;

// Tests the check on small trees written to a temporary folder. SetUp plants the headers of
// kHeaders, a test adds a file with Write, and Check parses a table, scans the tree and returns
// the problems of both steps. The link test feeds ReadLinks plain text instead. Every expected
// message depends on this table: a changed row can alter the list of allowed folders in several of
// them.
constexpr const char* kTable = R"(# Architecture

## Layers

| folder (library) | may use | holds |
|---|---|---|
| `engine/` (`pelmora_engine`) | `json` | the engine |
| `engine/sdl/` (`pelmora_engine_sdl`) | `engine/`, `SDL2` | the backend |
| `services/` (`pelmora_services`) | `engine/` | services |
| `game/records` (`pelmora_records`) | `engine/` | wire records |
| `game/core` (`pelmora_core`) | `engine/`, `game/records`, `services/` | core |
| `game/videopoker` (`pelmora_videopoker`) | `game/core` | machines |
| `game/home` (`pelmora_home`) | `game/core` | hub |
| `game/online` (`pelmora_online`) | `game/core` | online |
| `server/` (`pelmora_server_lib`) | `game/records` | server |

## Next
)";

// The tree every row starts from: one header in each folder's include folder.
const std::vector<std::string> kHeaders = {
    "engine/include/engine/Random.h",        "engine/sdl/include/sdl/Window.h",
    "services/include/services/Ads.h",       "game/records/UserSession.h",
    "game/core/include/core/LocalPlayer.h",  "game/videopoker/include/videopoker/Deck.h",
    "game/home/include/home/HomeSceneUIHandler.h", "game/online/include/online/CoreWebAPI.h",
    "server/include/server/GameApi.h",       "tests/support/Fixture.h",
};

class LayerCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test name is part of the folder name, so two different tests running at the same time in
    // separate processes do not delete each other's trees.
    root_ = fs::temp_directory_path() / ("layer-check-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left; it also lets a test call SetUp again to get
    // back to the bare headers.
    fs::remove_all(root_);
    for (const auto& header : kHeaders) Write(header, "#pragma once\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // A stream does not create missing folders, so they come first. The temporary stream closes at
  // the end of its statement, which puts the text on disk before Check reads the tree. An existing
  // file at the path is replaced.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }

  // Table problems come first, then include problems. A test that expects exactly one include
  // message thus also proves that the table parsed without any.
  std::vector<std::string> Check(const std::string& table = kTable) {
    std::vector<std::string> errors;
    auto parsed = layers::LayerTable::Parse(table, errors);
    layers::LayerCheck check(root_, std::move(parsed));
    for (auto& problem : check.CheckIncludes()) errors.push_back(problem);
    return errors;
  }

  fs::path root_;
};

// The folder in file decides which layer's rules apply to the planted line.
struct IncludeCase {
  const char* file;
  const char* include;   // the whole include line
  const char* expected;  // the one message, or "" for none
};

// The allowed folders in a message are the whole reach in sorted order. The table gives
// game/online only game/core, but core brings engine, game/records and services, so all four are
// listed. Outside libraries are left out of that list: engine may use json, yet its message says
// it may use nothing.
TEST_F(LayerCheckTest, EachPlantedIncludeGetsItsMessage) {
  const IncludeCase cases[] = {
      {"game/online/src/CoreWebAPI.cpp", "#include \"../../home/include/home/HomeSceneUIHandler.h\"",
       "game/online/src/CoreWebAPI.cpp includes ../../home/include/home/HomeSceneUIHandler.h: game/online may not "
       "use game/home (it may use engine, game/core, game/records, services)"},
      {"game/online/src/CoreWebAPI.cpp", "#include \"home/HomeSceneUIHandler.h\"",
       "game/online/src/CoreWebAPI.cpp includes home/HomeSceneUIHandler.h: game/online may not use game/home (it may "
       "use engine, game/core, game/records, services)"},
      {"game/core/src/LocalPlayer.cpp", "#include \"videopoker/Deck.h\"",
       "game/core/src/LocalPlayer.cpp includes videopoker/Deck.h: game/core may not use game/videopoker (it may use "
       "engine, game/records, services)"},
      {"services/src/Ads.cpp", "#include \"core/LocalPlayer.h\"",
       "services/src/Ads.cpp includes core/LocalPlayer.h: services may not use game/core (it may use engine)"},
      {"server/src/GameApi.cpp", "#include \"core/LocalPlayer.h\"",
       "server/src/GameApi.cpp includes core/LocalPlayer.h: server may not use game/core (it may use engine, "
       "game/records)"},
      {"engine/sdl/src/Window.cpp", "#include \"home/HomeSceneUIHandler.h\"",
       "engine/sdl/src/Window.cpp includes home/HomeSceneUIHandler.h: engine/sdl may not use game/home (it may use "
       "engine)"},
      {"engine/src/Random.cpp", "#include <core/LocalPlayer.h>",
       "engine/src/Random.cpp includes core/LocalPlayer.h: engine may not use game/core (it may use nothing)"},
      {"game/home/src/Hub.cpp", "#include <SDL.h>", "game/home/src/Hub.cpp includes SDL.h: game/home may not use SDL2"},
      {"game/home/src/Hub.cpp", "#include \"sdl/Window.h\"",
       "game/home/src/Hub.cpp includes sdl/Window.h: game/home may not use engine/sdl (it may use engine, game/core, "
       "game/records, services)"},
      {"game/core/src/Boot.cpp", "#include \"../../../tests/support/Fixture.h\"",
       "game/core/src/Boot.cpp includes ../../../tests/support/Fixture.h: tests/support/Fixture.h belongs to no layer "
       "of the table"},
      // Allowed: its own folder, what its links reach, a sibling, a system header, a named library.
      {"game/home/src/Hub.cpp", "#include \"home/HomeSceneUIHandler.h\"", ""},
      {"game/home/src/Hub.cpp", "#include \"engine/Random.h\"", ""},
      {"game/home/src/Hub.cpp", "#include \"records/UserSession.h\"", ""},
      {"game/home/src/Hub.cpp", "#include \"../include/home/HomeSceneUIHandler.h\"", ""},
      {"game/home/src/Hub.cpp", "#include <vector>", ""},
      {"game/home/src/Hub.cpp", "#include <sys/socket.h>", ""},
      {"engine/src/Json.cpp", "#include <nlohmann/json.hpp>", ""},
      {"engine/sdl/src/Window.cpp", "#include <SDL_ttf.h>", ""},
      {"server/src/GameApi.cpp", "  #  include \"records/UserSession.h\"", ""},
      {"tests/core/Boot_test.cpp", "#include \"home/HomeSceneUIHandler.h\"", ""},  // tests are no layer
  };
  // All rows share the same assertions, so the trace is what tells which row failed.
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.file) + ": " + row.include);
    // Removes the file of the row before. Without this, the bad include planted in game/online
    // would still be reported in the rows for other folders, and the comparison with a single
    // message would fail.
    SetUp();
    Write(row.file, std::string(row.include) + "\n");
    const auto problems = Check();
    // An empty expected text means no problem may be found. The call to front() is evaluated only
    // when the assertion fails, that is when the list has an element.
    if (*row.expected) EXPECT_EQ(problems, std::vector<std::string>{row.expected});
    else EXPECT_TRUE(problems.empty()) << problems.front();
  }
}

TEST_F(LayerCheckTest, TheTableItselfIsChecked) {
  // The second table replaces the 11 characters of the backticked game/core in the home row with
  // text that carries its own hub cell, so the row gets one cell too many. Parse looks only at the
  // first two cells, which leaves the misspelt folder as the sole problem.
  const struct {
    std::string table;
    std::string expected;
  } cases[] = {
      {"# Architecture\n\nno table here\n", "ARCHITECTURE.md has no layers table under \"## Layers\""},
      {std::string(kTable).replace(std::string(kTable).find("`game/core` | hub"), 11, "`game/cor` | hub"),
       "ARCHITECTURE.md: game/home uses `game/cor`, which is neither a folder of the table nor a library the check "
       "knows"},
  };
  // The planted headers include nothing, so whatever Check returns here comes from the table.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(Check(row.table), std::vector<std::string>{row.expected});
  }
}

// pelmora_home stands twice in the first line, plain and inside a LINK_ONLY generator expression,
// but one message is expected. The SQLite target, the entry starting with ::@ and the NOTFOUND
// entry must give none. The second line is allowed because game/home reaches engine and
// game/records through game/core.
TEST_F(LayerCheckTest, LinksMustStayWithinWhatTheTableAllows) {
  std::vector<std::string> errors;
  layers::LayerCheck check(root_, layers::LayerTable::Parse(kTable, errors));
  const auto links = layers::ReadLinks(
      "pelmora_online pelmora_core;pelmora_home;$<LINK_ONLY:pelmora_home>;SQLite::SQLite3;::@(0x5601)\n"
      "pelmora_home pelmora_core;pelmora_engine;pelmora_records\n"
      "pelmora_unlisted pelmora_home\n"
      "pelmora_core pelmora_engine;pelmora_records;pelmora_services;pelmora_core-NOTFOUND\n");
  EXPECT_EQ(check.CheckLinks(links),
            std::vector<std::string>{"pelmora_online links pelmora_home: game/online may not use game/home (it may "
                                     "use engine, game/core, game/records, services)"});
}

}  // namespace
