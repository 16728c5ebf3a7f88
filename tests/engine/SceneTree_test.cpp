// The scene tree: finding objects, activation, the order of Awake and Start, and deferred changes.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"

using engine::Behaviour;
using engine::GameObject;

namespace {
// Probes write their lifecycle calls into this one shared list, and the tests compare it with the
// order they expect after building a scene, changing the tree and running frames. The list
// outlives a single test, so the fixture empties it in SetUp. Where timing matters, a test looks
// at the tree both before and after a frame, since many changes land only when the frame ends.
std::vector<std::string> calls;

// Records every lifecycle call, and optionally finds a sibling by name at Awake.
class Probe : public engine::BehaviourOf<Probe> {
 public:
  explicit Probe(std::string label = "p", std::string lookFor = "") : label_(std::move(label)), lookFor_(std::move(lookFor)) {}
  void Awake() override {
    calls.push_back(label_ + ".Awake");
    if (!lookFor_.empty()) found = GameObject::Find(lookFor_) != nullptr;
  }
  void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
  void Start() override { calls.push_back(label_ + ".Start"); }
  // Counted and not logged, so a test can run several frames and still compare the list exactly.
  void Update() override { ++updates; }
  void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }
  int updates = 0;
  bool found = false;

 private:
  std::string label_, lookFor_;
};

class SceneTree : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
};

TEST_F(SceneTree, FindsByNameAndPathPreferringActiveObjects) {
  LoadBuilt("S", [](engine::Scene& s) {
    auto& root = s.AddRoot("Root");
    root.AddChild("Panel").AddChild("Label");
    // The inactive twin is added first, so a search that took the first matching name would return
    // it; Find has to prefer the active one.
    auto& hidden = s.AddRoot("Twin");
    hidden.SetActive(false);
    hidden.AddChild("OnlyInHidden");
    s.AddRoot("Twin").AddChild("OnlyInShown");
  });
  ASSERT_NE(GameObject::Find("Label"), nullptr);
  EXPECT_EQ(GameObject::Find("Root/Panel/Label"), GameObject::Find("Label"));
  EXPECT_EQ(GameObject::Find("Root/Panel/Label")->Path(), "Root/Panel/Label");
  EXPECT_EQ(GameObject::Find("Root/Nope"), nullptr);
  EXPECT_TRUE(GameObject::Find("Twin")->activeInHierarchy());
  // A path is tried on every object of the first name, so the hidden twin is still reachable.
  ASSERT_NE(GameObject::Find("Twin/OnlyInHidden"), nullptr);
  EXPECT_FALSE(GameObject::Find("Twin/OnlyInHidden")->activeInHierarchy());
}

TEST_F(SceneTree, ActiveInHierarchyFollowsAncestorsAndFiresEnableDisable) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) {
    auto& root = s.AddRoot("Root");
    root.AddChild("Child").AddComponent<Probe>("c");
  });
  GameObject* root = s.FindRoot("Root");
  GameObject* child = root->FindChild("Child");
  // Loading already logged Awake and OnEnable; dropping them leaves just the effects of the two
  // SetActive calls.
  calls.clear();
  root->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  root->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneTree, AwakeRunsAfterTheWholeSceneIsBuiltThenStartBeforeFirstUpdate) {
  Probe* probe = nullptr;
  LoadBuilt("S", [&](engine::Scene& s) {
    // The name looked for belongs to an object added on the next line, so found is true only if
    // Awake waits until the builder has finished.
    probe = &s.AddRoot("First").AddComponent<Probe>("a", "BuiltLater");
    s.AddRoot("BuiltLater");
  });
  EXPECT_TRUE(probe->found);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // Start and the first Update share the first frame: three frames give three updates, and Start
  // stays last in the list because updates are not logged.
  Frames(3);
  EXPECT_EQ(calls.back(), "a.Start");
  EXPECT_EQ(probe->updates, 3);
}

TEST_F(SceneTree, InactiveObjectsWakeOnFirstActivation) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) {
    auto& panel = s.AddRoot("Panel");
    panel.AddComponent<Probe>("panel");
    panel.SetActive(false);
  });
  EXPECT_TRUE(calls.empty());
  // A whole frame passes without waking the panel. Awake and OnEnable then come from SetActive
  // itself, before another frame runs.
  Frames(1);
  s.FindRoot("Panel")->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"panel.Awake", "panel.OnEnable"}));
}

TEST_F(SceneTree, DestroyTakesEffectAtEndOfFrameOnceAndAfterDelay) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) {
    s.AddRoot("Now").AddComponent<Probe>("now");
    s.AddRoot("Later").AddComponent<Probe>("later");
  });
  GameObject* now = s.FindRoot("Now");
  GameObject::Destroy(now);
  GameObject::Destroy(now);  // harmless twice
  GameObject::Destroy(s.FindRoot("Later"), 0.5f);
  EXPECT_NE(GameObject::Find("Now"), nullptr);
  Frames(1);
  EXPECT_EQ(GameObject::Find("Now"), nullptr);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "now.OnDestroy"), 1);
  // One frame has already run, so this makes 29, or 0.483 s. The next two reach 0.517 s, so
  // neither check falls on the exact 0.5 s mark, where rounding could decide.
  Frames(28);  // 29 frames < 0.5 s
  EXPECT_NE(GameObject::Find("Later"), nullptr);
  Frames(2);
  EXPECT_EQ(GameObject::Find("Later"), nullptr);
}

// Destroys and creates objects from inside Update; the walk must not be disturbed.
class Mutator : public engine::BehaviourOf<Mutator> {
 public:
  void Update() override {
    ++updates;
    // Limited to the first update: later there is no Victim left to find, and each pass would add
    // another child.
    if (updates == 1) {
      GameObject::Destroy(GameObject::Find("Victim"));
      gameObject().AddChild("Spawned").AddComponent<Probe>("spawned");
      GameObject::Find("Mover")->SetParent(&gameObject());
    }
  }
  int updates = 0;
};

TEST_F(SceneTree, StructuralChangesDuringUpdateApplyAtEndOfFrame) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) {
    s.AddRoot("Mutator").AddComponent<Mutator>();
    s.AddRoot("Victim").AddComponent<Probe>("victim");
    s.AddRoot("Mover");
  });
  Frames(1);
  EXPECT_EQ(GameObject::Find("Victim"), nullptr);
  EXPECT_NE(GameObject::Find("Mutator/Mover"), nullptr);
  // Three roots become one: the victim is gone and Mover now hangs under Mutator.
  EXPECT_EQ(s.roots().size(), 1u);
  // The victim was updated in the frame it was destroyed (it was still in the tree).
  EXPECT_NE(std::find(calls.begin(), calls.end(), "victim.Start"), calls.end());
  // The spawned object was created during the previous frame, so it gets this one to reach its
  // Start.
  Frames(1);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "spawned.Start"), calls.end());
}

TEST_F(SceneTree, InstantiateCopiesTheSubtreeWithComponents) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) {
    auto& templ = s.AddRoot("RowTemplate");
    templ.transform.size = {400, 80};
    templ.AddChild("Label").AddComponent<engine::Text>("name");
    templ.AddComponent<Probe>("row");
    // The template stays inactive, so its own Probe does not wake and the two calls expected at
    // the end belong to the copy alone. They read "row" because the label is copied with the
    // component.
    templ.SetActive(false);
    s.AddRoot("List");
  });
  GameObject* list = s.FindRoot("List");
  auto& row = GameObject::Instantiate(*s.FindRoot("RowTemplate"), list);
  row.SetActive(true);
  row.FindChild("Label")->GetComponent<engine::Text>()->text = "changed";
  EXPECT_EQ(s.FindRoot("RowTemplate")->FindChild("Label")->GetComponent<engine::Text>()->text, "name");
  EXPECT_EQ(row.parent(), list);
  EXPECT_EQ(row.transform.size, (engine::Vec2{400, 80}));
  EXPECT_EQ(calls, (std::vector<std::string>{"row.Awake", "row.OnEnable"}));
}

TEST_F(SceneTree, SceneChangeKeepsOnlyObjectsMarkedToSurvive) {
  auto& scenes = engine::Engine::Get().scenes();
  scenes.Register("B", [](engine::Scene& s) { s.AddRoot("FromB"); });
  LoadBuilt("A", [](engine::Scene& s) {
    GameObject::DontDestroyOnLoad(&s.AddRoot("Keeper"));
    s.AddRoot("Temporary").AddComponent<Probe>("temp");
  });
  scenes.LoadScene("B");
  Frames(1);
  EXPECT_EQ(scenes.ActiveSceneName(), "B");
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  // Surviving means a change of owner: the kept object now belongs to the persistent scene, not to
  // B.
  EXPECT_EQ(GameObject::Find("Keeper")->scene(), &scenes.PersistentScene());
  EXPECT_EQ(GameObject::Find("Temporary"), nullptr);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "temp.OnDestroy"), calls.end());
  EXPECT_NE(GameObject::Find("FromB"), nullptr);
}

TEST_F(SceneTree, AsyncLoadCompletesOnALaterFrame) {
  auto& scenes = engine::Engine::Get().scenes();
  scenes.Register("Boot", [](engine::Scene& s) { s.AddRoot("Boot"); });
  scenes.Register("Home", [](engine::Scene& s) { s.AddRoot("Home"); });
  scenes.LoadScene("Boot");
  Frames(1);
  auto op = scenes.LoadSceneAsync("Home");
  EXPECT_FALSE(op->isDone);
  // The first frame after the request still leaves Boot active; the new scene and isDone are both
  // seen after the second.
  Frames(1);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(scenes.ActiveSceneName(), "Boot");
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(scenes.ActiveSceneName(), "Home");
  EXPECT_FALSE(scenes.LoadScene("Missing"));
  EXPECT_FALSE(scenes.LoadScene(7));
}

TEST_F(SceneTree, WorldGeometryFollowsAnchorsPivotsScaleAndRotation) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) {
    auto& panel = s.AddRoot("Panel");  // centred on the canvas
    panel.transform.size = {400, 200};
    auto& corner = panel.AddChild("Corner");
    corner.transform.anchor = {0, 0};  // parent's top-left
    corner.transform.size = {50, 50};
    corner.transform.position = {25, 25};
  });
  GameObject* panel = s.FindRoot("Panel");
  GameObject* corner = panel->FindChild("Corner");
  // The canvas centre is (960, 540) and y grows downwards. The 400 by 200 panel therefore has its
  // top-left corner at (760, 440), and the child, 25 in from it both ways, sits at (785, 465).
  EXPECT_NEAR(panel->WorldPosition().x, 960, 1e-3);
  EXPECT_NEAR(corner->WorldPosition().x, 960 - 200 + 25, 1e-3);
  EXPECT_NEAR(corner->WorldPosition().y, 540 - 100 + 25, 1e-3);
  EXPECT_TRUE(corner->Contains({760 + 25, 440 + 25}));
  panel->transform.scale = {2, 2};
  // Scale also multiplies the child's offset from the panel's centre: 960 + 2 * -175 = 610.
  EXPECT_NEAR(corner->WorldPosition().x, 960 + 2 * (-200 + 25), 1e-3);
  panel->transform.scale = {1, 1};
  panel->transform.rotationZ = 90;  // clockwise: the top-left corner swings to the top-right
  // The child's offset (-175, -75) turned clockwise becomes (75, -175). No frame has to run before
  // the new position can be read.
  EXPECT_NEAR(corner->WorldPosition().x, 960 + 75, 1e-2);
  EXPECT_NEAR(corner->WorldPosition().y, 540 - 175, 1e-2);
  // The world point has to be converted back through the rotated parent: the offset (-860, -440)
  // is (-440, 860) along the panel's own axes, so measured from its top-left corner the position
  // is (-240, 960).
  corner->SetWorldPosition({100, 100});
  EXPECT_NEAR(corner->WorldPosition().x, 100, 1e-2);
  EXPECT_NEAR(corner->WorldPosition().y, 100, 1e-2);
}

TEST_F(SceneTree, TimersRepeatWhileHiddenUntilCancelled) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) { s.AddRoot("Blink").AddComponent<Probe>("b"); });
  auto* probe = s.FindRoot("Blink")->GetComponent<Probe>();
  int ticks = 0;
  probe->InvokeRepeating([&] { ++ticks; }, 0.5f, 0.25f);
  Frames(29);
  EXPECT_EQ(ticks, 0);
  Frames(1);
  EXPECT_EQ(ticks, 1);
  s.FindRoot("Blink")->SetActive(false);
  // Half a second at an interval of 0.25 s adds two ticks, at 0.75 s and 1.0 s, although the
  // object is inactive. Routines differ: they end when their owner is deactivated.
  Frames(30);
  EXPECT_EQ(ticks, 3);
  probe->CancelInvoke();
  Frames(30);
  EXPECT_EQ(ticks, 3);
}
}  // namespace
