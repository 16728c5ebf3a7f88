#include "app/HeadlessDriver.h"

#include <sstream>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/StackedCards.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {
using engine::GameObject;

// A demo controller: a button starts a routine that writes a text one second later.
class Demo : public engine::BehaviourOf<Demo> {
 public:
  void Start() override {
    GameObject::Find("Go")->GetComponent<engine::Button>()->AddListener([this] { StartCoroutine(Later()); });
  }
  void Update() override {
    if (engine::Input::GetBackKeyDown()) GameObject::Find("Label")->GetComponent<engine::Text>()->text = "back";
  }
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
  driver.Execute("wait 0.9");
  EXPECT_EQ(LabelText(), "idle");
  driver.Execute("wait 0.2");
  EXPECT_EQ(LabelText(), "done");
  EXPECT_NEAR(engine::Time::time(), 2 / 60.0 + 1.1, 1e-6);
}

TEST_F(Driver, AnswersErrorsForBadCommandsAndPaths) {
  struct Case {
    const char* line;
    const char* fragment;
  };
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
  for (const auto& c : cases) {
    auto answer = driver.Execute(c.line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << c.line;
    EXPECT_NE(answer["error"].get<std::string>().find(c.fragment), std::string::npos)
        << c.line << " -> " << answer["error"];
  }
}

TEST_F(Driver, TypeKeyPauseAndDump) {
  EXPECT_TRUE(driver.Execute("type Name Ada Lovelace")["ok"]);
  EXPECT_EQ(GameObject::Find("Name")->GetComponent<engine::InputField>()->text(), "Ada Lovelace");
  driver.Execute("key back");
  EXPECT_EQ(LabelText(), "back");
  driver.Execute("pause");
  driver.Execute("resume");
  EXPECT_EQ(GameObject::Find("Root")->GetComponent<Demo>()->pauses, "PR");
  auto dump = driver.Execute("dump Root");
  ASSERT_TRUE(dump["ok"]);
  const auto& children = dump["result"]["children"];
  EXPECT_EQ(children[1]["name"], "Label");
  EXPECT_EQ(children[1]["text"], "back");
  EXPECT_EQ(children[3]["active"], false);
  EXPECT_EQ(children[0]["interactable"], true);
  auto all = driver.Execute("dump");
  EXPECT_EQ(all["result"]["active"], "Demo");
  EXPECT_EQ(all["result"]["scenes"][1]["roots"][0]["name"], "Root");
}

TEST_F(Driver, NowSeedAndStackDeck) {
  ASSERT_TRUE(driver.Execute("now 2026-12-23T18:00:00+01:00")["ok"]);
  using namespace std::chrono;
  EXPECT_EQ(engine::Time::Now(), engine::WallTime{sys_days{2026y / 12 / 23} + 17h});
  EXPECT_EQ(engine::Time::UtcOffsetMinutes(), 60);
  driver.Execute("seed 42");
  int first = engine::Random::Range(0, 1000000);
  driver.Execute("seed 42");
  EXPECT_EQ(engine::Random::Range(0, 1000000), first);
  ASSERT_TRUE(driver.Execute("stack-deck jacks JS JH 5D 8C 9S")["ok"]);
  EXPECT_EQ(engine::StackedCards::Take("jacks"), (std::vector<std::string>{"JS", "JH", "5D", "8C", "9S"}));
  EXPECT_TRUE(engine::StackedCards::Take("jacks").empty());
}

TEST_F(Driver, RunAnswersOneLinePerCommandAndStopsAtQuit) {
  std::istringstream in("# a comment\ntap Go\n\nwait 1.1\nquit\ntap Go\n");
  std::ostringstream out;
  driver.Run(in, out);
  std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_NE(text.find(R"({"ok":true,"command":"quit"})"), std::string::npos);
  EXPECT_EQ(LabelText(), "done");
}
}  // namespace
