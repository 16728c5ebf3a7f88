// The names the game hands to the SDL backend: every sprite id in every scene (hidden templates
// included) must be one the generated artwork paints, and every clip the game plays while a player
// goes round the hub and the machine must be one the backend synthesises. An unknown sprite draws
// as a grey placeholder and an unknown clip is silent, so neither fails anywhere else.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "VideoPokerFlow.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/sdl/ArtLibrary.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SoundSynth.h"

namespace {

void CollectSprites(const engine::GameObject& object, std::set<std::string>& ids) {
  if (auto* image = object.GetComponent<engine::Image>(); image && !image->sprite.empty()) ids.insert(image->sprite);
  if (auto* button = object.GetComponent<engine::Button>()) {
    for (const std::string* id : {&button->normalSprite, &button->pressedSprite, &button->disabledSprite})
      if (!id->empty()) ids.insert(*id);
  }
  for (const auto& child : object.children()) CollectSprites(*child, ids);
}

std::set<std::string> LoadedSprites() {
  std::set<std::string> ids;
  for (engine::Scene* scene : engine::Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots()) CollectSprites(*root, ids);
  return ids;
}

}  // namespace

class ArtAndSoundNames : public VideoPokerFlow {
 protected:
  static void SetUpTestSuite() {
    SDL_Init(0);
    TTF_Init();
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }
  void SetUp() override {
    VideoPokerFlow::SetUp();
    auto audio = std::make_unique<engine::RecordingAudio>();
    recorded = audio.get();
    engine::Engine::Get().SetAudio(std::move(audio));
  }

  // Fails for each id of `ids` that the art library would draw as its placeholder.
  void ExpectPainted(const std::set<std::string>& ids, const std::string& where) {
    for (const std::string& id : ids) EXPECT_FALSE(art.Get(id).placeholder) << where << ": unknown sprite " << id;
  }

  engine::sdl::Fonts fonts;
  engine::sdl::ArtLibrary art{fonts};
  engine::RecordingAudio* recorded = nullptr;
};

TEST_F(ArtAndSoundNames, EverySceneUsesOnlyPaintedSprites) {
  for (const auto& entry : scenes::SceneCatalog::Entries()) {
    engine::Engine::Get().scenes().LoadScene(entry.name);
    app::HeadlessDriver::RunFrames(3);
    ExpectPainted(LoadedSprites(), entry.name);
  }
}

TEST_F(ArtAndSoundNames, EachMachineThemeUsesOnlyPaintedSprites) {
  for (int theme = 0; theme < 4; ++theme) {
    core::LocalPlayer::Get().SelectedTheme.SetWithoutSaving(theme);
    OpenMachine("JacksOrBetter", "1000");
    ExpectPainted(LoadedSprites(), "machine theme " + std::to_string(theme));
  }
}

TEST_F(ArtAndSoundNames, ClipsPlayedOnTheHubAndAMachineAreSynthesised) {
  engine::Engine::Get().scenes().LoadScene("HomeScene");
  Do("wait 1");
  Do("tap rules");
  Do("key back");
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JH JD 5C 8S 2D JC KH");
  PlayRound("12");
  Do("stack-deck jacks 2H 5D 9C KS 3D 4C 7H 8S TD JC");
  PlayRound();
  Do("tap Back");

  const auto& clips = engine::sdl::ClipNames();
  std::set<std::string> played;
  for (const auto& entry : recorded->played)
    if (entry.kind == "clip" || entry.kind == "music") played.insert(entry.name);
  for (const char* name : {"vp_win", "vp_lose", "vp_hold", "vp_flip"}) EXPECT_TRUE(played.count(name)) << name;
  for (const std::string& name : played) {
    const bool known = std::find(clips.begin(), clips.end(), name) != clips.end() || engine::sdl::IsMusicTrack(name);
    EXPECT_TRUE(known) << "the backend has no clip " << name;
  }
}
