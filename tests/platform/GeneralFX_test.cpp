// Shared UI effects on the shared layout's templates: clips by name, music, toasts, dialogs
// and pop-ups on the active canvas, with their timed removal.
#include <gtest/gtest.h>

#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/EngineFixture.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "platform/ExitDialog.h"
#include "platform/GeneralFX.h"
#include "platform/Toast.h"
#include "scenes/SharedUi.h"

namespace {

using engine::GameObject;
using platform::GeneralFX;

// Checks the shared effects object: sounds, toasts, dialogs and timed pop-ups, built on a canvas
// with the shared layout. A show call copies a template onto the active canvas, and the tests look
// for that copy with Shown, tap its buttons or step frames, and check that it goes at the right
// time. The sounds land in the engine's recording audio, which ClipsPlayed turns into "kind:name"
// strings. Timing checks work at 60 frames to the second and look just before and just after the
// limit.
class EffectsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
    // Both switches must be on, or the effects object plays nothing and the recorded list stays
    // empty.
    core::LocalPlayer::Get().isSoundEnabled = true;
    core::LocalPlayer::Get().isMusicEnabled = true;
    auto& scene = LoadBuilt("Effects", [](engine::Scene& s) {
      auto& canvas = s.AddRoot("Canvas");
      canvas.tag = "Canvas";
      scenes::AddSharedUi(s);
    });
    canvas = scene.FindRoot("Canvas");
    fx = GeneralFX::instance;
    ASSERT_NE(fx, nullptr);
  }
  void TearDown() override {
    core::LocalPlayer::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  // The tests run on the recording audio, so the cast holds. It returns a reference, which lets a
  // test clear the list between steps.
  static std::vector<engine::RecordingAudio::Played>& Played() {
    return static_cast<engine::RecordingAudio&>(engine::Engine::Get().audio()).played;
  }
  static std::vector<std::string> ClipsPlayed() {
    std::vector<std::string> names;
    for (const auto& p : Played()) names.push_back(p.kind + ":" + p.name);
    return names;
  }
  static std::string TextOf(GameObject* object, const char* child) {
    GameObject* found = object ? object->FindChild(child) : nullptr;
    return found ? found->GetComponent<engine::Text>()->text : "<none>";
  }
  // The shown copy of a template under the canvas, or nullptr.
  GameObject* Shown(const char* name) const {
    // Looks at direct children only, and passes over a destroyed copy that has not left the list
    // yet.
    for (const auto& child : canvas->children())
      if (child->name() == name && !child->IsDestroyed()) return child.get();
    return nullptr;
  }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 2); }
  GameObject* canvas = nullptr;
  GeneralFX* fx = nullptr;
};

TEST_F(EffectsTest, ClipsAreFoundByNameInAnyCase) {
  fx->PlayClip("ButtonClick");
  fx->PlayClip("no such clip");
  fx->PlayClip(1);
  fx->PlayClip(99);
  // The recorded names are the stored lower-case ones. The unknown name and the index 99 are
  // passed over without a sound.
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{"clip:buttonclick", "clip:popup"}));
}

TEST_F(EffectsTest, SwitchesSilenceSoundAndMusicButStoppingStillWorks) {
  fx->Playmusic("LOBBY_SOUND2");
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{"music:lobby_sound2"}));
  core::LocalPlayer::Get().isSoundEnabled = false;
  core::LocalPlayer::Get().isMusicEnabled = false;
  fx->PlayClip("buttonclick");
  fx->PlayClip(0);
  fx->Playmusic("bgmusic");
  // Stopping must get through with both switches off, or music started earlier could not be
  // silenced.
  fx->StopClip("lobby_sound2");
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{"music:lobby_sound2", "stop-music:"}));
}

TEST_F(EffectsTest, ToastShowsOnTheActiveCanvasForItsDuration) {
  fx->ShowToast("Saved", 2);
  GameObject* toast = Shown("Toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(TextOf(toast, "Text"), "Saved");
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{"clip:popup"});
  // Two seconds are 120 frames: the toast is still there at 110 and gone at 122.
  Frames(110);
  EXPECT_NE(Shown("Toast"), nullptr);
  Frames(12);
  EXPECT_EQ(Shown("Toast"), nullptr);
}

TEST_F(EffectsTest, WithoutAnActiveCanvasPopUpsGoUnderTheEffectsObject) {
  // With the canvas inactive, the effects object itself serves as parent. The inactive template is
  // there too, so a search by name can't tell the two apart and the newest child is checked
  // instead.
  canvas->SetActive(false);
  EXPECT_EQ(&fx->ActiveCanvasTransform(), &fx->gameObject());
  fx->ShowToast("Saved", 2);
  ASSERT_NE(fx->gameObject().FindChild("Toast"), nullptr);
  EXPECT_TRUE(fx->gameObject().children().back()->activeSelf());  // the copy, not the template
}

TEST_F(EffectsTest, ToastFadesInAndATapFadesItOut) {
  // Ten seconds, so that the removal near the end can come from the tap alone.
  fx->ShowToast("Hi", 10);
  GameObject* toast = Shown("Toast");
  ASSERT_NE(toast, nullptr);
  auto* component = toast->GetComponent<platform::Toast>();
  float startY = toast->transform.position.y;
  // After 8 frames the fade-in is still under way, with the toast rising. By frame 18 it has
  // finished at full opacity.
  Frames(8);
  EXPECT_TRUE(component->fadingIn);
  EXPECT_GT(toast->GetComponent<engine::Image>()->color.a, 0.4f);
  EXPECT_GT(toast->transform.position.y, startY);
  Frames(10);
  EXPECT_FALSE(component->fadingIn);
  EXPECT_FLOAT_EQ(toast->GetComponent<engine::Image>()->color.a, 1.f);
  ASSERT_TRUE(toast->GetComponent<engine::Button>()->Tap());
  EXPECT_TRUE(component->fadingOut);
  Frames(20);
  EXPECT_EQ(Shown("Toast"), nullptr);
}

TEST_F(EffectsTest, OneButtonDialogAnswersOnceAndCloses) {
  int yes = 0;
  // Without a second callback the dialog has one button: child 3 is shown and children 1 and 2 are
  // hidden. The flag doesn't decide this, since the next test also passes false and gets two
  // buttons.
  fx->ShowDialog("Quit?", false, [&] { ++yes; });
  GameObject* dialog = Shown("popDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "Text"), "Quit?");
  GameObject* single = dialog->GetChild(3);
  EXPECT_FALSE(dialog->GetChild(1)->activeSelf());
  EXPECT_FALSE(dialog->GetChild(2)->activeSelf());
  EXPECT_TRUE(single->activeSelf());
  // The single button is centred and takes its height from child 1.
  EXPECT_EQ(single->transform.position.x, 0.f);
  EXPECT_EQ(single->transform.position.y, dialog->GetChild(1)->transform.position.y);

  ASSERT_TRUE(single->GetComponent<engine::Button>()->Tap());
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{"clip:popup", "clip:buttonclick"}));
  Frames(1);
  EXPECT_EQ(Shown("popDialog"), nullptr);
  // Waits past the ten-second limit to show that an answered dialog doesn't answer again.
  Seconds(10);
  EXPECT_EQ(yes, 1);
}

TEST_F(EffectsTest, UnansweredDialogVanishesAfterTenSeconds) {
  int calls = 0;
  fx->ShowDialog("Quit?", false, [&] { ++calls; }, [&] { ++calls; });
  GameObject* dialog = Shown("popDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->GetChild(1)->activeSelf());
  EXPECT_TRUE(dialog->GetChild(2)->activeSelf());
  // An unknown answer calls neither callback and leaves the dialog open.
  dialog->GetComponent<platform::ExitDialog>()->OnButtonClick("maybe");  // neither answer
  // The limit is 600 frames: at 590 the dialog is there, at 602 it is gone, and no answer was
  // given.
  Frames(590);
  EXPECT_NE(Shown("popDialog"), nullptr);
  Frames(12);
  EXPECT_EQ(Shown("popDialog"), nullptr);
  EXPECT_EQ(calls, 0);
}

TEST_F(EffectsTest, TwoButtonDialogCallsTheTappedAnswer) {
  int yes = 0, no = 0;
  fx->ShowDialog("Quit?", true, [&] { ++yes; }, [&] { ++no; });
  GameObject* dialog = Shown("popDialog");
  ASSERT_TRUE(dialog->FindChild("NO Button")->GetComponent<engine::Button>()->Tap());
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(no, 1);
}

// One dialog at a time: a second one asked while the first shows waits for its answer, so no
// dialog hides another whose buttons would then take no tap.
TEST_F(EffectsTest, ADialogAskedWhileAnotherShowsWaitsForIt) {
  int no = 0, ok = 0;
  auto shownCount = [this] {
    int count = 0;
    for (const auto& child : canvas->children()) count += child->name() == "popDialog" && !child->IsDestroyed();
    return count;
  };
  // Two callbacks give this one a YES and a NO button, while the one queued behind it has a single
  // button.
  fx->ShowDialog("Leave?", false, [] {}, [&] { ++no; });
  fx->ShowDialog("New level!", false, [&] { ++ok; });
  Frames(2);
  EXPECT_EQ(shownCount(), 1);
  EXPECT_EQ(TextOf(Shown("popDialog"), "Text"), "Leave?");

  ASSERT_TRUE(Shown("popDialog")->FindChild("NO Button")->GetComponent<engine::Button>()->Tap());
  // The waiting dialog takes the free place within two frames of the answer.
  Frames(2);
  EXPECT_EQ(no, 1);
  ASSERT_EQ(shownCount(), 1);
  EXPECT_EQ(TextOf(Shown("popDialog"), "Text"), "New level!");
  // With the two frames above this makes at most 592 since it appeared, under the 600 allowed.
  // Counted from when it was asked, the time would already be up.
  Frames(590);  // its ten seconds run from when it shows
  EXPECT_NE(Shown("popDialog"), nullptr);
  Frames(12);
  EXPECT_EQ(Shown("popDialog"), nullptr);
  EXPECT_EQ(ok, 0);
}

TEST_F(EffectsTest, AWaitingDialogGoesWithTheScreenItWasAskedOn) {
  int answers = 0;
  fx->ShowDialog("Leave?", false, [&] { ++answers; }, [&] { ++answers; });
  // Still waiting when the scene changes, so it must be dropped and not appear on the next canvas.
  fx->ShowDialog("Table bet placed", false, [&] { ++answers; });
  auto& scenes = engine::Engine::Get().scenes();
  scenes.Register("Next", [](engine::Scene& s) {
    auto& next = s.AddRoot("Canvas");
    next.tag = "Canvas";
    scenes::AddSharedUi(s);
  });
  scenes.LoadScene("Next");
  Seconds(1);
  // The search by name may also find the new scene's template, so the test asks for nothing active
  // and not for nothing found.
  for (GameObject* dialog : GameObject::FindAllByName("popDialog")) EXPECT_FALSE(dialog->activeInHierarchy());
  EXPECT_EQ(answers, 0);
}

TEST_F(EffectsTest, NamedButtonDialog) {
  // An empty text shows no dialog and plays no sound.
  fx->ShowDialogMp("", [] {});
  EXPECT_EQ(Shown("popDialog"), nullptr);
  EXPECT_TRUE(ClipsPlayed().empty());

  int yes = 0;
  fx->ShowDialogMp("Leave the table?", [&] { ++yes; });
  GameObject* dialog = Shown("popDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "Text"), "Leave the table?");
  // One callback gives the OK button alone. With two, YES and NO take its place.
  EXPECT_TRUE(dialog->FindChild("OK Button")->activeSelf());
  EXPECT_FALSE(dialog->FindChild("YES Button")->activeSelf());
  EXPECT_FALSE(dialog->FindChild("NO Button")->activeSelf());
  ASSERT_TRUE(dialog->FindChild("OK Button")->GetComponent<engine::Button>()->Tap());
  EXPECT_EQ(yes, 1);
  Frames(1);
  EXPECT_EQ(Shown("popDialog"), nullptr);

  int no = 0;
  fx->ShowDialogMp("Leave the table?", [&] { ++yes; }, [&] { ++no; });
  dialog = Shown("popDialog");
  EXPECT_TRUE(dialog->FindChild("YES Button")->activeSelf());
  EXPECT_FALSE(dialog->FindChild("OK Button")->activeSelf());
  // Back counts as a no: yes keeps its 1 from the first dialog.
  ASSERT_TRUE(dialog->FindChild("Back")->GetComponent<engine::Button>()->Tap());
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
}

TEST_F(EffectsTest, PopUpsShowTheirTextForTheirTime) {
  // A null text means the text isn't checked, and seconds is how long the pop-up stays.
  struct Case {
    const char* name;
    std::function<void()> show;
    const char* text;
    float seconds;
    std::vector<std::string> clips;
  };
  // The level-up pop-up wraps the amount, "25K" becoming "$25K CHIPS", and plays a second clip
  // after the common one.
  const Case cases[] = {
      {"lvlupPop", [this] { fx->ShowLvlUpPop(nullptr, "25K"); }, "$25K CHIPS", 4, {"clip:popup", "clip:leveluppop"}},
      {"RewardPop", [this] { fx->ShowRewarCompletePop(nullptr, "Reach level 2"); }, "Reach level 2", 4.5f,
       {"clip:popup"}},
      {"Nointernetpop", [this] { fx->ShowNoInternetPopUp(); }, nullptr, 6, {"clip:popup"}},
      {"lvlUnlockpop", [this] { fx->ShowLvlUnlockpop(); }, nullptr, 6, {"clip:popup"}},
  };
  for (const Case& c : cases) {
    // Drops the clips of the row before, so that the list holds this pop-up's sounds.
    Played().clear();
    c.show();
    GameObject* popup = Shown(c.name);
    ASSERT_NE(popup, nullptr) << c.name;
    if (c.text) {
      EXPECT_EQ(TextOf(popup, "Text"), c.text);
    }
    EXPECT_EQ(ClipsPlayed(), c.clips) << c.name;
    // Stops 6 frames short of the limit, and the 10 frames after it end 4 past it: for 4 s,
    // present at 234 and gone at 244.
    Frames(static_cast<int>(c.seconds * 60) - 6);
    EXPECT_NE(Shown(c.name), nullptr) << c.name;
    Frames(10);
    EXPECT_EQ(Shown(c.name), nullptr) << c.name;
  }
}

TEST_F(EffectsTest, RatingPopUpStaysAndIsSilent) {
  fx->ShowRatingPopUp();
  // Well beyond the times of the other pop-ups, to show that no timer removes this one.
  Seconds(30);
  EXPECT_NE(Shown("RatingPop"), nullptr);
  EXPECT_TRUE(ClipsPlayed().empty());
}

TEST_F(EffectsTest, SignInDialogSitsAtTheTopLevelForThreeSeconds) {
  int yes = 0;
  fx->ShowFacebookDialog("Sign in to keep your coins", [&] { ++yes; }, [] {});
  auto* scene = engine::Engine::Get().scenes().ActiveScene();
  // Looked up among the scene's roots, because this dialog is not placed under the canvas as the
  // others are.
  GameObject* dialog = scene->FindRoot("FacebookPop");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "Text"), "Sign in to keep your coins");
  // Three seconds are 180 frames: present at 170, gone at 182.
  Frames(170);
  EXPECT_NE(scene->FindRoot("FacebookPop"), nullptr);
  Frames(12);
  EXPECT_EQ(scene->FindRoot("FacebookPop"), nullptr);
  EXPECT_EQ(yes, 0);
}

TEST_F(EffectsTest, OneEffectsObjectAtATime) {
  auto& next = engine::Engine::Get().scenes();
  next.Register("Next", [](engine::Scene& s) { scenes::AddSharedUi(s); });
  next.LoadScene("Next");
  Frames(1);
  // The effects object outlives the scene change, and the one the new scene builds gives way to
  // it, leaving one by that name.
  EXPECT_EQ(GeneralFX::instance, fx);
  EXPECT_EQ(engine::GameObject::FindAllByName("GeneralFX").size(), 1u);

  // The old object is known by its alive token: a new one may be allocated where it stood.
  const std::weak_ptr<void> old = fx->gameObject().AliveToken();
  fx->DestoryThiObject();
  // The instance pointer is cleared at once, while the object itself goes by the next frame. After
  // that, a newly loaded scene can supply a fresh one.
  EXPECT_EQ(GeneralFX::instance, nullptr);
  Frames(1);
  EXPECT_TRUE(old.expired());
  next.LoadScene("Next");
  Frames(1);
  ASSERT_NE(GeneralFX::instance, nullptr);
  EXPECT_FALSE(GeneralFX::instance->gameObject().IsDestroyed());
}

}  // namespace
