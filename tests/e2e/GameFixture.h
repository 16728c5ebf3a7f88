// A whole game in-process for end-to-end flows: a fresh engine, an in-memory profile store,
// every scene of the catalog, a fixed seed and clock, and the automation driver to play it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/HeadlessDriver.h"
#include "coachscreen/CoachSettings.h"
#include "core/DealSource.h"
#include "core/RoundHistory.h"
#include "core/StackedCards.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "scenes/SceneCatalog.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    core::StackedCards::Clear();
    engine::PlayerPrefs::OpenInMemory();
    // Flows play choices the coach would question; its own tests switch the warnings back on.
    coach::CoachSettings::SetWarningsOn(false);
    scenes::SceneCatalog::RegisterAll(engine.scenes());
    engine::Random::Seed(1);
    core::DealSource::UseFixedSeed(1);
    core::RoundHistory::Shared().OpenInMemory();
    using namespace std::chrono;
    engine.clock().SetNow(sys_days{2026y / 12 / 23} + 17h, 60);
  }
  void TearDown() override {
    // A lookup of a layout object that found nothing: renamed in the layout, or looked for in
    // the wrong scene.
    EXPECT_EQ(engine::Engine::Get().scenes().MissingObjects(), std::vector<std::string>{});
    engine::Engine::Get().Reset();
  }

  // Runs one driver command and fails the test when it answers an error.
  engine::json::Json Do(const std::string& line) {
    auto answer = driver.Execute(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
    return answer;
  }
  // The text of a Text component at `path`, or "<missing>".
  static std::string TextAt(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<missing>";
  }
  // The sprite of an Image component at `path`, or "<missing>".
  static std::string SpriteAt(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : "<missing>";
  }
  static bool Shown(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  // What a player's tap at the drawn centre of the object at `path` reaches (hit testing, unlike
  // `tap PATH`); nullptr when a picture on top swallows it.
  static engine::GameObject* TapTargetOver(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    for (const auto& item : engine::CollectDrawList()) {
      if (item.object != object) continue;
      const auto& rect = object->transform;
      return engine::FindTapTarget(item.world.Apply((rect.RectMin() + rect.RectMax()) * 0.5f));
    }
    ADD_FAILURE() << path << " is not drawn";
    return nullptr;
  }
  struct Rect {
    float left, top, right, bottom;
  };
  // The drawn rectangle of `object` on the canvas.
  static Rect DrawnRect(const engine::GameObject& object) {
    for (const auto& item : engine::CollectDrawList()) {
      if (item.object != &object) continue;
      const auto min = item.world.Apply(object.transform.RectMin());
      const auto max = item.world.Apply(object.transform.RectMax());
      return {min.x, min.y, max.x, max.y};
    }
    ADD_FAILURE() << object.name() << " is not drawn";
    return {};
  }
  // Whether an active text in any loaded scene reads `message` (dialogs and toasts included).
  static bool OnScreen(const std::string& message) {
    return AnyShownText([&](const std::string& text) { return text == message; });
  }
  // Whether an active text in any loaded scene holds `fragment`.
  static bool ShowsText(const std::string& fragment) {
    return AnyShownText([&](const std::string& text) { return text.find(fragment) != std::string::npos; });
  }
  static bool AnyShownText(const std::function<bool(const std::string&)>& wanted) {
    std::function<bool(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
      if (!object.activeInHierarchy()) return false;
      if (auto* text = object.GetComponent<engine::Text>(); text && wanted(text->text)) return true;
      for (const auto& child : object.children())
        if (walk(*child)) return true;
      return false;
    };
    for (auto* scene : engine::Engine::Get().scenes().LoadedScenes())
      for (const auto& root : scene->roots())
        if (walk(*root)) return true;
    return false;
  }

  app::HeadlessDriver driver;
};
