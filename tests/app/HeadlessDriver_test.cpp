// The automation driver's commands, its answers to bad ones, and the rects its dump reports.
#include "app/HeadlessDriver.h"

#include <sstream>

#include "core/StackedCards.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/VerticalLayout.h"
#include "EngineFixture.h"

namespace {
using engine::GameObject;

// A demo controller: a button starts a routine that writes a text one second later.
class Demo : public engine::BehaviourOf<Demo> {
 public:
  // Start runs with the first frame after loading, so a tap made before that frame would find no
  // listener on the button.
  void Start() override {
    GameObject::Find("Go")->GetComponent<engine::Button>()->AddListener([this] { StartCoroutine(Later()); });
  }
  void Update() override {
    // The key is polled once per Update, so a press reaches the label only if a frame runs while
    // the key counts as down.
    if (engine::Input::GetBackKeyDown()) GameObject::Find("Label")->GetComponent<engine::Text>()->text = "back";
  }
  // One letter is added per call, so the string keeps both the order and the number of calls: one
  // pause and one resume read "PR".
  void OnApplicationPause(bool paused) override { pauses += paused ? "P" : "R"; }
  engine::Routine Later() {
    co_await engine::WaitForSeconds{1};
    GameObject::Find("Label")->GetComponent<engine::Text>()->text = "done";
  }
  std::string pauses;
};

class Driver : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The order of the children matters: the dump test reads them by index, with Go at 0, Label at
    // 1 and Hidden at 3. Hidden carries a real button, so a refused tap on it can only come from
    // its being inactive.
    LoadBuilt("Demo", [](engine::Scene& s) {
      auto& root = s.AddRoot("Root");
      root.AddComponent<Demo>();
      root.AddChild("Go").AddComponent<engine::Button>();
      root.AddChild("Label").AddComponent<engine::Text>("idle");
      root.AddChild("Name").AddComponent<engine::InputField>();
      auto& hidden = root.AddChild("Hidden");
      hidden.AddComponent<engine::Button>();
      hidden.SetActive(false);
    });
    Frames(1);  // Start wires the button
  }
  std::string LabelText() { return GameObject::Find("Label")->GetComponent<engine::Text>()->text; }
  app::HeadlessDriver driver;
};

TEST_F(Driver, TapThenWaitRunsTheRoutineOnTheTestClock) {
  EXPECT_TRUE(driver.Execute("tap Root/Go")["ok"]);
  EXPECT_EQ(LabelText(), "idle");
  // The routine's one second starts at the tap, so 0.9 seconds leave it waiting and the next 0.2
  // carry it past the end.
  driver.Execute("wait 0.9");
  EXPECT_EQ(LabelText(), "idle");
  driver.Execute("wait 0.2");
  EXPECT_EQ(LabelText(), "done");
  // The waits add 0.9 + 0.2 = 1.1 seconds; the other 2/60 are the two frames run before them, the
  // first of which is in SetUp.
  EXPECT_NEAR(engine::Time::time(), 2 / 60.0 + 1.1, 1e-6);
}

TEST_F(Driver, AnswersErrorsForBadCommandsAndPaths) {
  struct Case {
    const char* line;
    const char* fragment;
  };
  // Only a fragment of each message is compared, so the wording around it may change. The date
  // 2026-02-30 is well formed but no such day exists, and Root/Hidden must be told apart from a
  // path that matches nothing.
  const Case cases[] = {
      {"fly away", "unknown command"},
      {"tap Nowhere", "no object matches"},
      {"tap Root/Hidden", "hidden"},
      {"tap Label", "no control"},
      {"tap", "PATH is needed"},
      {"type Label hi", "not an input field"},
      {"key home", "unknown key"},
      {"wait -1", "seconds"},
      {"wait soon", "seconds"},
      {"seed x", "integer"},
      {"now yesterday", "date-time"},
      {"now 2026-02-30T10:00:00Z", "date-time"},
      {"stack-deck poker AS", "needs a game"},
      {"stack-deck jacks AS 1S", "'1S' is not a card"},
      {"stack-deck jacks AS AS", "twice"},
      {"dump Nope", "no object matches"},
      {"screenshot out.png", "not available"},
  };
  // One driver takes all the bad lines in turn, so a refused command must leave it able to answer
  // the next.
  for (const auto& c : cases) {
    auto answer = driver.Execute(c.line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << c.line;
    EXPECT_NE(answer["error"].get<std::string>().find(c.fragment), std::string::npos)
        << c.line << " -> " << answer["error"];
  }
}

TEST_F(Driver, TypeKeyPauseAndDump) {
  // Everything after the path is the text to type, so the space inside the name is kept.
  EXPECT_TRUE(driver.Execute("type Name Ada Lovelace")["ok"]);
  EXPECT_EQ(GameObject::Find("Name")->GetComponent<engine::InputField>()->text(), "Ada Lovelace");
  driver.Execute("key back");
  EXPECT_EQ(LabelText(), "back");
  driver.Execute("pause");
  driver.Execute("resume");
  EXPECT_EQ(GameObject::Find("Root")->GetComponent<Demo>()->pauses, "PR");
  auto dump = driver.Execute("dump Root");
  ASSERT_TRUE(dump["ok"]);
  // Children are listed in the order they were added, and an inactive one keeps its place, which
  // is why Hidden is found at 3.
  const auto& children = dump["result"]["children"];
  EXPECT_EQ(children[1]["name"], "Label");
  EXPECT_EQ(children[1]["text"], "back");
  EXPECT_EQ(children[3]["active"], false);
  EXPECT_EQ(children[0]["interactable"], true);
  // Without a path the dump covers the loaded scenes instead of one object. The scene built in
  // SetUp is the second in that list.
  auto all = driver.Execute("dump");
  EXPECT_EQ(all["result"]["active"], "Demo");
  EXPECT_EQ(all["result"]["scenes"][1]["roots"][0]["name"], "Root");
}

TEST_F(Driver, NowSeedAndStackDeck) {
  // The date-time sets two things: 18:00 at +01:00 is stored as 17:00 UTC, and the offset is kept
  // apart as 60 minutes.
  ASSERT_TRUE(driver.Execute("now 2026-12-23T18:00:00+01:00")["ok"]);
  using namespace std::chrono;
  EXPECT_EQ(engine::Time::Now(), engine::WallTime{sys_days{2026y / 12 / 23} + 17h});
  EXPECT_EQ(engine::Time::UtcOffsetMinutes(), 60);
  driver.Execute("seed 42");
  // The first number is compared with its own repeat, so the test doesn't depend on which numbers
  // the generator gives for a seed.
  int first = engine::Random::Range(0, 1000000);
  driver.Execute("seed 42");
  EXPECT_EQ(engine::Random::Range(0, 1000000), first);
  ASSERT_TRUE(driver.Execute("stack-deck jacks JS JH 5D 8C 9S")["ok"]);
  // Take returns the cards in the order they were stacked and removes them, so the second call
  // finds nothing and a stacked deck serves one deal.
  EXPECT_EQ(core::StackedCards::Take("jacks"), (std::vector<std::string>{"JS", "JH", "5D", "8C", "9S"}));
  EXPECT_TRUE(core::StackedCards::Take("jacks").empty());
}

TEST_F(Driver, RunAnswersOneLinePerCommandAndStopsAtQuit) {
  // The comment and the blank line get no answer, and the tap after quit is never read as a
  // command: tap, wait and quit make the three output lines.
  std::istringstream in("# a comment\ntap Go\n\nwait 1.1\nquit\ntap Go\n");
  std::ostringstream out;
  driver.Run(in, out);
  std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_NE(text.find(R"({"ok":true,"command":"quit"})"), std::string::npos);
  EXPECT_EQ(LabelText(), "done");
}
// A list of three 50-pixel rows, the middle one growing, in a 120-pixel viewport at (100, 200).
class DumpRects : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadBuilt("List", [](engine::Scene& s) {
      auto& view = s.AddRoot("View");
      // With anchor and pivot both at the corner, position is the corner itself, so the expected
      // rects can be worked out by plain addition from (100, 200).
      view.transform.anchor = view.transform.pivot = {0, 0};
      view.transform.position = {100, 200};
      view.transform.size = {300, 120};
      view.AddComponent<engine::ScrollView>();
      auto& content = view.AddChild("Content");
      content.transform.anchor = content.transform.pivot = {0, 0};
      content.transform.size = {300, 120};
      auto& layout = content.AddComponent<engine::VerticalLayout>();
      layout.padding = 5;
      layout.spacing = 10;
      // Hidden sits between B and C so that any room given to it would push C down and show in C's
      // rect.
      for (const char* name : {"A", "B", "Hidden", "C"}) {
        auto& row = content.AddChild(name);
        row.transform.size = {280, 50};
        row.transform.position = {10, 0};  // every row made at the template's place
        row.SetActive(std::string_view(name) != "Hidden");
      }
    });
  }
  engine::json::Json RectOf(const std::string& path) {
    auto answer = driver.Execute("dump " + path);
    // This has to be EXPECT, since the ASSERT macros return without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    return answer["result"]["rect"];
  }
  app::HeadlessDriver driver;
};

TEST_F(DumpRects, RowsStackUnderOneAnotherAndMoveWithTheScroll) {
  driver.Execute("wait 0.02");  // one frame arranges the list
  // Rows keep their own x (centred, 10 to the right); a pivot at the centre still puts the top
  // edge in place.
  EXPECT_EQ(RectOf("View/Content/A"), (engine::json::Json{120, 205, 280, 50}));
  // A starts at 200 + 5 padding = 205; each next row adds 50 height and 10 spacing, giving 265 and
  // 325.
  EXPECT_EQ(RectOf("View/Content/B"), (engine::json::Json{120, 265, 280, 50}));
  EXPECT_EQ(RectOf("View/Content/C"), (engine::json::Json{120, 325, 280, 50})) << "a hidden row takes no room";
  // The content grows from its 120 to fit the rows: 3 * 50 + 2 * 10 spacing + 2 * 5 padding = 180.
  EXPECT_EQ(RectOf("View/Content"), (engine::json::Json{100, 200, 300, 180}));

  // B grows by 30, so C moves from 325 to 355 and the content becomes 210 high, but only once a
  // frame has arranged the list again.
  GameObject::Find("View/Content/B")->transform.size.y = 80;
  driver.Execute("wait 0.02");
  EXPECT_EQ(RectOf("View/Content/C"), (engine::json::Json{120, 355, 280, 50}));
  // The scroll is held to the content's end: 210 - 120 = 90, so C shows at 355 - 90 = 265 however
  // large the amount.
  EXPECT_TRUE(driver.Execute("scroll View 1000")["ok"]);
  EXPECT_EQ(RectOf("View/Content/C"), (engine::json::Json{120, 265, 280, 50})) << "scrolled to the end";
  // The amount is relative to the current scroll: 90 - 30 = 60, so C shows at 355 - 60 = 295.
  driver.Execute("scroll View -30");
  EXPECT_EQ(RectOf("View/Content/C"), (engine::json::Json{120, 295, 280, 50}));
  for (const char* bad : {"scroll View/Content 10", "scroll View far", "scroll View", "scroll Nope 10"})
    EXPECT_FALSE(driver.Execute(bad)["ok"].get<bool>()) << bad;

  // Fewer rows: the content shrinks and the scroll stays within it.
  driver.Execute("scroll View 1000");
  // The list is at its end, scrolled by 90, when the rows go, so the old scroll would be out of
  // range for what is left.
  GameObject::Destroy(GameObject::Find("View/Content/B"));
  GameObject::Destroy(GameObject::Find("View/Content/C"));
  driver.Execute("wait 0.02");
  // A alone needs 50 + 2 * 5 = 60, less than the 120 of the viewport, so the scroll falls back to
  // 0 and A returns to 205.
  EXPECT_EQ(RectOf("View/Content"), (engine::json::Json{100, 200, 300, 60}));
  EXPECT_EQ(RectOf("View/Content/A"), (engine::json::Json{120, 205, 280, 50}));
}

}  // namespace
