// Taps on controls, typing into fields, animation states and the seeded random ranges, which an
// engine reset leaves alone.
#include "EngineFixture.h"
#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/Scene.h"

using engine::GameObject;

namespace {
// The widget tests take LoadBuilt and Frames from the base fixture. The RandomTest cases at the
// end use plain TEST, so no fixture set-up runs before them.
class Widgets : public EngineTest {};

TEST_F(Widgets, TapReachesTheTopmostControlAndRespectsInteractable) {
  // The listeners capture these counters by reference, so they have to outlive each tap made
  // below.
  int below = 0, above = 0;
  LoadBuilt("S", [&](engine::Scene& s) {
    auto& back = s.AddRoot("Below");
    back.transform.size = {400, 400};
    back.AddComponent<engine::Image>();
    back.AddComponent<engine::Button>().AddListener([&] { ++below; });
    auto& front = s.AddRoot("Above");
    front.transform.size = {100, 100};
    front.AddComponent<engine::Image>();
    front.AddComponent<engine::Button>().AddListener([&] { ++above; });
    front.AddChild("Label").transform.size = {100, 40};  // child without a control: tap goes to the parent
    front.FindChild("Label")->AddComponent<engine::Image>();
  });
  auto tapAt = [](engine::Vec2 p) {
    // A point with no control under it gives a null target, and the tap is then dropped without an
    // error.
    if (auto* target = engine::FindTapTarget(p)) engine::TapObject(*target);
  };
  tapAt({960, 540});
  // 150 right of the middle is past the front's half width of 50 but within the back's 200, so the
  // lower button takes this one.
  tapAt({960 + 150, 540});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
  GameObject::Find("Above")->GetComponent<engine::Button>()->interactable = false;
  tapAt({960, 540});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1) << "a disabled button still covers what lies below";
  // Deactivating differs from clearing interactable: the object no longer takes part in the
  // search, so the same point now reaches the lower button.
  GameObject::Find("Above")->SetActive(false);
  tapAt({960, 540});
  EXPECT_EQ(below, 2);
}

TEST_F(Widgets, InputFieldTypesWithinItsLimitAndEditsByCharacter) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) { s.AddRoot("Field").AddComponent<engine::InputField>(); });
  auto* field = s.FindRoot("Field")->GetComponent<engine::InputField>();
  field->characterLimit = 5;
  std::string seen;
  field->AddValueChangedListener([&](const std::string& t) { seen = t; });
  field->Focus();
  field->Type("Añb\ncdef");
  // The limit counts characters, not bytes: the newline is dropped, A, ñ, b, c and d fill the five
  // places in six bytes, and e and f are refused.
  EXPECT_EQ(field->text(), "Añbcd");
  EXPECT_EQ(seen, "Añbcd");
  field->Backspace();
  field->SetCaret(3);  // after "Añ" (ñ is two bytes)
  // The first Backspace took the d at the end. This one removes both bytes of ñ, since taking one
  // would leave broken UTF-8.
  field->Backspace();
  EXPECT_EQ(field->text(), "Abc");
  field->SelectAll();
  // Typing over a selection replaces it, so the limit of five does not get in the way.
  field->Type("Z");
  EXPECT_EQ(field->text(), "Z");
}

TEST_F(Widgets, AnimationPlaysAStateFromItsStart) {
  auto& s = LoadBuilt("S", [](engine::Scene& s) {
    auto& cards = s.AddRoot("Cards");
    cards.AddChild("Card1");
    auto& animation = cards.AddComponent<engine::Animation>();
    engine::AnimationState flip{"C1", {}, false};
    // RotationY of Card1 runs from 90 to 0 in 0.5 s, which is 30 frames. With linear easing the
    // halfway value is 45.
    flip.tweens.push_back({engine::Tween::Property::RotationY, "Card1", 0, 0.5f, {90, 0}, {0, 0}, engine::Ease::Linear});
    animation.AddState(flip);
  });
  auto* animation = s.FindRoot("Cards")->GetComponent<engine::Animation>();
  auto* card = GameObject::Find("Cards/Card1");
  EXPECT_FALSE(animation->Play("C9"));
  ASSERT_TRUE(animation->Play("C1"));
  // Play applies the first value at once; no frame has run yet.
  EXPECT_FLOAT_EQ(card->transform.rotationY, 90);
  Frames(15);
  EXPECT_NEAR(card->transform.rotationY, 45, 0.5);
  // Playing a state that is already running starts it over at 90 instead of carrying on from 45.
  animation->Play("C1");
  EXPECT_FLOAT_EQ(card->transform.rotationY, 90);
  // 40 frames outlast the 30 of the tween, so the value must rest exactly on its end and the state
  // must stop.
  Frames(40);
  EXPECT_FLOAT_EQ(card->transform.rotationY, 0);
  EXPECT_FALSE(animation->IsPlaying());
}

TEST(RandomTest, RangesHonourTheirBoundsAndReplayWithASeed) {
  engine::Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    int v = engine::Random::Range(0, 5);
    ASSERT_GE(v, 0);
    // The integer range leaves out its upper bound, while the float range below may return it.
    ASSERT_LT(v, 5);
    first.push_back(v);
    float f = engine::Random::Range(0.f, 1.f);
    ASSERT_GE(f, 0.f);
    ASSERT_LE(f, 1.f);
  }
  // An empty or reversed range does not fail; it gives back the first argument.
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
  EXPECT_EQ(engine::Random::Range(3, 1), 3);
  engine::Random::Seed(7);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(engine::Random::Range(0, 5), first[static_cast<std::size_t>(i)]);
    // The result is not needed, but the call keeps the same order of draws as in the first pass,
    // which is what the replay compares.
    engine::Random::Range(0.f, 1.f);
  }
}

// The app seeds once at start; an engine reset (a test's, or the restart after an account
// deletion) must not restart or reseed the sequence.
TEST(RandomTest, AnEngineResetContinuesTheSequence) {
  engine::Random::Seed(11);
  const int first = engine::Random::Range(0, 1'000'000);
  const int second = engine::Random::Range(0, 1'000'000);
  engine::Random::Seed(11);
  // This shows that the seed replays before the reset comes in, so a failure after it points at
  // the reset. A restarted sequence would give the first value again instead of the second.
  ASSERT_EQ(engine::Random::Range(0, 1'000'000), first);
  engine::Engine::Get().Reset();
  EXPECT_EQ(engine::Random::Range(0, 1'000'000), second);
}
}  // namespace
