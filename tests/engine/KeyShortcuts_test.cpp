// Keys tapping the first reachable button bound to them, and not through a shade.
#include "EngineFixture.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyShortcuts.h"
#include "engine/Scene.h"

using engine::GameObject;

namespace {

// Builds a scene with two buttons, a full-screen shade and a key binding, then presses keys and
// reads which buttons were tapped. The space key is bound to Deal and Draw in that order, and each
// tap appends the button's name to taps, so the string shows both which buttons acted and in what
// order. Draw and the shade start inactive, and tests switch objects on or off to change what can
// be reached.
class KeyShortcutsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadBuilt("S", [this](engine::Scene& s) {
      for (const char* name : {"Deal", "Draw"}) {
        auto& button = s.AddRoot(name);
        button.transform.size = {200, 100};
        button.AddComponent<engine::Image>();
        // The name is captured by value, because the loop variable is gone by the time a tap
        // comes.
        button.AddComponent<engine::Button>().AddListener([this, name] { taps += name; });
      }
      s.FindRoot("Draw")->SetActive(false);
      auto& shade = s.AddRoot("Shade");
      shade.transform.size = {1920, 1080};
      shade.AddComponent<engine::Image>();
      shade.SetActive(false);
      auto& keys = s.AddRoot("Keys").AddComponent<engine::KeyShortcuts>();
      keys.Bind("space", {"Deal", "Draw"});
    });
  }
  void Press(const char* key) {
    engine::Input::PressKey(key);
    // The press is only queued until a frame runs and the shortcuts can see it.
    Frames(1);
  }
  std::string taps;
};

TEST_F(KeyShortcutsTest, AKeyTapsTheFirstOfItsButtonsThatATouchCouldReach) {
  Press("space");
  EXPECT_EQ(taps, "Deal");
  GameObject::Find("Deal")->SetActive(false);
  GameObject::Find("Draw")->SetActive(true);
  Press("space");
  EXPECT_EQ(taps, "DealDraw");
  // Deal is still inactive, so with Draw not interactable no bound button is left and taps stays
  // unchanged.
  GameObject::Find("Draw")->GetComponent<engine::Button>()->interactable = false;
  Press("space");
  EXPECT_EQ(taps, "DealDraw");
}

TEST_F(KeyShortcutsTest, AShadeOnTopKeepsTheKeyFromActing) {
  GameObject::Find("Shade")->SetActive(true);
  Press("space");
  EXPECT_EQ(taps, "");
}

TEST_F(KeyShortcutsTest, AKeyIsDownForOneFrameAndOnlyKeyNamesArePressed) {
  engine::Input::PressKey("h");
  // "home" is not a key name the input takes, so this press must leave no trace.
  engine::Input::PressKey("home");
  engine::Input::BeginFrame();
  EXPECT_TRUE(engine::Input::GetKeyDown("h"));
  EXPECT_FALSE(engine::Input::GetKeyDown("home"));
  EXPECT_FALSE(engine::Input::GetBackKeyDown());
  engine::Input::EndFrame();
  engine::Input::BeginFrame();
  EXPECT_FALSE(engine::Input::GetKeyDown("h"));
  engine::Input::EndFrame();
  // The back key has its own entry point, but reads both by name and through GetBackKeyDown.
  engine::Input::PressBack();
  engine::Input::BeginFrame();
  EXPECT_TRUE(engine::Input::GetKeyDown("back"));
  EXPECT_TRUE(engine::Input::GetBackKeyDown());
  engine::Input::EndFrame();
}

}  // namespace
